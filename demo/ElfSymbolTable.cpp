/*
 * Reads the dynamic symbol table of a 64-bit ELF shared object and sorts its demangled names into
 * imports and exports. Read maps the file, then follows the header to the section table, from
 * there to the dynamic symbols and on to their names. Each range is checked against the file size
 * before records are copied from it.
 */
#include "ElfSymbolTable.h"

#include <QFile>

#include <cstdlib>
#include <cstring>
#include <cxxabi.h>
#include <elf.h>
#include <memory>

namespace {

// The mapped file, checked against its size before it is read. Records are copied out, since a
// damaged file may place them at any offset, aligned or not.
struct FileBytes
{
    // The mapping belongs to the QFile it came from, so the pointer is good only while that object
    // lives.
    const uchar* data = nullptr;
    quint64 size = 0;

    // Subtracting avoids the wrap-around that offset + length could have with huge values. With
    // size 100 and offset 90, a length of 20 fails because only 10 bytes remain.
    bool Holds(quint64 offset, quint64 length) const { return offset <= size && length <= size - offset; }
    template <typename T>
    T Record(quint64 offset) const
    {
        // Does no range check itself; callers must have asked Holds() for the range first.
        T record;
        std::memcpy(&record, data + offset, sizeof(T));
        return record;
    }
};

// The demangled name, as nm -C prints it; a name that is no C++ symbol stays as it is.
QString Demangled(const char* name)
{
    int status = 0;
    // __cxa_demangle returns memory from malloc, hence std::free as the deleter.
    const std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                      std::free);
    return QString::fromUtf8(status == 0 && text ? text.get() : name);
}

bool IsNativeSharedObject(const Elf64_Ehdr& header)
{
    const bool littleEndian = Q_BYTE_ORDER == Q_LITTLE_ENDIAN;
    return header.e_ident[EI_CLASS] == ELFCLASS64
        && header.e_ident[EI_DATA] == (littleEndian ? ELFDATA2LSB : ELFDATA2MSB) && header.e_type == ET_DYN;
}

} // namespace

bool ElfSymbolTable::Read(const QString& file, QString& error)
{
    // Cleared first and filled only at the very end, so a failed Read leaves both sets empty.
    m_imports.clear();
    m_exports.clear();

    QFile input(file);
    if (!input.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1: %2").arg(file, input.errorString());
        return false;
    }
    FileBytes bytes;
    bytes.size = static_cast<quint64>(input.size());
    // An empty file is not mapped, and a failed map() gives null too; the test below refuses both.
    bytes.data = bytes.size > 0 ? input.map(0, input.size()) : nullptr;
    if (!bytes.Holds(0, sizeof(Elf64_Ehdr)) || !bytes.data
        || std::memcmp(bytes.data, ELFMAG, SELFMAG) != 0) {
        error = QStringLiteral("%1 is no ELF file").arg(file);
        return false;
    }
    const auto header = bytes.Record<Elf64_Ehdr>(0);
    if (!IsNativeSharedObject(header)) {
        error = QStringLiteral("%1 is no 64-bit shared object of this machine").arg(file);
        return false;
    }
    const quint64 sectionCount = header.e_shnum;
    // Entries are addressed in steps of sizeof(Elf64_Shdr), so another entry size is refused. The
    // count is a 16-bit field, so the product cannot overflow.
    if (header.e_shentsize != sizeof(Elf64_Shdr)
        || !bytes.Holds(header.e_shoff, sectionCount * sizeof(Elf64_Shdr))) {
        error = QStringLiteral("%1: the section table lies outside the file").arg(file);
        return false;
    }
    const auto section = [&](quint64 index) {
        return bytes.Record<Elf64_Shdr>(header.e_shoff + index * sizeof(Elf64_Shdr));
    };
    quint64 symbolsIndex = 0;
    while (symbolsIndex < sectionCount && section(symbolsIndex).sh_type != SHT_DYNSYM)
        ++symbolsIndex;
    if (symbolsIndex == sectionCount) {
        error = QStringLiteral("%1 has no dynamic symbol table").arg(file);
        return false;
    }
    const Elf64_Shdr symbols = section(symbolsIndex);
    // sh_link is the index of the string table with the symbols' names. An index out of range
    // yields an empty header here instead of a read outside the table, and the next test reports
    // it.
    const Elf64_Shdr names = symbols.sh_link < sectionCount ? section(symbols.sh_link) : Elf64_Shdr{};
    if (symbols.sh_link >= sectionCount || symbols.sh_entsize != sizeof(Elf64_Sym)
        || !bytes.Holds(symbols.sh_offset, symbols.sh_size) || !bytes.Holds(names.sh_offset, names.sh_size)) {
        error = QStringLiteral("%1: the dynamic symbol table lies outside the file").arg(file);
        return false;
    }
    const char* nameBytes = reinterpret_cast<const char*>(bytes.data + names.sh_offset);
    // Several symbols can demangle to the same text, such as the variants of one constructor; the
    // sets keep it once.
    QSet<QString> imports;
    QSet<QString> exports;
    // Entry 0 is the null symbol.
    for (quint64 i = 1; i < symbols.sh_size / sizeof(Elf64_Sym); ++i) {
        // A table of 72 bytes holds three 24-byte records, of which 1 and 2 are read.
        const auto symbol = bytes.Record<Elf64_Sym>(symbols.sh_offset + i * sizeof(Elf64_Sym));
        // Unnamed symbols and names that start outside the table are skipped, not treated as
        // errors.
        if (symbol.st_name == 0 || symbol.st_name >= names.sh_size)
            continue;
        const char* name = nameBytes + symbol.st_name;
        // Demangling reads up to the terminating zero, so one must lie within the name table.
        if (!std::memchr(name, '\0', names.sh_size - symbol.st_name)) {
            error = QStringLiteral("%1: a symbol's name runs past its table").arg(file);
            return false;
        }
        (symbol.st_shndx == SHN_UNDEF ? imports : exports).insert(Demangled(name));
    }
    m_imports = imports;
    m_exports = exports;
    return true;
}
