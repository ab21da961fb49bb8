// The stand-in host's widget kit as the plug-in uses it: the switch's signal rules, the kit
// dialogs and their buttons, the message box answers, the transient notifications and their
// log, the flat table, and the module style sheets of the skin.

#include "KvGUI/KvCustomDialog.h"
#include "KvGUI/KvDialog.h"
#include "KvGUI/KvLineEdit.h"
#include "KvGUI/KvMessageBox.h"
#include "KvGUI/KvMessageNotify.h"
#include "KvGUI/KvNotification.h"
#include "KvGUI/KvSingleton.h"
#include "KvGUI/KvSwitchButton.h"
#include "KvGUI/KvTableView.h"
#include "simhost/KvGUI/SkinSettings.h"
#include "UICommonMdl/CommonFun.h"

#include "ModalAnswer.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

using KvGUI::KvCustomDialog;
using KvGUI::KvMessageBox;
using KvGUI::KvMessageNotify;
using KvGUI::KvSwitchButton;

namespace {

// The notifier is one object for the whole process, also reached by KvGUI::ShowNotification().
// What a test leaves in it is seen by the next, which is why cleanup() empties it.
KvMessageNotify& Notifier()
{
    return KvGUI::KvSingleton<KvMessageNotify>::Instance();
}

// A toast without the label gives an empty text, so the comparison in the test fails instead of a
// null pointer being used.
QString ToastText(QWidget* toast)
{
    auto* label = toast->findChild<QLabel*>(QStringLiteral("lblText"));
    return label ? label->text() : QString();
}

// Both change signals of a switch, in the order they came, as "toggled(true)" and the like.
QStringList* RecordSwitchSignals(KvSwitchButton* button, QObject* context)
{
    // The list belongs to `context`: it is deleted with that object, so the returned pointer may
    // be used as long as the context lives.
    auto* log = new QStringList;
    QObject::connect(context, &QObject::destroyed, [log] { delete log; });
    QObject::connect(button, &KvSwitchButton::toggled, context, [log](bool on) {
        log->append(QStringLiteral("toggled(%1)").arg(on ? "true" : "false"));
    });
    // Both signals write to the same list, which keeps their order relative to each other; two
    // separate spies would lose it.
    QObject::connect(button, &KvSwitchButton::toggledEnd, context, [log](bool on) {
        log->append(QStringLiteral("toggledEnd(%1)").arg(on ? "true" : "false"));
    });
    return log;
}

// A mouse event at a point of the screen, as the window system delivers it to `widget`.
void SendMouse(QWidget* widget, QEvent::Type type, const QPoint& globalPos, Qt::MouseButtons buttons)
{
    // The local position is worked out anew for each event, which matters when the widget moves
    // between two events, as a dragged title bar does.
    QMouseEvent event(type, widget->mapFromGlobal(globalPos), globalPos, Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The offscreen platform of the tests says what it cannot do: pass a window's size constraints
// on (a top-level window whose layout sets them) ...
void ExpectSizeHintsNote()
{
    // QtTest fails a test whose announced message does not come, so it is announced just on the
    // platform that prints it. Each call covers one message and must come before the window is
    // shown.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support propagateSizeHints()");
}

// ... and raise a window: Qt raises every tool-tip window it shows, that is every toast.
void ExpectToastNotes(int toasts)
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        return;
    // One announcement is used up per message, so the count has to equal the number of toasts
    // shown, including those that are pushed out again.
    for (int i = 0; i < toasts; ++i)
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support raise()");
}

} // namespace

// The skin settings and the notifier outlive each test. A test changes them freely and cleanup()
// resets both, so a new test that touches other shared state has to extend cleanup().
class tst_KvGUI : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void switchSignals_data();
    void switchSignals();
    void switchHandlerThatSetsItBackEndsInTheFinalState();
    void switchLooksFollowStateSkinAndEnabled();

    void dialogPlacesContentBetweenTitleBarAndButtons();
    void dialogOpensAtTheSizeItsContentNeeds();
    void dialogMovesWhenTheTitleBarIsDragged();
    void customDialogButtonsByFlags_data();
    void customDialogButtonsByFlags();
    void customDialogButtonsEmitAndDoNotClose_data();
    void customDialogButtonsEmitAndDoNotClose();
    void customDialogCloseButtonAndEscapeReject_data();
    void customDialogCloseButtonAndEscapeReject();

    void messageBoxAnswers_data();
    void messageBoxAnswers();
    void messageBoxSurvivesItsParentGoing();

    void notificationsGoToHistoryWithTheirKind();
    void notificationsDoNotStealFocus();
    void showNotificationKinds_data();
    void showNotificationKinds();
    void toastsStackAtTheActiveWindowAndKeepFive();
    void toastsGoToThePrimaryScreenWithoutActiveWindow();
    void toastsFadeOutByThemselves();
    void clickOnAToastReachesTheButtonBeneath();

    void tableViewIsFlatAndSelectsRows();

    void setStyleSheet_data();
    void setStyleSheet();
};

void tst_KvGUI::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_KvGUI::cleanup()
{
    // Toasts left on screen would be counted by the next test's VisibleToasts(), and old notices
    // would be counted in its History().
    Notifier().DismissAll();
    Notifier().ClearHistory();
    // toastsFadeOutByThemselves() shortens this time; left that way, toasts in later tests could
    // vanish before they are checked.
    Notifier().SetDisplayTime(KvMessageNotify::DefaultDisplayTime);
    KvGUI::SetSkinVersion(QStringLiteral("White"));
    KvGUI::SetSkinRoot(QStringLiteral("./Skin"));
    // A modal window still on its way out blocks input to other windows, so the next test waits
    // until there is none. The macro runs the event loop while it waits.
    QTRY_VERIFY(!QApplication::activeModalWidget());
}

