#include "DemoMainWindow.h"

#include "DemoQuitQuestion.h"
#include "PluginHost.h"

#include "PluginAPI/IAbstractWidget.h"
#include "simhost/Runtime/HostRuntime.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>

DemoMainWindow::DemoMainWindow(PluginHost& plugin, const QString& sitePath, const QString& storePath,
                               QWidget* parent)
    : QMainWindow(parent)
    , m_plugin(plugin)
    , m_sitePath(sitePath)
    , m_storePath(storePath)
{
    setObjectName(QStringLiteral("DemoMainWindow"));
    resize(1280, 860);

    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_pages = new QListWidget(central);
    m_pages->setObjectName(QStringLiteral("lstPages"));
    m_pages->setFixedWidth(180);
    m_pages->setIconSize(QSize(24, 24));
    layout->addWidget(m_pages);

    m_pageArea = new QStackedWidget(central);
    m_pageArea->setObjectName(QStringLiteral("wndPageArea"));
    layout->addWidget(m_pageArea, 1);
    setCentralWidget(central);

    // A normal widget, not a permanent one: the host's messages (a removed device, store
    // trouble) take its place while they show, instead of being covered by it.
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblStatus"));
    statusBar()->addWidget(m_status, 1);

    BuildMenus();
    ShowPage();
    UpdateStatus();
}

void DemoMainWindow::BuildMenus()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(tr("&Quit"), this, &QWidget::close, QKeySequence::Quit);

    QMenu* simulate = menuBar()->addMenu(tr("&Simulate"));
    simulate->setObjectName(QStringLiteral("menuSimulate"));
    simulate->addAction(tr("&Remove a device..."), this, &DemoMainWindow::SimulateDeviceRemoval);
    simulate->addAction(tr("&Finish a device update..."), this, &DemoMainWindow::SimulateUpdateFinished);
}

void DemoMainWindow::ShowPage()
{
    KvPluginAPI::IAbstractWidget* page = m_plugin.Page();
    if (!page) {
        setWindowTitle(tr("Surveillance Client (demo)"));
        auto* missing = new QLabel(tr("No page is loaded."), m_pageArea);
        missing->setAlignment(Qt::AlignCenter);
        m_pageArea->addWidget(missing);
        return;
    }

    setWindowTitle(tr("Surveillance Client (demo) - %1").arg(page->GetTitle()));
    auto* entry = new QListWidgetItem(page->GetMenuIcon(), page->GetMenuText(), m_pages);
    entry->setToolTip(page->GetDescription());
    m_pages->setCurrentItem(entry);

    if (QWidget* widget = m_plugin.TakePageWidget()) {
        m_pageArea->addWidget(widget);
        m_pageWidget = widget;
        m_showsPageWidget = true;
        return;
    }
    // The page is registered but offers no widget of its own: say so where it would be.
    auto* placeholder = new QLabel(m_pageArea);
    placeholder->setObjectName(QStringLiteral("lblNoPageWidget"));
    placeholder->setAlignment(Qt::AlignCenter);
    placeholder->setWordWrap(true);
    placeholder->setText(tr("<p><img src=\"%4\"></p><h2>%1</h2><p>%2</p>"
                            "<p>The page \"%3\" is loaded but offers no widget.</p>")
                             .arg(page->GetTitle().toHtmlEscaped(), page->GetDescription().toHtmlEscaped(),
                                  QString::fromStdString(page->GetName()).toHtmlEscaped(),
                                  page->GetImagePath().toHtmlEscaped()));
    m_pageArea->addWidget(placeholder);
}

void DemoMainWindow::closeEvent(QCloseEvent* event)
{
    // Asked while the window is still up: the page's own question comes only once it is hidden,
    // and it is meant for a switch to another page, where its edits stay for later.
    if (!DemoQuitQuestion::MayQuit(m_pageWidget, m_plugin.Page() ? m_plugin.Page()->GetTitle() : QString(), this)) {
        event->ignore();
        return;
    }
    // The page goes before the window hides it: a page torn down is not asked again.
    m_plugin.Release();
    QMainWindow::closeEvent(event);
}

void DemoMainWindow::ReportProblem(const QString& title, const QString& text)
{
    // No timeout is given, so the text stays until another message replaces it.
    statusBar()->showMessage(text);
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return;  // nobody could answer a box; the status line and stderr carry it
    // The zero timer opens the box from the event loop, so the caller is not held up by a modal
    // dialog. With this as context, the call is dropped if the window is destroyed first; title
    // and text are captured by value because the caller's strings may be gone by then.
    QTimer::singleShot(0, this, [this, title, text] { QMessageBox::warning(this, title, text); });
}

qint64 DemoMainWindow::ChooseDevice(const QString& title)
{
    // Works on a local copy of the site, so names and ids stay in step while the modal dialog is
    // open. The chosen device may have left the host's site by the time the id is used.
    const SimHost::SiteModel site = SimHost::HostRuntime::Instance().DeviceManager()->Site();
    QStringList names;
    QList<qint64> ids;
    for (qint64 id : site.deviceIds()) {
        // The id in the label keeps devices of the same name apart. With two devices "Door" of
        // type 7 and ids 4 and 9, picking "Door (id 9, type 7)" gives index 1 in names, and ids
        // holds 9 there.
        names << tr("%1 (id %2, type %3)").arg(site.device(id)->name).arg(id).arg(site.device(id)->type);
        ids << id;
    }
    if (ids.isEmpty()) {
        QMessageBox::information(this, title, tr("The site has no devices left."));
        return -1;
    }
    bool ok = false;
    const QString chosen = QInputDialog::getItem(this, title, tr("Device:"), names, 0, false, &ok);
    // The list is not editable, so the chosen text is one of names; -1 covers a cancelled dialog,
    // and callers treat any negative id as nothing to do.
    return ok ? ids.value(names.indexOf(chosen), -1) : -1;
}

void DemoMainWindow::SimulateDeviceRemoval()
{
    const qint64 id = ChooseDevice(tr("Remove a device"));
    if (id < 0)
        return;
    SimHost::HostRuntime::Instance().LogicThread().PostDeviceRemoval(id);
    statusBar()->showMessage(tr("The host removes device %1 and tells its observers.").arg(id), 5000);
    // The removal runs on the host's thread; the counts follow once it is through.
    QTimer::singleShot(200, this, &DemoMainWindow::UpdateStatus);
}

void DemoMainWindow::SimulateUpdateFinished()
{
    const qint64 id = ChooseDevice(tr("Finish a device update"));
    if (id < 0)
        return;
    SimHost::HostRuntime::Instance().LogicThread().PostUpdateFinished(id);
    // Unlike a removal, this leaves the counts in the status line unrefreshed.
    statusBar()->showMessage(tr("The host reports a finished update of device %1.").arg(id), 5000);
}

void DemoMainWindow::UpdateStatus()
{
    const SimHost::SiteModel site = SimHost::HostRuntime::Instance().DeviceManager()->Site();
    m_status->setText(tr("Site %1: %2 devices, %3 channels  |  Scheme store: %4")
                          .arg(m_sitePath)
                          .arg(site.deviceCount())
                          .arg(site.channelCount())
                          .arg(m_storePath));
}
