// The demo host as a person starts it: it loads the plug-in over the sample site and renders
// its window, and it refuses a broken site with a message that names the fault.

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class tst_DemoHost : public QObject
{
    Q_OBJECT

private slots:
    void rendersTheWindowWithThePage();
    void refusesABrokenSite();
    void generatesALargeSite();

private:
    // Runs the demo host headless; its exit code, with what it printed in `output`.
    int RunDemo(const QStringList& arguments, QString& output);
};

int tst_DemoHost::RunDemo(const QStringList& arguments, QString& output)
{
    QProcess demo;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    demo.setProcessEnvironment(environment);
    demo.setProcessChannelMode(QProcess::MergedChannels);
    demo.start(QStringLiteral(DEMO_HOST_FILE), arguments);
    if (!demo.waitForFinished(60000))
        return -1;
    output = QString::fromLocal8Bit(demo.readAll());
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
    const QImage image(shot);
    QVERIFY(image.width() >= 800 && image.height() >= 600);
    // The store was created as the host's own file.
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("schemes.sqlite"))));
}

void tst_DemoHost::refusesABrokenSite()
{
    QTemporaryDir dir;
    const QString site = dir.filePath(QStringLiteral("broken.json"));
    QFile file(site);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"version": 1, "devices": [{"id": 7, "name": "Gate", "type": "door"}]})");
    file.close();

    QString output;
    QCOMPARE(RunDemo({QStringLiteral("--site"), site, QStringLiteral("--store"),
                      dir.filePath(QStringLiteral("schemes.sqlite")), QStringLiteral("--screenshot"),
                      dir.filePath(QStringLiteral("demo.png"))},
                     output),
             1);
    QVERIFY2(output.contains(QStringLiteral("broken.json: devices[0].type")), qPrintable(output));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("demo.png"))));
}

void tst_DemoHost::generatesALargeSite()
{
    QTemporaryDir dir;
    const QString site = dir.filePath(QStringLiteral("large.json"));
    QString output;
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

QTEST_GUILESS_MAIN(tst_DemoHost)
#include "tst_DemoHost.moc"
