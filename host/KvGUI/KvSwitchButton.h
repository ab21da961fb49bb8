#pragma once

#include <QAbstractButton>

namespace KvGUI {

// The kit's on/off switch, painted as a sliding knob. A click (or Space) flips it and emits
// toggled(bool) and then toggledEnd(bool) with the new state.
class KvSwitchButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit KvSwitchButton(QWidget* parent = nullptr);

    bool isToggled() const;
    // Sets the state; toggled(bool) is emitted when the state changes.
    void setToggle(bool on);
    // Sets the state without emitting anything.
    void setToggleNoSignal(bool on);

    QSize sizeHint() const override;

signals:
    // After a click has flipped the switch and toggled(bool) has been handled.
    void toggledEnd(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;
    void nextCheckState() override;
};

} // namespace KvGUI
