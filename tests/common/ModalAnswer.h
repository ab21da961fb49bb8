#pragma once

// Answering modal boxes from a test, without a person.
//
// A modal box (KvGUI::KvMessageBox::ShowInformation, a dialog's exec()) runs its own event loop
// and does not return until it is answered, so a test arms an answer before it calls the code
// that opens the box:
//
//     const auto answer = TestSupport::AnswerNextModal("btnCancel");
//     const int result = KvGUI::KvMessageBox::ShowInformation(nullptr, title, text, 0x2400);
//     QVERIFY2(answer->Answered(), qPrintable(answer->Error()));
//     QCOMPARE(answer->ModalText(), text);
//     QCOMPARE(result, 0x2000);
//
// From a QTimer that polls QApplication::activeModalWidget() (the timer fires inside the box's
// event loop), the answer waits for the next modal widget, that is one other than the modal
// widget active when the answer was armed, and answers it once: AnswerNextModal clicks the
// button with that object name ("btnOk", "btnCancel", the title bar's "btnClose"),
// PressKeyOnNextModal sends a key to the box (Escape, Return). Before answering it records the
// box's object name, title, text ("lblText", else every label but the title) and the object
// names of its visible buttons, so that a test can check what the operator was asked.
//
// It never hangs a test: when the button is missing or disabled it records an Error(), closes
// the box (reject) and Answered() stays false; when no modal widget comes up within the
// timeout it stops polling with an Error(). Arm one answer per box; an answer that is
// destroyed stops polling.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace TestSupport {

class ModalAnswer : public QObject
{
public:
    // Answers `modal`; returns false and sets `error` when it cannot.
    using Action = std::function<bool(QWidget* modal, QString& error)>;

    ModalAnswer(Action action, int timeoutMs)
        : m_action(std::move(action))
        , m_before(QApplication::activeModalWidget())
    {
        m_deadline.start();
        m_timeoutMs = timeoutMs;
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { Poll(); });
        m_timer.start();
    }

    // The box came up and the action answered it.
    bool Answered() const { return m_answered; }
    // A modal widget came up (answered or not).
    bool Seen() const { return m_seen; }
    // Why the box was not answered; empty when it was.
    QString Error() const { return m_error; }

    QString ModalName() const { return m_modalName; }
    QString ModalTitle() const { return m_modalTitle; }
    QString ModalText() const { return m_modalText; }
    // Object names of the box's visible buttons, sorted.
    QStringList ModalButtons() const { return m_modalButtons; }

private:
    void Poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == m_before || !modal->isVisible()) {
            if (m_deadline.hasExpired(m_timeoutMs)) {
                m_timer.stop();
                m_error = QStringLiteral("no modal widget came up within %1 ms").arg(m_timeoutMs);
            }
            return;
        }
        m_timer.stop();
        m_seen = true;
        Record(modal);
        QPointer<QWidget> guard(modal);
        m_answered = m_action(modal, m_error);
        if (!m_answered && guard) {
            // Do not leave the test hanging in the box's event loop.
            if (auto* dialog = qobject_cast<QDialog*>(guard.data()))
                dialog->reject();
            else
                guard->close();
        }
    }

    void Record(QWidget* modal)
    {
        m_modalName = modal->objectName();
        m_modalTitle = modal->windowTitle();
        if (auto* text = modal->findChild<QLabel*>(QStringLiteral("lblText"))) {
            m_modalText = text->text();
        } else {
            QStringList texts;
            for (QLabel* label : modal->findChildren<QLabel*>()) {
                if (label->objectName() != QLatin1String("lblTitle") && !label->text().isEmpty())
                    texts.append(label->text());
            }
            m_modalText = texts.join(QLatin1Char('\n'));
        }
        for (QAbstractButton* button : modal->findChildren<QAbstractButton*>()) {
            if (button->isVisible() && !button->objectName().isEmpty())
                m_modalButtons.append(button->objectName());
        }
        std::sort(m_modalButtons.begin(), m_modalButtons.end());
    }

    Action m_action;
    QPointer<QWidget> m_before;
    QTimer m_timer;
    QElapsedTimer m_deadline;
    int m_timeoutMs = 0;
    bool m_seen = false;
    bool m_answered = false;
    QString m_error;
    QString m_modalName;
    QString m_modalTitle;
    QString m_modalText;
    QStringList m_modalButtons;
};

// Clicks the button named `buttonObjectName` of the next modal widget, with the mouse.
inline std::unique_ptr<ModalAnswer> AnswerNextModal(const char* buttonObjectName, int timeoutMs = 5000)
{
    const QString name = QString::fromLatin1(buttonObjectName);
    return std::make_unique<ModalAnswer>(
        [name](QWidget* modal, QString& error) {
            auto* button = modal->findChild<QAbstractButton*>(name);
            if (!button || !button->isVisible()) {
                error = QStringLiteral("the modal widget \"%1\" has no visible button \"%2\"")
                            .arg(modal->objectName(), name);
                return false;
            }
            if (!button->isEnabled()) {
                error = QStringLiteral("the button \"%1\" is disabled").arg(name);
                return false;
            }
            QTest::mouseClick(button, Qt::LeftButton);
            return true;
        },
        timeoutMs);
}

// Presses and releases `key` on the next modal widget (its focus widget, else the box).
inline std::unique_ptr<ModalAnswer> PressKeyOnNextModal(Qt::Key key, int timeoutMs = 5000)
{
    return std::make_unique<ModalAnswer>(
        [key](QWidget* modal, QString&) {
            QWidget* target = modal->focusWidget() ? modal->focusWidget() : modal;
            QTest::keyClick(target, key);
            return true;
        },
        timeoutMs);
}

// Runs `action` on the next modal widget (for answers of other kinds).
inline std::unique_ptr<ModalAnswer> DoOnNextModal(std::function<void(QWidget* modal)> action,
                                                  int timeoutMs = 5000)
{
    return std::make_unique<ModalAnswer>(
        [action](QWidget* modal, QString&) {
            action(modal);
            return true;
        },
        timeoutMs);
}

} // namespace TestSupport
