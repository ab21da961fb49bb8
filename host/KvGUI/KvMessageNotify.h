#pragma once

#include "KvGUI/KvSingleton.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class QWidget;

namespace KvGUI {

class KvMessageNotifyPrivate;

// The client's transient notifications: small toasts at the top right of the active window
// (of the primary screen when no window of the client is active), newest at the top, that
// fade out by themselves after DisplayTime() and never take the focus or a mouse click (a
// click where a toast shows reaches the window beneath). At most MaxVisible are shown; a
// further one makes the oldest go at once. Every notice is also kept in History(). Reached through
// KvSingleton<KvMessageNotify>::Instance(). Use it from the GUI thread; a notice added from
// another thread is queued to the GUI thread and shown (and logged) from there.
class KvMessageNotify : public QObject
{
    Q_OBJECT

public:
    enum Kind { Text = 1, Picture = 2, Record = 3, File = 4 };
    static constexpr int MaxVisible = 5;
    static constexpr int DefaultDisplayTime = 4000; // ms before the fade starts
    static constexpr int FadeTime = 400;            // ms of the fade

    struct Notice
    {
        int kind = Text;
        QString title;
        QString text;
    };

    explicit KvMessageNotify(QObject* parent = nullptr);
    ~KvMessageNotify() override;

    void AddTextNotification(const QString& text);
    void AddPictureNotification(const QString& title, const QString& text);
    void AddRecordNotification(const QString& title, const QString& text);
    void AddFileNotification(const QString& title, const QString& text);

    // Every notice shown so far, oldest first; the client's notice log.
    QList<Notice> History() const;
    void ClearHistory();

    // How long a new toast stays before it fades (ms; at least 1).
    void SetDisplayTime(int ms);
    int DisplayTime() const;
    // The toasts on screen, oldest first (windows named "KvNotifyToast" with the labels
    // "lblTitle" and "lblText").
    QList<QWidget*> VisibleToasts() const;
    // Removes every toast at once (the history stays).
    void DismissAll();

signals:
    void NoticeAdded(int kind, const QString& title, const QString& text);

private:
    std::unique_ptr<KvMessageNotifyPrivate> d;
};

// The notifier's one instance lives in the kit's library, whichever module asks for it.
template <>
KvMessageNotify& KvSingleton<KvMessageNotify>::Instance();

} // namespace KvGUI
