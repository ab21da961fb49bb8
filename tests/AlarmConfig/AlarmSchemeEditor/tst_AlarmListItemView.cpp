// Event-type lists: rows known by their type, which row is current, marks, the group
// section's indent, and the in-place rename through the host's event catalogue.

#include "AlarmConfig/AlarmSchemeEditor/QAlarmListItem.h"
#include "AlarmConfig/AlarmSchemeEditor/QAlarmListItemView.h"
#include "simhost/AlarmScheme/EventCatalogue.h"
#include "simhost/AlarmScheme/EventType.h"
#include "simhost/AlarmScheme/SchemeDatabase.h"
#include "simhost/AlarmScheme/SchemeStoreInstance.h"
#include "ModalAnswer.h"
#include "OffscreenNotices.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace AlarmConfigUI;
using SimHost::EventCatalogue;
namespace EventType = SimHost::EventType;

namespace {

// Finds rows at any depth, hidden ones and those of the group section included. The group's header
// is a QAlarmListItem too, but has another object name and so is not returned.
QList<QAlarmListItem*> Rows(const QAlarmListItemView& view)
{
    QList<QAlarmListItem*> rows = view.findChildren<QAlarmListItem*>(QStringLiteral("QAlarmListItem"));
    return rows;
}

// Returns the row even if RemoveItem has hidden it, which the tests on removed rows rely on, and
// null if no row has the type.
QAlarmListItem* RowOfType(const QAlarmListItemView& view, int type)
{
    for (QAlarmListItem* row : Rows(view)) {
        if (row->GetType() == type)
            return row;
    }
    return nullptr;
}

// The line edit exists whether or not a rename is under way, so a test tells the two states apart
// by isHidden.
QLineEdit* NameEdit(QAlarmListItem* row)
{
    return row->findChild<QLineEdit*>(QStringLiteral("edtAlarmName"));
}

// Types `text` one character at a time, as a keyboard or input method delivers it (QTest's key
// clicks know Latin-1 only).
void TypeText(QWidget* widget, const QString& text)
{
    for (int i = 0; i < text.size(); ++i) {
        // A character outside the basic plane is two UTF-16 units. Both go in one key event,
        // because sending them singly would feed the edit half a character at a time.
        const int units = text.at(i).isHighSurrogate() ? 2 : 1;
        const QString character = text.mid(i, units);
        // The line edit inserts the event's text, so no real key code is needed. sendEvent
        // delivers before it returns, which is why the events can live on the stack.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(widget, &release);
        // The loop adds one itself, so this skips only the second half of a pair.
        i += units - 1;
    }
}

// Starts a rename with a double click and replaces the whole name by typing `text`.
void TypeName(QAlarmListItem* row, const QString& text)
{
    // Leaves the edit open with the new text. The caller presses Return itself, so that it can
    // first prepare an answer for a message box.
    QTest::mouseDClick(row, Qt::LeftButton);
    QLineEdit* edit = NameEdit(row);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    TypeText(edit, text);
}

} // namespace

class tst_AlarmListItemView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstRowIsCurrentAndClicksReportTheRow();
    void addingAPresentTypeShowsItsRowUnderTheNewName();
    void removingTheCurrentRowMakesTheFirstShownCurrent_data();
    void removingTheCurrentRowMakesTheFirstShownCurrent();
    void blockedListMovesItsCurrentRowSilently();
    void groupRowsAreIndented();
    void marksFollowTheirType();
    void groupSectionOpensAndCollapses();
    void selectTypeAsAClick();
    void arrowsMoveAmongShownRows_data();
    void arrowsMoveAmongShownRows();
    void keyboardFocusMarksTheCurrentRow();
    void renameResults_data();
    void renameResults();
    void renameOfOnlySpacesIsRefused();
    void nameIsCutToSixtyBytesOfWholeCharacters_data();
    void nameIsCutToSixtyBytesOfWholeCharacters();
    void forbiddenCharactersNeverReachTheHost();
    void headerRowIsNotRenamed();
    void placeholderShowsWhileNoRowDoes();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<QAlarmListItemView> m_view;
};

