#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace KvGUI {

// The client's transient notifications: small toasts in the corner of the active window that
// stack, fade out by themselves and never take the focus. Reached through
// KvSingleton<KvMessageNotify>::Instance().
class KvMessageNotify : public QObject
{
    Q_OBJECT

public:
    enum Kind { Text = 1, Picture = 2, Record = 3, File = 4 };

    struct Notice
    {
        int kind = Text;
        QString title;
        QString text;
    };

    explicit KvMessageNotify(QObject* parent = nullptr);

    void AddTextNotification(const QString& text);
    void AddPictureNotification(const QString& title, const QString& text);
    void AddRecordNotification(const QString& title, const QString& text);
    void AddFileNotification(const QString& title, const QString& text);

    // Every notice shown so far, oldest first; the client's notice log.
    QList<Notice> History() const { return m_history; }
    void ClearHistory() { m_history.clear(); }

signals:
    void NoticeAdded(int kind, const QString& title, const QString& text);

private:
    void Add(int kind, const QString& title, const QString& text);

    QList<Notice> m_history;
};

} // namespace KvGUI
