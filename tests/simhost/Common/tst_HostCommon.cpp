// The host's common functions: reading binding identifiers, the host log, and messages to the
// host's message target.

#include "Common/HostLog.h"
#include "simhost/Common/HostLogSettings.h"
#include "simhost/Common/HostMessageEvent.h"
#include "Common/QChnlModel.h"
#include "Common/QCommon.h"

#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using SimHost::HostLogSettings;

namespace {

// A text that ends in a line break splits into one empty piece too many, so that piece is dropped:
// "a\nb\n" gives two lines. A missing file and an empty one both give an empty list, so callers
// check the size before they index.
QStringList FileLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// What the process writes to stderr while `write` runs.
template <typename Write>
QByteArray CapturedStderr(const QString& capturePath, Write write)
{
    // Text still buffered from before must go to the real stderr, or it would show up in the
    // capture.
    std::fflush(stderr);
    // This second descriptor keeps the real stderr reachable, so it can be put back once the
    // capture is over.
    const int saved = ::dup(STDERR_FILENO);
    const int capture = ::open(QFile::encodeName(capturePath).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(capture, STDERR_FILENO);
    write();
    // Flushed while descriptor 2 still points at the capture file; text written out later would
    // miss it.
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(capture);
    ::close(saved);
    // Read after the descriptors are back in place. A capture file that cannot be opened counts as
    // no output.
    QFile file(capturePath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Stands in for the host's message target and keeps the messages in order of arrival. Other events
// take the normal QObject way.
class MessageTarget : public QObject
{
public:
    struct Received
    {
        int message;
        int64_t values[3];
    };
    QList<Received> received;

protected:
    bool event(QEvent* event) override
    {
        // The cast below is valid because of this check: the event type is the one thing that
        // tells a host message from other events.
        if (event->type() != SimHost::HostMessageEvent::EventType())
            return QObject::event(event);
        const auto* message = static_cast<SimHost::HostMessageEvent*>(event);
        // The values are copied out because the event belongs to its sender and may be gone once
        // this function returns.
        received.append({message->Message(), {message->Value1(), message->Value2(), message->Value3()}});
        return true;
    }
};

} // namespace

// The log settings are shared by the whole process, so init() points them at a fresh folder before
// each test and cleanup() puts them back. The tests therefore do not depend on their order.
class tst_HostCommon : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void readBindingIdentifier_data();
    void readBindingIdentifier();

    void logAppendsOneFormattedLine();
    void logFollowsTheChosenFile();
    void logKeepsOtherUsersOut();
    void longMessageIsCutAtAWholeCharacter();
    void lineBreaksStayInsideTheLine();
    void stderrGetsTheSevereLevels_data();
    void stderrGetsTheSevereLevels();
    void linesFromManyThreadsStayWhole();

    void messageIsHandledBeforeSendReturns();

private:
    // Owns the folder of the running test; destroying it removes the folder and what was written
    // there. It is a pointer so that each test can have a new one.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Lies in a "logs" folder that init() does not create, so a test that logs straight away also
    // needs the log to make that folder.
    QString m_logPath;
};

void tst_HostCommon::initTestCase()
{
    // Qt's standard locations now lead to test folders instead of the user's own, for the whole
    // run.
    QStandardPaths::setTestModeEnabled(true);
}

// QtTest calls this before each test function and again for each data row, so the rows of
// stderrGetsTheSevereLevels() each start with an empty folder.
void tst_HostCommon::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_logPath = m_dir->filePath(QStringLiteral("logs/host.log"));
    HostLogSettings::SetFilePath(m_logPath);
    // With level 0 not even errors are copied to stderr, which keeps the test output free of log
    // lines.
    HostLogSettings::SetStderrLevel(0);
}

void tst_HostCommon::cleanup()
{
    // The path is taken back before the folder goes, so the setting does not point into a removed
    // folder.
    HostLogSettings::SetFilePath(QString());
    HostLogSettings::SetStderrLevel(HostLogSettings::kDefaultStderrLevel);
    m_dir.reset();
}

// For refused texts the device and channel columns are mere fillers: the test then checks its own
// presets instead.
void tst_HostCommon::readBindingIdentifier_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qint64>("device");
    QTest::addColumn<int>("channel");

