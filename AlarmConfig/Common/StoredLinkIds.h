#pragma once

#include <QString>

namespace AlarmConfigUI {

// The identifiers of stored links (a scheme's alarm outputs and doors) in the one form this
// client writes and compares, so that a link stored in another form names the same output or
// door as the tree's node does: shown ticked, listed once, saved once.
//
// Only where stored links are read are numbers read leniently, as QString::toLongLong reads
// decimal text: blanks around a number, a plus sign and leading zeros are taken ("02$3$0$0" is
// the output "2$3$0$0", "+23" the door "23"); anything else is no number. Every other text of an
// identifier is read by AlarmSourceId::Parse, which takes only the form written here.
namespace StoredLinkIds {

// A stored door link ("23"): the door's id as decimal text, or the text as it stands when it
// is no number.
QString DoorKey(const QString& stored);

// A stored source identifier ("dev$class$sub$number", an alarm output's among them): in the
// form AlarmSourceId writes, or the text as it stands when it is not four numbers joined by "$"
// with class and sub-class within int.
QString SourceKey(const QString& stored);

} // namespace StoredLinkIds

} // namespace AlarmConfigUI