// ---------------------------------------------------------------------------------------------
// KvSwitchButton

void tst_KvGUI::switchSignals_data()
{
    // The argument column counts for "setToggle" and "noSignal" alone; in the other rows it is a
    // filler.
    QTest::addColumn<bool>("initial");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("argument");
    QTest::addColumn<bool>("finalState");
    QTest::addColumn<QStringList>("signalsSeen");

    const QStringList none;
    // The rule behind the rows: a click or Space sends toggled and then toggledEnd, setToggle()
    // sends just toggled and only on a change, and setToggleNoSignal() sends nothing.
    QTest::newRow("click turns on") << false << "click" << false << true
                                    << QStringList{"toggled(true)", "toggledEnd(true)"};
    QTest::newRow("click turns off") << true << "click" << false << false
                                     << QStringList{"toggled(false)", "toggledEnd(false)"};
    QTest::newRow("Space turns on") << false << "space" << false << true
                                    << QStringList{"toggled(true)", "toggledEnd(true)"};
    QTest::newRow("Space turns off") << true << "space" << false << false
                                     << QStringList{"toggled(false)", "toggledEnd(false)"};
    // Each click completes its own pair before the next begins, so the pairs do not interleave.
    QTest::newRow("two clicks") << false << "double" << false << false
                                << QStringList{"toggled(true)", "toggledEnd(true)", "toggled(false)",
                                               "toggledEnd(false)"};
    QTest::newRow("setToggle to another state (on)") << false << "setToggle" << true << true
                                                     << QStringList{"toggled(true)"};
    QTest::newRow("setToggle to another state (off)") << true << "setToggle" << false << false
                                                      << QStringList{"toggled(false)"};
    // Setting the state the switch already has is silent, so code may repeat a call without
    // starting its handlers.
    QTest::newRow("setToggle to the same state (on)") << true << "setToggle" << true << true << none;
    QTest::newRow("setToggle to the same state (off)") << false << "setToggle" << false << false << none;
    QTest::newRow("setToggleNoSignal to another state") << false << "noSignal" << true << true << none;
    QTest::newRow("setToggleNoSignal back") << true << "noSignal" << false << false << none;
    QTest::newRow("setToggleNoSignal to the same state") << true << "noSignal" << true << true << none;
    QTest::newRow("click on a disabled switch") << false << "disabledClick" << false << false << none;
}

void tst_KvGUI::switchSignals()
{
    QFETCH(bool, initial);
    QFETCH(QString, action);
    QFETCH(bool, argument);
    QFETCH(bool, finalState);
    QFETCH(QStringList, signalsSeen);

    QWidget window;
    auto* button = new KvSwitchButton(&window);
    new QVBoxLayout(&window);
    window.layout()->addWidget(button);
    ExpectSizeHintsNote();
    // The starting state is set silently and before recording begins, so the list holds nothing
    // but what the action causes.
    button->setToggleNoSignal(initial);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The window serves as context and owns the recorded list, which therefore stays valid to the
    // end of the test.
    const QStringList* seen = RecordSwitchSignals(button, &window);

    if (action == QLatin1String("click")) {
        QTest::mouseClick(button, Qt::LeftButton);
    } else if (action == QLatin1String("double")) {
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::mouseClick(button, Qt::LeftButton);
    } else if (action == QLatin1String("space")) {
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Space);
    } else if (action == QLatin1String("setToggle")) {
        button->setToggle(argument);
    } else if (action == QLatin1String("noSignal")) {
        button->setToggleNoSignal(argument);
    } else if (action == QLatin1String("disabledClick")) {
        // Disabled after the window is up, so the click reaches a switch that is visible and
        // refuses it for being disabled.
        button->setEnabled(false);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // The whole list is compared, so an extra, missing or swapped signal fails the row.
    QCOMPARE(*seen, signalsSeen);
    QCOMPARE(button->isToggled(), finalState);
}

// The video linkage table sets a switch back on from its own toggled(bool) handler:
// the handler is entered again, and toggledEnd must report where the click ended.
void tst_KvGUI::switchHandlerThatSetsItBackEndsInTheFinalState()
{
    KvSwitchButton button;
    button.setToggleNoSignal(true);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    // Declared after the button and thus destroyed before it, which ends the connections while the
    // button still exists.
    QObject context;
    // The recorder must be connected before the handler below, because Qt calls slots in order of
    // connection. The other way round, the nested toggled(true) would be recorded ahead of the
    // toggled(false) that caused it.
    const QStringList* seen = RecordSwitchSignals(&button, &context);
    int handlerRuns = 0;
    // The second run gets `on` as true and does nothing, which ends the recursion.
    connect(&button, &KvSwitchButton::toggled, &context, [&](bool on) {
        ++handlerRuns;
        if (!on)
            button.setToggle(true);
    });

    QTest::mouseClick(&button, Qt::LeftButton);

    // The click turns the switch off and sends toggled(false); the handler turns it on, which
    // sends toggled(true) from inside. Then toggledEnd comes once, with the final state and not
    // with the false the click began with.
    QCOMPARE(*seen, (QStringList{"toggled(false)", "toggled(true)", "toggledEnd(true)"}));
    QCOMPARE(handlerRuns, 2);
    QVERIFY(button.isToggled());
}

