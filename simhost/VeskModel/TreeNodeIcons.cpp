/*
 * Supplies the tree's icons by node, device or channel type. Make prefers an image from the skin
 * folder and otherwise lets a paint function draw a small pixmap. The icons are kept in
 * function-local statics, so the choice between skin image and drawing is settled at the first
 * call and later calls just copy a QIcon. Since QPixmap is involved, the calls belong in the GUI
 * thread of a running application.
 */
#include "simhost/VeskModel/TreeNodeIcons.h"

#include "UICommonMdl/CommonFun.h"

#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace VeskModel {

namespace {

constexpr int kSize = 16;

using Painter = void (*)(QPainter&);

QIcon Make(const char* skinName, Painter paint)
{
    // The skin path and the name are joined as they are; no separator is put between them.
    const QString file = UICommonMdl::CommonFun::GetSkinPath(QStringLiteral("VeskModel"), QString())
        + QLatin1String(skinName) + QStringLiteral(".png");
    if (QFileInfo::exists(file))
        return QIcon(file);
    QPixmap pixmap(kSize, kSize);
    // A new pixmap's content is undefined, so it has to be cleared before anything is painted on
    // it.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter);
    return QIcon(pixmap);
}

void PaintFolder(QPainter& p)
{
    p.setPen(QColor(0xB0, 0x80, 0x20));
    p.setBrush(QColor(0xF2, 0xC2, 0x4B));
    QPainterPath path;
    // Outlines run on half coordinates so that a pen one pixel wide fills whole pixels: the line
    // at y 3.5 covers 3 to 4. On whole coordinates it would blur over two rows.
    path.moveTo(1.5, 3.5);
    path.lineTo(6.5, 3.5);
    path.lineTo(8, 5);
    path.lineTo(14.5, 5);
    path.lineTo(14.5, 13.5);
    path.lineTo(1.5, 13.5);
    path.closeSubpath();
    p.drawPath(path);
}

void PaintRecorder(QPainter& p)
{
    p.setPen(QColor(0x30, 0x38, 0x40));
    p.setBrush(QColor(0x5A, 0x66, 0x72));
    p.drawRoundedRect(QRectF(1.5, 4.5, 13, 7), 1.5, 1.5);
    // At 2 by 2 pixels the light would be mostly outline if the pen stayed on.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4C, 0xD9, 0x64));
    p.drawEllipse(QRectF(3, 7, 2, 2));
    p.setBrush(QColor(0xCC, 0xD4, 0xDC));
    p.drawRect(QRectF(7, 7.5, 6, 1));
}

void PaintCamera(QPainter& p)
{
    p.setPen(QColor(0x1F, 0x4E, 0x8C));
    p.setBrush(QColor(0x3D, 0x7E, 0xD6));
    p.drawRoundedRect(QRectF(1.5, 5.5, 9, 6), 1, 1);
    QPolygonF lens;
    // The lens starts at the body's right edge, 1.5 + 9 = 10.5, so the two shapes join.
    lens << QPointF(10.5, 7.5) << QPointF(14.5, 5.5) << QPointF(14.5, 11.5) << QPointF(10.5, 9.5);
    p.drawPolygon(lens);
}

void PaintAlarmHost(QPainter& p)
{
    // The recorder goes first, because the red dot, from y 1 to 6, overlaps the top edge of its
    // case at 4.5.
    PaintRecorder(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE5, 0x3E, 0x3E));
    p.drawEllipse(QRectF(10.5, 1, 5, 5));
}

void PaintAccessController(QPainter& p)
{
    p.setPen(QColor(0x30, 0x38, 0x40));
    p.setBrush(QColor(0x5A, 0x66, 0x72));
    p.drawRoundedRect(QRectF(3.5, 1.5, 9, 13), 1.5, 1.5);
    p.setBrush(QColor(0x9A, 0xD0, 0xF5));
    p.drawRect(QRectF(5.5, 3.5, 5, 4));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4C, 0xD9, 0x64));
    p.drawEllipse(QRectF(7, 10, 2, 2));
}

void PaintDoor(QPainter& p)
{
    p.setPen(QColor(0x6B, 0x43, 0x1E));
    p.setBrush(QColor(0xA8, 0x6B, 0x32));
    p.drawRect(QRectF(3.5, 1.5, 9, 13));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF2, 0xC2, 0x4B));
    p.drawEllipse(QRectF(9.5, 7.5, 2, 2));
}

