#include "Common/HostLog.h"

#include "simhost/Common/HostFolder.h"
#include "simhost/Common/HostLogSettings.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Room for one message; a longer one is cut and marked.
constexpr int kMessageBytes = 4096;
constexpr char kTruncatedMark[] = " [truncated]";

struct LogFile
{
    QMutex mutex;
    QFile file;
    QString openPath;  // the file is opened by its handle, so it does not know its name
    // The path that could not be opened, reported once on stderr until the path changes.
    QString failedPath;
};

LogFile& TheLogFile()
{
    static LogFile log;
    return log;
}

// The length of the text's longest prefix of whole UTF-8 sequences: a cut must not split one.
int WholeUtf8Length(const char* text, int length)
{
    int end = length;
    int back = 0;
    // Step back over continuation bytes to the lead byte of the last sequence.
    while (end > 0 && back < 3 && (static_cast<unsigned char>(text[end - 1]) & 0xC0) == 0x80) {
        --end;
        ++back;
    }
    if (end == 0)
        return length;
    const auto lead = static_cast<unsigned char>(text[end - 1]);
    const int needed = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return back + 1 >= needed ? length : end - 1;
}

QString Printed(const char* format, va_list args)
{
    if (!format)
        return QString();
    char buffer[kMessageBytes];
    const int written = std::vsnprintf(buffer, sizeof buffer, format, args);
    if (written < 0)
        return QStringLiteral("(message could not be formatted: %1)").arg(QString::fromUtf8(format));
    if (written < kMessageBytes)
        return QString::fromUtf8(buffer, written);
    const int kept = WholeUtf8Length(buffer, kMessageBytes - 1);
    return QString::fromUtf8(buffer, kept) + QLatin1String(kTruncatedMark);
}

// One entry is one line: line breaks and other control characters inside it become spaces.
QString OneLine(QString text)
{
    for (QChar& c : text) {
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    return text;
}

bool OpenFor(LogFile& log, const QString& path)
{
    if (log.file.isOpen() && log.openPath == path)
        return true;
    log.file.close();
    log.openPath.clear();
    SimHost::HostFolder::MakePath(QFileInfo(path).absolutePath());
    // Made by the open call itself with a mode, which the umask can only narrow: a log that
    // others may write to could be made to say anything.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC,
                          S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH);
    if (fd >= 0 && log.file.open(fd, QIODevice::WriteOnly | QIODevice::Append, QFileDevice::AutoCloseHandle)) {
        log.openPath = path;
        log.failedPath.clear();
        return true;
    }
    const QString reason = fd < 0 ? QString::fromLocal8Bit(std::strerror(errno)) : log.file.errorString();
    if (fd >= 0)
        ::close(fd);
    if (log.failedPath != path) {
        log.failedPath = path;
        std::fprintf(stderr, "host log: cannot open %s: %s\n", qPrintable(path), qPrintable(reason));
    }
    return false;
}

} // namespace

void HostLog::Log(const char* file, int line, const char* function, const char* module, int level,
                  const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const QString message = OneLine(Printed(format, args));
    va_end(args);

    const QString moduleName = module && *module ? QString::fromUtf8(module) : QStringLiteral("-");
    const QByteArray entry =
        QStringLiteral("%1 %2 [%3] %4 (%5:%6): %7\n")
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")),
                 SimHost::HostLogSettings::LevelName(level), OneLine(moduleName),
                 OneLine(QString::fromUtf8(function ? function : "")),
                 OneLine(QString::fromUtf8(file ? file : "")), QString::number(line), message)
            .toUtf8();

    const QString path = SimHost::HostLogSettings::FilePath();
    const int stderrLevel = SimHost::HostLogSettings::StderrLevel();

    LogFile& log = TheLogFile();
    QMutexLocker lock(&log.mutex);
    if (OpenFor(log, path)) {
        log.file.write(entry);
        log.file.flush();
    }
    if (stderrLevel > 0 && level <= stderrLevel) {
        std::fwrite(entry.constData(), 1, size_t(entry.size()), stderr);
        std::fflush(stderr);
    }
}
