/*
 * Judges a built plug-in module and prints its findings as it goes. Run first asks Qt's loader
 * about the metadata, the instance and its interface, then compares ELF symbol tables through
 * UndeclaredHostImports, which needs neither metadata nor a loaded module. Findings against the
 * module collect in one fault list while later checks carry on, so a single report can name
 * several causes. The verdict and the return value both depend on that list being empty.
 */
#include "ModuleCheck.h"

#include "DeclaredHostFunctions.h"
#include "ElfSymbolTable.h"
#include "PluginHost.h"
#include "PluginAPI/IClientUIPluginAPI.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <dlfcn.h>
#include <link.h>

namespace {

// The stand-in host's library as this process loaded it: what a module may import from the host.
QString HostLibraryPath()
{
    // RTLD_NOLOAD loads nothing: the handle is null unless the library is already in this process.
    // A handle still adds a reference, which the dlclose below gives back.
    void* handle = dlopen(HOST_LIBRARY_SONAME, RTLD_LAZY | RTLD_NOLOAD);
    if (!handle)
        return QString();
    link_map* map = nullptr;
    // The link map belongs to the dynamic loader, so its name is copied into a QString before the
    // handle is closed.
    const QString path =
        dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0 && map ? QFile::decodeName(map->l_name) : QString();
    dlclose(handle);
    return path;
}

// The metadata keeps the major and minor version of the Qt a module was built with.
QString QtVersionText(int version)
{
    // The major number sits above bit 16 and the minor in bits 8 to 15: 0x050f00 gives 5 and 15,
    // printed as "5.15". Metadata without a version arrives as 0 and prints "0.0".
    return QStringLiteral("%1.%2").arg(version >> 16).arg((version >> 8) & 0xff);
}

// The module's imports that the host's library defines and the contract does not declare;
// false with `problem` set when they cannot be read.
bool UndeclaredHostImports(const QString& file, int& hostImports, QStringList& undeclared, QString& problem)
{
    QFile list(QStringLiteral(":/DeclaredFunctions.txt"));
    const DeclaredHostFunctions declared(list.open(QIODevice::ReadOnly) ? QString::fromUtf8(list.readAll())
                                                                        : QString());
    const QString hostLibrary = HostLibraryPath();
    ElfSymbolTable module;
    ElfSymbolTable host;
    if (declared.IsEmpty())
        problem = QStringLiteral("the list of declared host functions is empty");
    else if (hostLibrary.isEmpty())
        problem = QStringLiteral("the host's library %1 is not loaded").arg(QLatin1String(HOST_LIBRARY_SONAME));
    else if (module.Read(file, problem) && host.Read(hostLibrary, problem))
        problem.clear();
    // An empty problem is the only sign of success here, so a failed Read has to have set it.
    if (!problem.isEmpty())
        return false;

    hostImports = 0;
    for (const QString& symbol : module.Imports()) {
        // Imports that other libraries provide, such as Qt or the C library, are skipped: only
        // names the host itself exports are held against the contract.
        if (!host.Exports().contains(symbol))
            continue;
        // Counts declared and undeclared ones alike: of ten imports with three exported by the
        // host and one of those undeclared, the report says 3 and 1.
        ++hostImports;
        if (!declared.Declares(symbol))
            undeclared << symbol;
    }
    // A QSet iterates in no fixed order; sorting keeps reports of the same module comparable.
    std::sort(undeclared.begin(), undeclared.end());
    return true;
}

} // namespace

bool ModuleCheck::Run(const QString& file, QTextStream& out)
{
    QStringList faults;
    out << "Module: " << file << '\n';

    QPluginLoader loader(file);
    const QJsonObject metaData = loader.metaData();
    if (metaData.isEmpty()) {
        out << "Plug-in metadata: none (" << loader.errorString() << ")\n";
        faults << QStringLiteral("it is no Qt plug-in");
    } else {
        const QString interfaceId = metaData.value(QStringLiteral("IID")).toString();
        const QJsonArray keyValues =
            metaData.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray();
        QStringList keys;
        for (const QJsonValue& key : keyValues)
            keys << key.toString();
        out << "Interface id: " << interfaceId << '\n'
            << "Class name: " << metaData.value(QStringLiteral("className")).toString() << '\n'
            << "Keys: " << keys.join(QStringLiteral(", ")) << '\n'
            << "Qt version: " << QtVersionText(metaData.value(QStringLiteral("version")).toInt()) << '\n';
        // A wrong id is noted but does not end the check, so the loader's answer and the cast are
        // still reported.
        if (interfaceId != QLatin1String(PluginHost::InterfaceId()))
            faults << QStringLiteral("it declares the interface id %1, not %2")
                          .arg(interfaceId, QLatin1String(PluginHost::InterfaceId()));

        // Every symbol at once: an import that no library provides is a refusal here rather
        // than a crash at its first call.
        loader.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        QObject* instance = loader.instance();
        out << "Qt's loader: "
            << (instance ? QStringLiteral("accepted") : QStringLiteral("refused (%1)").arg(loader.errorString()))
            << '\n';
        if (!instance)
            faults << QStringLiteral("Qt's loader refuses it");
        // qobject_cast turns a null instance into null, so this also holds after a refusal. Only
        // the bool is kept, as the instance does not outlive a successful unload.
        const bool cast = qobject_cast<KvPluginAPI::IClientUIPluginAPI*>(instance) != nullptr;
        out << "Interface cast to " << qobject_interface_iid<KvPluginAPI::IClientUIPluginAPI*>() << ": "
            << (cast ? "yes" : "no") << '\n';
        // Without the instance test, a module the loader refused would be charged a second time
        // for the same cause.
        if (instance && !cast)
            faults << QStringLiteral("it is no client UI plug-in");
        loader.unload();
    }

    int hostImports = 0;
    QStringList undeclared;
    QString problem;
    if (!UndeclaredHostImports(file, hostImports, undeclared, problem)) {
        out << "Host imports: not read (" << problem << ")\n";
        faults << QStringLiteral("its host imports cannot be read");
    } else {
        out << "Host imports: " << hostImports << ", undeclared: "
            << (undeclared.isEmpty() ? QStringLiteral("none") : QString::number(undeclared.size())) << '\n';
        for (const QString& symbol : qAsConst(undeclared))
            out << "undeclared host import: " << symbol << '\n';
        if (!undeclared.isEmpty())
            faults << QStringLiteral("it imports host functions that the contract does not declare");
    }

    if (faults.isEmpty())
        out << "The module loads in the host.\n";
    else
        out << "The module would not load in the host: " << faults.join(QStringLiteral("; ")) << ".\n";
    out.flush();
    return faults.isEmpty();
}
