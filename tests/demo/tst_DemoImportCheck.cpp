// What the module check reads without loading a module: its dynamic symbols, and which host
// imports the contract's list declares.

#include "DeclaredHostFunctions.h"
#include "ElfSymbolTable.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <elf.h>

// Checks two classes directly, in this process. DeclaredHostFunctions is built from the text of
// the contract's list and asked about one demangled symbol at a time; ElfSymbolTable reads a file
// and sorts its dynamic symbols into imports and exports. The refusal cases are mostly made from
// the built plug-in's own bytes, cut or altered in one place, so each is rejected for the reason
// its row names.
class tst_DemoImportCheck : public QObject
{
    Q_OBJECT

private slots:
    void declaresWhatTheListNames_data();
    void declaresWhatTheListNames();
    void readsTheModulesImportsAndExports();
    void refusesWhatIsNoSharedObject_data();
    void refusesWhatIsNoSharedObject();

private:
    // Keeps the files written by refusesWhatIsNoSharedObject_data until the test slot has read
    // them, after the data function has returned.
    QTemporaryDir m_dir;
};

void tst_DemoImportCheck::declaresWhatTheListNames_data()
{
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<bool>("declared");

    // Names as the demangler writes a module's imports.
    QTest::newRow("a listed member") << "VeskComponent::GroupTreeCtrl::HideNodeChannel(bool)" << true;
    // Both overloads must count as declared, the one taking a bool and the one taking a set; the
    // demangler spells out the set's default template arguments.
    QTest::newRow("another overload of it")
        << "VeskComponent::GroupTreeCtrl::HideNodeChannel(std::set<long, std::less<long>, std::allocator<long> > const&)"
        << true;
    QTest::newRow("a listed class's constructor") << "VeskComponent::GroupTreeCtrl::GroupTreeCtrl(QWidget*)" << true;
    QTest::newRow("its destructor") << "KvGUI::KvCustomDialog::~KvCustomDialog()" << true;
    // This and the next three rows are symbols a module can import without naming them in its
    // source: subclassing or casting a host class is enough to need its meta-object, type
    // information or virtual table.
    QTest::newRow("its meta-object") << "VeskComponent::GroupTreeCtrl::staticMetaObject" << true;
    QTest::newRow("its meta-object cast") << "KvGUI::KvCustomDialog::qt_metacast(char const*)" << true;
    QTest::newRow("its type information") << "typeinfo for KvGUI::KvCustomDialog" << true;
    QTest::newRow("its table") << "vtable for KvGUI::KvBaseView" << true;
    QTest::newRow("a template instance's member") << "KvGUI::KvSingleton<KvGUI::KvMessageNotify>::Instance()" << true;
    QTest::newRow("a thunk to a listed member")
        << "non-virtual thunk to QNoFocusItemDelegate::paint(QPainter*, QStyleOptionViewItem const&, QModelIndex const&) const"
        << true;
    // GCC adds this tag to functions whose return type involves the newer std::string, so it can
    // stand between the name and the parameters.
    QTest::newRow("a listed member with an ABI tag") << "KvPluginAPI::IClientUIPluginAPI::GetRightName[abi:cxx11]()" << true;
    // From here on the answer must be no. Listing a class does not open all its members: the
    // destructor of KvCustomDialog is declared above, its Button is not.
    QTest::newRow("a listed class's unlisted member") << "KvGUI::KvCustomDialog::Button(int) const" << false;
    QTest::newRow("a getter only its header declares") << "VeskComponent::GroupTreeCtrl::GetModel() const" << false;
    QTest::newRow("an unlisted override") << "KvGUI::KvDialog::paintEvent(QPaintEvent*)" << false;
    QTest::newRow("the stand-in's own class") << "SimHost::SiteModel::SiteModel()" << false;
    QTest::newRow("the stand-in's own type information") << "typeinfo for SimHost::SiteModel" << false;
    // A thunk gets the answer of the function it leads to, here the same paintEvent that is
    // refused without the prefix above.
    QTest::newRow("a thunk to an unlisted member") << "virtual thunk to KvGUI::KvDialog::paintEvent(QPaintEvent*)" << false;
}

void tst_DemoImportCheck::declaresWhatTheListNames()
{
    QFETCH(QString, symbol);
    QFETCH(bool, declared);

    QFile list(QStringLiteral(DECLARED_FUNCTIONS_FILE));
    QVERIFY(list.open(QIODevice::ReadOnly));
    const DeclaredHostFunctions functions(QString::fromUtf8(list.readAll()));
    // A list that yields no entries could let the rows expecting false pass for the wrong reason.
    QVERIFY(!functions.IsEmpty());
    QCOMPARE(functions.Declares(symbol), declared);
}

