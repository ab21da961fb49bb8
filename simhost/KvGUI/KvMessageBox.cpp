#include "KvGUI/KvMessageBox.h"

#include "simhost/KvGUI/KitStyle.h"
#include "KvGUI/KvCustomDialog.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>

namespace KvGUI {

namespace {

// A disc in the accent colour with "i" (information) or "?" (a question with Cancel).
QPixmap MessageIcon(bool question, qreal ratio)
{
    const int size = 32;
    // The pixmap is sized in device pixels, 48 by 48 at a ratio of 1.5, while the painting below
    // stays in units of 32 by 32.
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(KitStyle::Colors().accent);
    painter.drawEllipse(QRectF(1, 1, size - 2, size - 2));
    painter.setBrush(Qt::white);
    if (question) {
        QFont font = painter.font();
        // The size is in pixels, not points, so the question mark keeps its proportion to the disc
        // whatever the font resolution.
        font.setPixelSize(20);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, QStringLiteral("?"));
    } else {
        painter.drawEllipse(QPointF(size / 2.0, 9.5), 2.2, 2.2);
        painter.drawRoundedRect(QRectF(size / 2.0 - 2, 14, 4, 11), 1.5, 1.5);
    }
    return pixmap;
}

} // namespace

int KvMessageBox::ShowInformation(QWidget* parent, const QString& title, const QString& text, int buttons)
{
    const bool withCancel = (buttons & Cancel) != 0;
    // On the heap: if the parent goes while the box runs, the box goes with it.
    QPointer<KvCustomDialog> box = new KvCustomDialog(
        KvCustomDialog::ButtonOk | (withCancel ? KvCustomDialog::ButtonCancel : 0), parent, 1);
    box->setObjectName(QStringLiteral("KvMessageBox"));
    box->SetTitle(title);

    auto* content = new QWidget(box->GetCentralWidget());
    content->setObjectName(QStringLiteral("wndMessage"));
    auto* layout = new QHBoxLayout(content);
    layout->setContentsMargins(20, 20, 24, 20);
    layout->setSpacing(14);
    auto* icon = new QLabel(content);
    icon->setObjectName(QStringLiteral("lblIcon"));
    icon->setPixmap(MessageIcon(withCancel, box->devicePixelRatioF()));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    layout->addWidget(icon);
    auto* label = new QLabel(text, content);
    label->setObjectName(QStringLiteral("lblText"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Short messages on one line, long ones wrapped at a comfortable width.
    int natural = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines)
        natural = qMax(natural, label->fontMetrics().horizontalAdvance(line));
    label->setMinimumWidth(qBound(260, natural + 4, 420));
    label->setMaximumWidth(460);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(label, 1);
    box->AddCentralWidget(content);

    KvCustomDialog* dialog = box.data();
    QObject::connect(dialog, &KvCustomDialog::SignalOkButtonClicked, dialog, [dialog] { dialog->done(Ok); });
    QObject::connect(dialog, &KvCustomDialog::SignalCancelButtonClicked, dialog,
                     [dialog] { dialog->done(Cancel); });
    box->findChild<QPushButton*>(QStringLiteral("btnOk"))->setFocus();

    const int result = box->exec();
    delete box.data();
    if (result == Ok || result == Cancel)
        return result;
    return withCancel ? Cancel : Ok;
}

} // namespace KvGUI
