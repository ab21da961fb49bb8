/*
 * Lets a number outside the range be typed, then brings it to the nearest limit and shows a tip
 * below the box. validate lets such text pass as Intermediate; OnTextEdited limits it at once when
 * further digits cannot help, and otherwise fixup does so at commit. All three read the text
 * through ParseNumber. The tip goes away after a timeout, on an edit that leaves a number in range
 * or no number, or when the box is hidden.
 */
#include "SystemCommonWidgets/QSpinBoxWithTip.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolTip>

namespace {
constexpr int kTipMilliseconds = 4000;
}

class QSpinBoxWithTipPrivate
{
public:
    explicit QSpinBoxWithTipPrivate(QSpinBoxWithTip* spinBox) : q(spinBox) {}

    void OnTextEdited(const QString& text);
    bool ParseNumber(const QString& input, qlonglong* value) const;
    void ShowTip();
    void HideTip();

    QSpinBoxWithTip* const q;
    QString m_strTip;
    QLabel* m_pTip = nullptr;
    QTimer* m_pTipTimer = nullptr;
};

QSpinBoxWithTip::QSpinBoxWithTip(QWidget* parent)
    : QSpinBox(parent)
    , d(new QSpinBoxWithTipPrivate(this))
{
    // Qt::ToolTip makes the label a window of its own, so it can extend past the spin box; it is
    // still owned as a child.
    d->m_pTip = new QLabel(this, Qt::ToolTip);
    d->m_pTip->setObjectName(QStringLiteral("lblTip"));
    d->m_pTip->setPalette(QToolTip::palette());
    d->m_pTip->setFont(QToolTip::font());
    d->m_pTip->setForegroundRole(QPalette::ToolTipText);
    d->m_pTip->setBackgroundRole(QPalette::ToolTipBase);
    d->m_pTip->setAutoFillBackground(true);
    d->m_pTip->setFrameShape(QFrame::Box);
    d->m_pTip->setMargin(4);

    d->m_pTipTimer = new QTimer(this);
    d->m_pTipTimer->setObjectName(QStringLiteral("tmrTip"));
    d->m_pTipTimer->setSingleShot(true);
    d->m_pTipTimer->setInterval(kTipMilliseconds);
    connect(d->m_pTipTimer, &QTimer::timeout, this, [this] { d->HideTip(); });
    // textEdited reports the user's typing only, so the setValue call in OnTextEdited does not
    // trigger it again.
    connect(lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& text) { d->OnTextEdited(text); });
}

QSpinBoxWithTip::~QSpinBoxWithTip() = default;

void QSpinBoxWithTip::SetTipString(const QString& strTip)
{
    d->m_strTip = strTip;
}

QString QSpinBoxWithTip::GetTipString() const
{
    return d->m_strTip;
}

// Reads into a qlonglong so that a number past the int range, such as 3000000000, can still be
// recognised and limited.
bool QSpinBoxWithTipPrivate::ParseNumber(const QString& input, qlonglong* value) const
{
    QString text = input;
    if (!q->prefix().isEmpty() && text.startsWith(q->prefix()))
        text.remove(0, q->prefix().size());
    if (!q->suffix().isEmpty() && text.endsWith(q->suffix()))
        text.chop(q->suffix().size());
    text = text.trimmed();
    // In an English locale with the suffix " ms", "1,200 ms" is read as 1200.
    text.remove(q->locale().groupSeparator());
    bool ok = false;
    *value = q->locale().toLongLong(text, &ok);
    return ok;
}

QValidator::State QSpinBoxWithTip::validate(QString& input, int& pos) const
{
    // A number beyond the range may be typed; it is limited rather than refused.
    qlonglong value = 0;
    // Any state short of Acceptable also makes Qt call fixup when the input is committed.
    if (d->ParseNumber(input, &value) && (value < minimum() || value > maximum()))
        return QValidator::Intermediate;
    return QSpinBox::validate(input, pos);
}

void QSpinBoxWithTip::fixup(QString& input) const
{
    QSpinBox::fixup(input);
    qlonglong value = 0;
    if (!d->ParseNumber(input, &value) || (value >= minimum() && value <= maximum()))
        return;
    // The value is limited before the cast, so it fits an int. Prefix and suffix are put back
    // because `input` is the whole text: with range 1 to 100, "250" becomes "100".
    input = prefix() + textFromValue(int(qBound<qlonglong>(minimum(), value, maximum()))) + suffix();
    // Only the tip label and its timer change, which a const fixup may show.
    d->ShowTip();
}

void QSpinBoxWithTipPrivate::OnTextEdited(const QString& text)
{
    qlonglong value = 0;
    if (!ParseNumber(text, &value) || (value >= q->minimum() && value <= q->maximum())) {
        HideTip();
        return;
    }
    // Further digits only take the value further out; a short number below the minimum may
    // still grow into the range, so it waits for the commit (fixup).
    const bool beyondReach = (value >= 0 && value > q->maximum()) || (value < 0 && value < q->minimum());
    // With range 10 to 100, 5 waits because it may become 50, while 250 is set to 100 at once.
    // With range -100 to -10, -5 waits in the same way.
    if (!beyondReach)
        return;
    q->setValue(int(qBound<qlonglong>(q->minimum(), value, q->maximum())));
    ShowTip();
}

void QSpinBoxWithTipPrivate::ShowTip()
{
    // The default text is built at each showing, so it follows later changes of the range.
    const QString tip = m_strTip.isEmpty()
        ? QSpinBoxWithTip::tr("The value must be between %1 and %2.").arg(q->minimum()).arg(q->maximum())
        : m_strTip;
    m_pTip->setText(tip);
    m_pTip->adjustSize();
    m_pTip->move(q->mapToGlobal(QPoint(0, q->height() + 2)));
    m_pTip->show();
    // Starting a running timer restarts it, so each new correction shows the tip for the full
    // time.
    m_pTipTimer->start();
}

void QSpinBoxWithTipPrivate::HideTip()
{
    m_pTipTimer->stop();
    m_pTip->hide();
}

void QSpinBoxWithTip::hideEvent(QHideEvent* event)
{
    // As a separate window the label would not disappear along with the spin box.
    d->HideTip();
    QSpinBox::hideEvent(event);
}
