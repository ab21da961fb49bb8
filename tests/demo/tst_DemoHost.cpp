// The demo host as a person starts it: it loads the plug-in over the sample site and renders
// its window, and it refuses a broken site with a message that names the fault. As an
// integrator runs it, it checks a built module and says whether the host would load it.

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Starts the built demo host as a child process and judges it from outside: by its exit code, its
// printed text and the files it leaves. The test slots go through RunDemo, which sets up the
// environment and turns a failed start, a hang or a crash into -1, a value no check expects. A
// slot with a _data partner runs once for each row of that partner, so a new case is usually just
// a new row. Runs that render get a store and a picture path in a temporary folder of the slot, so
// rows do not share a store.
class tst_DemoHost : public QObject
{
    Q_OBJECT

private slots:
    void rendersTheWindowWithThePage();
    void loadsTheCataloguesOfItsLanguage_data();
    void loadsTheCataloguesOfItsLanguage();
    void readsItsCommandLine_data();
    void readsItsCommandLine();
    void refusesABrokenSite();
    void generatesALargeSite();
    void checksAModule_data();
    void checksAModule();

private:
    // Holds the text file that checksAModule_data writes. It has to be a member: the data function
    // returns before checksAModule uses the path, and a local QTemporaryDir would have deleted the
    // file by then.
    QTemporaryDir m_dir;

    // Runs the demo host headless (on the offscreen platform, or on none: without a display);
    // its exit code, with what it printed in `output`.
    int RunDemo(const QStringList& arguments, QString& output, bool withoutDisplay = false);
};

int tst_DemoHost::RunDemo(const QStringList& arguments, QString& output, bool withoutDisplay)
{
    QProcess demo;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Offscreen needs no display server. With xcb and both display variables gone there is none to
    // connect to, and creating a GUI application would abort the process. A row that still expects
    // 0 or 2 therefore shows that the command line is answered before that point.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), withoutDisplay ? QStringLiteral("xcb") : QStringLiteral("offscreen"));
    if (withoutDisplay) {
        // The environment is copied from the one the test runs in, so on a desktop these would
        // still lead to a real display.
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    }
    demo.setProcessEnvironment(environment);
    // Without merging, readAll would return standard output alone and miss whatever the program
    // reports on standard error.
    demo.setProcessChannelMode(QProcess::MergedChannels);
    demo.start(QStringLiteral(DEMO_HOST_FILE), arguments);
    // False both when the program could not be started and when it still runs after 60 seconds;
    // `output` then stays as the caller passed it. A process still running is killed by the
    // destructor of `demo`.
    if (!demo.waitForFinished(60000))
        return -1;
    output = QString::fromLocal8Bit(demo.readAll());
    // exitCode() means something only after a normal exit, so a crash is mapped to -1 too.
    return demo.exitStatus() == QProcess::NormalExit ? demo.exitCode() : -1;
}

void tst_DemoHost::rendersTheWindowWithThePage()
{
    QTemporaryDir dir;
    const QString shot = dir.filePath(QStringLiteral("demo.png"));
    QString output;
    QCOMPARE(RunDemo({QStringLiteral("--store"), dir.filePath(QStringLiteral("schemes.sqlite")),
                      QStringLiteral("--screenshot"), shot},
                     output),
             0);
    QVERIFY2(output.contains(QStringLiteral("Screenshot written to ") + shot), qPrintable(output));
    QVERIFY2(!output.contains(QStringLiteral("did not load")), qPrintable(output));
    // The page's own widget, the scheme editor over the sample site, fills the page area.
    QVERIFY2(output.contains(QStringLiteral("Showing the page \"Event Config\"")), qPrintable(output));
    // A missing or unreadable file gives a null image of width 0, so the size check below also
    // covers a picture that was announced but not written.
    const QImage image(shot);
    QVERIFY(image.width() >= 800 && image.height() >= 600);
    // The store was created as the host's own file.
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("schemes.sqlite"))));
}

