#pragma once

#include <QAbstractButton>

#include <memory>

namespace KvGUI {

class KvSwitchButtonPrivate;

// The kit's on/off switch, painted as a rounded track with a sliding knob in the skin's colours
// (GetSkinVersion() "White": light, otherwise dark; a dimmed look when disabled, a focus frame
// when reached by the keyboard). The knob sits on the right when the switch is on, whatever the
// layout direction; the layout direction only aligns the track in a wider widget.
//
// Signals:
// - a click or the Space key flips it and emits toggled(bool) and then toggledEnd(bool); the
//   first carries the new state, the second the state the click ended in once every handler
//   of toggled(bool) has run (the same unless a handler set the switch back);
// - setToggle(on) emits toggled(on) only when the state changes, and never toggledEnd;
// - setToggleNoSignal(on) emits nothing.
class KvSwitchButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit KvSwitchButton(QWidget* parent = nullptr);
    ~KvSwitchButton() override;

    bool isToggled() const;
    // Sets the state; toggled(bool) is emitted when the state changes (nothing when it does not).
    void setToggle(bool on);
    // Sets the state without emitting anything.
    void setToggleNoSignal(bool on);

    // 36 x 20.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // After a click has flipped the switch and toggled(bool) has been handled.
    void toggledEnd(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;
    void nextCheckState() override;
    void focusInEvent(QFocusEvent* event) override;

private:
    std::unique_ptr<KvSwitchButtonPrivate> d;
};

} // namespace KvGUI