void tst_AlarmListItemView::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    OffscreenNotices::Install();
    QVERIFY(m_dir.isValid());
}

void tst_AlarmListItemView::init()
{
    // Static, so it keeps counting through the whole run: the first test uses schemes-1.sqlite,
    // the next schemes-2.sqlite, all in one temporary folder.
    static int store = 0;
    SimHost::InstallSchemeStore(QSharedPointer<SimHost::SchemeDatabase>::create(
        m_dir.filePath(QStringLiteral("schemes-%1.sqlite").arg(++store))));
    m_view = std::make_unique<QAlarmListItemView>();
    m_view->AddItem(QStringLiteral("Motion Detection"), EventType::MotionDetection);
    m_view->AddItem(QStringLiteral("Video Loss"), EventType::VideoLoss);
    m_view->AddItem(QStringLiteral("Video Tampering"), EventType::VideoTampering);
    // The tests ask isVisible of marks and sections, which is true only when every parent is shown
    // as well, so the list has to be on the screen.
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void tst_AlarmListItemView::cleanup()
{
    // The list goes before the next init installs another store, so no list outlives the store it
    // was made with.
    m_view.reset();
}

void tst_AlarmListItemView::firstRowIsCurrentAndClicksReportTheRow()
{
    // An empty list answers -1. The next check shows that the first row added becomes current
    // without a click.
    QCOMPARE(QAlarmListItemView().GetCurrentType(), -1);
    QCOMPARE(m_view->GetCurrentType(), int(EventType::MotionDetection));

    QSignalSpy changed(m_view.get(), &QAlarmListItemView::SignalCurrentItemChanged);
    QTest::mouseClick(RowOfType(*m_view, EventType::VideoTampering), Qt::LeftButton);
    QCOMPARE(m_view->GetCurrentType(), int(EventType::VideoTampering));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("Video Tampering"));
    QCOMPARE(changed.at(0).at(1).toInt(), int(EventType::VideoTampering));
}

// Another client may have renamed a type: the list adapts by type, so the row takes the new
// name instead of a second row of the type appearing beside the old name.
void tst_AlarmListItemView::addingAPresentTypeShowsItsRowUnderTheNewName()
{
    QAlarmListItem* loss = RowOfType(*m_view, EventType::VideoLoss);
    QAlarmListItem* motion = RowOfType(*m_view, EventType::MotionDetection);
    m_view->RemoveItem(EventType::VideoLoss);
    QVERIFY(loss->isHidden());

    m_view->AddItem(QStringLiteral("Signal Lost"), EventType::VideoLoss);
    m_view->AddItem(QStringLiteral("Movement"), EventType::MotionDetection);
    QVERIFY(!loss->isHidden());
    QCOMPARE(loss->text(), QStringLiteral("Signal Lost"));
    QCOMPARE(loss->toolTip(), QStringLiteral("Signal Lost"));
    QCOMPARE(motion->text(), QStringLiteral("Movement"));
    QCOMPARE(Rows(*m_view).size(), 3);
    // A rename starts from the name shown.
    QTest::mouseDClick(loss, Qt::LeftButton);
    QCOMPARE(NameEdit(loss)->text(), QStringLiteral("Signal Lost"));
    QTest::keyClick(NameEdit(loss), Qt::Key_Return);
    QCOMPARE(loss->text(), QStringLiteral("Signal Lost"));

    // A name is no identity: another type of the same name is a row of its own.
    m_view->AddItem(QStringLiteral("Movement"), EventType::FireDetection);
    QCOMPARE(Rows(*m_view).size(), 4);
    QCOMPARE(RowOfType(*m_view, EventType::FireDetection)->text(), QStringLiteral("Movement"));
}