void tst_KvGUI::switchLooksFollowStateSkinAndEnabled()
{
    // Draws a fresh switch into an image without showing it. The skin is set before the switch is
    // made, and the size is the size hint because the pixel positions below depend on it.
    const auto picture = [](const QString& skin, bool on, bool enabled) {
        KvGUI::SetSkinVersion(skin);
        KvSwitchButton button;
        button.resize(button.sizeHint());
        button.setToggleNoSignal(on);
        button.setEnabled(enabled);
        return button.grab().toImage();
    };
    const QImage whiteOff = picture(QStringLiteral("White"), false, true);
    const QImage whiteOn = picture(QStringLiteral("White"), true, true);
    const QImage darkOff = picture(QStringLiteral("Dark"), false, true);
    const QImage darkOn = picture(QStringLiteral("Dark"), true, true);
    // Differs from whiteOn in the enabled flag alone, so a difference between the two pictures can
    // come from nothing else.
    const QImage whiteOnDisabled = picture(QStringLiteral("White"), true, false);

    QVERIFY2(whiteOn != whiteOff, "on and off look alike");
    QVERIFY2(darkOn != darkOff, "on and off look alike in the dark skin");
    QVERIFY2(whiteOff != darkOff, "the skins look alike");
    QVERIFY2(whiteOnDisabled != whiteOn, "a disabled switch looks enabled");
    // The knob is on the right when on: the track's colour shows at the left end.
    const QColor leftOn = whiteOn.pixelColor(6, 10);
    const QColor rightOn = whiteOn.pixelColor(29, 10);
    const QColor leftOff = whiteOff.pixelColor(6, 10);
    const QColor rightOff = whiteOff.pixelColor(29, 10);
    // Comparing the lightness of the two ends needs no exact colours: the knob is the lighter
    // part, so the lighter end is where it stands.
    QVERIFY2(leftOff.lightness() > rightOff.lightness(), "off: the knob is not at the left");
    QVERIFY2(rightOn.lightness() > leftOn.lightness(), "on: the knob is not at the right");
}

// ---------------------------------------------------------------------------------------------
// KvDialog, KvCustomDialog

void tst_KvGUI::dialogPlacesContentBetweenTitleBarAndButtons()
{
    // 0x400400 is 0x400 for OK together with 0x400000 for Cancel; customDialogButtonsByFlags()
    // checks the bits one by one.
    KvCustomDialog dialog(0x400400, nullptr, 1);
    auto* content = new QWidget(dialog.GetCentralWidget());
    content->setObjectName(QStringLiteral("content"));
    // The minimum size gives the layout something it must respect; the last check of this test
    // looks for it.
    content->setMinimumSize(200, 120);
    dialog.AddCentralWidget(content);
    ExpectSizeHintsNote();
    dialog.SetTitle(QStringLiteral("Defence Time"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    auto* title = dialog.findChild<QLabel*>(QStringLiteral("lblTitle"));
    QVERIFY(title);
    QCOMPARE(title->text(), QStringLiteral("Defence Time"));
    QCOMPARE(dialog.Title(), QStringLiteral("Defence Time"));
    QCOMPARE(dialog.GetCentralWidget()->objectName(), QStringLiteral("wndCentral"));
    // The content was created as a child of the central widget, and adding it must not move it to
    // another parent.
    QCOMPARE(content->parentWidget(), dialog.GetCentralWidget());
    QVERIFY(content->isVisible());
    // The dialog brings its own title bar, so the window system's frame has to be absent.
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);

    // The title, the content and the button have different parents, so their own y values cannot
    // be compared; all are mapped to the dialog first.
    const auto top = [&](QWidget* w) { return w->mapTo(&dialog, QPoint(0, 0)).y(); };
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("btnOk"));
    QVERIFY(ok);
    // The bottom of each part must not lie below the top of the next: title, content, then the
    // buttons.
    QVERIFY(top(title) + title->height() <= top(content));
    QVERIFY(top(content) + content->height() <= top(ok));
    QVERIFY(content->width() >= 200 && content->height() >= 120);
}

// The period detail dialog resizes itself to 1 x 1 to open at the smallest size its layouts
// allow: the frame's layouts must still hold the whole content.
void tst_KvGUI::dialogOpensAtTheSizeItsContentNeeds()
{
    KvCustomDialog dialog(0x400400, nullptr, 1);
    auto* content = new QWidget(dialog.GetCentralWidget());
    auto* layout = new QVBoxLayout(content);
    // The minimum size sits one level down, inside the content's own layout, so it has to be
    // passed up through every layout around it to reach the dialog.
    auto* big = new QWidget(content);
    big->setMinimumSize(300, 200);
    layout->addWidget(big);
    dialog.AddCentralWidget(content);
    ExpectSizeHintsNote();
    // Asked for before the dialog is shown, as a caller would do it; the layouts then have to
    // raise 1 x 1 to what the content needs.
    dialog.resize(1, 1);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QVERIFY2(big->width() >= 300 && big->height() >= 200,
             qPrintable(QStringLiteral("content squeezed to %1 x %2").arg(big->width()).arg(big->height())));
    // The button row must get its room as well: a dialog sized for the content alone could leave
    // the buttons squeezed or hidden.
    auto* cancel = dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"));
    QVERIFY(cancel);
    QVERIFY(cancel->isVisible());
    QVERIFY(cancel->width() > 0);
}

