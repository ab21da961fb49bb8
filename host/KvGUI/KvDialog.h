#pragma once

#include <QDialog>

class QLabel;
class QVBoxLayout;

namespace KvGUI {

// The kit's dialog frame: a title bar with the title and a close button, and a central area
// that the caller fills (GetCentralWidget as parent, AddCentralWidget to place the content).
class KvDialog : public QDialog
{
    Q_OBJECT

public:
    // `dialogFlags` 1: a modal dialog of the client (the only kind the kit makes so far).
    explicit KvDialog(QWidget* parent = nullptr, int dialogFlags = 1);

    void SetTitle(const QString& title);
    QString Title() const;
    // The central area: the parent for the content widget.
    QWidget* GetCentralWidget() const;
    // Places the content in the central area.
    void AddCentralWidget(QWidget* content);

protected:
    // Below the central area, for the buttons of derived dialogs.
    QVBoxLayout* FrameLayout() const { return m_frameLayout; }

private:
    QLabel* m_title = nullptr;
    QWidget* m_central = nullptr;
    QVBoxLayout* m_frameLayout = nullptr;
};

} // namespace KvGUI