void tst_AlarmListItemView::removingTheCurrentRowMakesTheFirstShownCurrent_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<QList<int>>("removed");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QList<int>>("reported");

    // Plain rows Motion, Loss, Tampering, then the group row Tripwire, then the plain row Fire.
    const int motion = EventType::MotionDetection;
    const int loss = EventType::VideoLoss;
    const int tampering = EventType::VideoTampering;
    const int tripwire = EventType::Tripwire;
    const int fire = EventType::FireDetection;
    QTest::newRow("a middle row") << loss << QList<int>{loss} << motion << QList<int>{motion};
    QTest::newRow("the first row") << motion << QList<int>{motion} << loss << QList<int>{loss};
    QTest::newRow("another row") << tampering << QList<int>{motion} << tampering << QList<int>{};
    // Fire was added after Tripwire, but the plain rows come first on screen.
    QTest::newRow("past hidden rows") << tampering << QList<int>{motion, loss, tampering} << fire << QList<int>{fire};
    QTest::newRow("into the group") << motion << QList<int>{loss, tampering, fire, motion} << tripwire
                                    << QList<int>{tripwire};
    QTest::newRow("the last shown row") << tripwire << QList<int>{motion, loss, tampering, fire, tripwire} << -1
                                        << QList<int>{};
}

void tst_AlarmListItemView::removingTheCurrentRowMakesTheFirstShownCurrent()
{
    QFETCH(int, current);
    QFETCH(QList<int>, removed);
    QFETCH(int, expected);
    QFETCH(QList<int>, reported);

    m_view->SetGroupMode(true);
    m_view->AddGroupItem(QStringLiteral("Tripwire"), EventType::Tripwire);
    m_view->AddItem(QStringLiteral("Fire Detection"), EventType::FireDetection);
    QVERIFY(m_view->SelectType(current));
    QSignalSpy changed(m_view.get(), &QAlarmListItemView::SignalCurrentItemChanged);

    for (int type : qAsConst(removed))
        m_view->RemoveItem(type);
    QCOMPARE(m_view->GetCurrentType(), expected);
    QList<int> reportedTypes;
    for (const QList<QVariant>& signal : qAsConst(changed))
        reportedTypes << signal.at(1).toInt();
    QCOMPARE(reportedTypes, reported);
    for (QAlarmListItem* row : Rows(*m_view))
        QCOMPARE(row->isChecked(), row->GetType() == expected);
}

// The scheme editor adapts a list to a source with its signals blocked and then asks for the
// current type: that must be a type the list shows.
void tst_AlarmListItemView::blockedListMovesItsCurrentRowSilently()
{
    QSignalSpy changed(m_view.get(), &QAlarmListItemView::SignalCurrentItemChanged);
    {
        const QSignalBlocker blocker(m_view.get());
        m_view->RemoveItem(EventType::MotionDetection);
        QCOMPARE(m_view->GetCurrentType(), int(EventType::VideoLoss));
        m_view->RemoveItem(EventType::VideoLoss);
        m_view->RemoveItem(EventType::VideoTampering);
        QCOMPARE(m_view->GetCurrentType(), -1);
        // The first row the list shows again is current.
        m_view->AddItem(QStringLiteral("Video Tampering"), EventType::VideoTampering);
        m_view->AddItem(QStringLiteral("Motion Detection"), EventType::MotionDetection);
    }
    QCOMPARE(m_view->GetCurrentType(), int(EventType::VideoTampering));
    QVERIFY(RowOfType(*m_view, EventType::VideoTampering)->isChecked());
    QVERIFY(!RowOfType(*m_view, EventType::MotionDetection)->isChecked());
    QCOMPARE(changed.count(), 0);
    // Showing a row of a list that has a current row leaves that row current, and says nothing.
    m_view->AddItem(QStringLiteral("Video Loss"), EventType::VideoLoss);
    QCOMPARE(m_view->GetCurrentType(), int(EventType::VideoTampering));
    QCOMPARE(changed.count(), 0);
}

