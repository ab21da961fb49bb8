#pragma once

#include "SystemCommon/MailSettings.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <type_traits>

// The host's system object: its settings (language, mail, run mode). One per process.
class QSystem
{
public:
    static QSystem* GetInstance();

    // The current language code, e.g. "zh_cn".
    QString GetLanguageCode() const;
    // The current mail settings; read again after the host's settings may have changed.
    MailSettings GetMailSettings() const;

    QSystem(const QSystem&) = delete;
    QSystem& operator=(const QSystem&) = delete;

    uint8_t hostData[0x680] = {};  // the host's; not read by the plug-in
    // An integer setting of the host; the scheme editor answers the host's sub-window request
    // only when it holds 4.
    int32_t iRunMode = 0;

private:
    QSystem() = default;
};

static_assert(std::is_standard_layout<QSystem>::value, "system object is standard-layout");
static_assert(offsetof(QSystem, iRunMode) == 0x680, "run mode setting at byte 0x680");
