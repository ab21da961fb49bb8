#pragma once

// What the benchmarks share: times in milliseconds, the median of a few runs, and quiet
// offscreen windows.

#include <QElapsedTimer>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace BenchHarness {

// The time since `timer` started, in milliseconds.
inline double Milliseconds(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// The median of `repeats` runs of `work`, in milliseconds; `prepare` runs before each, untimed.
inline double Median(int repeats, const std::function<void()>& work, const std::function<void()>& prepare = {})
{
    std::vector<double> times;
    for (int i = 0; i < repeats; ++i) {
        if (prepare)
            prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(Milliseconds(timer));
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

inline QtMessageHandler& PreviousHandler()
{
    static QtMessageHandler previous = nullptr;
    return previous;
}

// The offscreen platform warns once per shown window that it cannot pass size hints on.
inline void DropSizeHintWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    if (QtMessageHandler previous = PreviousHandler())
        previous(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

// Call before the application object: windows are offscreen unless a platform is chosen.
inline void DefaultToOffscreen()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Call after the application object is made.
inline void QuietSizeHints()
{
    PreviousHandler() = qInstallMessageHandler(DropSizeHintWarnings);
}

} // namespace BenchHarness
