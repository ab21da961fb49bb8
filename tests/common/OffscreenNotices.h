#pragma once

// The offscreen platform says, for every window a test shows, that it cannot propagate size
// hints or raise windows, and for every menu that it cannot grab the keyboard. Those notices are about the platform, not the code under test;
// this drops exactly them and hands every other message on to Qt Test, so that unexpected
// warnings still show and QTest::ignoreMessage still works.

#include <QByteArray>
#include <QtGlobal>

namespace OffscreenNotices {

inline QtMessageHandler& Previous()
{
    static QtMessageHandler previous = nullptr;
    return previous;
}

inline void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg
        && (message == QLatin1String("This plugin does not support propagateSizeHints()")
            || message == QLatin1String("This plugin does not support raise()")
            || message == QLatin1String("This plugin does not support grabbing the keyboard")))
        return;
    if (QtMessageHandler previous = Previous())
        previous(type, context, message);
}

// Call from initTestCase, after Qt Test has installed its own handler.
inline void Install()
{
    Previous() = qInstallMessageHandler(Filter);
}

} // namespace OffscreenNotices
