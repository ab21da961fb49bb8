#pragma once

#include <QSpinBox>

#include <memory>

class QSpinBoxWithTipPrivate;

// The host's spin box that limits typed values to its range instead of refusing them: a value
// typed beyond the range is set to the nearest bound (at once when more digits cannot bring it
// back, else when the text is committed), and the tip text is shown as a tool tip under the box
// ("lblTip") for a few seconds.
class QSpinBoxWithTip : public QSpinBox
{
    Q_OBJECT

public:
    explicit QSpinBoxWithTip(QWidget* parent = nullptr);
    ~QSpinBoxWithTip() override;

    // The text of the tip; empty gives a text naming the range.
    void SetTipString(const QString& strTip);
    QString GetTipString() const;

    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

protected:
    void hideEvent(QHideEvent* event) override;

private:
    std::unique_ptr<QSpinBoxWithTipPrivate> d;
};
