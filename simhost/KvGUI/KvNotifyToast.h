#pragma once

#include <QWidget>

class QLabel;
class QPropertyAnimation;
class QTimer;

namespace KvGUI {

// One toast of KvMessageNotify: a small frameless window that is shown without being activated
// and never takes the focus. It is of the tool-tip type: window systems (and the offscreen
// platform of the tests, which activates every other kind of window it shows) never activate
// such a window, so the operator's editor keeps the focus and gets no focus-out. It takes no
// mouse input either: a click where it shows reaches the window beneath, so a toast over a
// button never swallows the press. It stays for its display time, then fades out, hides and
// deletes itself. Positions are the notifier's.
class KvNotifyToast : public QWidget
{
    Q_OBJECT
    // The fade: the window's opacity where the platform has one.
    Q_PROPERTY(qreal opacity READ Opacity WRITE SetOpacity NOTIFY OpacityChanged)

public:
    KvNotifyToast(int kind, const QString& title, const QString& text, int displayTime);

    int Kind() const { return m_kind; }
    qreal Opacity() const;
    void SetOpacity(qreal opacity);
    // Shows the toast where it has been moved to and starts its display time.
    void Start();
    // Starts the fade now.
    void Dismiss();
    // Hides at once; Finished follows before this returns.
    void Remove();

signals:
    void OpacityChanged(qreal opacity);
    // The toast is hidden and will be deleted when control returns to the event loop.
    void Finished(KvGUI::KvNotifyToast* toast);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Finish();

    int m_kind;
    int m_displayTime;
    qreal m_opacity = 1.0;
    QTimer* m_timer = nullptr;
    QPropertyAnimation* m_fade = nullptr;
    bool m_finished = false;
};

} // namespace KvGUI