    // Four fields parted by '$'. The first is the device and the last the channel; the two between
    // are checked but not handed back.
    QTest::newRow("channel") << "1001$1$0$3" << true << qint64(1001) << 3;
    QTest::newRow("e-map") << "9001$1$0$0" << true << qint64(9001) << 0;
    QTest::newRow("negative fields") << "-5$1$0$-1" << true << qint64(-5) << -1;
    // 9223372036854775807 is the largest signed 64-bit number; the row "device beyond 64 bits" is
    // one more and must be refused.
    QTest::newRow("largest 64-bit device") << "9223372036854775807$1$0$2147483647" << true
                                           << qint64(9223372036854775807LL) << 2147483647;
    // Written as a subtraction because 2147483648 does not fit an int, so its negative cannot be
    // written as a plain int literal.
    QTest::newRow("smallest channel") << "1$1$0$-2147483648" << true << qint64(1) << int(-2147483647 - 1);
    // Digits are read as decimal despite a leading zero: "08" is 8, where reading it as octal
    // would fail.
    QTest::newRow("leading zeros") << "007$1$0$08" << true << qint64(7) << 8;

    QTest::newRow("empty") << "" << false << qint64(0) << 0;
    QTest::newRow("three fields") << "1001$1$3" << false << qint64(0) << 0;
    QTest::newRow("five fields") << "1001$1$0$3$4" << false << qint64(0) << 0;
    QTest::newRow("trailing separator") << "1001$1$0$3$" << false << qint64(0) << 0;
    QTest::newRow("empty field") << "1001$$0$3" << false << qint64(0) << 0;
    QTest::newRow("empty last field") << "1001$1$0$" << false << qint64(0) << 0;
    QTest::newRow("leading blank") << " 1001$1$0$3" << false << qint64(0) << 0;
    QTest::newRow("trailing blank") << "1001$1$0$3 " << false << qint64(0) << 0;
    QTest::newRow("blank inside") << "1001$1$ 0$3" << false << qint64(0) << 0;
    QTest::newRow("plus sign") << "+1001$1$0$3" << false << qint64(0) << 0;
    QTest::newRow("minus alone") << "-$1$0$3" << false << qint64(0) << 0;
    QTest::newRow("letters") << "10a1$1$0$3" << false << qint64(0) << 0;
    QTest::newRow("hexadecimal") << "0x10$1$0$3" << false << qint64(0) << 0;
    QTest::newRow("letters in a middle field") << "1001$x$0$3" << false << qint64(0) << 0;
    // U+0663 is the Arabic-Indic digit three. Qt's QChar::isDigit() accepts it, so a check built
    // on that alone would let this text through.
    QTest::newRow("other digits") << QString::fromUtf8("1001$1$0$\u0663") << false << qint64(0) << 0;
    QTest::newRow("device beyond 64 bits") << "9223372036854775808$1$0$3" << false << qint64(0) << 0;
    QTest::newRow("channel beyond int") << "1001$1$0$2147483648" << false << qint64(0) << 0;
    QTest::newRow("channel below int") << "1001$1$0$-2147483649" << false << qint64(0) << 0;
    // A middle field must be a number in range too, although its value is not returned.
    QTest::newRow("middle field beyond 64 bits") << "1001$99999999999999999999$0$3" << false << qint64(0) << 0;
}

// A refused text leaves the outputs as they were: an e-map binding reads its id into a preset
// -1 and does not look at the result.
void tst_HostCommon::readBindingIdentifier()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(qint64, device);
    QFETCH(int, channel);

    // No accepted row expects device -1 or channel -7, so a call that returns true without writing
    // its outputs fails the comparison.
    int64_t readDevice = -1;
    int readChannel = -7;
    QCOMPARE(QChnlModel::GetIdFromCStr(text, readDevice, readChannel), ok);
    if (ok) {
        QCOMPARE(qint64(readDevice), device);
        QCOMPARE(readChannel, channel);
    } else {
        // Both outputs are checked because one field may be good while another is not: in
        // "1001$1$0$2147483648" the device is readable, yet it must not be stored.
        QCOMPARE(qint64(readDevice), qint64(-1));
        QCOMPARE(readChannel, -7);
    }
}

void tst_HostCommon::logAppendsOneFormattedLine()
{
    // The folder is made here because the earlier line has to be in the file before the log first
    // opens it.
    QVERIFY(QDir().mkpath(QFileInfo(m_logPath).absolutePath()));
    QFile earlier(m_logPath);
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("an earlier line\n");
    earlier.close();

    // The two calls differ in what the format must handle: an empty module is shown as "-", level
    // 4 as INFO and level 2 as WARN.
    HostLog::Log("AlarmConfig\\AlarmSchemeEditor\\QAlarmSchemeEditor", 1812,
                 "AlarmConfigUI::QAlarmSchemeEditor::CopyToData", "", 4,
                 "Copy to strDevID :%s,DevID:%d,ChannelNo:%d", "1001$1$0$3", 1001, 3);
    HostLog::Log("Site/SiteLoader.cpp", 42, "SiteLoader::Load", "Site", 2, "%d devices", 12);

    const QStringList lines = FileLines(m_logPath);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), QStringLiteral("an earlier line"));
    // The date and time vary, so they are matched by shape, while the rest must match literally.
    // In the raw string "\\" stands for one backslash of the path and "\$" for a dollar sign; the
    // last "$" is the end of the line.
    const QRegularExpression copyLine(QStringLiteral(
        R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} INFO \[-\] AlarmConfigUI::QAlarmSchemeEditor::CopyToData )"
        R"(\(AlarmConfig\\AlarmSchemeEditor\\QAlarmSchemeEditor:1812\): Copy to strDevID :1001\$1\$0\$3,DevID:1001,ChannelNo:3$)"));
    QVERIFY2(copyLine.match(lines.at(1)).hasMatch(), qPrintable(lines.at(1)));
    QVERIFY2(lines.at(2).endsWith(QStringLiteral(" WARN [Site] SiteLoader::Load (Site/SiteLoader.cpp:42): 12 devices")),
             qPrintable(lines.at(2)));
}

