#include "KvGUI/KvMessageNotify.h"

#include "simhost/KvGUI/KvNotifyToast.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QThread>

namespace KvGUI {

namespace {

constexpr int ToastMargin = 16;  // from the corner of the window or screen
constexpr int ToastSpacing = 8;  // between stacked toasts

// False too without an application object or with one that has no widgets; notices then reach only
// the history and the signal.
bool HasWidgets()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

// Where toasts stack: the active window of the client (its outermost window, so that a toast
// raised from a dialog stays put when the dialog closes), kept on its screen; else the primary
// screen.
QRect ToastArea()
{
    QWidget* anchor = QApplication::activeWindow();
    // A toast must not serve as the anchor for other toasts; the primary screen is used instead.
    if (qobject_cast<KvNotifyToast*>(anchor))
        anchor = nullptr;
    while (anchor && anchor->parentWidget())
        anchor = anchor->parentWidget()->window();
    QScreen* screen = anchor ? anchor->screen() : QGuiApplication::primaryScreen();
    const QRect screenArea = screen ? screen->availableGeometry() : QRect();
    if (anchor && anchor->isVisible() && !anchor->isMinimized()) {
        // A window hanging over the screen edge counts only with its visible part: one from x 1500
        // to 2100 on a screen 1920 wide ends at 1919 here.
        const QRect area = screenArea.isValid() ? anchor->frameGeometry() & screenArea : anchor->frameGeometry();
        if (area.width() > 0 && area.height() > 0)
            return area;
    }
    return screenArea;
}

} // namespace

class KvMessageNotifyPrivate
{
public:
    explicit KvMessageNotifyPrivate(KvMessageNotify* notify) : q(notify) {}

    void Add(int kind, const QString& title, const QString& text);
    void OnToastFinished(KvNotifyToast* toast);
    void Relayout();

    KvMessageNotify* const q;
    QList<KvMessageNotify::Notice> m_history;
    // Oldest first. The pointers are guarded because toasts delete themselves, so an entry can
    // turn null.
    QList<QPointer<KvNotifyToast>> m_toasts;
    int m_displayTime = KvMessageNotify::DefaultDisplayTime;
};

template <>
KvMessageNotify& KvSingleton<KvMessageNotify>::Instance()
{
    static KvMessageNotify instance;
    return instance;
}

KvMessageNotify::KvMessageNotify(QObject* parent)
    : QObject(parent)
    , d(new KvMessageNotifyPrivate(this))
{
}

KvMessageNotify::~KvMessageNotify()
{
    // The kit's singleton can outlive the application object; widgets must not be touched then.
    if (!HasWidgets())
        return;
    for (const QPointer<KvNotifyToast>& toast : qAsConst(d->m_toasts))
        delete toast.data();
}

void KvMessageNotify::AddTextNotification(const QString& text)
{
    // Text notices have no title, and the toast hides its title line for them.
    d->Add(Text, QString(), text);
}

void KvMessageNotify::AddPictureNotification(const QString& title, const QString& text)
{
    d->Add(Picture, title, text);
}

void KvMessageNotify::AddRecordNotification(const QString& title, const QString& text)
{
    d->Add(Record, title, text);
}

void KvMessageNotify::AddFileNotification(const QString& title, const QString& text)
{
    d->Add(File, title, text);
}

QList<KvMessageNotify::Notice> KvMessageNotify::History() const
{
    return d->m_history;
}

void KvMessageNotify::ClearHistory()
{
    // Toasts on the screen are not touched.
    d->m_history.clear();
}

void KvMessageNotify::SetDisplayTime(int ms)
{
    // Holds for toasts created from now on; zero and negative times become 1 ms.
    d->m_displayTime = qMax(1, ms);
}

int KvMessageNotify::DisplayTime() const
{
    return d->m_displayTime;
}

QList<QWidget*> KvMessageNotify::VisibleToasts() const
{
    QList<QWidget*> toasts;
    // A toast that is fading out still counts as visible.
    for (const QPointer<KvNotifyToast>& toast : qAsConst(d->m_toasts)) {
        if (toast && toast->isVisible())
            toasts.append(toast.data());
    }
    return toasts;
}

void KvMessageNotify::DismissAll()
{
    while (!d->m_toasts.isEmpty()) {
        // Each entry leaves the list before its toast is removed, so the loop ends even where an
        // entry is null.
        QPointer<KvNotifyToast> toast = d->m_toasts.takeFirst();
        if (toast)
            toast->Remove();
    }
}

void KvMessageNotifyPrivate::Add(int kind, const QString& title, const QString& text)
{
    // Notices raised from another thread are shown from the GUI thread, in their order.
    QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread()) {
        // The lambda holds copies of the strings and runs Add again from the event loop of the
        // application's thread, where the check above lets it through.
        QMetaObject::invokeMethod(app, [this, kind, title, text] { Add(kind, title, text); }, Qt::QueuedConnection);
        return;
    }
    m_history.append(KvMessageNotify::Notice{kind, title, text});
    emit q->NoticeAdded(kind, title, text);
    if (!HasWidgets())
        return;

    // Null entries go first: they must not count against MaxVisible, and the loop below calls
    // Remove() on the first entry without a check.
    m_toasts.removeAll(QPointer<KvNotifyToast>());
    while (m_toasts.size() >= KvMessageNotify::MaxVisible) {
        // The oldest goes at once; its Finished removes it from the list.
        const QPointer<KvNotifyToast> oldest = m_toasts.first();
        oldest->Remove();
        // Does nothing if Finished has already taken the toast out; in either case the list gets
        // shorter and the loop ends.
        m_toasts.removeAll(oldest);
    }

    auto* toast = new KvNotifyToast(kind, title, text, m_displayTime);
    QObject::connect(toast, &KvNotifyToast::Finished, q,
                     [this](KvGUI::KvNotifyToast* finished) { OnToastFinished(finished); });
    m_toasts.append(toast);
    // Placed before it is shown, which works because the toast fixes its size in its constructor.
    Relayout();
    toast->Start();
}

void KvMessageNotifyPrivate::OnToastFinished(KvNotifyToast* toast)
{
    m_toasts.removeAll(toast);
    m_toasts.removeAll(QPointer<KvNotifyToast>());
    Relayout();
}

void KvMessageNotifyPrivate::Relayout()
{
    if (m_toasts.isEmpty())
        return;
    // From the top right corner down, newest first: a page keeps its action buttons at the
    // bottom, where a toast would hide them at the moment they were pressed.
    const QRect area = ToastArea();
    int top = area.top() + ToastMargin;
    for (int i = m_toasts.size() - 1; i >= 0; --i) {
        KvNotifyToast* toast = m_toasts.at(i);
        if (!toast)
            continue;
        toast->move(area.right() - ToastMargin - toast->width() + 1, top);
        top += toast->height() + ToastSpacing;
    }
}

} // namespace KvGUI
