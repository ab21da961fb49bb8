#pragma once

#include <QSet>

namespace VeskLogic {
class IDeviceManager;
} // namespace VeskLogic

namespace AlarmConfigUI {

// The ids of the site's doors whose readers the operator may not see. The linkage trees leave
// these doors out; rights can change while a page is hidden, so a page asks each time it shows.
QSet<qint64> DoorsWithHiddenReaders(VeskLogic::IDeviceManager& devices);

} // namespace AlarmConfigUI
