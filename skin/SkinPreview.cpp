// Renders what the skins' images look like, for people judging them: a contact sheet of every
// image of both skins (4x, on light and dark ground), and one per skin. The widgets in the
// skins' looks are rendered by their own tools (WeekPlanShots, the demo host's --gallery).
// Usage: skinpreview <folder holding Skin/> <output folder>

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

// Each name is both a folder under Skin/ and part of an output name, as in contact-White.png. The
// combined sheet in main lists its skins separately, so a change here doesn't reach it.
const char* const kSkins[] = {"White", "Dark"};

// ---------------------------------------------------------------------------------------------
// Contact sheet

// `skins` selects the skins shown; the shared tree icons are always added. `sheetW` is the width.
QImage ContactSheet(const QString& skinRoot, const QStringList& skins, int sheetW)
{
    // One cell of the sheet. The image is loaded once and kept, so measuring and painting work
    // from the same size.
    struct Entry
    {
        QString caption;
        QImage image;
        bool cursor;
    };
    // A list of pairs keeps the sections in the order given, with the shared icons last.
    QList<QPair<QString, QList<Entry>>> sections;
    for (const QString& skin : skins) {
        QList<Entry> entries;
        const QDir dir(skinRoot + "/" + skin + "/AlarmConfigUI");
        // Sorting by name keeps the layout the same between runs. A missing folder yields no
        // files, which leaves a section with only its title.
        for (const QFileInfo& fi : dir.entryInfoList({"*.png"}, QDir::Files, QDir::Name)) {
            const bool cursor = fi.fileName() == "DrawTime.png" || fi.fileName() == "CleanTime.png";
            entries.append({fi.fileName(), QImage(fi.filePath()), cursor});
        }
        sections.append({QString("%1/AlarmConfigUI").arg(skin), entries});
    }
    QList<Entry> shared;
    const QDir sharedDir(skinRoot + "/theme1/AlarmCtrl");
    for (const QFileInfo& fi : sharedDir.entryInfoList({"*.png"}, QDir::Files, QDir::Name))
        shared.append({fi.fileName(), QImage(fi.filePath()), false});
    sections.append({"theme1/AlarmCtrl", shared});

    const int scale = 4, pad = 12, captionH = 18, titleH = 30;
    const QColor grounds[2] = {QColor("#FFFFFF"), QColor("#202328")};

    // First pass measures, second pass paints.
    QImage sheet;
    // Both passes run the same layout arithmetic, so the height measured in pass 0 fits what pass
    // 1 paints. The painter is inactive in pass 0, so every call on it must stay behind a check
    // for pass 1.
    for (int pass = 0; pass < 2; ++pass) {
        QPainter p;
        if (pass == 1) {
            p.begin(&sheet);
            p.fillRect(sheet.rect(), QColor("#8A929C"));
            // Without smoothing, each source pixel becomes a sharp 4x4 block.
            p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        }
        int y = pad;
        for (const auto& section : sections) {
            if (pass == 1) {
                p.setPen(Qt::white);
                QFont f = p.font();
                f.setPixelSize(18);
                f.setBold(true);
                p.setFont(f);
                p.drawText(pad, y + 20, section.first);
            }
            y += titleH;
            int x = pad, rowH = 0;
            for (const Entry& e : section.second) {
                const QSize s = e.image.size() * scale;
                // Two copies side by side, with 6 pixels left, between and right. A 16x16 image
                // scales to 64x64, so its cell is 2 * 64 + 18 = 146 wide and 64 + 12 + 18 = 94
                // high.
                const int cellW = 2 * s.width() + 3 * 6;
                const int cellH = s.height() + 12 + captionH;
                // The second test keeps a cell wider than the sheet at the start of its row;
                // wrapping there would only add an empty gap.
                if (x + cellW > sheetW - pad && x > pad) {
                    x = pad;
                    y += rowH + pad;
                    rowH = 0;
                }
                if (pass == 1) {
                    for (int g = 0; g < 2; ++g) {
                        const QRect ground(x + 6 + g * (s.width() + 6), y + 6, s.width(), s.height());
                        p.fillRect(ground.adjusted(-6, -6, 6, 6), grounds[g]);
                        p.drawImage(ground, e.image);
                        if (e.cursor) {
                            // The part that becomes the cursor, and its hot spot.
                            p.setPen(QPen(QColor(255, 0, 0, 140), 1, Qt::DashLine));
                            p.setBrush(Qt::NoBrush);
                            p.drawRect(QRect(ground.topLeft(), QSize(18 * scale, 18 * scale)));
                            // Marks source pixel column 0, row 17: the bottom left pixel of the
                            // 18x18 outline, a 4x4 block 68 pixels below the image's top.
                            p.fillRect(QRect(ground.left(), ground.top() + 17 * scale, scale, scale),
                                       QColor(255, 0, 0, 200));
                        }
                    }
                    // Pen and font are set again for each caption, because the title leaves a bold
                    // 18 pixel font and the cursor outline a dashed red pen.
                    p.setPen(Qt::white);
                    QFont f = p.font();
                    f.setPixelSize(13);
                    f.setBold(false);
                    p.setFont(f);
                    p.drawText(QRect(x, y + s.height() + 12, cellW, captionH), Qt::AlignLeft | Qt::AlignVCenter,
                               QString("%1  %2x%3").arg(e.caption).arg(e.image.width()).arg(e.image.height()));
                }
                x += cellW + pad;
                rowH = qMax(rowH, cellH);
            }
            // Closes the last row, which the wrap above never does.
            y += rowH + 2 * pad;
        }
        // The new image starts with undefined pixels; the full fill at the start of pass 1 covers
        // them.
        if (pass == 0)
            sheet = QImage(sheetW, y, QImage::Format_ARGB32_Premultiplied);
    }
    return sheet;
}

} // namespace

void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Notices of the offscreen platform that say nothing about the skins.
    if (message.startsWith(QLatin1String("QStandardPaths:")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

int main(int argc, char* argv[])
{
    // Installed before the application object, so that messages from platform start-up pass
    // through the filter too.
    qInstallMessageHandler(QuietMessages);
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: skinpreview <folder holding Skin/> <output folder>\n");
        return 2;
    }
    const QString root = QFileInfo(args.at(1)).absoluteFilePath();
    const QString out = QFileInfo(args.at(2)).absoluteFilePath();
    QDir().mkpath(out);

    bool ok = ContactSheet(root + "/Skin", {"White", "Dark"}, 2200).save(out + "/contact-sheet.png");
    // save() stands left of `ok`, so a failed sheet doesn't stop the later ones from being
    // written, yet still leads to exit code 1.
    for (const char* skin : kSkins)
        ok = ContactSheet(root + "/Skin", {skin}, 1140).save(QString("%1/contact-%2.png").arg(out, skin)) && ok;
    std::printf("skinpreview: wrote %s/contact-sheet.png and contact-*.png\n", qPrintable(out));
    return ok ? 0 : 1;
}

