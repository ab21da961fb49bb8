// The video linkage table on screen: the switches and delete button of every row, the refusal
// to switch off both video and recording, the record signal, and the cell editors that open
// on the first click with the model's options.

#include "AlarmConfig/LinkEditors/QAlarmVideoModel.h"
#include "AlarmConfig/LinkEditors/QAlarmVideoView.h"

#include "OffscreenNotices.h"
#include "VideoLinkFixture.h"

#include "KvGUI/KvMessageNotify.h"
#include "KvGUI/KvSwitchButton.h"
#include "SystemCommonWidgets/QSpinBoxWithTip.h"

#include <QComboBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

using AlarmConfigUI::QAlarmVideoModel;
using AlarmConfigUI::QAlarmVideoView;
using KvGUI::KvSwitchButton;
using namespace VideoLinkFixture;

namespace {

// The notifier is a single instance shared by all cases, so its history would carry over from one
// to the next if init() did not clear it.
KvGUI::KvMessageNotify& Notices()
{
    return KvGUI::KvSingleton<KvGUI::KvMessageNotify>::Instance();
}

VideoBindInfo Bind(const QString& id, int stream = 2)
{
    VideoBindInfo bind;
    bind.strId = id;
    bind.iStreamType = stream;
    return bind;
}

// A shown table over a map of windows 1 (recorder channel) and 4 (e-map).
struct Table
{
    Table()
    {
        // Key 1 becomes row 0 and key 4 becomes row 1. Row and key differ on purpose, so the tests
        // can tell which of the two a signal carries.
        binds.insert(1, Bind(QStringLiteral("%1$1$0$0").arg(kRecorder)));
        binds.insert(4, Bind(QStringLiteral("%1$1$0$0").arg(kEmap), -2));
        // The map is attached before the view gets the model, so the view finds both rows present
        // when setModel() runs.
        model.SetBindMap(&binds);
        view.setModel(&model);
        view.resize(900, 210);
        // The view has to be laid out and visible, because the tests click at positions taken from
        // visualRect().
        view.show();
    }
    // The widget set on a cell is a container, and the wanted control is found in it by object
    // name and type. The result is null if the cell has no widget or no such child, so tests check
    // a control before relying on it.
    template <typename T>
    T* RowWidget(int row, int column, const char* name) const
    {
        QWidget* cell = view.indexWidget(model.index(row, column));
        return cell ? cell->findChild<T*>(QLatin1String(name)) : nullptr;
    }
    // Any column other than ColRecord is searched for "btnVideo", so this is meant for the two
    // switch columns only.
    KvSwitchButton* Switch(int row, int column) const
    {
        return RowWidget<KvSwitchButton>(row, column, column == QAlarmVideoModel::ColRecord ? "btnRecord" : "btnVideo");
    }
    // The position is in viewport coordinates, so clicks must be sent to view.viewport() and not
    // to the view.
    QPoint CellCentre(int row, int column) const { return view.visualRect(model.index(row, column)).center(); }

    // Declared in this order so that the view is destroyed first, then the model, then the map the
    // model points to.
    QMap<int, VideoBindInfo> binds;
    QAlarmVideoModel model{Services()};
    QAlarmVideoView view;
};

} // namespace

class tst_AlarmVideoView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rowWidgetsFollowTheModel();
    void switches_data();
    void switches();
    void deleteButtonNamesItsRow();
    void presetComboOpensOnFirstClick();
    void streamComboOffersTheDevicesStreams();
    void optionCellLeftWithoutAChoice_data();
    void optionCellLeftWithoutAChoice();
    void durationSpinBox();
    void durationTypedBeyondTheRange_data();
    void durationTypedBeyondTheRange();
    void columnsFollowTheFont();
};

void tst_AlarmVideoView::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    OffscreenNotices::Install();
    Install();
}

void tst_AlarmVideoView::init()
{
    // Runs before every data row too, so a history size of 0 or 1 in switches() counts the notices
    // of that row alone.
    Notices().ClearHistory();
}

