#include "SystemCommonWidgets/QSpinBoxWithTip.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolTip>

namespace {
constexpr int kTipMilliseconds = 4000;
}

QSpinBoxWithTip::QSpinBoxWithTip(QWidget* parent)
    : QSpinBox(parent)
{
    m_pTip = new QLabel(this, Qt::ToolTip);
    m_pTip->setObjectName(QStringLiteral("lblTip"));
    m_pTip->setPalette(QToolTip::palette());
    m_pTip->setFont(QToolTip::font());
    m_pTip->setForegroundRole(QPalette::ToolTipText);
    m_pTip->setBackgroundRole(QPalette::ToolTipBase);
    m_pTip->setAutoFillBackground(true);
    m_pTip->setFrameShape(QFrame::Box);
    m_pTip->setMargin(4);

    m_pTipTimer = new QTimer(this);
    m_pTipTimer->setObjectName(QStringLiteral("tmrTip"));
    m_pTipTimer->setSingleShot(true);
    m_pTipTimer->setInterval(kTipMilliseconds);
    connect(m_pTipTimer, &QTimer::timeout, this, &QSpinBoxWithTip::HideTip);
    connect(lineEdit(), &QLineEdit::textEdited, this, &QSpinBoxWithTip::OnTextEdited);
}

QSpinBoxWithTip::~QSpinBoxWithTip() = default;

void QSpinBoxWithTip::SetTipString(const QString& strTip)
{
    m_strTip = strTip;
}

QString QSpinBoxWithTip::GetTipString() const
{
    return m_strTip;
}

bool QSpinBoxWithTip::ParseNumber(const QString& input, qlonglong* value) const
{
    QString text = input;
    if (!prefix().isEmpty() && text.startsWith(prefix()))
        text.remove(0, prefix().size());
    if (!suffix().isEmpty() && text.endsWith(suffix()))
        text.chop(suffix().size());
    text = text.trimmed();
    text.remove(locale().groupSeparator());
    bool ok = false;
    *value = locale().toLongLong(text, &ok);
    return ok;
}

QValidator::State QSpinBoxWithTip::validate(QString& input, int& pos) const
{
    // A number beyond the range may be typed; it is limited rather than refused.
    qlonglong value = 0;
    if (ParseNumber(input, &value) && (value < minimum() || value > maximum()))
        return QValidator::Intermediate;
    return QSpinBox::validate(input, pos);
}

void QSpinBoxWithTip::fixup(QString& input) const
{
    QSpinBox::fixup(input);
    qlonglong value = 0;
    if (!ParseNumber(input, &value) || (value >= minimum() && value <= maximum()))
        return;
    input = prefix() + textFromValue(int(qBound<qlonglong>(minimum(), value, maximum()))) + suffix();
    ShowTip();
}

void QSpinBoxWithTip::OnTextEdited(const QString& text)
{
    qlonglong value = 0;
    if (!ParseNumber(text, &value) || (value >= minimum() && value <= maximum())) {
        HideTip();
        return;
    }
    // Further digits only take the value further out; a short number below the minimum may
    // still grow into the range, so it waits for the commit (fixup).
    const bool beyondReach = (value >= 0 && value > maximum()) || (value < 0 && value < minimum());
    if (!beyondReach)
        return;
    setValue(int(qBound<qlonglong>(minimum(), value, maximum())));
    ShowTip();
}

void QSpinBoxWithTip::ShowTip() const
{
    const QString tip = m_strTip.isEmpty()
        ? tr("The value must be between %1 and %2.").arg(minimum()).arg(maximum())
        : m_strTip;
    m_pTip->setText(tip);
    m_pTip->adjustSize();
    m_pTip->move(mapToGlobal(QPoint(0, height() + 2)));
    m_pTip->show();
    m_pTipTimer->start();
}

void QSpinBoxWithTip::HideTip()
{
    m_pTipTimer->stop();
    m_pTip->hide();
}

void QSpinBoxWithTip::hideEvent(QHideEvent* event)
{
    HideTip();
    QSpinBox::hideEvent(event);
}
