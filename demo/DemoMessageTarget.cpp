/*
 * Receives the plug-in's host messages as Qt events, and either runs the mail settings dialog or
 * passes a notice on as a signal.
 */
#include "DemoMessageTarget.h"

#include "MailSettingsDialog.h"

#include "simhost/Common/HostMessageEvent.h"
#include "simhost/Runtime/HostRuntime.h"

namespace {
const int kMessageTvWallLink = 2;
const int kMessageOpenSettings = 22;
const int kSettingsPageMail = 120;
} // namespace

DemoMessageTarget::DemoMessageTarget(QObject* parent)
    : QObject(parent)
{
}

bool DemoMessageTarget::event(QEvent* event)
{
    // The cast below relies on this check, since only events of this type are HostMessageEvent
    // objects.
    if (event->type() != SimHost::HostMessageEvent::EventType())
        return QObject::event(event);

    const auto* message = static_cast<SimHost::HostMessageEvent*>(event);
    if (message->Message() == kMessageOpenSettings && message->Value1() == kSettingsPageMail) {
        // Modal, like the client's settings: the sender reads the mail settings again afterwards.
        SimHost::SystemSettings& settings = SimHost::HostRuntime::Instance().Settings();
        MailSettingsDialog dialog(settings.Mail(), m_dialogParent);
        // Settings are written back only on acceptance; cancelling leaves them as they were.
        if (dialog.exec() == QDialog::Accepted)
            settings.SetMail(dialog.Settings());
    } else if (message->Message() == kMessageTvWallLink) {
        emit Notice(tr("A scheme links its alarm video to the TV wall."));
    }
    // Host messages with other codes also count as handled and are silently dropped.
    return true;
}