// The refusals show toasts, top-level windows that would outlive the test's application.
void tst_AlarmVideoView::cleanup()
{
    Notices().DismissAll();
    // Carries out pending deleteLater() calls at once, for all receivers, without waiting for an
    // event loop to reach them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_AlarmVideoView::rowWidgetsFollowTheModel()
{
    Table table;
    for (int row = 0; row < 2; ++row) {
        QVERIFY(table.Switch(row, QAlarmVideoModel::ColAutoOpen));
        QVERIFY(table.Switch(row, QAlarmVideoModel::ColRecord));
        auto* del = table.RowWidget<QPushButton>(row, QAlarmVideoModel::ColOperation, "btnDel");
        QVERIFY(del);
        QCOMPARE(del->size(), QSize(18, 18));
        QVERIFY(del->text().isEmpty());
    }
    // The fixture sets neither flag, so these are the defaults of a new binding: video opens,
    // recording is off.
    QVERIFY(table.Switch(0, QAlarmVideoModel::ColAutoOpen)->isToggled());
    QVERIFY(!table.Switch(0, QAlarmVideoModel::ColRecord)->isToggled());
    QVERIFY(table.Switch(0, QAlarmVideoModel::ColRecord)->isEnabled());
    // An e-map cannot be recorded.
    QVERIFY(!table.Switch(1, QAlarmVideoModel::ColRecord)->isEnabled());

    // A reset makes every row's widgets anew, with the values of the map now shown.
    QMap<int, VideoBindInfo> other;
    VideoBindInfo recorded = Bind(QStringLiteral("%1$1$0$1").arg(kRecorder));
    recorded.bAutoOpen = false;
    recorded.bRecord = true;
    other.insert(0, recorded);
    // Detaches the first map before the second is attached. The widgets checked below must show
    // the flags of the new map, which are the opposite of the defaults.
    table.model.ClearBinds();
    table.model.SetBindMap(&other);
    QVERIFY(!table.Switch(0, QAlarmVideoModel::ColAutoOpen)->isToggled());
    QVERIFY(table.Switch(0, QAlarmVideoModel::ColRecord)->isToggled());

    // A new row gets its widgets; the others keep theirs.
    KvSwitchButton* kept = table.Switch(0, QAlarmVideoModel::ColRecord);
    // Key 3 sorts after key 0, so the new row is row 1 and row 0 stays in place. Its switch must
    // be the very same object, not merely one that looks alike.
    table.model.SetBind(3, Bind(QStringLiteral("%1$1$0$0").arg(kMultiRecorder), 0));
    QCOMPARE(table.Switch(0, QAlarmVideoModel::ColRecord), kept);
    QVERIFY(table.Switch(1, QAlarmVideoModel::ColAutoOpen));
    // A multiplay binding, stream type 0, cannot be recorded either, just like the e-map above.
    QVERIFY(!table.Switch(1, QAlarmVideoModel::ColRecord)->isEnabled());
}

void tst_AlarmVideoView::switches_data()
{
    QTest::addColumn<int>("column");
    // autoOpen and record are the values before the click; the column says which of the two
    // switches is clicked.
    QTest::addColumn<bool>("autoOpen");
    QTest::addColumn<bool>("record");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<int>("saveRecordSignals");

    const int video = QAlarmVideoModel::ColAutoOpen;
    const int record = QAlarmVideoModel::ColRecord;
    // With recording already off, switching video off would leave neither. The click is refused,
    // the switch returns to on, and one notice appears.
    QTest::newRow("video off while record is off: refused") << video << true << false << true << 0;
    // The switch put back on must not count as the operator turning recording on.
    QTest::newRow("record off while video is off: refused, nothing recorded") << record << false << true << true << 0;
    // The only case that emits the record signal. Switching recording off or touching the video
    // switch does not.
    QTest::newRow("record on: reported") << record << true << false << false << 1;
    QTest::newRow("record off while video is on") << record << true << true << false << 0;
    QTest::newRow("video off while recording") << video << true << true << false << 0;
    QTest::newRow("video on") << video << false << true << false << 0;
}

void tst_AlarmVideoView::switches()
{
    QFETCH(int, column);
    QFETCH(bool, autoOpen);
    QFETCH(bool, record);
    QFETCH(bool, refused);
    QFETCH(int, saveRecordSignals);

    Table table;
    VideoBindInfo bind = Bind(QStringLiteral("%1$1$0$0").arg(kRecorder));
    bind.bAutoOpen = autoOpen;
    bind.bRecord = record;
    // Replaces the fixture's binding of window 1, which gives row 0 new widgets. The switch
    // therefore has to be fetched after this call, or the pointer would belong to the old row.
    table.model.SetBind(1, bind);
    QSignalSpy saveRecord(&table.view, &QAlarmVideoView::SignalSaveRecord);

    KvSwitchButton* button = table.Switch(0, column);
    const bool before = button->isToggled();
    QTest::mouseClick(button, Qt::LeftButton);

    // A refused click ends where it began, an accepted one flips the switch. With before = true,
    // refused gives true and accepted gives false.
    const bool expected = refused ? before : !before;
    QCOMPARE(button->isToggled(), expected);
    const VideoBindInfo stored = table.binds.value(1);
    // The map must agree with what the switch shows, also after a refusal.
    QCOMPARE(column == QAlarmVideoModel::ColRecord ? stored.bRecord : stored.bAutoOpen, expected);
    // The flag of the other switch has to keep its starting value in every case.
    QCOMPARE(column == QAlarmVideoModel::ColRecord ? stored.bAutoOpen : stored.bRecord,
             column == QAlarmVideoModel::ColRecord ? autoOpen : record);
    QCOMPARE(Notices().History().size(), refused ? 1 : 0);
    if (refused)
        QCOMPARE(Notices().History().first().text, QStringLiteral("Video and record can not be both shutdown."));
    QCOMPARE(saveRecord.count(), saveRecordSignals);
    // The signal carries the window key, 1, and not the row, which is 0 here.
    if (saveRecordSignals)
        QCOMPARE(saveRecord.first(), QVariantList{1});
}

void tst_AlarmVideoView::deleteButtonNamesItsRow()
{
    Table table;
    QSignalSpy deleted(&table.view, &QAlarmVideoView::SignalDelBtnClicked);
    QTest::mouseClick(table.RowWidget<QPushButton>(1, QAlarmVideoModel::ColOperation, "btnDel"), Qt::LeftButton);
    QCOMPARE(deleted.count(), 1);
    // This signal carries the row, not the window key: the clicked row 1 belongs to window 4.
    QCOMPARE(deleted.first(), QVariantList{1});
    // The view only reports: the owner removes the binding.
    QCOMPARE(table.model.rowCount(), 2);
}

void tst_AlarmVideoView::presetComboOpensOnFirstClick()
{
    Table table;
    QSignalSpy clicked(&table.view, &QAlarmVideoView::SignalClicked);
    // Cell editors are created as children of the viewport, which is why the combo box is searched
    // for there right after the single click.
    QTest::mouseClick(table.view.viewport(), Qt::LeftButton, Qt::NoModifier,
                      table.CellCentre(0, QAlarmVideoModel::ColPreset));
    auto* combo = table.view.viewport()->findChild<QComboBox*>();
    QVERIFY(combo);
    // The model's list has 130 entries, the last being the current value. The editor uses that one
    // to select its entry and offers the other 129.
    QCOMPARE(combo->count(), 129);
    QCOMPARE(combo->currentText(), QStringLiteral("None"));
    QVERIFY(clicked.count() >= 1);

    combo->setCurrentText(QStringLiteral("12"));
    QTest::keyClick(combo, Qt::Key_Return);  // commits the editor, queued
    // Polls with the event loop running, since the commit has not yet reached the map when
    // keyClick() returns.
    QTRY_COMPARE(table.binds.value(1).iPreset, 12);
    QCOMPARE(table.model.index(0, QAlarmVideoModel::ColPreset).data().toString(), QStringLiteral("12"));

    // The e-map's preset cell opens nothing.
    QTest::mouseClick(table.view.viewport(), Qt::LeftButton, Qt::NoModifier,
                      table.CellCentre(1, QAlarmVideoModel::ColPreset));
    // Accepts a missing combo box as well as a hidden one, because the editor of the first row may
    // be closed but not yet deleted.
    QTRY_VERIFY(!table.view.viewport()->findChild<QComboBox*>() ||
                !table.view.viewport()->findChild<QComboBox*>()->isVisible());
}

void tst_AlarmVideoView::streamComboOffersTheDevicesStreams()
{
    Table table;
    // Key 0 sorts before the fixture's keys, so the camera becomes row 0 and the recorder moves
    // down to row 1.
    table.model.SetBind(0, Bind(QStringLiteral("%1$1$0$0").arg(kCamera), 3));
    QTest::mouseClick(table.view.viewport(), Qt::LeftButton, Qt::NoModifier,
                      table.CellCentre(0, QAlarmVideoModel::ColStream));
    auto* combo = table.view.viewport()->findChild<QComboBox*>();
    QVERIFY(combo);
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    QCOMPARE(items, (QStringList{"Main Stream", "Assist Stream1", "Assist Stream2"}));
    // Stream type 3 reads "Assist Stream2", the third entry. Choosing the first entry below stores
    // 1, so the stored codes are not the combo box indexes.
    QCOMPARE(combo->currentIndex(), 2);

    combo->setCurrentIndex(0);
    QTest::keyClick(combo, Qt::Key_Return);
    QTRY_COMPARE(table.binds.value(0).iStreamType, 1);
}

void tst_AlarmVideoView::optionCellLeftWithoutAChoice_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("stream");
    QTest::addColumn<int>("preset");
    QTest::addColumn<QString>("shown");

    const int stream = QAlarmVideoModel::ColStream;
    // A recorder offers its main and first assist stream only.
    QTest::newRow("recorder with a camera's second stream") << stream << 3 << -1 << "Assist Stream2";
    // This one cannot survive a round trip through its text: the model would turn "Unknow Stream"
    // back into -1, not 7. Leaving the cell must therefore not write the text.
    QTest::newRow("a stream code without a text") << stream << 7 << -1 << "Unknow Stream";
    // The numbered choices end at 128, so 200 has to be added to the list to be shown as the
    // current entry.
    QTest::newRow("a preset beyond the choices") << int(QAlarmVideoModel::ColPreset) << 2 << 200 << "200";
}