// The group rows' padding must reach them: a rule naming the class without its namespace
// matches nothing, and the rows stand flush with the plain ones.
void tst_AlarmListItemView::groupRowsAreIndented()
{
    m_view->SetGroupMode(true);
    m_view->AddGroupItem(QStringLiteral("Tripwire"), EventType::Tripwire);
    const auto textLeft = [](QAlarmListItem* row) {
        QStyleOptionButton option;
        option.initFrom(row);
        return row->style()->subElementRect(QStyle::SE_PushButtonContents, &option, row).left();
    };
    const int groupLeft = textLeft(RowOfType(*m_view, EventType::Tripwire));
    QVERIFY2(groupLeft >= 30, qPrintable(QString::number(groupLeft)));
    QVERIFY(groupLeft > textLeft(RowOfType(*m_view, EventType::VideoLoss)));
}

void tst_AlarmListItemView::marksFollowTheirType()
{
    m_view->SetItemStatus(EventType::VideoLoss, true);
    for (QAlarmListItem* row : Rows(*m_view)) {
        auto* mark = row->findChild<QLabel*>(QStringLiteral("lblPix"));
        // Checks all rows, so a mark set on the wrong row fails as well as one missing from the
        // right row.
        QCOMPARE(mark->isVisible(), row->GetType() == EventType::VideoLoss);
    }
    m_view->SetItemStatus(EventType::VideoLoss, false);
    QVERIFY(!RowOfType(*m_view, EventType::VideoLoss)->IsMarkVisible());
}

void tst_AlarmListItemView::groupSectionOpensAndCollapses()
{
    m_view->SetGroupMode(true);
    m_view->SetGroupTitle(QStringLiteral("IVS Alarm"));
    m_view->AddGroupItem(QStringLiteral("Tripwire"), EventType::Tripwire);
    auto* header = m_view->findChild<QAlarmListItem*>(QStringLiteral("btnSubControll"));
    auto* section = m_view->findChild<QWidget*>(QStringLiteral("wndSub"));
    QCOMPARE(header->text(), QStringLiteral("IVS Alarm"));
    QVERIFY(section->isVisible());

    // The section starts open; one click on the header closes it and the next opens it again.
    QTest::mouseClick(header, Qt::LeftButton);
    QVERIFY(!section->isVisible());
    QTest::mouseClick(header, Qt::LeftButton);
    QVERIFY(section->isVisible());

    // The group rows take part in the one current row of the list.
    QTest::mouseClick(RowOfType(*m_view, EventType::Tripwire), Qt::LeftButton);
    QCOMPARE(m_view->GetCurrentType(), int(EventType::Tripwire));
    QVERIFY(!RowOfType(*m_view, EventType::MotionDetection)->isChecked());
}

// The conflict list's jump selects a type: reported as a click, the closed group opened for it,
// and a removed row or an unknown type not selected.
void tst_AlarmListItemView::selectTypeAsAClick()
{
    m_view->SetGroupMode(true);
    m_view->AddGroupItem(QStringLiteral("Tripwire"), EventType::Tripwire);
    auto* header = m_view->findChild<QAlarmListItem*>(QStringLiteral("btnSubControll"));
    // Closes the group first, so that the check on "wndSub" below proves SelectType opened it.
    QTest::mouseClick(header, Qt::LeftButton);
    QSignalSpy reported(m_view.get(), &QAlarmListItemView::SignalCurrentItemChanged);

    QVERIFY(m_view->SelectType(EventType::Tripwire));
    QCOMPARE(m_view->GetCurrentType(), int(EventType::Tripwire));
    QVERIFY(m_view->findChild<QWidget*>(QStringLiteral("wndSub"))->isVisible());
    QCOMPARE(reported.size(), 1);
    QCOMPARE(reported.at(0).at(1).toInt(), int(EventType::Tripwire));

    m_view->RemoveItem(EventType::VideoLoss);
    // A hidden row counts as absent here, and a type that was never added is refused in the same
    // way. Neither attempt moves the current row.
    QVERIFY(!m_view->SelectType(EventType::VideoLoss));
    QVERIFY(!m_view->SelectType(EventType::FireDetection));
    QCOMPARE(m_view->GetCurrentType(), int(EventType::Tripwire));
}