void tst_DemoHost::loadsTheCataloguesOfItsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("complete");

    // The macro is a string literal, joined with the slash at compile time. The languages are
    // given in lower case while the file names carry the territory in capitals: "zh_cn" has to
    // lead to "simhost_zh_CN.qm".
    const QString built = QStringLiteral(TRANSLATIONS_DIR "/");
    // The host's kit, its own windows and the plug-in's page, the last under the plug-in's name.
    QTest::newRow("Chinese")
        << "zh_cn"
        << QStringList{"Language zh_cn: ", built + "simhost_zh_CN.qm", built + "AlarmConfigDemo_zh_CN.qm",
                       built + "AlarmConfigUI_zh_CN.qm"}
        << true;
    // A language without catalogues is named, and the client still starts, in English.
    QTest::newRow("no catalogues")
        << "xx_yy"
        << QStringList{"Language xx_yy: " + built + "AlarmConfigUI_xx_YY.qm not found",
                       "Language xx_yy is not known here: the client falls back to English"}
        << false;
}

void tst_DemoHost::loadsTheCataloguesOfItsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, expected);
    QFETCH(bool, complete);

    QTemporaryDir dir;
    const QString shot = dir.filePath(QStringLiteral("demo.png"));
    QString output;
    QCOMPARE(RunDemo({QStringLiteral("--store"), dir.filePath(QStringLiteral("schemes.sqlite")),
                      QStringLiteral("--language"), language, QStringLiteral("--screenshot"), shot},
                     output),
             0);
    // Each text must occur somewhere in the output; their order is not checked.
    for (const QString& text : qAsConst(expected))
        QVERIFY2(output.contains(text), qPrintable(output));
    // Passes when exactly one of the two is true: a complete language must not print "not found"
    // (false != true), and an incomplete one must print it (true != false).
    QVERIFY2(output.contains(QStringLiteral("not found")) != complete, qPrintable(output));
    QVERIFY(QFile::exists(shot));
}

void tst_DemoHost::readsItsCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("withoutDisplay");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("expected");

    // In these rows 0 stands for a run that did what was asked and 2 for a refused command line. A
    // refused site, by contrast, ends with 1 in refusesABrokenSite.
    QTest::newRow("--help without a display") << QStringList{"--help"} << true << 0 << "--skin <name>";
    QTest::newRow("a wrong option without a display") << QStringList{"--colour"} << true << 2 << "Unknown option 'colour'";
    QTest::newRow("--skin in any case") << QStringList{"--skin", "dARK"} << false << 0 << "Screenshot written to";
    QTest::newRow("an unknown skin") << QStringList{"--skin", "Blue"} << false << 2 << "--skin takes White or Dark";
    // Where the host writes its log, said at every start.
    QTest::newRow("the host log") << QStringList() << false << 0 << "AlarmConfigDemo/host.log";
}

void tst_DemoHost::readsItsCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, withoutDisplay);
    QFETCH(int, exitCode);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    // Added to every row, so that a row lists only the options it is about; the row with an empty
    // list runs with just these two.
    arguments << QStringLiteral("--store") << dir.filePath(QStringLiteral("schemes.sqlite"))
              << QStringLiteral("--screenshot") << dir.filePath(QStringLiteral("demo.png"));
    QString output;
    QCOMPARE(RunDemo(arguments, output, withoutDisplay), exitCode);
    QVERIFY2(output.contains(expected), qPrintable(output));
}

void tst_DemoHost::refusesABrokenSite()
{
    QTemporaryDir dir;
    const QString site = dir.filePath(QStringLiteral("broken.json"));
    QFile file(site);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The JSON is well formed, so a parse error cannot be what stops the run. The unknown type
    // "door" is the fault the message must point to, by its path in the file: first device, field
    // type.
    file.write(R"({"version": 1, "devices": [{"id": 7, "name": "Gate", "type": "door"}]})");
    // Closing flushes the text to disk, which must happen before the child process reads the file.
    file.close();

    QString output;
    QCOMPARE(RunDemo({QStringLiteral("--site"), site, QStringLiteral("--store"),
                      dir.filePath(QStringLiteral("schemes.sqlite")), QStringLiteral("--screenshot"),
                      dir.filePath(QStringLiteral("demo.png"))},
                     output),
             1);
    QVERIFY2(output.contains(QStringLiteral("broken.json: devices[0].type")), qPrintable(output));
    // The refusal has to come before anything is rendered, so no picture may exist.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("demo.png"))));
}

