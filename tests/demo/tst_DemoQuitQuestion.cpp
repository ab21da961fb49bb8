// The demo host's question when the operator quits with unsaved edits on the page, over a page
// that declares only what the scheme page declares: a Save button "btnSave" with the "unsaved"
// property, which a refused store leaves set.

#include "DemoQuitQuestion.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

// Runs one quit attempt per data row against a throwaway window and compares the verdict, the
// number of saves and the wording of the question. MayQuit blocks while its message box is open,
// so the answer is queued beforehand and given from inside the box's own event loop. The clicked
// handler on the button plays the store, and its only reply is the "unsaved" property.
class tst_DemoQuitQuestion : public QObject
{
    Q_OBJECT

private slots:
    void quitsOnlyWithTheEditsSavedOrDiscarded_data();
    void quitsOnlyWithTheEditsSavedOrDiscarded();
};

void tst_DemoQuitQuestion::quitsOnlyWithTheEditsSavedOrDiscarded_data()
{
    QTest::addColumn<bool>("unsaved");
    QTest::addColumn<QString>("answer");  // a button's text, or "Escape"
    QTest::addColumn<bool>("storeAccepts");
    QTest::addColumn<bool>("mayQuit");
    QTest::addColumn<int>("saves");

    QTest::newRow("nothing to save: no question") << false << QString() << true << true << 0;
    QTest::newRow("Save, stored") << true << "Save" << true << true << 1;
    // The click counts one save but leaves "unsaved" true, and that alone turns the verdict to
    // false; the row above differs only in storeAccepts.
    QTest::newRow("Save, refused: the window stays") << true << "Save" << false << false << 1;
    QTest::newRow("Discard") << true << "Discard" << true << true << 0;
    QTest::newRow("Cancel") << true << "Cancel" << true << false << 0;
    QTest::newRow("Escape is Cancel") << true << "Escape" << true << false << 0;
}

void tst_DemoQuitQuestion::quitsOnlyWithTheEditsSavedOrDiscarded()
{
    QFETCH(bool, unsaved);
    QFETCH(QString, answer);
    QFETCH(bool, storeAccepts);
    QFETCH(bool, mayQuit);
    QFETCH(int, saves);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Client"));
    QWidget page(&window);
    auto* save = new QPushButton(QStringLiteral("Save"), &page);
    save->setObjectName(QStringLiteral("btnSave"));
    save->setProperty("unsaved", unsaved);
    save->setToolTip(QStringLiteral("2 scheme(s) changed since the last save."));
    int saved = 0;
    connect(save, &QPushButton::clicked, save, [&] {
        ++saved;
        save->setProperty("unsaved", !storeAccepts);
    });
    window.show();

    QString asked;
    QString details;
    // Must be queued before MayQuit is called, since nothing after that call runs until the box
    // closes.
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // With nothing unsaved there is no box, and this may run after the test function has
        // returned, so it must leave before touching the captured locals.
        if (!box)
            return;
        asked = box->text();
        details = box->informativeText();
        if (answer == QLatin1String("Escape")) {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        const QList<QAbstractButton*> buttons = box->buttons();
        for (QAbstractButton* button : buttons) {
            // Button texts can carry a mnemonic marker, so "&Save" has to match "Save".
            if (button->text().remove(QLatin1Char('&')) == answer)
                button->click();
        }
    });
    QCOMPARE(DemoQuitQuestion::MayQuit(&page, QStringLiteral("Event Config"), &window), mayQuit);
    QCOMPARE(saved, saves);
    // The text stays empty unless a box was found, so this also proves that a clean page raises no
    // question.
    QCOMPARE(asked.isEmpty(), !unsaved);
    if (unsaved) {
        QVERIFY2(asked.contains(QStringLiteral("\"Event Config\"")), qPrintable(asked));
        QCOMPARE(details, save->toolTip());
    }
}

QTEST_MAIN(tst_DemoQuitQuestion)
#include "tst_DemoQuitQuestion.moc"