// A stored value that is not among the choices opened with no current entry, and leaving the
// cell then stored the empty text: the stream became -1, the preset "none".
void tst_AlarmVideoView::optionCellLeftWithoutAChoice()
{
    QFETCH(int, column);
    QFETCH(int, stream);
    QFETCH(int, preset);
    QFETCH(QString, shown);

    Table table;
    VideoBindInfo bind = Bind(QStringLiteral("%1$1$0$0").arg(kRecorder), stream);
    bind.iPreset = preset;
    table.model.SetBind(1, bind);
    QTest::mouseClick(table.view.viewport(), Qt::LeftButton, Qt::NoModifier, table.CellCentre(0, column));
    auto* combo = table.view.viewport()->findChild<QComboBox*>();
    QVERIFY(combo);
    QCOMPARE(combo->currentText(), shown);
    // findText() returns the first match. A result equal to the last index shows that the stored
    // value was appended once and is not among the regular choices.
    QCOMPARE(combo->findText(shown), combo->count() - 1);

    // Leaves the editor by clicking a cell of the other row. The window column is not editable, so
    // no new editor opens and the wait below can end.
    QTest::mouseClick(table.view.viewport(), Qt::LeftButton, Qt::NoModifier,
                      table.CellCentre(1, QAlarmVideoModel::ColWindow));
    QTRY_VERIFY(!table.view.viewport()->findChild<QComboBox*>());
    // Both fields are compared, so neither the opened cell nor its neighbour may have changed.
    QCOMPARE(table.binds.value(1).iStreamType, stream);
    QCOMPARE(table.binds.value(1).iPreset, preset);
    QCOMPARE(table.model.index(0, column).data().toString(), shown);
}

