#pragma once

#include <QWidget>

// The host's widget kit on one page, in the current skin: switches, buttons, inputs, the
// device tree, the video split window with its tool bar, a table and a kit dialog. The demo
// host shows it with --gallery, to look at the kit as the plug-in's pages get it.
class KitGallery : public QWidget
{
    Q_OBJECT

public:
    explicit KitGallery(QWidget* parent = nullptr);

private:
    QWidget* MakeControls();
    QWidget* MakeDeviceTree();
    QWidget* MakeVideoWindows();
    QWidget* MakeTable();
    QWidget* MakeDialog();
};
