/*
 * Puts conflicts between alarm schemes into sentences and lets the operator go from one to a
 * scheme behind it. The wording is built from small helpers upward: clock times and day names make
 * up a week, device and channel names make up a source, and Describe joins both into a sentence.
 * The constructor renders everything once into a two-level tree, conflicts on top and their
 * schemes below, and stores in every row the key of the scheme it leads to. From then on the slots
 * work from the tree's current row alone; opening a scheme is left to whoever listens to
 * SignalShowScheme.
 */
#include "AlarmConfig/AlarmSchemeEditor/QAlarmSchemeConflictDialog.h"

#include "AlarmConfig/AlarmSchemeEditor/QAlarmSchemeConflictDialogTr.h"
#include "AlarmConfig/Common/AlarmSourceId.h"

#include "AlarmScheme/AlarmSchemeCommon.h"
#include "VeskLogic/ChannelInfo.h"
#include "VeskLogic/DeviceInfo.h"
#include "VeskLogic/IDeviceManager.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace AlarmConfigUI {

namespace {


// Data roles of the tree rows: the identifier and event type of the scheme a row leads to.
// OnShowScheme needs nothing else, since the dialog does not keep the conflicts it was given.
constexpr int kRoleSource = Qt::UserRole;
constexpr int kRoleType = Qt::UserRole + 1;

// Empty when the device manager does not give the device; the callers test for that and choose
// their own fallback. `devices` must not be null here: both callers check it first.
QString DeviceName(VeskLogic::IDeviceManager* devices, qint64 deviceId)
{
    DeviceInfo info;
    if (devices->GetDeviceInfo(deviceId, info) != 0)
        return QString();
    return QString::fromStdString(info.strName);
}

// "Device/Channel" of a channel id; the id itself when the host does not know it.
QString ChannelName(VeskLogic::IDeviceManager* devices, qint64 channelId)
{
    ChannelInfo channel;
    if (!devices || devices->GetChannelInfo(channelId, &channel) != 0)
        return QString::number(channelId);
    // When the device is not given, the channel's name stands alone, without a leading slash.
    const QString device = DeviceName(devices, channel.llDevId);
    const QString name = QString::fromUtf8(channel.szName);
    return device.isEmpty() ? name : device + QLatin1Char('/') + name;
}

// Seconds since midnight as HH:MM, with left-over seconds dropped: 28859 / 60 is 480 minutes,
// shown as "08:00". By plain division 86399 would come out as "23:59".
QString Clock(int seconds)
{
    // The day's last second ends the day: shown as 24:00.
    const int minutes = seconds >= 86399 ? 24 * 60 : seconds / 60;
    return QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// Day 0 is Sunday. Whatever is not 0 to 5 reads as Saturday, so a wrong index does not show up as
// an error.
QString DayName(int day)
{
    switch (day) {
    case 0: return QAlarmSchemeConflictDialogTr::tr("Sun");
    case 1: return QAlarmSchemeConflictDialogTr::tr("Mon");
    case 2: return QAlarmSchemeConflictDialogTr::tr("Tue");
    case 3: return QAlarmSchemeConflictDialogTr::tr("Wed");
    case 4: return QAlarmSchemeConflictDialogTr::tr("Thu");
    case 5: return QAlarmSchemeConflictDialogTr::tr("Fri");
    default: return QAlarmSchemeConflictDialogTr::tr("Sat");
    }
}

} // namespace

QString QAlarmSchemeConflictDialog::SourceName(VeskLogic::IDeviceManager* devices, const QString& strId)
{
    AlarmSourceId source;
    if (!devices || !AlarmSourceId::Parse(strId, &source))
        return strId;
    const qint64 deviceId = source.DeviceId();
    const qint64 number = source.Number();
    // Field 4 names a channel or input of the device, or is none (0, -1): the whole device.
    ChannelInfo channel;
    // The number counts as a channel only when that channel belongs to the source's own device. If
    // it happens to be the id of another device's channel, the source is named by its device
    // instead.
    if (devices->GetChannelInfo(number, &channel) == 0 && channel.llDevId == deviceId)
        return ChannelName(devices, number);
    const QString device = DeviceName(devices, deviceId);
    return device.isEmpty() ? strId : device;
}

QString QAlarmSchemeConflictDialog::SchemeName(VeskLogic::IDeviceManager* devices, const AlarmSchemeKey& key)
{
    // Both texts go into one arg() call, so a "%2" inside a device's or channel's name is not
    // taken for a placeholder.
    return QAlarmSchemeConflictDialogTr::tr("%1 - %2").arg(SourceName(devices, key.strId), AlarmSchemeCommon::GetAlarmNameByType(key.iAlarmType, true, 0));
}

// `week` must point to AlarmInfo::kDays entries, each a list of start and end seconds. With
// 28800-64800 on Monday and Tuesday and 0-86399 on Wednesday the result is "Mon, Tue 08:00-18:00;
// Wed 00:00-24:00". A week without periods gives an empty string.
QString QAlarmSchemeConflictDialog::DescribeWeek(const AlarmDefenceTime_t* week)
{
    // Days with the same hours are named together: "Mon, Tue 08:00-18:00".
    QList<int> done;
    QStringList parts;
    for (int day = 0; day < AlarmInfo::kDays; ++day) {
        // A day already named together with an earlier one must not start a part of its own.
        if (week[day].isEmpty() || done.contains(day))
            continue;
        QStringList days;
        // Starting at the day itself puts it first in its group. Earlier days need no look: one
        // with the same hours would have marked this day as done.
        for (int other = day; other < AlarmInfo::kDays; ++other) {
            if (week[other] == week[day]) {
                days << DayName(other);
                done << other;
            }
        }
        QStringList hours;
        for (const QPair<int, int>& period : week[day])
            hours << QAlarmSchemeConflictDialogTr::tr("%1-%2").arg(Clock(period.first), Clock(period.second));
        const QString separator = QAlarmSchemeConflictDialogTr::tr(", ");
        parts << QAlarmSchemeConflictDialogTr::tr("%1 %2").arg(days.join(separator), hours.join(separator));
    }
    return parts.join(QAlarmSchemeConflictDialogTr::tr("; "));
}

// What strTarget holds depends on the kind: a bare channel id for a door, a source identifier for
// an alarm output. The recording sentence does not use it and names the source of the first
// scheme.
QString QAlarmSchemeConflictDialog::Describe(VeskLogic::IDeviceManager* devices, const AlarmSchemeConflict& conflict)
{
    const QString when = DescribeWeek(conflict.overlap);
    switch (conflict.eKind) {
    case AlarmSchemeConflict::DoorOpenAndClose:
        return QAlarmSchemeConflictDialogTr::tr("Door \"%1\" is held \"Always Open\" by one scheme and \"Always Close\" by "
                                                "the other, on %2.")
            .arg(ChannelName(devices, conflict.strTarget.toLongLong()), when);
    case AlarmSchemeConflict::OutputDurations: {
        AlarmSourceId outputId;
        // The id in the identifier's DeviceId() field is looked up as a channel. A target that
        // does not parse is shown as it stands.
        const QString output = AlarmSourceId::Parse(conflict.strTarget, &outputId)
            ? ChannelName(devices, outputId.DeviceId())
            : conflict.strTarget;
        return QAlarmSchemeConflictDialogTr::tr("Alarm output \"%1\" is opened for %2 s by one scheme and for %3 s by the "
                                                "other, on %4.")
            .arg(output)
            .arg(conflict.iFirstSeconds)
            .arg(conflict.iSecondSeconds)
            .arg(when);
    }
    // Leaves the switch for the return below it, so the function returns a sentence on every path.
    case AlarmSchemeConflict::DuplicateRecording:
        break;
    }
    return QAlarmSchemeConflictDialogTr::tr("\"%1\" is recorded twice, by \"Save record\" and by a video window that "
                                            "records it, on %2.")
        .arg(SourceName(devices, conflict.keyFirst.strId), when);
}

// Names are looked up only while the rows are built, so a device renamed later keeps its old name
// in an open list.
QAlarmSchemeConflictDialog::QAlarmSchemeConflictDialog(const HostServiceRegistry& services,
                                                       const QList<AlarmSchemeConflict>& conflicts, int iTotal,
                                                       QWidget* parent)
    : KvGUI::KvCustomDialog(KvGUI::KvCustomDialog::ButtonOk, parent, 1)
{
    setObjectName(QStringLiteral("QAlarmSchemeConflictDialog"));
    SetTitle(QAlarmSchemeConflictDialogTr::tr("Conflicting Schemes"));
    resize(720, 460);

    auto* page = new QWidget(GetCentralWidget());
    page->setObjectName(QStringLiteral("wndConflicts"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(10);

    m_pLblText = new QLabel(page);
    m_pLblText->setObjectName(QStringLiteral("lblConflicts"));
    m_pLblText->setWordWrap(true);
    const int shown = conflicts.size();
    // tr() fills %n from its count and arg() then fills %1: 250 found and 100 listed reads "250
    // conflict(s) ... (100 of 250 shown)". When iTotal is not above the list's size, the size
    // itself is the count.
    m_pLblText->setText(iTotal > shown
        ? QAlarmSchemeConflictDialogTr::tr("The schemes are saved. %n conflict(s) between armed schemes would show when "
                                           "their events come in at the same time (%1 of %n shown):",
                                           nullptr, iTotal)
              .arg(shown)
        : QAlarmSchemeConflictDialogTr::tr("The schemes are saved. %n conflict(s) between armed schemes would show when "
                                           "their events come in at the same time:",
                                           nullptr, shown));
    layout->addWidget(m_pLblText);

    m_pTree = new QTreeWidget(page);
    m_pTree->setObjectName(QStringLiteral("treeConflicts"));
    m_pTree->setHeaderHidden(true);
    m_pTree->header()->setStretchLastSection(true);
    for (const AlarmSchemeConflict& conflict : conflicts) {
        auto* item = new QTreeWidgetItem(m_pTree);
        item->setText(0, Describe(services.deviceManager, conflict));
        item->setToolTip(0, item->text(0));
        item->setData(0, kRoleSource, conflict.keyFirst.strId);
        item->setData(0, kRoleType, conflict.keyFirst.iAlarmType);
        QList<AlarmSchemeKey> schemes{conflict.keyFirst};
        // Both keys are equal when a scheme conflicts with itself; it then gets one row, not two.
        if (conflict.keySecond != conflict.keyFirst)
            schemes << conflict.keySecond;
        for (const AlarmSchemeKey& key : qAsConst(schemes)) {
            auto* scheme = new QTreeWidgetItem(item);
            scheme->setText(0, SchemeName(services.deviceManager, key));
            scheme->setData(0, kRoleSource, key.strId);
            scheme->setData(0, kRoleType, key.iAlarmType);
        }
    }
    m_pTree->expandAll();
    layout->addWidget(m_pTree, 1);

    // A conflict's words are long for one row: the chosen one is shown whole below the list.
    m_pLblDetail = new QLabel(page);
    m_pLblDetail->setObjectName(QStringLiteral("lblConflictDetail"));
    m_pLblDetail->setWordWrap(true);
    // Room for three lines is kept from the start, so the list above does not change height as
    // sentences of up to that length are chosen.
    m_pLblDetail->setMinimumHeight(m_pLblDetail->fontMetrics().lineSpacing() * 3);
    m_pLblDetail->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(m_pLblDetail);

    auto* row = new QHBoxLayout;
    row->addStretch(1);
    m_pBtnShow = new QPushButton(QAlarmSchemeConflictDialogTr::tr("Show Scheme"), page);
    m_pBtnShow->setObjectName(QStringLiteral("btnShowScheme"));
    // OnCurrentChanged enables it once a row is current; with an empty list it stays disabled.
    m_pBtnShow->setEnabled(false);
    row->addWidget(m_pBtnShow);
    layout->addLayout(row);
    AddCentralWidget(page);

    connect(m_pTree, &QTreeWidget::currentItemChanged, this, &QAlarmSchemeConflictDialog::OnCurrentChanged);
    connect(m_pTree, &QTreeWidget::itemDoubleClicked, this, &QAlarmSchemeConflictDialog::OnShowScheme);
    connect(m_pBtnShow, &QAbstractButton::clicked, this, &QAlarmSchemeConflictDialog::OnShowScheme);
    connect(this, &KvGUI::KvCustomDialog::SignalOkButtonClicked, this, &QDialog::accept);
    // Must come after the connections: making the first row current runs OnCurrentChanged, which
    // fills the detail text and enables the button. Without it both would wait for the operator's
    // first choice.
    m_pTree->setCurrentItem(m_pTree->topLevelItem(0));
}

QAlarmSchemeConflictDialog::~QAlarmSchemeConflictDialog() = default;

void QAlarmSchemeConflictDialog::OnCurrentChanged()
{
    const QTreeWidgetItem* item = m_pTree->currentItem();
    m_pBtnShow->setEnabled(item != nullptr);
    // Climbs from a scheme's row to its conflict, so the detail keeps showing the whole sentence
    // while the schemes below it are chosen.
    while (item && item->parent())
        item = item->parent();
    m_pLblDetail->setText(item ? item->text(0) : QString());
}

void QAlarmSchemeConflictDialog::OnShowScheme()
{
    // A conflict's own row shows its first scheme.
    const QTreeWidgetItem* item = m_pTree->currentItem();
    // The button, and a double click on a row, both end here; the current row decides which scheme
    // is shown, and without one nothing is emitted.
    if (item)
        emit SignalShowScheme(item->data(0, kRoleSource).toString(), item->data(0, kRoleType).toInt());
}

} // namespace AlarmConfigUI