void tst_DemoHost::generatesALargeSite()
{
    QTemporaryDir dir;
    const QString site = dir.filePath(QStringLiteral("large.json"));
    QString output;
    // This run gets neither a store nor a screenshot path: it has to write the site and end by
    // itself.
    QCOMPARE(RunDemo({QStringLiteral("--generate-site"), site, QStringLiteral("--devices"), QStringLiteral("300")},
                     output),
             0);
    QVERIFY2(output.contains(QStringLiteral("Wrote a site of 300 devices")), qPrintable(output));

    // The generated site is one the demo host starts on.
    QCOMPARE(RunDemo({QStringLiteral("--site"), site, QStringLiteral("--store"),
                      dir.filePath(QStringLiteral("schemes.sqlite")), QStringLiteral("--screenshot"),
                      dir.filePath(QStringLiteral("large.png"))},
                     output),
             0);
}

// Expected texts that end in a line break pin the end of the line: "undeclared: 1\n" does not
// match a count of 12. Where the value may vary the text stops early, as "Qt version: 5." does for
// the minor version.
void tst_DemoHost::checksAModule_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("expected");

    // The built plug-in: also the gate that it imports from the host only what the contract
    // declares (host/DeclaredFunctions.txt).
    QTest::newRow("the built plug-in")
        << ALARMCONFIGUI_PLUGIN_FILE << 0
        << QStringList{"Interface id: org.qt-project.Qt.QStyleFactoryInterface\n",
                       "Class name: CAlarmConfigUIPlugin\n",
                       "Keys: AlarmConfigUI\n",
                       "Qt version: 5.",
                       "Qt's loader: accepted\n",
                       "Interface cast to com.KvPluginAPI.IClientUIPluginAPI(1.0): yes\n",
                       "undeclared: none\n",
                       "The module loads in the host.\n"};
    // A real shared object, so its imports can be read and counted even though it has no plug-in
    // metadata. The text file in the next row fails on both points, and its verdict names both
    // reasons.
    QTest::newRow("a shared object that is no plug-in")
        << HOST_LIBRARY_FILE << 1
        << QStringList{"Plug-in metadata: none", "Host imports: 0, undeclared: none\n",
                       "The module would not load in the host: it is no Qt plug-in.\n"};
    const QString text = m_dir.filePath(QStringLiteral("notes.txt"));
    QFile file(text);
    // write() returns the number of bytes taken, or -1 on failure, so one condition covers opening
    // and writing.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("not a module\n") > 0);
    file.close();
    QTest::newRow("a file that is no module")
        << text << 1
        << QStringList{"Plug-in metadata: none", "Host imports: not read (", "is no ELF file)\n",
                       "The module would not load in the host: it is no Qt plug-in; its host imports cannot be read.\n"};
    // Loading and the interface cast both succeed here, so the undeclared import alone must turn
    // the exit code to 1.
    QTest::newRow("a plug-in with an undeclared host import")
        << UNDECLARED_IMPORT_PLUGIN_FILE << 1
        << QStringList{"Qt's loader: accepted\n",
                       "Interface cast to com.KvPluginAPI.IClientUIPluginAPI(1.0): yes\n",
                       "undeclared: 1\nundeclared host import: VeskComponent::GroupTreeCtrl::GetModel() const\n",
                       "The module would not load in the host: it imports host functions that the contract does "
                       "not declare.\n"};
    // A lazy load would take it and fail at the first call; the check resolves every symbol.
    QTest::newRow("a plug-in with an import that nothing defines")
        << UNRESOLVED_IMPORT_PLUGIN_FILE << 1
        << QStringList{"Class name: UnresolvedImportPlugin\n", "Qt's loader: refused (",
                       "undefined symbol: _Z20NoLibraryDefinesThisv",
                       "Interface cast to com.KvPluginAPI.IClientUIPluginAPI(1.0): no\n",
                       "The module would not load in the host: Qt's loader refuses it.\n"};
}

void tst_DemoHost::checksAModule()
{
    QFETCH(QString, module);
    QFETCH(int, exitCode);
    QFETCH(QStringList, expected);

    QString output;
    QCOMPARE(RunDemo({QStringLiteral("--check-module"), module}, output), exitCode);
    // The line break after the path makes sure the whole path was printed, not a longer one that
    // begins the same way.
    QVERIFY2(output.contains(QStringLiteral("Module: ") + module + QLatin1Char('\n')), qPrintable(output));
    for (const QString& text : qAsConst(expected))
        QVERIFY2(output.contains(text), qPrintable(output));
}

// This process needs only a QCoreApplication, because windows are created in the child process
// alone; QImage reads the picture without a GUI application.
QTEST_GUILESS_MAIN(tst_DemoHost)
#include "tst_DemoHost.moc"
