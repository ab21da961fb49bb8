/*
 * Keeps the four values given at construction and hands them back through getters; the visible
 * flag is only stored here and does not itself show or hide the widget.
 */
#include "SystemCommonWidgets/QRecoverSubWndBase.h"

// Filled as an aggregate by the constructor, so the members must keep the order used there.
class QRecoverSubWndBasePrivate
{
public:
    int m_iParam = 0;
    int m_iModuleIndex = 0;
    QByteArray m_name;
    bool m_bVisible = false;
};

QRecoverSubWndBase::QRecoverSubWndBase(int iParam, int iModuleIndex, const QByteArray& name, bool bVisible,
                                       QWidget* parent)
    : QWidget(parent)
    , d(new QRecoverSubWndBasePrivate{iParam, iModuleIndex, name, bVisible})
{
    setObjectName(QString::fromLatin1(name));
}

QRecoverSubWndBase::~QRecoverSubWndBase() = default;

int QRecoverSubWndBase::GetParam() const
{
    return d->m_iParam;
}

int QRecoverSubWndBase::GetModuleIndex() const
{
    return d->m_iModuleIndex;
}

QByteArray QRecoverSubWndBase::GetName() const
{
    return d->m_name;
}

bool QRecoverSubWndBase::IsRecoverVisible() const
{
    return d->m_bVisible;
}