void tst_KvGUI::dialogMovesWhenTheTitleBarIsDragged()
{
    // The plain dialog is enough here, since dragging belongs to the title bar and needs no
    // buttons.
    KvGUI::KvDialog dialog(nullptr, 1);
    dialog.resize(300, 200);
    ExpectSizeHintsNote();
    dialog.move(100, 100);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* titleBar = dialog.findChild<QWidget*>(QStringLiteral("wndTitleBar"));
    QVERIFY(titleBar);
    // Read after the window is exposed, because the window system may have placed it elsewhere
    // than asked.
    const QPoint before = dialog.pos();

    // The grip is fixed once in screen coordinates. The title bar moves along with the dialog, so
    // a position relative to the bar would shift during the drag.
    const QPoint grip = titleBar->mapToGlobal(QPoint(60, titleBar->height() / 2));
    SendMouse(titleBar, QEvent::MouseButtonPress, grip, Qt::LeftButton);
    // Two moves show that offsets count from the press and do not add up: the dialog ends at (40,
    // 30) from its start, not at (60, 40).
    SendMouse(titleBar, QEvent::MouseMove, grip + QPoint(20, 10), Qt::LeftButton);
    SendMouse(titleBar, QEvent::MouseMove, grip + QPoint(40, 30), Qt::LeftButton);
    SendMouse(titleBar, QEvent::MouseButtonRelease, grip + QPoint(40, 30), Qt::NoButton);

    // Waits for the position, since a window system may carry out a move with some delay.
    QTRY_COMPARE(dialog.pos(), before + QPoint(40, 30));
    // A move without the button held after the release does nothing.
    SendMouse(titleBar, QEvent::MouseMove, grip + QPoint(90, 90), Qt::NoButton);
    QCOMPARE(dialog.pos(), before + QPoint(40, 30));
}

void tst_KvGUI::customDialogButtonsByFlags_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QStringList>("buttonTexts");

    // Each button has its own bit, and the expected texts are listed with OK first, as the test
    // collects them.
    QTest::newRow("OK and Cancel 0x400400") << 0x400400 << QStringList{"OK", "Cancel"};
    QTest::newRow("OK 0x400") << 0x400 << QStringList{"OK"};
    QTest::newRow("Cancel 0x400000") << 0x400000 << QStringList{"Cancel"};
    QTest::newRow("none") << 0 << QStringList{};
    // 0x1 stands for no button of this dialog, so 0x401 must give the same result as 0x400.
    QTest::newRow("unknown bits ignored") << (0x400 | 0x1) << QStringList{"OK"};
}

void tst_KvGUI::customDialogButtonsByFlags()
{
    QFETCH(int, flags);
    QFETCH(QStringList, buttonTexts);

    KvCustomDialog dialog(flags, nullptr, 1);
    // The plug-in finds the buttons by these names.
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("btnOk"));
    auto* cancel = dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"));

    // Only buttons that were found add a text, so one comparison covers both which buttons exist
    // and what they say.
    QStringList texts;
    if (ok)
        texts << ok->text();
    if (cancel)
        texts << cancel->text();
    QCOMPARE(texts, buttonTexts);
}

void tst_KvGUI::customDialogButtonsEmitAndDoNotClose_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("okSignals");
    QTest::addColumn<int>("cancelSignals");

    QTest::newRow("OK") << "btnOk" << 1 << 0;
    QTest::newRow("Cancel") << "btnCancel" << 0 << 1;
}

void tst_KvGUI::customDialogButtonsEmitAndDoNotClose()
{
    QFETCH(QString, button);
    QFETCH(int, okSignals);
    QFETCH(int, cancelSignals);

    KvCustomDialog dialog(0x400400, nullptr, 1);
    // Both signals are watched in each row, so a button that also sends the other one's signal is
    // noticed.
    QSignalSpy okSpy(&dialog, &KvCustomDialog::SignalOkButtonClicked);
    QSignalSpy cancelSpy(&dialog, &KvCustomDialog::SignalCancelButtonClicked);
    QSignalSpy finished(&dialog, &QDialog::finished);

    // Run as the plug-in runs it, with exec(); the answer clicks the button and the test then
    // looks whether the dialog is still running before it closes it.
    bool runningAfterClick = false;
    // Prepared before exec(), which does not return until the dialog ends; the function then runs
    // inside the dialog's own event loop.
    const auto answer = TestSupport::DoOnNextModal([&](QWidget* modal) {
        QTest::mouseClick(modal->findChild<QPushButton*>(button), Qt::LeftButton);
        // Lets a close that the click merely queued take effect, so it cannot slip past the check
        // on the next line.
        QCoreApplication::processEvents();
        runningAfterClick = modal->isVisible() && finished.isEmpty();
        // 42 is neither Accepted nor Rejected, so getting it back from exec() proves that this
        // call ended the dialog.
        static_cast<QDialog*>(modal)->done(42);
    });
    ExpectSizeHintsNote();
    const int result = dialog.exec();

    // Checked first, since the values below mean nothing if the function for the dialog did not do
    // its work.
    QVERIFY2(answer->Answered(), qPrintable(answer->Error()));
    QVERIFY2(runningAfterClick, "the button closed the dialog by itself");
    QCOMPARE(result, 42);
    QCOMPARE(okSpy.count(), okSignals);
    QCOMPARE(cancelSpy.count(), cancelSignals);
}

// Both ways out end the dialog by itself, unlike the OK and Cancel buttons, which leave that to
// the caller.
void tst_KvGUI::customDialogCloseButtonAndEscapeReject_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("title bar close button") << "btnClose";
    QTest::newRow("Escape") << "Escape";
}

