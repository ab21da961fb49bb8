#pragma once

#include "AlarmConfig/Common/HostServiceRegistry.h"

#include "KvGUI/KvCustomDialog.h"

#include <QList>
#include <QModelIndex>
#include <QSet>
#include <QStringList>
#include <QString>

#include <memory>

class QStandardItem;

namespace VeskComponent {
class GroupTreeCtrl;
} // namespace VeskComponent

namespace VeskLogic {
class IDeviceManager;
} // namespace VeskLogic

namespace VeskModel {
class ACSGroupTreeModel;
} // namespace VeskModel

namespace AlarmConfigUI {

// The "Copy to" dialog of the scheme editor: a device tree with check boxes, filtered to the
// event sources that can take the current source's schemes, with OK and Cancel. It pops up
// above its parent (the "Copy to" button). OK turns the ticked nodes into the identifiers by
// which those sources are selected and emits them with SignalCopyTo; the editor reads the mode
// back from the dialog that sent them. OK and Cancel only hide the dialog; its owner deletes it,
// or lets it go with Dismiss while one of its handlers may be running.
//
// Modes (HostCodes::CopyMode_e) are chosen by the editor from the current source; a mode past
// the last copyable one has nothing to copy: see CanCopy.
class QAlarmCopyToPopup : public KvGUI::KvCustomDialog
{
    Q_OBJECT

public:
    // Builds its tree from the services' device manager, which must be there.
    QAlarmCopyToPopup(const HostServiceRegistry& services, int iMode, QWidget* parent = nullptr);
    ~QAlarmCopyToPopup() override;

    int GetMode() const { return m_iMode; }
    // Hides the dialog and deletes it later, once none of its handlers runs: OK may be running
    // under an event loop that the copy it started opened (a message box), where the owner
    // hears of something that ends the dialog.
    void Dismiss();
    // The names, as the tree shows them, of the targets the last OK left out only because
    // their device is not available.
    QStringList GetUnavailableNames() const { return m_listUnavailable; }

    // Whether the schemes of a mode's sources can be copied at all. The editor asks first and,
    // when not, tells the operator CannotCopyText() instead of opening a dialog.
    static bool CanCopy(int iMode);
    static QString CannotCopyText();

    // The channel number under which a target's schemes are filed, as a click on the same
    // source files them: a video, door or smart-lock channel its index on the device, as the
    // video bindings name it; for a recorder (HostCodes::kChannelsFiledByIndexTypes) also its
    // other channels, and 0 for the recorder as a whole; for any other device the number itself.
    // Without a device manager, the number itself.
    static int TargetChannel(VeskLogic::IDeviceManager* devices, qint64 llDevId, qint64 llNumber);

signals:
    void SignalCopyTo(QList<QString> listTargets);

public slots:
    void OnOk();
    void OnCancel();
    void OnGroupTreeChkChanged(const QModelIndex& index, bool bChecked);

private:
    struct Form;
    class HandlerScope;

    void BuildTree();
    void ApplyFilter();
    void PlaceAboveParent();
    // The identifier a node gives in this mode, whether its device is available or not; empty
    // when it gives none.
    QString IdentifierOf(const QStandardItem* item) const;
    bool IsAvailable(const QString& target) const;
    QList<QStandardItem*> CheckedInTreeOrder() const;
    // Each identifier the ticked nodes give, once, in the tree's order, with the node giving it.
    QList<QPair<QString, const QStandardItem*>> CheckedTargets() const;
    void ShowTickedCount();

    const HostServiceRegistry m_services;
    int m_iMode;
    std::unique_ptr<Form> m_pUi;
    VeskComponent::GroupTreeCtrl* m_pTree = nullptr;
    VeskModel::ACSGroupTreeModel* m_pTreeModel = nullptr;
    QSet<QStandardItem*> m_setChecked;
    QStringList m_listUnavailable;
    int m_iRunningHandlers = 0;
    bool m_bDismissed = false;
};

} // namespace AlarmConfigUI