void PaintSmartLock(QPainter& p)
{
    p.setPen(QPen(QColor(0x50, 0x58, 0x60), 1.5));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree, so 180 * 16 is the upper half of the ellipse. It ends
    // at y 1.5 + 4 = 5.5, where the two straight lines take over down to the body at 7.5.
    p.drawArc(QRectF(4.5, 1.5, 7, 8), 0, 180 * 16);
    p.drawLine(QPointF(4.5, 5.5), QPointF(4.5, 7.5));
    p.drawLine(QPointF(11.5, 5.5), QPointF(11.5, 7.5));
    p.setPen(QColor(0x9A, 0x6C, 0x10));
    p.setBrush(QColor(0xF2, 0xC2, 0x4B));
    p.drawRoundedRect(QRectF(2.5, 7.5, 11, 7), 1, 1);
}

void PaintAlarmIn(QPainter& p)
{
    p.setPen(QColor(0x9E, 0x1F, 0x1F));
    p.setBrush(QColor(0xE5, 0x3E, 0x3E));
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The bar from y 4 to 9 and the dot from 10.5 to 12.5 form an exclamation mark.
    p.drawRect(QRectF(7, 4, 2, 5));
    p.drawRect(QRectF(7, 10.5, 2, 2));
}

void PaintAlarmOut(QPainter& p)
{
    p.setPen(QColor(0xB3, 0x5C, 0x00));
    p.setBrush(QColor(0xFF, 0x99, 0x1F));
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setPen(QPen(Qt::white, 1.8));
    p.drawLine(QPointF(4.5, 8), QPointF(11, 8));
    // Both strokes of the arrowhead end at (11.5, 8), just past the shaft's end at 11.
    p.drawLine(QPointF(8.5, 5), QPointF(11.5, 8));
    p.drawLine(QPointF(8.5, 11), QPointF(11.5, 8));
}

void PaintEmap(QPainter& p)
{
    p.setPen(QColor(0x2E, 0x7D, 0x32));
    p.setBrush(QColor(0x81, 0xC7, 0x84));
    QPolygonF map;
    map << QPointF(1.5, 3.5) << QPointF(5.5, 2) << QPointF(10.5, 3.5) << QPointF(14.5, 2)
        << QPointF(14.5, 12.5) << QPointF(10.5, 14) << QPointF(5.5, 12.5) << QPointF(1.5, 14);
    p.drawPolygon(map);
    // The fold lines join the outline's inner corners, top to bottom, at x 5.5 and 10.5.
    p.drawLine(QPointF(5.5, 2), QPointF(5.5, 12.5));
    p.drawLine(QPointF(10.5, 3.5), QPointF(10.5, 14));
}

void PaintChannel(QPainter& p)
{
    p.setPen(QColor(0x50, 0x58, 0x60));
    p.setBrush(QColor(0xA0, 0xA8, 0xB0));
    p.drawEllipse(QRectF(4.5, 4.5, 7, 7));
}

} // namespace

QIcon TreeNodeIcons::Group()
{
    static const QIcon icon = Make("TreeGroup", PaintFolder);
    return icon;
}

QIcon TreeNodeIcons::Device(int deviceType)
{
    // All five icons are made at the first call, whichever type is asked for.
    static const QIcon recorder = Make("TreeDevice", PaintRecorder);
    static const QIcon camera = Make("TreeCamera", PaintCamera);
    static const QIcon alarmHost = Make("TreeAlarmHost", PaintAlarmHost);
    static const QIcon accessController = Make("TreeAccessCtrl", PaintAccessController);
    static const QIcon smartLock = Make("TreeSmartLock", PaintSmartLock);
    switch (deviceType) {
    case 1:
        return camera;
    case 16:
        return alarmHost;
    case 13:
    case 20:
    case 29:
        return accessController;
    case 22:
        return smartLock;
    // Takes in type 0 too, which GroupTreeItem::DeviceType() gives for a node without a device
    // type.
    default:
        return recorder;
    }
}

QIcon TreeNodeIcons::Channel(int channelKind)
{
    // Shares its skin name and drawing with camera devices, but is a separate icon.
    static const QIcon video = Make("TreeCamera", PaintCamera);
    static const QIcon alarmIn = Make("TreeAlarmIn", PaintAlarmIn);
    static const QIcon alarmOut = Make("TreeAlarmOut", PaintAlarmOut);
    static const QIcon door = Make("TreeDoor", PaintDoor);
    static const QIcon smartLock = Make("TreeSmartLock", PaintSmartLock);
    static const QIcon other = Make("TreeChannel", PaintChannel);
    switch (channelKind) {
    case 1:
        return video;
    case 3:
        return alarmIn;
    case 4:
        return alarmOut;
    case 6:
        return door;
    case 7:
        return smartLock;
    // Kinds without a drawing of their own get a plain grey disc unless the skin has an image.
    default:
        return other;
    }
}

QIcon TreeNodeIcons::Emap()
{
    static const QIcon icon = Make("TreeEmap", PaintEmap);
    return icon;
}

} // namespace VeskModel
