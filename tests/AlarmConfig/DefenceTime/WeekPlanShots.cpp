// Renders the week plan page alone, with periods on several days and two days locked, in the
// "White" and "Dark" skins at two widths, and the period detail dialog of one day in each skin,
// and writes the pictures as PNG files:
//
//     WeekPlanShots <folder> [--skin-root <skin folder>]
//
// Each shot also gets two four times enlarged pictures of the ruler over the first two days, to
// check by eye that the hour ticks sit over the days' grid lines. The looks are the skin's style
// sheet "QAlarmSchemeEditor.css" of the module, as skinmaker writes it.

#include "AlarmConfig/DefenceTime/QAlarmDayDetailEditor.h"
#include "AlarmConfig/DefenceTime/QAlarmDayEditor.h"
#include "AlarmConfig/DefenceTime/QAlarmDefenceTimeEditor.h"

#include "simhost/KvGUI/KitStyle.h"
#include "simhost/KvGUI/SkinSettings.h"
#include "UICommonMdl/CommonFun.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QTextStream>

#include <cstdio>

namespace {

constexpr int Hour = 3600;

// A week with periods on several days: office hours, a split day, nights, six short periods.
void FillWeek(AlarmConfigUI::QAlarmDefenceTimeEditor& page)
{
    AlarmDefenceTime_t week[7];
    week[0] = {{0, 86399}};
    week[1] = {{8 * Hour, 12 * Hour}, {13 * Hour, 18 * Hour}};
    week[2] = {{8 * Hour + 450, 17 * Hour + 1800}};
    week[3] = {{0, 6 * Hour}, {22 * Hour, 86399}};
    for (int i = 0; i < 6; ++i)
        week[4].append(qMakePair((2 * i + 6) * Hour, (2 * i + 7) * Hour - 900));
    week[5] = {{9 * Hour, 11 * Hour + 2700}, {14 * Hour, 16 * Hour}};
    page.SetDefenceTime(week);
    // Two locked days, to show both looks of the lock buttons.
    for (const char* name : {"btn1", "btn3"}) {
        if (auto* lock = page.findChild<QPushButton*>(QLatin1String(name)))
            lock->setChecked(true);
    }
}

// The detail dialog of Monday, opened from its day as the timeline opens it, so that the page's
// style sheet reaches it.
bool ShootDetail(const QString& folder, const QString& skin, AlarmConfigUI::QAlarmDefenceTimeEditor& page,
                 QTextStream& out)
{
    const QString name = QStringLiteral("%1/DetailDialog_%2.png").arg(folder, skin);
    auto* monday = page.findChild<AlarmConfigUI::QAlarmDayEditor*>(QStringLiteral("editor1"));
    AlarmDefenceTime_t periods;
    monday->GetPeriods(periods);
    AlarmConfigUI::QAlarmDayDetailEditor dialog(monday);
    dialog.SetPeriods(periods);
    dialog.SetCheckedDays(1 << 1);
    dialog.show();
    QApplication::processEvents();
    if (!dialog.grab().save(name)) {
        out << "cannot write " << name << '\n';
        return false;
    }
    out << name << '\n';
    return true;
}

bool Shoot(const QString& folder, const QString& skin, int width, bool withDetail, QTextStream& out)
{
    KvGUI::SetSkinVersion(skin);
    const KvGUI::KitColors colors = KvGUI::KitStyle::Colors();
    QApplication::setPalette(KvGUI::KitStyle::Palette(QApplication::style()->standardPalette(), colors));

    const QString sheet = UICommonMdl::CommonFun::GetSkinPath(QStringLiteral("AlarmConfigUI"), QString())
        + QStringLiteral("QAlarmSchemeEditor.css");
    if (!QFileInfo::exists(sheet)) {
        out << "no style sheet " << sheet << ": build the skin target, or give --skin-root\n";
        return false;
    }
    AlarmConfigUI::QAlarmDefenceTimeEditor page;
    page.setAutoFillBackground(true);
    UICommonMdl::CommonFun::SetStyleSheet(&page, QString(), QStringLiteral("QAlarmSchemeEditor.css"),
                                          QStringLiteral("AlarmConfigUI"));
    out << "style sheet " << sheet << '\n';
    FillWeek(page);
    page.resize(width, 437);
    page.show();
    QApplication::processEvents();

    const QImage shot = page.grab().toImage();
    const QString name = QStringLiteral("%1/WeekPlan_%2_%3.png").arg(folder, skin).arg(width);
    if (!shot.save(name)) {
        out << "cannot write " << name << '\n';
        return false;
    }
    out << name << '\n';

    // The ruler over the first two days, in two halves enlarged four times without smoothing.
    const QWidget* display = page.findChild<QWidget*>(QStringLiteral("editor1"))
                                 ->findChild<QWidget*>(QStringLiteral("wndDisplay"));
    const QPoint topLeft = display->mapTo(&page, QPoint(0, 0));
    const QPoint bottomRight = display->mapTo(&page, QPoint(display->width(), display->height()));
    const int top = topLeft.y() - 2 * display->height() - 30;
    const int middle = (topLeft.x() + bottomRight.x()) / 2;
    const QRect halves[] = {QRect(QPoint(topLeft.x() - 16, top), QPoint(middle + 8, bottomRight.y() + 2)),
                            QRect(QPoint(middle - 8, top), QPoint(bottomRight.x() + 16, bottomRight.y() + 2))};
    for (int half = 0; half < 2; ++half) {
        const QRect area = halves[half].intersected(shot.rect());
        const QImage zoom = shot.copy(area).scaled(area.size() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        const QString zoomName = QStringLiteral("%1/WeekPlan_%2_%3_ruler_%4_x4.png")
                                     .arg(folder, skin)
                                     .arg(width)
                                     .arg(half == 0 ? QStringLiteral("left") : QStringLiteral("right"));
        if (!zoom.save(zoomName)) {
            out << "cannot write " << zoomName << '\n';
            return false;
        }
        out << zoomName << '\n';
    }
    return !withDetail || ShootDetail(folder, skin, page, out);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders the week plan page in both skins."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("where the PNG files go"));
    const QCommandLineOption skinRoot(QStringLiteral("skin-root"), QStringLiteral("the skin folder"),
                                      QStringLiteral("folder"));
    parser.addOption(skinRoot);
    parser.process(app);

    QTextStream out(stdout);
    if (parser.positionalArguments().size() != 1) {
        out << parser.helpText();
        return 2;
    }
    const QString folder = parser.positionalArguments().first();
    if (!QDir().mkpath(folder)) {
        out << "cannot create " << folder << '\n';
        return 1;
    }
    if (parser.isSet(skinRoot))
        KvGUI::SetSkinRoot(parser.value(skinRoot));

    bool ok = true;
    for (const char* skin : {"White", "Dark"}) {
        for (int width : {700, 1100})
            ok = Shoot(folder, QString::fromLatin1(skin), width, width == 700, out) && ok;
    }
    return ok ? 0 : 1;
}
