#include "AlarmConfigUI/CAlarmConfigWidget.h"

#include "AlarmConfig/AlarmSchemeEditor/QAlarmSchemeEditor.h"
#include "AlarmConfigUI/FillHostServices.h"
#include "UICommonMdl/CommonFun.h"

#include <QPixmap>

namespace AlarmConfigUI {

namespace {
const char kPageImagePath[] = "./Skin/White/AlarmConfigUI/log.png";
} // namespace

CAlarmConfigWidget::CAlarmConfigWidget(const KvPluginAPI::ResourceList* resources, QObject* parent)
    : QObject(parent)
    , m_pResourceList(resources)
{
    FillHostServices(m_services, m_pResourceList);
}

std::string CAlarmConfigWidget::GetName()
{
    return "AlarmConfigUI";
}

QWidget* CAlarmConfigWidget::GetWidget()
{
    if (m_pEditor)
        return m_pEditor;
    // The host may have made its managers available since the page was built.
    FillHostServices(m_services, m_pResourceList);
    // The editor cannot stand without the device manager: its tree, its sources and the
    // host's notifications all come from there. The host asks again later.
    if (!m_services.deviceManager)
        return nullptr;
    m_pEditor = new QAlarmSchemeEditor(m_services, nullptr);
    m_pEditor->SetResourceManager(m_pResourceList);
    return m_pEditor;
}

QString CAlarmConfigWidget::GetTitle()
{
    return QObject::tr("Event Config");
}

QIcon CAlarmConfigWidget::GetIcon()
{
    return QIcon();
}

QString CAlarmConfigWidget::GetDescription()
{
    return tr("alarm cfg details");
}

QString CAlarmConfigWidget::GetImagePath()
{
    return QString::fromLatin1(kPageImagePath);
}

QString CAlarmConfigWidget::GetAltImagePath()
{
    return QString::fromLatin1(kPageImagePath);
}

QString CAlarmConfigWidget::GetTabName()
{
    return QStringLiteral("AlarmConfigTabName");
}

QIcon CAlarmConfigWidget::GetAltIcon()
{
    return QIcon();
}

QString CAlarmConfigWidget::GetMenuText()
{
    return QObject::tr("Event Config");
}

QIcon CAlarmConfigWidget::GetMenuIcon()
{
    struct MenuImage
    {
        const char* file;
        QIcon::Mode mode;
    };
    static const MenuImage images[] = {
        {"MenuAlarmConfig_n.png", QIcon::Normal},
        {"MenuAlarmConfig_h.png", QIcon::Selected},
        {"MenuAlarmConfig_d.png", QIcon::Active},
    };

    // The skin path is a prefix: file names are appended without a separator.
    const QString dir = UICommonMdl::CommonFun::GetSkinPath(QStringLiteral("AlarmConfigUI"), QString());
    QIcon icon;
    for (const MenuImage& image : images)
        icon.addPixmap(QPixmap(dir + QLatin1String(image.file)), image.mode, QIcon::Off);
    return icon;
}

QVariant CAlarmConfigWidget::GetExtraData()
{
    return QVariant();
}

bool CAlarmConfigWidget::IsWidgetCreated()
{
    return !m_pEditor.isNull();
}

} // namespace AlarmConfigUI
