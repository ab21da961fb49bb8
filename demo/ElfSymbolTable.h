#pragma once

#include <QSet>
#include <QString>

// The dynamic symbols of a shared object file (64-bit ELF of this machine's byte order), by
// their demangled names: the ones it imports and the ones it defines for others. Read from the
// file alone; nothing is loaded.
class ElfSymbolTable
{
public:
    // Reads the file's dynamic symbol table; false with `error` set when the file is no shared
    // object of this kind or its tables lie outside it.
    bool Read(const QString& file, QString& error);

    // Symbols the file needs from other objects (weak ones too).
    const QSet<QString>& Imports() const { return m_imports; }
    // Symbols the file defines.
    const QSet<QString>& Exports() const { return m_exports; }

private:
    QSet<QString> m_imports;
    QSet<QString> m_exports;
};