void tst_DemoImportCheck::readsTheModulesImportsAndExports()
{
    ElfSymbolTable module;
    QString error;
    QVERIFY2(module.Read(QStringLiteral(ALARMCONFIGUI_PLUGIN_FILE), error), qPrintable(error));
    // The plug-in's two entry points, and its root object's cast passed on to Qt.
    QVERIFY(module.Exports().contains(QStringLiteral("qt_plugin_instance")));
    QVERIFY(module.Exports().contains(QStringLiteral("qt_plugin_query_metadata")));
    // What the module defines itself must not appear among its imports as well.
    QVERIFY(!module.Imports().contains(QStringLiteral("qt_plugin_instance")));
    // C++ names are compared in demangled form, with their parameter types; the entry points above
    // have C linkage and so keep their plain names.
    QVERIFY(module.Imports().contains(QStringLiteral("QObject::qt_metacast(char const*)")));
}

void tst_DemoImportCheck::refusesWhatIsNoSharedObject_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("error");

    QFile module(QStringLiteral(ALARMCONFIGUI_PLUGIN_FILE));
    QVERIFY(module.open(QIODevice::ReadOnly));
    const QByteArray bytes = module.readAll();
    // The header is read through a cast below and cut off for a row of its own, so the file must
    // be larger than one header.
    QVERIFY(bytes.size() > int(sizeof(Elf64_Ehdr)));
    const auto write = [this](const QString& name, const QByteArray& content) {
        QFile file(m_dir.filePath(name));
        // For the empty file write() returns 0, which equals the content's size, so that case
        // passes as well. Any real failure ends the program, since a half-written file would be
        // refused for the wrong reason.
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            qFatal("cannot write %s", qPrintable(file.fileName()));
        return file.fileName();
    };

    QByteArray otherClass = bytes;
    // Changing a byte detaches this copy, so `bytes` keeps the original for the other rows.
    otherClass[EI_CLASS] = ELFCLASS32;
    // The module's tables, changed so that they point past the end of the file: the reader must
    // not follow them.
    QByteArray symbolsOutside = bytes;
    // The copy still shares its buffer with `bytes` here, and data() on the next line detaches it.
    // `header` then points into the buffer of `bytes`, which lives to the end of the function,
    // while `sections` points into the copy that is changed.
    const auto* header = reinterpret_cast<const Elf64_Ehdr*>(symbolsOutside.constData());
    auto* sections = reinterpret_cast<Elf64_Shdr*>(symbolsOutside.data() + header->e_shoff);
    for (int i = 0; i < header->e_shnum; ++i) {
        // The table starts after the file header, so a size equal to the whole file must run past
        // the end: at offset 512 in a file of 100000 bytes it would end at 100512.
        if (sections[i].sh_type == SHT_DYNSYM)
            sections[i].sh_size = quint64(bytes.size());
    }

    QTest::newRow("empty") << write(QStringLiteral("empty.so"), QByteArray()) << "is no ELF file";
    QTest::newRow("text") << write(QStringLiteral("notes.txt"), "not a module\n") << "is no ELF file";
    QTest::newRow("32-bit") << write(QStringLiteral("class32.so"), otherClass)
                            << "is no 64-bit shared object of this machine";
    // The header itself stays valid, but its section table offset now points beyond the few bytes
    // that are left.
    QTest::newRow("header only") << write(QStringLiteral("header.so"), bytes.left(sizeof(Elf64_Ehdr)))
                                 << "the section table lies outside the file";
    QTest::newRow("symbols past the end") << write(QStringLiteral("symbols.so"), symbolsOutside)
                                          << "the dynamic symbol table lies outside the file";
    QTest::newRow("no such file") << m_dir.filePath(QStringLiteral("missing.so")) << "No such file";
}

void tst_DemoImportCheck::refusesWhatIsNoSharedObject()
{
    QFETCH(QString, file);
    QFETCH(QString, error);

    // A table that read a module before keeps nothing of it.
    ElfSymbolTable table;
    QString text;
    QVERIFY(table.Read(QStringLiteral(ALARMCONFIGUI_PLUGIN_FILE), text));
    QVERIFY(!table.Read(file, text));
    // The message must begin with the file's path and then give the reason, so it makes sense
    // without its caller adding anything.
    QVERIFY2(text.startsWith(file) && text.contains(error), qPrintable(text));
    QVERIFY(table.Imports().isEmpty() && table.Exports().isEmpty());
}

QTEST_GUILESS_MAIN(tst_DemoImportCheck)
#include "tst_DemoImportCheck.moc"