void tst_AlarmVideoView::durationSpinBox()
{
    Table table;
    QTest::mouseClick(table.view.viewport(), Qt::LeftButton, Qt::NoModifier,
                      table.CellCentre(0, QAlarmVideoModel::ColLastTime));
    auto* spin = table.view.viewport()->findChild<QSpinBoxWithTip*>();
    QVERIFY(spin);
    QCOMPARE(spin->minimum(), 5);
    QCOMPARE(spin->maximum(), 43200);
    QCOMPARE(spin->value(), 20);
    QCOMPARE(spin->GetTipString(), QStringLiteral("During time should be among 5 and 43200 seconds."));
    QCOMPARE(spin->toolTip(), QStringLiteral("5 - 43200S"));
    // 132 is Qt::AlignCenter, the same alignment the model gives its cells, so the number does not
    // jump when the editor opens.
    QCOMPARE(int(spin->alignment()), 132);

    spin->setValue(600);
    QTest::keyClick(spin, Qt::Key_Return);
    // Return commits through the event loop here too, hence the polling.
    QTRY_COMPARE(table.binds.value(1).iLastTime, 600);
}

void tst_AlarmVideoView::durationTypedBeyondTheRange_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("leave");
    QTest::addColumn<int>("stored");

    // The rows cover both ends of the range 5 to 43200 and three ways out of the editor. The last
    // row checks that a valid number is stored unchanged.
    QTest::newRow("3, Enter: limited") << "3" << "enter" << 5;
    QTest::newRow("3, click on another cell: limited") << "3" << "cell" << 5;
    QTest::newRow("3, click beside the rows: limited") << "3" << "beside" << 5;
    QTest::newRow("99999, click on another cell: limited") << "99999" << "cell" << 43200;
    QTest::newRow("600, click on another cell") << "600" << "cell" << 600;
}

