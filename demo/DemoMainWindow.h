#pragma once

#include <QMainWindow>
#include <QPointer>

class QLabel;
class QListWidget;
class QStackedWidget;
class PluginHost;

// The demo host's main window: the plug-in's menu entry on the left, its page on the right,
// a Simulate menu that makes the host's logic report device changes, and a status line with
// the site and the scheme store in use.
class DemoMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    DemoMainWindow(PluginHost& plugin, const QString& sitePath, const QString& storePath,
                   QWidget* parent = nullptr);

    // Shows a message of the host (store trouble, a refused plug-in) once the window is up.
    void ReportProblem(const QString& title, const QString& text);
    // Whether the page area holds the plug-in page's own widget.
    bool ShowsPageWidget() const { return m_showsPageWidget; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    void ShowPage();
    void SimulateDeviceRemoval();
    void SimulateUpdateFinished();
    // Lets the operator pick a device of the site; -1 when cancelled or none is left.
    qint64 ChooseDevice(const QString& title);
    void UpdateStatus();

    PluginHost& m_plugin;
    QString m_sitePath;
    QString m_storePath;
    QListWidget* m_pages = nullptr;
    QStackedWidget* m_pageArea = nullptr;
    QLabel* m_status = nullptr;
    bool m_showsPageWidget = false;
    QPointer<QWidget> m_pageWidget;
};
