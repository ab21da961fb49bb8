#include "AlarmConfig/AlarmSchemeEditor/AlarmNameValidator.h"

namespace AlarmConfigUI {

namespace {

// Letters, digits, the space and the punctuation the host allows, then everything from the
// question mark up: other scripts, symbols and (as whole characters) those beyond the basic
// plane. DEL and the C1 controls inside that range are left out.
const char kNamePattern[] =
    "[a-zA-Z0-9 ._!@()\\[\\]{};',=+&^%~`\\-\\x{3F}-\\x{7E}\\x{A0}-\\x{FFFD}\\x{10000}-\\x{10FFFF}]*";

} // namespace

AlarmNameValidator::AlarmNameValidator(QObject* parent)
    : QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(kNamePattern)), parent)
{
}

void AlarmNameValidator::fixup(QString& input) const
{
    static const QRegularExpression notAllowed(
        QStringLiteral("[\\x{0}-\\x{1F}\"#$*/:<>\\x{7F}-\\x{9F}]"));
    input.remove(notAllowed);
}

QString AlarmNameValidator::ForbiddenCharacters()
{
    return QStringLiteral("\" # $ * / : < >");
}

} // namespace AlarmConfigUI
