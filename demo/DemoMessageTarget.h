#pragma once

#include <QObject>

class QWidget;

// The host's message target: what the plug-in asks of the client through QtSendMessage.
// 22 with 120 opens the mail settings; 2 notes that a scheme links its video to the TV wall.
class DemoMessageTarget : public QObject
{
    Q_OBJECT

public:
    explicit DemoMessageTarget(QObject* parent = nullptr);

    // Dialogs of the host open over this window.
    void SetDialogParent(QWidget* parent) { m_dialogParent = parent; }

signals:
    // A host message to show in the status line.
    void Notice(const QString& text);

protected:
    bool event(QEvent* event) override;

private:
    QWidget* m_dialogParent = nullptr;
};
