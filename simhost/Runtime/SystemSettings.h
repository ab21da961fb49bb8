#pragma once

#include "simhost/Site/SiteModel.h"
#include "SystemCommon/MailSettings.h"

#include <QMutex>
#include <QSet>
#include <QString>

namespace SimHost {

// The host's system settings at run time: taken from the site when it is installed, and
// changed by the host's own dialogs while the plug-in runs (mail, rights, solutions). Safe to
// read and change from any thread.
class SystemSettings
{
public:
    SystemSettings() = default;
    SystemSettings(const SystemSettings&) = delete;
    SystemSettings& operator=(const SystemSettings&) = delete;

    // Replaces every setting.
    void Apply(const SiteModel::Settings& settings);
    SiteModel::Settings Snapshot() const;

    QString LanguageCode() const;
    void SetLanguageCode(const QString& code);

    int ClientMode() const;

    MailSettings Mail() const;
    void SetMail(const MailSettings& mail);

    // Whether the operator holds a menu right (0x8000: system configuration).
    bool HasMenuRight(int right) const;
    // allRights: every right is granted and `rights` is kept but not consulted.
    void SetMenuRights(bool allRights, const QSet<int>& rights);

    // Whether a TV-wall solution is enabled.
    bool SolutionEnabled(int solution) const;
    void SetTvWallSolutions(const QSet<int>& solutions);

private:
    mutable QMutex m_mutex;
    SiteModel::Settings m_settings;  // guarded by m_mutex
};

} // namespace SimHost