void tst_AlarmListItemView::arrowsMoveAmongShownRows_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("removed");
    QTest::addColumn<bool>("groupOpen");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");

    const int motion = EventType::MotionDetection;
    const int loss = EventType::VideoLoss;
    const int tampering = EventType::VideoTampering;
    const int tripwire = EventType::Tripwire;
    QTest::newRow("down") << motion << -1 << true << int(Qt::Key_Down) << loss;
    QTest::newRow("up") << tampering << -1 << true << int(Qt::Key_Up) << loss;
    QTest::newRow("hidden row skipped") << motion << loss << true << int(Qt::Key_Down) << tampering;
    QTest::newRow("into the open group") << tampering << -1 << true << int(Qt::Key_Down) << tripwire;
    QTest::newRow("out of the group") << tripwire << -1 << true << int(Qt::Key_Up) << tampering;
    QTest::newRow("collapsed group not entered") << tampering << -1 << false << int(Qt::Key_Down) << tampering;
    QTest::newRow("top stays") << motion << -1 << true << int(Qt::Key_Up) << motion;
}

// Up and Down select the neighbouring row the operator sees, reported as a click on it does;
// at an end nothing moves and nothing is reported.
void tst_AlarmListItemView::arrowsMoveAmongShownRows()
{
    QFETCH(int, start);
    QFETCH(int, removed);
    QFETCH(bool, groupOpen);
    QFETCH(int, key);
    QFETCH(int, expected);
    m_view->SetGroupMode(true);
    m_view->AddGroupItem(QStringLiteral("Tripwire"), EventType::Tripwire);
    if (!groupOpen)
        QTest::mouseClick(m_view->findChild<QAlarmListItem*>(QStringLiteral("btnSubControll")), Qt::LeftButton);
    QVERIFY(m_view->SelectType(start));
    m_view->RemoveItem(removed);
    QSignalSpy reported(m_view.get(), &QAlarmListItemView::SignalCurrentItemChanged);

    QTest::keyClick(m_view.get(), Qt::Key(key));
    QCOMPARE(m_view->GetCurrentType(), expected);
    QCOMPARE(reported.size(), expected == start ? 0 : 1);
    if (!reported.isEmpty()) {
        QCOMPARE(reported.at(0).at(0).toString(), RowOfType(*m_view, expected)->text());
        QCOMPARE(reported.at(0).at(1).toInt(), expected);
    }
}

// The list's focus shows on its current row, and only while the focus came by the keyboard.
void tst_AlarmListItemView::keyboardFocusMarksTheCurrentRow()
{
    QAlarmListItem* motion = RowOfType(*m_view, EventType::MotionDetection);
    QAlarmListItem* loss = RowOfType(*m_view, EventType::VideoLoss);
    const auto marked = [](QAlarmListItem* row) { return row->property("keyboardFocus").toBool(); };
    QApplication::setActiveWindow(m_view.get());
    QVERIFY(QTest::qWaitForWindowActive(m_view.get()));

    m_view->clearFocus();
    m_view->setFocus(Qt::MouseFocusReason);
    QVERIFY(m_view->hasFocus());
    QVERIFY(!marked(motion));
    QTest::keyClick(m_view.get(), Qt::Key_Down);
    QVERIFY(marked(loss));
    QVERIFY(!marked(motion));

    m_view->clearFocus();
    QVERIFY(!marked(loss));
    m_view->setFocus(Qt::TabFocusReason);
    QVERIFY(marked(loss));
    QTest::mouseClick(motion, Qt::LeftButton);
    QVERIFY(marked(motion));
    QVERIFY(!marked(loss));
}

void tst_AlarmListItemView::renameResults_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shownAfter");
    QTest::addColumn<QString>("prompt");

    // 0: renamed; -2: the type has that name already; -1: another type has it; 1: refused.
    QTest::newRow("renamed") << int(EventType::VideoLoss) << "  Signal Lost " << "Signal Lost" << "";
    // Typing the present name again is accepted in silence: no prompt is expected, and the row
    // shows the name as before.
    QTest::newRow("same name") << int(EventType::VideoLoss) << "Video Loss" << "Video Loss" << "";
    QTest::newRow("name taken") << int(EventType::VideoLoss) << "Motion Detection" << "Video Loss"
                                << "Alarm name already exists.";
    // Type 99999 has a row but is not an event the host knows, so the rename fails there and the
    // row goes back to "Unknown".
    QTest::newRow("host refuses") << 99999 << "Anything" << "Unknown" << "Modify Failed!";
}