// The host may choose another file while running: lines go to the file chosen at the time.
void tst_HostCommon::logFollowsTheChosenFile()
{
    const QString otherPath = m_dir->filePath(QStringLiteral("other.log"));
    HostLog::Log("a.cpp", 1, "First", "M", 4, "first");
    HostLogSettings::SetFilePath(otherPath);
    HostLog::Log("a.cpp", 2, "Second", "M", 4, "second");

    const QStringList first = FileLines(m_logPath);
    const QStringList second = FileLines(otherPath);
    // One line in each file shows that the switch neither repeats the first line nor writes the
    // second to both files.
    QCOMPARE(first.size(), 1);
    QVERIFY(first.at(0).endsWith(QStringLiteral(": first")));
    QCOMPARE(second.size(), 1);
    QVERIFY(second.at(0).endsWith(QStringLiteral(": second")));
}

// Under a umask of 000 a folder or file made the usual way is writable by every user, who could
// then make the log say anything.
void tst_HostCommon::logKeepsOtherUsersOut()
{
    // The umask belongs to the whole process. The guard restores it even when a failed check
    // leaves the function early.
    const mode_t previous = ::umask(0);
    const auto restore = qScopeGuard([previous] { ::umask(previous); });
    // Neither "var" nor "var/logs" exists yet, so the log has to create both, and the mode of each
    // is checked below.
    const QString path = m_dir->filePath(QStringLiteral("var/logs/host.log"));
    HostLogSettings::SetFilePath(path);
    HostLog::Log("a.cpp", 1, "First", "M", 4, "first");

    QCOMPARE(FileLines(path).size(), 1);
    for (const QString& made : {m_dir->filePath(QStringLiteral("var")), m_dir->filePath(QStringLiteral("var/logs")), path}) {
        const QFile::Permissions permissions = QFileInfo(made).permissions();
        QVERIFY2(permissions & QFile::WriteOwner, qPrintable(made));
        QVERIFY2(!(permissions & (QFile::WriteGroup | QFile::WriteOther)), qPrintable(made));
    }
}

// A message beyond the buffer is cut, marked, and keeps no half of a UTF-8 sequence: with
// two-byte letters only, the buffer's last byte is the first half of one.
void tst_HostCommon::longMessageIsCutAtAWholeCharacter()
{
    // U+00E9 takes two bytes in UTF-8, so this message is 20000 bytes long.
    const QByteArray message = QString(10000, QChar(0x00E9)).toUtf8();
    HostLog::Log("a.cpp", 1, "Long", "M", 4, "%s", message.constData());

    const QStringList lines = FileLines(m_logPath);
    QCOMPARE(lines.size(), 1);
    const QString line = lines.at(0);
    QVERIFY(line.endsWith(QStringLiteral(" [truncated]")));
    // FileLines() decodes as UTF-8, where half a letter would turn into the replacement character.
    QVERIFY(!line.contains(QChar(QChar::ReplacementCharacter)));
    // The message starts after the "): " that closes the source position; 3 is the length of that
    // mark.
    const int text = line.indexOf(QStringLiteral("): ")) + 3;
    const QString kept = line.mid(text, line.size() - text - int(qstrlen(" [truncated]")));
    QCOMPARE(kept, QString(kept.size(), QChar(0x00E9)));
    // The kept text consists of two-byte letters, so its size is even. Together the two limits
    // leave exactly 4094 bytes, which is 2047 letters.
    QVERIFY(kept.toUtf8().size() < 4096);
    QVERIFY(kept.toUtf8().size() >= 4096 - 2);
}

// Each break character becomes one blank: "\n" leaves one and "\r\n" leaves two, hence the double
// blank before "third".
void tst_HostCommon::lineBreaksStayInsideTheLine()
{
    HostLog::Log("a.cpp", 1, "Breaks", "M", 4, "first\nsecond\r\nthird");
    const QStringList lines = FileLines(m_logPath);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.at(0).endsWith(QStringLiteral(": first second  third")), qPrintable(lines.at(0)));
}

