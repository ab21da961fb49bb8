#pragma once

#include <QPointer>
#include <QWidget>

class QAbstractButton;

namespace AlarmConfigUI {

// A table cell that holds one button at the button's own size, centred in the cell.
class EventLinkBtnWidget : public QWidget
{
    Q_OBJECT

public:
    explicit EventLinkBtnWidget(QWidget* parent = nullptr);
    ~EventLinkBtnWidget() override;

    // Makes the button this cell's child and places it; a button held before is deleted.
    void SetBtn(QAbstractButton* pBtn);
    QAbstractButton* GetBtn() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceBtn();

    QPointer<QAbstractButton> m_pBtn;
};

} // namespace AlarmConfigUI
