/*
 * Owns one button and centres it again on each resize, without ever changing its size.
 */
#include "AlarmConfig/LinkEditors/EventLinkBtnWidget.h"

#include <QAbstractButton>

namespace AlarmConfigUI {

EventLinkBtnWidget::EventLinkBtnWidget(QWidget* parent)
    : QWidget(parent)
{
}

EventLinkBtnWidget::~EventLinkBtnWidget() = default;

void EventLinkBtnWidget::SetBtn(QAbstractButton* pBtn)
{
    // Setting the same button again must stop here, or the delete below would destroy the button
    // about to be used.
    if (pBtn == m_pBtn)
        return;
    delete m_pBtn;
    m_pBtn = pBtn;
    if (!m_pBtn)
        return;
    m_pBtn->setParent(this);
    PlaceBtn();
    // setParent() hides a widget, so the button has to be shown again.
    m_pBtn->show();
}

QAbstractButton* EventLinkBtnWidget::GetBtn() const
{
    return m_pBtn;
}

void EventLinkBtnWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceBtn();
}

void EventLinkBtnWidget::PlaceBtn()
{
    if (!m_pBtn)
        return;
    const QSize size = m_pBtn->size();
    m_pBtn->move(width() / 2 - size.width() / 2, (height() - size.height()) / 2);
}

} // namespace AlarmConfigUI
