#include "SystemCommonWidgets/QRecoverSubWndBase.h"

QRecoverSubWndBase::QRecoverSubWndBase(int iParam, int iModuleIndex, const QByteArray& name, bool bVisible,
                                       QWidget* parent)
    : QWidget(parent)
    , m_iParam(iParam)
    , m_iModuleIndex(iModuleIndex)
    , m_name(name)
    , m_bVisible(bVisible)
{
    setObjectName(QString::fromLatin1(name));
}

QRecoverSubWndBase::~QRecoverSubWndBase() = default;

int QRecoverSubWndBase::GetParam() const
{
    return m_iParam;
}

int QRecoverSubWndBase::GetModuleIndex() const
{
    return m_iModuleIndex;
}

QByteArray QRecoverSubWndBase::GetName() const
{
    return m_name;
}

bool QRecoverSubWndBase::IsRecoverVisible() const
{
    return m_bVisible;
}
