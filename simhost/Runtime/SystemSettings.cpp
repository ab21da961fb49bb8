/*
 * Guards one settings object with one mutex, which each method holds from start to end while it
 * copies values in or out, so no caller keeps a reference to guarded data. The mutex is not
 * recursive: a method that holds it must not call another method of this class.
 */
#include "simhost/Runtime/SystemSettings.h"

#include <QMutexLocker>

namespace SimHost {

void SystemSettings::Apply(const SiteModel::Settings& settings)
{
    QMutexLocker lock(&m_mutex);
    m_settings = settings;
}

// A set of values that belong together; separate getter calls could fall on either side of an
// Apply.
SiteModel::Settings SystemSettings::Snapshot() const
{
    QMutexLocker lock(&m_mutex);
    return m_settings;
}

QString SystemSettings::LanguageCode() const
{
    QMutexLocker lock(&m_mutex);
    return m_settings.language;
}

void SystemSettings::SetLanguageCode(const QString& code)
{
    QMutexLocker lock(&m_mutex);
    m_settings.language = code;
}

int SystemSettings::ClientMode() const
{
    QMutexLocker lock(&m_mutex);
    return m_settings.clientMode;
}

MailSettings SystemSettings::Mail() const
{
    // One lock for both fields, so the flag and the entries come from the same SetMail or Apply.
    QMutexLocker lock(&m_mutex);
    MailSettings mail;
    mail.bSmtpEnable = m_settings.smtpEnabled;
    mail.listMail = m_settings.mailEntries;
    return mail;
}

void SystemSettings::SetMail(const MailSettings& mail)
{
    QMutexLocker lock(&m_mutex);
    m_settings.smtpEnabled = mail.bSmtpEnable;
    m_settings.mailEntries = mail.listMail;
}

bool SystemSettings::HasMenuRight(int right) const
{
    QMutexLocker lock(&m_mutex);
    return m_settings.hasMenuRight(right);
}

void SystemSettings::SetMenuRights(bool allRights, const QSet<int>& rights)
{
    QMutexLocker lock(&m_mutex);
    m_settings.allRights = allRights;
    m_settings.menuRights = rights;
}

bool SystemSettings::SolutionEnabled(int solution) const
{
    QMutexLocker lock(&m_mutex);
    // Solutions not in the set are disabled, so an empty set disables them all.
    return m_settings.tvWallSolutions.contains(solution);
}

void SystemSettings::SetTvWallSolutions(const QSet<int>& solutions)
{
    // Replaces the whole set; solutions left out become disabled.
    QMutexLocker lock(&m_mutex);
    m_settings.tvWallSolutions = solutions;
}

} // namespace SimHost