// A line goes to stderr when its level number is not above the chosen one: 2 passes at 2, while 4
// at 2 and 5 at 4 do not. At 0 even an error stays away.
void tst_HostCommon::stderrGetsTheSevereLevels_data()
{
    QTest::addColumn<int>("stderrLevel");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("onStderr");
    QTest::newRow("error, warnings shown") << 2 << 1 << true;
    QTest::newRow("warning, warnings shown") << 2 << 2 << true;
    QTest::newRow("info, warnings shown") << 2 << 4 << false;
    QTest::newRow("info, info shown") << 4 << 4 << true;
    QTest::newRow("debug, info shown") << 4 << 5 << false;
    QTest::newRow("error, none shown") << 0 << 1 << false;
}

void tst_HostCommon::stderrGetsTheSevereLevels()
{
    QFETCH(int, stderrLevel);
    QFETCH(int, level);
    QFETCH(bool, onStderr);
    HostLogSettings::SetStderrLevel(stderrLevel);

    const QByteArray written = CapturedStderr(m_dir->filePath(QStringLiteral("stderr.txt")), [level] {
        HostLog::Log("a.cpp", 7, "Levels", "M", level, "level %d", level);
    });
    QCOMPARE(written.contains(QByteArray("level ") + QByteArray::number(level)), onStderr);
    // The stderr level has no say over the file: the line is there in each row, the debug one
    // included.
    QCOMPARE(FileLines(m_logPath).size(), 1);
}

// Host threads log too: each call is one whole line, none lost.
void tst_HostCommon::linesFromManyThreadsStayWhole()
{
    constexpr int kThreads = 4;
    constexpr int kLines = 250;
    // Long lines give a write that is split or mixed with another more chance to show.
    const QByteArray padding(200, 'p');
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is copied because the loop changes it; the padding can be shared
        // because the threads are joined before it goes out of scope.
        threads.emplace_back([t, &padding] {
            for (int i = 0; i < kLines; ++i)
                HostLog::Log("a.cpp", i, "Worker", "M", 4, "thread %d line %d %s", t, i, padding.constData());
        });
    }
    // All threads end before the first check. A check that fails returns from the function, and
    // destroying a thread that is still joinable would end the process.
    for (std::thread& thread : threads)
        thread.join();

    const QStringList lines = FileLines(m_logPath);
    QCOMPARE(lines.size(), kThreads * kLines);
    // The back reference \1 demands that the line number in the message equals the one in the
    // source position, so a line pieced together from two calls with different numbers does not
    // match.
    const QRegularExpression whole(QStringLiteral(R"(^\S+ \S+ INFO \[M\] Worker \(a\.cpp:(\d+)\): thread (\d) line \1 p{200}$)"));
    QSet<QString> seen;
    for (const QString& line : lines) {
        const QRegularExpressionMatch match = whole.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line.left(120)));
        seen.insert(match.captured(2) + QLatin1Char('/') + match.captured(1));
    }
    // Together with the line count above, 1000 different thread and line pairs mean that no call
    // is missing or written twice.
    QCOMPARE(seen.size(), kThreads * kLines);
}

// The plug-in reads the host's settings right after the call returns, so the message must have
// been handled by then.
void tst_HostCommon::messageIsHandledBeforeSendReturns()
{
    MessageTarget target;
    // No event loop runs between the call and the check, so a message that was merely posted would
    // not be there yet.
    QCommon::QtSendMessage(&target, 22, 120, 0, 0);
    QCOMPARE(target.received.size(), 1);
    QCOMPARE(target.received.at(0).message, 22);
    QCOMPARE(target.received.at(0).values[0], int64_t(120));

    // The -1 and 2^40 would come out changed if a value passed through an unsigned or a 32-bit
    // type on its way.
    QCommon::QtSendMessage(&target, 2, -1, 4, int64_t(1) << 40);
    QCOMPARE(target.received.size(), 2);
    QCOMPARE(target.received.at(1).message, 2);
    QCOMPARE(target.received.at(1).values[0], int64_t(-1));
    QCOMPARE(target.received.at(1).values[1], int64_t(4));
    QCOMPARE(target.received.at(1).values[2], int64_t(1) << 40);

    // Without a target the call must simply return; the count shows that the earlier target got
    // nothing from it.
    QCommon::QtSendMessage(nullptr, 2, 0, 4, 0);
    QCOMPARE(target.received.size(), 2);
}

// The tests need just a core application, so they run without a display.
QTEST_GUILESS_MAIN(tst_HostCommon)
#include "tst_HostCommon.moc"
