#pragma once

#include <QSet>
#include <QString>

// The host functions that the host's contract declares (the list host/DeclaredFunctions.txt,
// whose header gives its format), and whether a module's import, by its demangled name, is one
// of them: a declared function, any overload of it, or what a declared class brings along (its
// constructors and destructors, its table of virtual operations and type information, its
// meta-object functions, thunks to its members).
class DeclaredHostFunctions
{
public:
    // Reads the list's text: one qualified name per line; blank lines and '#' lines are skipped.
    explicit DeclaredHostFunctions(const QString& listText);

    bool IsEmpty() const { return m_names.isEmpty(); }
    bool Declares(const QString& symbol) const;

private:
    QSet<QString> m_names;    // the list's names
    QSet<QString> m_classes;  // the list's names and every scope they are in
};