void tst_AlarmListItemView::renameResults()
{
    QFETCH(int, type);
    QFETCH(QString, typed);
    QFETCH(QString, shownAfter);
    QFETCH(QString, prompt);

    m_view->AddItem(QStringLiteral("Unknown"), 99999);
    QAlarmListItem* row = RowOfType(*m_view, type);
    QSignalSpy changed(m_view.get(), &QAlarmListItemView::SignalCurrentItemChanged);

    TypeName(row, typed);
    // While the edit is open the row's own text is empty; it comes back when the rename ends,
    // changed or not.
    QCOMPARE(row->text(), QString());
    std::unique_ptr<TestSupport::ModalAnswer> answer;
    // Prepared before Return is pressed, because a modal box holds up the key click until it is
    // closed. With no prompt expected, the pointer stays null and the checks on the box are
    // skipped.
    if (!prompt.isEmpty())
        answer = TestSupport::AnswerNextModal("btnOk");
    QTest::keyClick(NameEdit(row), Qt::Key_Return);

    if (answer) {
        QVERIFY2(answer->Answered(), qPrintable(answer->Error()));
        QCOMPARE(answer->ModalTitle(), QStringLiteral("Prompt"));
        QCOMPARE(answer->ModalText(), prompt);
    }
    QVERIFY(NameEdit(row)->isHidden());
    QCOMPARE(row->text(), shownAfter);
    QCOMPARE(row->toolTip(), shownAfter);
    // For a known type the host's name must equal the one shown; for 99999 it must not. One
    // comparison covers both, so a refused name that still reached the catalogue would fail.
    QCOMPARE(EventCatalogue::CurrentName(type) == shownAfter, type != 99999);
    // Finishing makes the row current with its (new) name.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), shownAfter);
    QCOMPARE(m_view->GetCurrentType(), type);
}

// The box takes the focus from the line edit, which finishes the edit once more; only one box
// may come up.
void tst_AlarmListItemView::renameOfOnlySpacesIsRefused()
{
    QAlarmListItem* row = RowOfType(*m_view, EventType::VideoLoss);
    TypeName(row, QStringLiteral("   "));
    const auto first = TestSupport::AnswerNextModal("btnOk");
    QTest::keyClick(NameEdit(row), Qt::Key_Return);
    QVERIFY2(first->Answered(), qPrintable(first->Error()));
    QCOMPARE(first->ModalText(), QStringLiteral("Alarm name cannot be empty."));

    // This wait is meant to fail: its error text shows that it ended, and Seen confirms that no
    // second box came up meanwhile.
    const auto second = TestSupport::AnswerNextModal("btnOk", 300);
    QTRY_VERIFY(!second->Error().isEmpty());
    QVERIFY(!second->Seen());
    QCOMPARE(row->text(), QStringLiteral("Video Loss"));
    QCOMPARE(EventCatalogue::CurrentName(EventType::VideoLoss), QStringLiteral("Video Loss"));
}

void tst_AlarmListItemView::nameIsCutToSixtyBytesOfWholeCharacters_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");

    const QString e = QString(QChar(0x00E9));                 // 2 bytes of UTF-8
    const QString han = QString(QChar(0x8B66));               // 3 bytes
    const QString bell = QString::fromUcs4(U"\U0001F514");    // 4 bytes, a surrogate pair
    // 59 characters of 2 bytes make 118, and 30 of them fill the 60 bytes exactly. Likewise 25
    // three-byte characters, 75 bytes, are cut to 20.
    QTest::newRow("59 two-byte characters") << e.repeated(59) << e.repeated(30);
    QTest::newRow("three-byte characters") << han.repeated(25) << han.repeated(20);
    // 58 letters and a 4-byte pair make 62 bytes. Two bytes are still free, but the pair is
    // dropped whole, leaving 58.
    QTest::newRow("a pair at the limit") << QString("a").repeated(58) + bell << QString("a").repeated(58);
    QTest::newRow("pairs only") << bell.repeated(20) << bell.repeated(15);
    QTest::newRow("ASCII up to the limit") << QString("b").repeated(59) << QString("b").repeated(59);
}

