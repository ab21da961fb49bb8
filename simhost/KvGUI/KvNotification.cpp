/*
 * Passes a notification to the shared KvMessageNotify by the method that fits its kind.
 */
#include "KvGUI/KvNotification.h"

#include "KvGUI/KvMessageNotify.h"
#include "KvGUI/KvSingleton.h"

namespace KvGUI {

void ShowNotification(const QString& title, const QString& text, int kind)
{
    KvMessageNotify& notify = KvSingleton<KvMessageNotify>::Instance();
    switch (kind) {
    case KvMessageNotify::Picture:
        notify.AddPictureNotification(title, text);
        break;
    case KvMessageNotify::Record:
        notify.AddRecordNotification(title, text);
        break;
    case KvMessageNotify::File:
        notify.AddFileNotification(title, text);
        break;
    default:
        // Unknown kinds become text notices as well. These have no title, so the one given is
        // dropped.
        notify.AddTextNotification(text);
        break;
    }
}

} // namespace KvGUI