void tst_KvGUI::customDialogCloseButtonAndEscapeReject()
{
    QFETCH(QString, how);

    KvCustomDialog dialog(0x400400, nullptr, 1);
    QSignalSpy okSpy(&dialog, &KvCustomDialog::SignalOkButtonClicked);
    QSignalSpy cancelSpy(&dialog, &KvCustomDialog::SignalCancelButtonClicked);
    // The reply must be set up before exec() blocks, and kept until the end so that its outcome
    // can be read.
    const auto answer = how == QLatin1String("Escape") ? TestSupport::PressKeyOnNextModal(Qt::Key_Escape)
                                                       : TestSupport::AnswerNextModal("btnClose");
    ExpectSizeHintsNote();
    const int result = dialog.exec();

    QVERIFY2(answer->Answered(), qPrintable(answer->Error()));
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(okSpy.count(), 0);
    // Neither way out sends the Cancel signal. Code that has to react to them must look at the
    // result of exec(), not just connect to that signal.
    QCOMPARE(cancelSpy.count(), 0);
}

// ---------------------------------------------------------------------------------------------
// KvMessageBox

void tst_KvGUI::messageBoxAnswers_data()
{
    // The message box has its own button bits: OK is 0x400 as in KvCustomDialog, but Cancel is
    // 0x2000 and not 0x400000. 0x2400 asks for both.
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QStringList>("buttonsShown");

    // The names are in alphabetical order, and the comparison depends on it. The close button of
    // the title bar is part of both lists.
    const QStringList okOnly{"btnClose", "btnOk"};
    const QStringList okCancel{"btnCancel", "btnClose", "btnOk"};
    QTest::newRow("OK box answered OK") << 0x400 << "btnOk" << 0x400 << okOnly;
    // A box with OK alone has one possible answer, so closing it or pressing Escape also returns
    // 0x400.
    QTest::newRow("OK box closed") << 0x400 << "btnClose" << 0x400 << okOnly;
    QTest::newRow("OK box Escape") << 0x400 << "Escape" << 0x400 << okOnly;
    QTest::newRow("OK+Cancel answered OK") << 0x2400 << "btnOk" << 0x400 << okCancel;
    QTest::newRow("OK+Cancel answered Cancel") << 0x2400 << "btnCancel" << 0x2000 << okCancel;
    // With a Cancel button, closing and Escape return 0x2000, so a question that was waved away
    // does not count as agreed.
    QTest::newRow("OK+Cancel closed") << 0x2400 << "btnClose" << 0x2000 << okCancel;
    QTest::newRow("OK+Cancel Escape") << 0x2400 << "Escape" << 0x2000 << okCancel;
    // Return answers OK without any button being clicked or focused first.
    QTest::newRow("OK+Cancel Enter") << 0x2400 << "Return" << 0x400 << okCancel;
    // With no bits set the box would have no button to answer with, so it shows OK all the same.
    QTest::newRow("no buttons asked still has OK") << 0 << "btnOk" << 0x400 << okOnly;
}

void tst_KvGUI::messageBoxAnswers()
{
    QFETCH(int, buttons);
    QFETCH(QString, answer);
    QFETCH(int, expected);
    QFETCH(QStringList, buttonsShown);

    // Created before the box opens, because ShowInformation() does not return until the box is
    // answered; it lives on afterwards for the checks.
    std::unique_ptr<TestSupport::ModalAnswer> reply;
    if (answer == QLatin1String("Escape"))
        reply = TestSupport::PressKeyOnNextModal(Qt::Key_Escape);
    else if (answer == QLatin1String("Return"))
        reply = TestSupport::PressKeyOnNextModal(Qt::Key_Return);
    else
        reply = TestSupport::AnswerNextModal(answer.toLatin1().constData());

    ExpectSizeHintsNote();
    const QString text = QStringLiteral("The alarm switch is not enabled. Do you want to enable it right now?");
    const int result = KvMessageBox::ShowInformation(nullptr, QStringLiteral("Prompt"), text, buttons);

    QVERIFY2(reply->Answered(), qPrintable(reply->Error()));
    QCOMPARE(result, expected);
    QCOMPARE(reply->ModalName(), QStringLiteral("KvMessageBox"));
    QCOMPARE(reply->ModalTitle(), QStringLiteral("Prompt"));
    QCOMPARE(reply->ModalText(), text);
    // Compares the full list of buttons, so a box that shows one too many fails even if the answer
    // is right.
    QCOMPARE(reply->ModalButtons(), buttonsShown);
    QTRY_VERIFY(!QApplication::activeModalWidget());
}

// A box whose parent is deleted while it runs goes with the parent, and the call still returns.
void tst_KvGUI::messageBoxSurvivesItsParentGoing()
{
    // A QPointer becomes null when its widget is deleted, so the deletion below leaves no dangling
    // pointer in the test.
    QPointer<QWidget> parent = new QWidget;
    parent->show();
    QPointer<QWidget> box;
    const auto reply = TestSupport::DoOnNextModal([&](QWidget* modal) {
        box = modal;
        // The box is a child of this window, so it is deleted here too, while its own event loop
        // is still running further up the call stack.
        delete parent.data();
    });
    ExpectSizeHintsNote();
    const int result = KvMessageBox::ShowInformation(parent, QStringLiteral("Prompt"), QStringLiteral("text"), 0x2400);

    QVERIFY2(reply->Answered(), qPrintable(reply->Error()));
    // An unanswered box counts as Cancel, although OK was offered as well.
    QCOMPARE(result, 0x2000);
    // The box went with its parent, so nothing is left behind that would have to be deleted after
    // the call.
    QVERIFY(box.isNull());
}

// ---------------------------------------------------------------------------------------------
// KvMessageNotify

