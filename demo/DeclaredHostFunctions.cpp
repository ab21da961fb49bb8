/*
 * Decides whether a demangled import name is covered by a list of declared names. The constructor
 * turns the list text into two sets, and the sets do not change afterwards. Declares reduces a
 * symbol to a bare qualified name and looks it up in those sets: class data by its class, a
 * function by its name, and a few special members through their class.
 */
#include "DeclaredHostFunctions.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// Splits a qualified name at its top-level "::", not inside template arguments or parameters,
// and not after "operator".
QStringList SplitScope(const QString& name)
{
    QStringList parts;
    int depth = 0;
    int start = 0;
    for (int i = 0; i < name.size(); ++i) {
        // An operator's own "<" or "(" would upset the depth count, so the rest of the name stays
        // one part.
        if (depth == 0 && name.midRef(i).startsWith(QLatin1String("operator")))
            break;
        const QChar c = name.at(i);
        if (c == QLatin1Char('<') || c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char('>') || c == QLatin1Char(')'))
            --depth;
        else if (depth == 0 && name.midRef(i).startsWith(QLatin1String("::"))) {
            parts << name.mid(start, i - start);
            start = i + 2;
            // Together with the loop's own step this passes both colons: in "A::f" the part "A"
            // ends at 1 and the next starts at 3.
            ++i;
        }
    }
    parts << name.mid(start);
    return parts;
}

// "A::f(int) const" -> "A::f", a template function's result type and ABI tags dropped too; a
// data symbol stays as it is.
QString WithoutParameters(const QString& symbol)
{
    static const QRegularExpression abiTag(QStringLiteral("\\[abi:[^\\]]*\\]"));
    static const QRegularExpression qualifiers(QStringLiteral("(?:\\s+(?:const|volatile)|\\s*&{1,2})+$"));
    QString text = symbol;
    text.remove(abiTag);
    // Has to run before the test for ")", since "A::f(int) const" does not end with one.
    text.remove(qualifiers);
    if (!text.endsWith(QLatin1Char(')')))
        return text;
    // Matching back from the last ")" finds the parenthesis that opens the parameter list, even
    // with nested ones: "A::f(void (*)(int))" becomes "A::f".
    int depth = 0;
    for (int i = text.size() - 1; i >= 0; --i) {
        if (text.at(i) == QLatin1Char(')')) {
            ++depth;
        } else if (text.at(i) == QLatin1Char('(') && --depth == 0) {
            text.truncate(i);
            break;
        }
    }
    // A space outside brackets ends the result type: "void A::f<unsigned int>" gives
    // "A::f<unsigned int>", its inner space being at depth 1.
    depth = 0;
    for (int i = text.size() - 1; i >= 0; --i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('>') || c == QLatin1Char(')'))
            ++depth;
        else if (c == QLatin1Char('<') || c == QLatin1Char('('))
            --depth;
        else if (c == QLatin1Char(' ') && depth == 0 && !text.midRef(i).contains(QLatin1String("operator")))
            return text.mid(i + 1);
    }
    return text;
}

} // namespace

DeclaredHostFunctions::DeclaredHostFunctions(const QString& listText)
{
    const QStringList lines = listText.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const QString name = line.trimmed();
        if (name.isEmpty() || name.startsWith(QLatin1Char('#')))
            continue;
        m_names.insert(name);
        // The list does not tell functions from classes, so each name counts as both.
        m_classes.insert(name);
        const QStringList parts = SplitScope(name);
        // "A::B::f" adds "A" and "A::B", so listing one member also makes its scopes known
        // classes.
        for (int end = 1; end < parts.size(); ++end)
            m_classes.insert(parts.mid(0, end).join(QStringLiteral("::")));
    }
}

bool DeclaredHostFunctions::Declares(const QString& symbol) const
{
    static const QRegularExpression thunk(
        QStringLiteral("^(?:non-virtual |virtual |covariant return )thunk to "));
    static const QRegularExpression classData(
        QStringLiteral("^(?:vtable|typeinfo name|typeinfo|VTT|construction vtable) for (.+)$"));
    static const QSet<QString> metaObject{QStringLiteral("staticMetaObject"), QStringLiteral("metaObject"),
                                          QStringLiteral("qt_metacall"), QStringLiteral("qt_metacast"),
                                          QStringLiteral("qt_static_metacall")};

    QString text = symbol;
    // A thunk is judged by the function it leads to, so its prefix goes before the other tests.
    text.remove(thunk);
    const QRegularExpressionMatch data = classData.match(text);
    if (data.hasMatch())
        return m_classes.contains(data.captured(1));

    const QString name = WithoutParameters(text);
    // Parameters are gone by now, so one listed name covers every overload.
    if (m_names.contains(name))
        return true;
    const QStringList parts = SplitScope(name);
    if (parts.size() < 2)
        return false;
    if (!m_classes.contains(parts.mid(0, parts.size() - 1).join(QStringLiteral("::"))))
        return false;
    // A class template's instance is constructed under the template's plain name.
    const QString plainClass = parts.at(parts.size() - 2).section(QLatin1Char('<'), 0, 0);
    const QString& member = parts.last();
    // Other members must be listed themselves: with only "N::W" listed, "N::W::~W()" passes and
    // "N::W::g()" does not.
    return metaObject.contains(member) || member == plainClass || member == QLatin1Char('~') + plainClass;
}
