#pragma once

#include <QSet>
#include <QtGlobal>

#include <initializer_list>

class QPushButton;
class QStandardItem;

namespace KvGUI {
class KvCustomDialog;
} // namespace KvGUI

namespace VeskComponent {
class GroupTreeCtrl;
} // namespace VeskComponent

namespace AlarmConfigUI {

// What the editors need of the host's widgets beyond their own operations, reached through
// those operations and through Qt: the device tree is a widget holding a tree view over the
// tree model's items (through the control's own filter), and a kit dialog's standard buttons
// are its child push buttons.
namespace HostWidgetAccess {

// Selects the node in the tree as a click would, opening the nodes above it and scrolling to
// it, but without the tree's click signal. False, and the selection unchanged, when the tree
// does not show the node.
bool SelectItem(VeskComponent::GroupTreeCtrl& tree, QStandardItem* item);

// Empties the tree's search box, so that the tree shows every node its filters let through.
// False when there was no search to clear.
bool ClearSearch(VeskComponent::GroupTreeCtrl& tree);

// Whether the node is ticked (checked, not partly) in this tree, whether it shows or not.
bool IsChecked(const VeskComponent::GroupTreeCtrl& tree, QStandardItem* item);

// Makes the tree show exactly the channels of these kinds, less the channels of these ids.
// For a caller that works out the hidden channels anew at every show: a channel whose reason
// to hide has gone shows again.
void ShowChannels(VeskComponent::GroupTreeCtrl& tree, std::initializer_list<int> kinds,
                  const QSet<qint64>& hiddenIds);

// The dialog's button of a standard button flag (KvCustomDialog::ButtonOk, ButtonCancel);
// null when the dialog has none.
QPushButton* DialogButton(const KvGUI::KvCustomDialog& dialog, int button);

} // namespace HostWidgetAccess

} // namespace AlarmConfigUI
