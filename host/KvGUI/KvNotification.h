#pragma once

#include <QString>

namespace KvGUI {

// A notification of one kind through the kit's notifier: 2 picture, 3 record, 4 file (with
// title and text); any other kind is a text notice of `text`.
void ShowNotification(const QString& title, const QString& text, int kind);

} // namespace KvGUI
