/*
 * Passes language and mail queries on to the host runtime's settings at each call; the single
 * instance is created on first use.
 */
#include "SystemCommon/QSystem.h"

#include "simhost/Runtime/HostRuntime.h"

QSystem* QSystem::GetInstance()
{
    static QSystem instance;
    return &instance;
}

QString QSystem::GetLanguageCode() const
{
    return SimHost::HostRuntime::Instance().Settings().LanguageCode();
}

MailSettings QSystem::GetMailSettings() const
{
    return SimHost::HostRuntime::Instance().Settings().Mail();
}
