#pragma once

#include <QAbstractButton>
#include <QPixmap>

#include <memory>

class PixmapButtonExPrivate;

// The host's image button: drawn from one image per state (normal, hover, pressed, disabled,
// checked), scaled into the button with its aspect kept. A state without an image shows the
// normal one. The images come either as five pixmaps, in state order, or as one strip that holds
// the states side by side in equal pieces in the same order (such as a skin's "delete.png",
// four 18 x 18 pieces: normal, hover, pressed, disabled).
class PixmapButtonEx : public QAbstractButton
{
    Q_OBJECT

public:
    enum State_e
    {
        StateNormal = 0,
        StateHover,
        StatePressed,
        StateDisabled,
        StateChecked,
        StateCount
    };

    explicit PixmapButtonEx(QWidget* parent = nullptr);
    ~PixmapButtonEx() override;

    void load(const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed, const QPixmap& disabled,
              const QPixmap& checked);
    // Cuts `iStates` equal pieces (1 to 5) from the strip, left to right; false, and nothing
    // changed, for a null strip or a count out of range.
    bool load(const QPixmap& strip, int iStates);

    QPixmap GetStatePixmap(State_e state) const;
    // The state drawn now: disabled, else pressed, else checked, else hover, else normal.
    State_e CurrentState() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    std::unique_ptr<PixmapButtonExPrivate> d;
};
