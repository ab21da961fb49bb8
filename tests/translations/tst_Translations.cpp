// The translation catalogues in the repository are complete and in step with the sources: every
// text that a source hands to tr() or translate() is in its catalogue, in the context the code
// asks for, with a translation that keeps the text's placeholders. A catalogue holding texts that
// are gone from the sources is out of step too.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>

namespace {

struct Message
{
    QString context;
    QString source;
    QString translation;
    QString type;  // "", "unfinished", "vanished" or "obsolete"
};

QList<Message> ReadCatalogue(const QString& path, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = path + QStringLiteral(": ") + file.errorString();
        return {};
    }
    QList<Message> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            Message message;
            message.context = context;
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    message.source = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    message.type = xml.attributes().value(QLatin1String("type")).toString();
                    message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                } else {
                    xml.skipCurrentElement();
                }
            }
            messages << message;
        }
    }
    if (xml.hasError())
        error = QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
    return messages;
}

// The numbered placeholders of a text, each once, in order: "%2 of %1" and "%1 von %2" agree.
QStringList Placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%(\\d+)"));
    QStringList found;
    auto it = placeholder.globalMatch(text);
    while (it.hasNext())
        found << it.next().captured(1);
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

QString Describe(const Message& message)
{
    return QStringLiteral("[%1] \"%2\"").arg(message.context, message.source);
}

} // namespace

class tst_Translations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void placeholdersOfAText_data();
    void placeholdersOfAText();
    void catalogueIsComplete_data();
    void catalogueIsComplete();

private:
    QJsonObject m_manifest;
};

void tst_Translations::initTestCase()
{
    QFile file(QStringLiteral(TRANSLATIONS_MANIFEST));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName() + QStringLiteral(": ") + file.errorString()));
    m_manifest = QJsonDocument::fromJson(file.readAll()).object();
    QVERIFY(!m_manifest.value(QStringLiteral("catalogues")).toArray().isEmpty());
}

// The comparison the catalogue check relies on.
void tst_Translations::placeholdersOfAText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("placeholders");

    QTest::newRow("none") << "Check All" << QStringList();
    QTest::newRow("one") << "Period %1" << QStringList{"1"};
    QTest::newRow("word and number joined") << "时段%1" << QStringList{"1"};
    QTest::newRow("reordered and repeated") << "%2 / %1 / %2" << QStringList{"1", "2"};
    QTest::newRow("two digits") << "%10 and %1" << QStringList{"1", "10"};
}

void tst_Translations::placeholdersOfAText()
{
    QFETCH(QString, text);
    QFETCH(QStringList, placeholders);
    QCOMPARE(Placeholders(text), placeholders);
}

void tst_Translations::catalogueIsComplete_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("ts");

    for (const QJsonValue entry : m_manifest.value(QStringLiteral("catalogues")).toArray()) {
        const QJsonObject catalogue = entry.toObject();
        const QString ts = catalogue.value(QStringLiteral("ts")).toString();
        QTest::newRow(qPrintable(QFileInfo(ts).fileName()))
            << catalogue.value(QStringLiteral("list")).toString() << ts;
    }
}

void tst_Translations::catalogueIsComplete()
{
    QFETCH(QString, list);
    QFETCH(QString, ts);

    QVERIFY2(QFile::exists(ts), qPrintable(ts + QStringLiteral(" is missing: build the target translations-update")));

    // lupdate merges the sources into a copy; the repository's file stays as it is.
    QTemporaryDir dir;
    const QString copy = dir.filePath(QFileInfo(ts).fileName());
    QVERIFY(QFile::copy(ts, copy));
    QStringList arguments;
    for (const QJsonValue option : m_manifest.value(QStringLiteral("options")).toArray())
        arguments << option.toString();
    arguments << QStringLiteral("-silent") << QLatin1Char('@') + list << QStringLiteral("-ts") << copy;
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(m_manifest.value(QStringLiteral("lupdate")).toString(), arguments);
    QVERIFY2(lupdate.waitForFinished(60000), qPrintable(lupdate.errorString()));
    const QString output = QString::fromLocal8Bit(lupdate.readAll());
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0, qPrintable(output));
    // Silent unless it meets a text it cannot place, such as a tr() whose class it cannot
    // resolve: that text would land in a context the code never asks for.
    QVERIFY2(output.trimmed().isEmpty(), qPrintable(output));

    QString error;
    const QList<Message> messages = ReadCatalogue(copy, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!messages.isEmpty());

    QStringList faults;
    for (const Message& message : messages) {
        if (message.type == QLatin1String("vanished") || message.type == QLatin1String("obsolete"))
            faults << Describe(message) + QStringLiteral(": no longer in the sources");
        else if (message.type == QLatin1String("unfinished") || message.translation.isEmpty())
            faults << Describe(message) + QStringLiteral(": not translated");
        else if (Placeholders(message.translation) != Placeholders(message.source))
            faults << Describe(message) + QStringLiteral(": the translation \"%1\" has other placeholders")
                                              .arg(message.translation);
    }
    QVERIFY2(faults.isEmpty(),
             qPrintable(QStringLiteral("%1 (after `cmake --build build --target translations-update`, translate "
                                       "or drop these):\n  %2")
                            .arg(ts, faults.join(QStringLiteral("\n  ")))));
}

QTEST_GUILESS_MAIN(tst_Translations)
#include "tst_Translations.moc"
