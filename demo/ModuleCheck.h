#pragma once

class QString;
class QTextStream;

// Checks a built plug-in module the way the client meets it, without a site: its plug-in
// metadata, whether Qt's loader takes it with every symbol resolved, the cast to the host's
// interface, and every host function it imports that the host's contract does not declare
// (a real host would not provide it).
class ModuleCheck
{
public:
    // Prints the report to `out`; true when the module would load in the host.
    static bool Run(const QString& file, QTextStream& out);
};