void tst_KvGUI::notificationsGoToHistoryWithTheirKind()
{
    KvMessageNotify& notify = Notifier();
    // Connected before the first notice, so that the count below covers all four.
    QSignalSpy added(&notify, &KvMessageNotify::NoticeAdded);

    ExpectToastNotes(4);
    notify.AddTextNotification(QStringLiteral("Save the video repeat of the current device."));
    notify.AddPictureNotification(QStringLiteral("Camera 1"), QStringLiteral("picture.jpg"));
    notify.AddRecordNotification(QStringLiteral("Camera 2"), QStringLiteral("record.dav"));
    notify.AddFileNotification(QStringLiteral("Export"), QStringLiteral("schemes.csv"));

    const QList<KvMessageNotify::Notice> history = notify.History();
    QCOMPARE(history.size(), 4);
    // Gathered into one list so that a failure shows which of the four places has the wrong kind.
    const QList<int> kinds{history[0].kind, history[1].kind, history[2].kind, history[3].kind};
    QCOMPARE(kinds, (QList<int>{KvMessageNotify::Text, KvMessageNotify::Picture, KvMessageNotify::Record,
                                KvMessageNotify::File}));
    // A text notice has no title; the other kinds carry theirs along, as the third entry shows.
    QCOMPARE(history[0].title, QString());
    QCOMPARE(history[0].text, QStringLiteral("Save the video repeat of the current device."));
    QCOMPARE(history[2].title, QStringLiteral("Camera 2"));
    QCOMPARE(history[2].text, QStringLiteral("record.dav"));

    QCOMPARE(added.count(), 4);
    // The signal passes the kind first and the title second.
    QCOMPARE(added.at(3).at(0).toInt(), int(KvMessageNotify::File));
    QCOMPARE(added.at(3).at(1).toString(), QStringLiteral("Export"));

    const QList<QWidget*> toasts = notify.VisibleToasts();
    QCOMPARE(toasts.size(), 4);
    // The toasts are listed oldest first, like the history. A toast shows the text of its notice
    // in the label, not the title.
    QCOMPARE(ToastText(toasts.first()), QStringLiteral("Save the video repeat of the current device."));
    QCOMPARE(ToastText(toasts.last()), QStringLiteral("schemes.csv"));
}

// The operator types in an editor while notices come in (the period dialog's check, the video
// table's refusal): the editor keeps the focus and its window stays active.
void tst_KvGUI::notificationsDoNotStealFocus()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new KvGUI::KvLineEdit(&window);
    layout->addWidget(edit);
    ExpectSizeHintsNote();
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    // Focus may arrive after the activation, so it is waited for. The cast is there because
    // QCOMPARE wants both sides to be of the same type.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(edit));

    // One notice is added directly and one through the plug-in's function with kind 2, a picture,
    // so two toasts come up.
    ExpectToastNotes(2);
    Notifier().AddTextNotification(QStringLiteral("At 2 row, the end time is earlier than the start time."));
    KvGUI::ShowNotification(QStringLiteral("Camera 1"), QStringLiteral("picture.jpg"), 2);
    const QList<QWidget*> toasts = Notifier().VisibleToasts();
    QCOMPARE(toasts.size(), 2);
    // The focus is checked after both toasts are on screen and the waiting events are handled;
    // checked sooner, a late change of focus would go unseen.
    for (QWidget* toast : toasts)
        QVERIFY(QTest::qWaitForWindowExposed(toast));
    QCoreApplication::processEvents();

    QCOMPARE(QApplication::activeWindow(), &window);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(edit));
    // The keys go to whatever widget has the focus, as real typing would, and not straight to the
    // editor. The text in the editor thus confirms the focus.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("abc"));
    QCOMPARE(edit->text(), QStringLiteral("abc"));
}

// 1 to 4 select text, picture, record and file. Any other number in the table, such as 0, 5 and -1
// around that range, gives a text notice, which drops the title.
void tst_KvGUI::showNotificationKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("noticeKind");
    QTest::addColumn<QString>("noticeTitle");

    QTest::newRow("1 text, title dropped") << 1 << int(KvMessageNotify::Text) << QString();
    QTest::newRow("2 picture") << 2 << int(KvMessageNotify::Picture) << QStringLiteral("Title");
    QTest::newRow("3 record") << 3 << int(KvMessageNotify::Record) << QStringLiteral("Title");
    QTest::newRow("4 file") << 4 << int(KvMessageNotify::File) << QStringLiteral("Title");
    QTest::newRow("0 text") << 0 << int(KvMessageNotify::Text) << QString();
    QTest::newRow("5 text") << 5 << int(KvMessageNotify::Text) << QString();
    QTest::newRow("-1 text") << -1 << int(KvMessageNotify::Text) << QString();
}

void tst_KvGUI::showNotificationKinds()
{
    QFETCH(int, kind);
    QFETCH(int, noticeKind);
    QFETCH(QString, noticeTitle);

    ExpectToastNotes(1);
    KvGUI::ShowNotification(QStringLiteral("Title"), QStringLiteral("You do not have system config right."), kind);

    const QList<KvMessageNotify::Notice> history = Notifier().History();
    // Exactly one entry is expected because cleanup() clears the history after each row.
    QCOMPARE(history.size(), 1);
    QCOMPARE(history[0].kind, noticeKind);
    QCOMPARE(history[0].title, noticeTitle);
    QCOMPARE(history[0].text, QStringLiteral("You do not have system config right."));
}

