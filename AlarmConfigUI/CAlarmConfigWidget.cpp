#include "AlarmConfigUI/CAlarmConfigWidget.h"

#include "AlarmConfigUI/HostServiceRegistry.h"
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
    FillHostServices(m_pResourceList);
}

std::string CAlarmConfigWidget::GetName()
{
    return "AlarmConfigUI";
}

// The page does not offer its editor widget in this build: the host lists the page with its
// title and menu entry and gets no widget to place.
QWidget* CAlarmConfigWidget::GetWidget()
{
    return nullptr;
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
    return false;
}

} // namespace AlarmConfigUI
