#pragma once

#include <QRegularExpressionValidator>

namespace AlarmConfigUI {

// What the operator may type as an event type's name: anything but control characters and the
// characters " # $ * / : < > (the host keeps names in texts that use them as separators).
// fixup() drops the characters that are not allowed, so that a name shown with one of them
// (a host's built-in name, say) can still be finished with Return or by leaving the field.
class AlarmNameValidator : public QRegularExpressionValidator
{
    Q_OBJECT

public:
    explicit AlarmNameValidator(QObject* parent = nullptr);

    void fixup(QString& input) const override;

    // The characters a name may not hold, for the operator's message.
    static QString ForbiddenCharacters();
};

} // namespace AlarmConfigUI