void tst_KvGUI::toastsStackAtTheActiveWindowAndKeepFive()
{
    QWidget window;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The window is moved in from the corner and covers 85 percent of the screen each way, so its
    // edges differ from those of the screen and the toasts' place can be told apart.
    window.setGeometry(QRect(screen.topLeft() + QPoint(40, 30), screen.size() * 0.85));
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // Seven toasts are shown in total, even though two of them have to leave again.
    ExpectToastNotes(7);
    for (int i = 1; i <= 7; ++i)
        Notifier().AddTextNotification(QStringLiteral("notice %1").arg(i));

    const QList<QWidget*> toasts = Notifier().VisibleToasts();
    QStringList texts;
    for (QWidget* toast : toasts)
        texts << ToastText(toast);
    // At most five toasts stay. The sixth and seventh notices push out the oldest two, so 3 to 7
    // remain, while the history keeps all seven.
    QCOMPARE(texts, (QStringList{"notice 3", "notice 4", "notice 5", "notice 6", "notice 7"}));
    QCOMPARE(Notifier().History().size(), 7);

    const QRect area = window.frameGeometry();
    QWidget* newest = toasts.last();
    QVERIFY2(area.contains(newest->frameGeometry()), "a toast outside the active window");
    // The newest toast sits in the top right corner of the window, less than 40 pixels from both
    // edges and wholly inside.
    QVERIFY(newest->geometry().right() > area.right() - 40);
    QVERIFY(newest->geometry().top() < area.top() + 40);
    // Each newer toast ends above the top of the older one before it in the list, so older toasts
    // move down as new ones arrive, with their right edges in line.
    for (int i = 0; i + 1 < toasts.size(); ++i) {
        QVERIFY2(toasts[i + 1]->geometry().bottom() < toasts[i]->geometry().top(), "toasts overlap");
        QCOMPARE(toasts[i]->geometry().right(), newest->geometry().right());
    }
}

void tst_KvGUI::toastsGoToThePrimaryScreenWithoutActiveWindow()
{
    // A window left active by an earlier test would attract the toast, so the test first waits
    // until none is active.
    QApplication::setActiveWindow(nullptr);
    QTRY_VERIFY(!QApplication::activeWindow());
    ExpectToastNotes(1);
    Notifier().AddFileNotification(QStringLiteral("Export"), QStringLiteral("schemes.csv"));

    const QList<QWidget*> toasts = Notifier().VisibleToasts();
    QCOMPARE(toasts.size(), 1);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Without a window the same corner rule applies to the free area of the primary screen.
    QVERIFY(screen.contains(toasts[0]->frameGeometry()));
    QVERIFY(toasts[0]->geometry().right() > screen.right() - 40);
    QVERIFY(toasts[0]->geometry().top() < screen.top() + 40);
}

void tst_KvGUI::toastsFadeOutByThemselves()
{
    // Set before the notice is added, so that its toast gets the short time and the test need not
    // wait for the usual one.
    Notifier().SetDisplayTime(50);
    ExpectToastNotes(1);
    Notifier().AddRecordNotification(QStringLiteral("Camera 2"), QStringLiteral("record.dav"));
    QList<QWidget*> toasts = Notifier().VisibleToasts();
    QCOMPARE(toasts.size(), 1);
    // The toast deletes itself when it is done; this pointer then turns null, which is how the end
    // is noticed.
    QPointer<QWidget> toast = toasts.first();

    bool faded = false; // seen on screen part-way through the fade
    // The waiting macro calls this again and again, so it also serves to sample the opacity along
    // the way. The limit 0.99 leaves out a toast that is still fully opaque.
    const auto gone = [&] {
        if (toast && toast->isVisible() && toast->property("opacity").toReal() < 0.99)
            faded = true;
        return toast.isNull();
    };
    QTRY_VERIFY_WITH_TIMEOUT(gone(), 5000);
    QVERIFY2(faded, "the toast went without fading");
    QVERIFY(Notifier().VisibleToasts().isEmpty());
    QCOMPARE(Notifier().History().size(), 1); // the log keeps it
}

// A toast that happens to show over a button takes none of the press: the button gets it.
void tst_KvGUI::clickOnAToastReachesTheButtonBeneath()
{
    QWidget window;
    // Placed by hand without a layout, so no size note is expected for this window.
    auto* button = new QPushButton(&window);
    button->setGeometry(20, 20, 120, 40);
    window.resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicked(button, &QAbstractButton::clicked);

    ExpectToastNotes(1);
    Notifier().AddTextNotification(QStringLiteral("The alarm schemes are saved."));
    const QList<QWidget*> toasts = Notifier().VisibleToasts();
    QCOMPARE(toasts.size(), 1);
    QWidget* toast = toasts.first();
    const QPoint press = button->mapToGlobal(button->rect().center());
    // Puts the centre of the toast on the centre of the button, so the press point lies in both.
    // The check that follows makes sure of it.
    toast->move(press - QPoint(toast->width() / 2, toast->height() / 2));
    QVERIFY(toast->frameGeometry().contains(press));

    // The window system passes input through a window of this flag; the offscreen platform of
    // the tests routes by geometry alone, so there only the flag can be seen.
    QVERIFY(toast->windowHandle());
    // With this flag the press is passed on below Qt's widgets, by the window system; the toast's
    // code does not forward it.
    QVERIFY(toast->windowHandle()->flags().testFlag(Qt::WindowTransparentForInput));
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        QCOMPARE(QApplication::widgetAt(press), static_cast<QWidget*>(button));
        QWindow* beneath = QGuiApplication::topLevelAt(press);
        QVERIFY(beneath);
        // The click goes to the window Qt finds at that point, not to the button directly; naming
        // the button would prove nothing about what lies on top.
        QTest::mouseClick(beneath, Qt::LeftButton, Qt::NoModifier, beneath->mapFromGlobal(press));
        QCOMPARE(clicked.count(), 1);
        QVERIFY2(toast->isVisible(), "the press went to the toast");
    }
}

// ---------------------------------------------------------------------------------------------
// KvTableView

