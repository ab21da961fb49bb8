#pragma once

#include <QStringList>

// The host's mail settings as its system object reports them: whether mail (SMTP) sending is
// enabled and the configured mail entries.
struct MailSettings
{
    bool bSmtpEnable = false;
    QStringList listMail;
};