// A number below the minimum may still grow into the range, so it is limited when the editor
// is left; a click used to leave it without that, keeping the old value.
void tst_AlarmVideoView::durationTypedBeyondTheRange()
{
    QFETCH(QString, typed);
    QFETCH(QString, leave);
    QFETCH(int, stored);

    Table table;
    // The editor receives and loses keyboard focus only in an active window, and leaving by a
    // click depends on that change of focus.
    table.view.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&table.view));
    QTest::mouseClick(table.view.viewport(), Qt::LeftButton, Qt::NoModifier,
                      table.CellCentre(0, QAlarmVideoModel::ColLastTime));
    auto* spin = table.view.viewport()->findChild<QSpinBoxWithTip*>();
    QVERIFY(spin);
    QTRY_VERIFY(spin->hasFocus());
    // Makes the typed digits replace the stored 20; otherwise they would be added to it.
    spin->selectAll();
    QTest::keyClicks(spin, typed);

    // The third way out clicks 5 pixels above the bottom of the viewport, in the empty area below
    // the two rows, so no other cell is hit.
    if (leave == QLatin1String("enter"))
        QTest::keyClick(spin, Qt::Key_Return);
    else if (leave == QLatin1String("cell"))
        QTest::mouseClick(table.view.viewport(), Qt::LeftButton, Qt::NoModifier,
                          table.CellCentre(1, QAlarmVideoModel::ColWindow));
    else
        QTest::mouseClick(table.view.viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(10, table.view.viewport()->height() - 5));
    // The editor has to be gone before the map is read, as the value is committed on leaving.
    QTRY_VERIFY(!table.view.viewport()->findChild<QSpinBoxWithTip*>());
    QCOMPARE(table.binds.value(1).iLastTime, stored);
}

// A skin's style sheet sets the table's fonts once it is shown.
void tst_AlarmVideoView::columnsFollowTheFont()
{
    Table table;
    table.view.resize(1400, 210);
    QFont large = table.view.font();
    // Uses QFontInfo because QFont::pixelSize() returns -1 for a font whose size was set in
    // points.
    large.setPixelSize(QFontInfo(large).pixelSize() * 2);
    // Taken before setFont(), as the font change may widen the column at once. No event loop runs
    // between that call and the checks, so the new width must be in place when setFont() returns.
    const int before = table.view.columnWidth(QAlarmVideoModel::ColAutoOpen);
    table.view.setFont(large);
    const QString header = table.model.headerData(QAlarmVideoModel::ColAutoOpen, Qt::Horizontal).toString();
    QVERIFY(table.view.columnWidth(QAlarmVideoModel::ColAutoOpen) > before);
    // Growing alone is not enough: the header text has to fit in the larger font as well.
    QVERIFY(table.view.columnWidth(QAlarmVideoModel::ColAutoOpen) >= QFontMetrics(large).horizontalAdvance(header));
}

QTEST_MAIN(tst_AlarmVideoView)
#include "tst_AlarmVideoView.moc"