void tst_KvGUI::tableViewIsFlatAndSelectsRows()
{
    QStandardItemModel model(3, 4);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            model.setItem(row, column, new QStandardItem(QStringLiteral("%1,%2").arg(row).arg(column)));
    // Gives the first row a child, so that there is something to expand; without it the checks on
    // expanding would pass on any view.
    model.item(0, 0)->appendRow(new QStandardItem(QStringLiteral("child")));
    KvGUI::KvTableView view;
    view.setModel(&model);
    view.resize(500, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    QVERIFY(view.header()->isVisible());
    QCOMPARE(view.visualRect(model.index(0, 0)).left(), 0); // no branch decoration or indent
    const QRect cell = view.visualRect(model.index(0, 0));
    // A double click is what expands a row in a Qt tree view by default, so this is the action
    // that has to have no effect.
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QVERIFY2(!view.isExpanded(model.index(0, 0)), "a row expanded");
    // The second row starts on the pixel line right after the first, which leaves no room for a
    // child row between them.
    QCOMPARE(view.visualRect(model.index(1, 0)).top(), cell.bottom() + 1);

    // A click on one cell, in the third row and third column, has to select the whole row.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, view.visualRect(model.index(2, 2)).center());
    const QModelIndexList rows = view.selectionModel()->selectedRows();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().row(), 2);
    // One row of four columns; more would mean that a second row is selected too.
    QCOMPARE(view.selectionModel()->selectedIndexes().size(), 4);
}

// ---------------------------------------------------------------------------------------------
// UICommonMdl::CommonFun::SetStyleSheet

void tst_KvGUI::setStyleSheet_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QString>("fileOnDisk");  // written below <root>/<skin>/AlarmConfigUI/, empty: none
    QTest::addColumn<QString>("fileAsked");
    QTest::addColumn<QString>("baseStyle");
    QTest::addColumn<QString>("expected");

    // The same text is written to disk by setStyleSheet(), so the two must be changed together.
    // The "ö" would come out wrong if the file were not read as UTF-8.
    const QString css = QStringLiteral("QPushButton#btnDel { border: none; } /* Löschen */\n");
    // The style the widget has before the call, set in setStyleSheet(). A row that expects it says
    // that the call changed nothing.
    const QString previous = QStringLiteral("QWidget { color: red; }");
    QTest::newRow("present file, empty base") << "White" << "QAlarmSchemeEditor.css" << "QAlarmSchemeEditor.css"
                                              << QString() << css;
    // The base comes first and the file after it, with nothing put between; the line break in the
    // result is the base's own.
    QTest::newRow("present file after the base") << "White" << "QAlarmSchemeEditor.css" << "QAlarmSchemeEditor.css"
                                                 << "QLabel { color: blue; }\n" << "QLabel { color: blue; }\n" + css;
    QTest::newRow("file of the current skin") << "Dark" << "QAlarmSchemeEditor.css" << "QAlarmSchemeEditor.css"
                                              << QString() << css;
    // When the file is missing, the base style is not applied on its own either: the widget keeps
    // what it had.
    QTest::newRow("missing file keeps the style") << "White" << QString() << "QAlarmSchemeEditor.css"
                                                  << "QLabel { color: blue; }" << previous;
    // The file lies under "White" while "Dark" is the current skin, so there is no falling back
    // from one skin to another.
    QTest::newRow("file of another skin only") << "Dark" << "@White/QAlarmSchemeEditor.css"
                                               << "QAlarmSchemeEditor.css" << QString() << previous;
    // A file is on disk here, so the folder exists and the path made from an empty name leads to
    // it; a folder must be treated like a missing file.
    QTest::newRow("empty file name names the folder") << "White" << "QAlarmSchemeEditor.css" << QString()
                                                      << QString() << previous;
}

void tst_KvGUI::setStyleSheet()
{
    QFETCH(QString, skin);
    QFETCH(QString, fileOnDisk);
    QFETCH(QString, fileAsked);
    QFETCH(QString, baseStyle);
    QFETCH(QString, expected);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    // Each row gets its own empty root, so a file written for one row cannot be found by another.
    KvGUI::SetSkinRoot(root.path());
    KvGUI::SetSkinVersion(skin);
    QString fileSkin = skin;
    QString fileName = fileOnDisk;
    if (fileName.startsWith(QLatin1Char('@'))) { // "@<skin>/<file>": a file in another skin
        // "@White/QAlarmSchemeEditor.css" gives "White" as the skin here, and the next line keeps
        // what follows the first slash, "QAlarmSchemeEditor.css".
        fileSkin = fileName.mid(1).section(QLatin1Char('/'), 0, 0);
        fileName = fileName.section(QLatin1Char('/'), 1);
    }
    if (!fileName.isEmpty()) {
        const QString folder = root.path() + QStringLiteral("/%1/AlarmConfigUI").arg(fileSkin);
        QVERIFY(QDir().mkpath(folder));
        // The file object ends with this block, which closes it and writes out its buffer before
        // the style sheet is read.
        QFile file(folder + QLatin1Char('/') + fileName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("QPushButton#btnDel { border: none; } /* Löschen */\n").toUtf8());
    }

    QWidget widget;
    // Gives the widget a style to lose, so that a call which clears it differs from one that
    // leaves it alone.
    widget.setStyleSheet(QStringLiteral("QWidget { color: red; }"));
    UICommonMdl::CommonFun::SetStyleSheet(&widget, baseStyle, fileAsked, QStringLiteral("AlarmConfigUI"));

    QCOMPARE(widget.styleSheet(), expected);
}

// These tests show widgets, so they need the full application object and a platform to draw on,
// unlike those of the common functions.
QTEST_MAIN(tst_KvGUI)
#include "tst_KvGUI.moc"
