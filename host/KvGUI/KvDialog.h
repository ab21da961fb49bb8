#pragma once

#include <QDialog>

#include <memory>

class QVBoxLayout;

namespace KvGUI {

class KvDialogPrivate;

// The kit's dialog frame: a frameless window with its own title bar (the title "lblTitle" and a
// close button "btnClose") and a central area "wndCentral" that the caller fills
// (GetCentralWidget as parent, AddCentralWidget to place the content). The title bar moves the
// dialog when dragged. The close button and the Escape key reject the dialog (QDialog::reject).
// Colours follow the skin (GetSkinVersion()) at construction.
class KvDialog : public QDialog
{
    Q_OBJECT

public:
    // `dialogFlags` 1: an application-modal dialog of the client; any other value: a dialog that
    // is modal only while it runs exec().
    explicit KvDialog(QWidget* parent = nullptr, int dialogFlags = 1);
    ~KvDialog() override;

    // The text of the title bar (also the window title).
    void SetTitle(const QString& title);
    QString Title() const;
    // The central area: the parent for the content widget.
    QWidget* GetCentralWidget() const;
    // Places `content` in the central area's layout, below any content placed before; a content
    // with another parent is re-parented to the central area. Null is ignored.
    void AddCentralWidget(QWidget* content);

protected:
    // The frame's vertical layout: title bar, central area; derived dialogs add their button
    // row below the central area.
    QVBoxLayout* FrameLayout() const;

private:
    std::unique_ptr<KvDialogPrivate> d;
};

} // namespace KvGUI