void tst_AlarmListItemView::nameIsCutToSixtyBytesOfWholeCharacters()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);

    QAlarmListItem* row = RowOfType(*m_view, EventType::VideoLoss);
    TypeName(row, typed);
    // Read before Return, so the cut is shown to happen during typing and not only when the name
    // is finished.
    QCOMPARE(NameEdit(row)->text(), kept);
    QVERIFY(kept.toUtf8().size() <= 60);
    // 0xD83D is the first half of the bell's surrogate pair; a cut through the middle of the pair
    // would leave it at the end.
    QVERIFY(!NameEdit(row)->text().endsWith(QChar(0xD83D)));

    QTest::keyClick(NameEdit(row), Qt::Key_Return);
    QCOMPARE(EventCatalogue::CurrentName(EventType::VideoLoss), kept);
}

void tst_AlarmListItemView::forbiddenCharactersNeverReachTheHost()
{
    QAlarmListItem* row = RowOfType(*m_view, EventType::VideoLoss);
    // The question mark, the backslash and the bar are allowed.
    TypeName(row, QStringLiteral("Loss: \"a/b\" <#1> $*?\\|"));
    // Colon, quotes, slash, angle brackets, hash, dollar and asterisk are gone, while the spaces
    // between them stay.
    QCOMPARE(NameEdit(row)->text(), QStringLiteral("Loss ab 1 ?\\|"));
    // A name shown with forbidden characters (set, not typed) loses them when finished.
    NameEdit(row)->setText(QStringLiteral("Cam 1/2"));
    // Return cleans the text once more, turning "Cam 1/2" into "Cam 12", so both the host and the
    // row get the cleaned name.
    QTest::keyClick(NameEdit(row), Qt::Key_Return);
    QCOMPARE(EventCatalogue::CurrentName(EventType::VideoLoss), QStringLiteral("Cam 12"));
    QCOMPARE(row->text(), QStringLiteral("Cam 12"));
}

void tst_AlarmListItemView::headerRowIsNotRenamed()
{
    m_view->SetGroupMode(true);
    auto* header = m_view->findChild<QAlarmListItem*>(QStringLiteral("btnSubControll"));
    header->setText(QStringLiteral("IVS Alarm"));
    // On an ordinary row this would open the edit and empty the row's text; on the header the edit
    // stays hidden and the title stays in place.
    QTest::mouseDClick(header, Qt::LeftButton);
    QVERIFY(NameEdit(header)->isHidden());
    QCOMPARE(header->text(), QStringLiteral("IVS Alarm"));
}

// The placeholder line stands in for the rows: it shows exactly while the list shows none.
void tst_AlarmListItemView::placeholderShowsWhileNoRowDoes()
{
    m_view->SetPlaceholderText(QStringLiteral("Nothing here"));
    auto* placeholder = m_view->findChild<QLabel*>(QStringLiteral("lblPlaceholder"));
    QVERIFY(placeholder);
    QCOMPARE(placeholder->text(), QStringLiteral("Nothing here"));
    QVERIFY(!placeholder->isVisible());
    for (int type : {EventType::MotionDetection, EventType::VideoLoss, EventType::VideoTampering})
        m_view->RemoveItem(type);
    QVERIFY(placeholder->isVisible());
    m_view->AddItem(QStringLiteral("Video Loss"), EventType::VideoLoss);
    QVERIFY(!placeholder->isVisible());
    m_view->RemoveItem(EventType::VideoLoss);
    m_view->SetPlaceholderText(QString());
    QVERIFY(!placeholder->isVisible());
}

QTEST_MAIN(tst_AlarmListItemView)
#include "tst_AlarmListItemView.moc"
