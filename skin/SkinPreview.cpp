// Renders what the skins look like, for people judging them: a contact sheet of every image of
// both skins (4x, on light and dark ground) and the page's style sheet applied to a mock-up of
// the event configuration page, built from plain Qt widgets with the page's object names.
// Usage: skinpreview <folder holding Skin/> <output folder>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cstdio>

namespace {

const char* const kSkins[] = {"White", "Dark"};

// ---------------------------------------------------------------------------------------------
// Contact sheet

// `skins` selects the skins shown; the shared tree icons are always added. `sheetW` is the width.
QImage ContactSheet(const QString& skinRoot, const QStringList& skins, int sheetW)
{
    struct Entry
    {
        QString caption;
        QImage image;
        bool cursor;
    };
    QList<QPair<QString, QList<Entry>>> sections;
    for (const QString& skin : skins) {
        QList<Entry> entries;
        const QDir dir(skinRoot + "/" + skin + "/AlarmConfigUI");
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
    for (int pass = 0; pass < 2; ++pass) {
        QPainter p;
        if (pass == 1) {
            p.begin(&sheet);
            p.fillRect(sheet.rect(), QColor("#8A929C"));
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
                const int cellW = 2 * s.width() + 3 * 6;
                const int cellH = s.height() + 12 + captionH;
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
                            p.fillRect(QRect(ground.left(), ground.top() + 17 * scale, scale, scale),
                                       QColor(255, 0, 0, 200));
                        }
                    }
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
            y += rowH + 2 * pad;
        }
        if (pass == 0)
            sheet = QImage(sheetW, y, QImage::Format_ARGB32_Premultiplied);
    }
    return sheet;
}

// ---------------------------------------------------------------------------------------------
// Page mock-up

// Rows of the event-type lists carry this class name, so the rows' own padding rule applies.
class QAlarmListItem : public QPushButton
{
    Q_OBJECT
public:
    using QPushButton::QPushButton;
};

// Stand-in for the host's image button: four states cut from one strip.
class StripButton : public QAbstractButton
{
public:
    StripButton(const QPixmap& strip, QWidget* parent)
        : QAbstractButton(parent)
        , m_strip(strip)
    {
        setFixedSize(18, 18);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        int state = 0;
        if (!isEnabled())
            state = 3;
        else if (isDown())
            state = 2;
        else if (underMouse())
            state = 1;
        QPainter p(this);
        p.drawPixmap(0, 0, m_strip, 18 * state, 0, 18, 18);
    }

private:
    QPixmap m_strip;
};

// Stand-in for the kit's switch.
class SwitchMock : public QWidget
{
public:
    SwitchMock(bool on, QWidget* parent)
        : QWidget(parent)
        , m_on(on)
    {
        setFixedSize(36, 20);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(m_on ? QColor("#2F7BEA") : QColor("#9AA3AD"));
        p.drawRoundedRect(QRectF(0, 2, 36, 16), 8, 8);
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(m_on ? 21 : 3, 4, 12, 12));
    }

private:
    bool m_on;
};

struct SkinLook
{
    bool white;
    QColor fill() const { return white ? QColor("#5DE6A3") : QColor("#3AAA24"); }
    QColor grid() const { return white ? QColor("#E5E5E5") : QColor("#DDDDDD"); }
    QColor tickDark() const { return white ? QColor("#4b5057") : QColor("#000000"); }
    QColor tickLight() const { return white ? QColor("#4b5057") : QColor("#414141"); }
    QColor rulerText() const { return white ? QColor("#4a4a4a") : QColor("#DDDDDD"); }
};

// Paints a day bar the way the timeline does: periods, then the hour grid, over whatever the
// style sheet paints beneath.
class DayBarPainter : public QObject
{
public:
    DayBarPainter(QWidget* bar, QList<QPair<int, int>> periods, SkinLook look)
        : QObject(bar)
        , m_periods(std::move(periods))
        , m_look(look)
    {
        bar->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        auto* w = static_cast<QWidget*>(watched);
        QPainter p(w);
        const int width = w->width(), h = w->height();
        for (const auto& period : m_periods) {
            const int x1 = period.first * width / (24 * 60), x2 = period.second * width / (24 * 60);
            p.fillRect(x1, 0, x2 - x1, h, m_look.fill());
        }
        p.setPen(m_look.grid());
        for (int i = 0; i <= 24; ++i) {
            int x = width * i / 24;
            if (x == width)
                x = width - 1;
            p.drawLine(x, 0, x, h - 1);
        }
        return true;
    }

private:
    QList<QPair<int, int>> m_periods;
    SkinLook m_look;
};

class RulerMock : public QWidget
{
public:
    RulerMock(SkinLook look, QWidget* parent)
        : QWidget(parent)
        , m_look(look)
    {
        setFixedHeight(23);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const int m = 20, w = width() - m, h = height();
        if (w <= 200)
            return;
        QPainter p(this);
        for (int i = 0; i <= 24; ++i) {
            int x = i * w / 24;
            if (x == w)
                x -= 1;
            x += m / 2;
            p.setPen(m_look.tickDark());
            p.drawLine(x, h - 7, x, h - 1);
            p.setPen(m_look.tickLight());
            p.drawLine(x + 1, h - 7, x + 1, h - 1);
        }
        for (int k = 0; k < 24; ++k) {
            const int x = (2 * k + 1) * w / 48 + m / 2;
            p.setPen(m_look.tickDark());
            p.drawLine(x - 1, h - 3, x - 1, h - 1);
            p.setPen(m_look.tickLight());
            p.drawLine(x, h - 3, x, h - 1);
        }
        QFont f = font();
        f.setPointSize(9);
        p.setFont(f);
        p.setPen(m_look.rulerText());
        const QFontMetrics fm(f);
        for (int i = 0; i <= 24; ++i) {
            const QString t = QString::number(i);
            const int tw = fm.horizontalAdvance(t);
            int x = i * w / 24 + m / 2 - tw / 2;
            x = qBound(0, x, m + w - tw);
            p.drawText(x, 10, t);
        }
    }

private:
    SkinLook m_look;
};

QPushButton* CategoryButton(const QString& name, const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setFixedHeight(40);
    b->setFocusPolicy(Qt::NoFocus);
    b->setCheckable(true);
    return b;
}

QWidget* Separator(QWidget* parent)
{
    auto* s = new QWidget(parent);
    s->setObjectName("separator");
    s->setFixedHeight(2);
    return s;
}

QAlarmListItem* Row(const QString& text, bool armed, QWidget* parent, int paddingLeft = 0)
{
    auto* row = new QAlarmListItem(parent);
    row->setObjectName("QAlarmListItem");
    row->setFixedHeight(24);
    row->setFocusPolicy(Qt::NoFocus);
    row->setCheckable(true);
    row->setText(text);
    row->setStyleSheet("QPushButton:disabled\n{\n\tbackground: transparent;\n}");
    auto* l = new QHBoxLayout(row);
    l->setSpacing(10);
    l->setContentsMargins(10, 0, 10, 0);
    l->addStretch();
    auto* mark = new QLabel(row);
    mark->setObjectName("lblPix");
    mark->setFixedSize(16, 16);
    mark->setVisible(armed);
    l->addWidget(mark);
    if (paddingLeft > 0)
        row->setStyleSheet(QString("QAlarmListItem{padding-left:%1px;}").arg(paddingLeft));
    return row;
}

QWidget* EventList(QWidget* parent, QButtonGroup* group)
{
    auto* view = new QWidget(parent);
    view->setObjectName("QAlarmListItemView");
    auto* outer = new QVBoxLayout(view);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* area = new QScrollArea(view);
    area->setObjectName("scrollArea");
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    auto* contents = new QWidget;
    contents->setObjectName("scrollAreaWidgetContents");
    auto* vl = new QVBoxLayout(contents);
    vl->setSpacing(0);
    vl->setContentsMargins(0, 0, 0, 0);
    auto* main = new QWidget(contents);
    main->setObjectName("wndMain");
    auto* ml = new QVBoxLayout(main);
    ml->setContentsMargins(0, 10, 0, 0);
    ml->setSpacing(0);
    const struct
    {
        const char* name;
        bool armed;
    } rows[] = {{"Motion Detection", true}, {"Video Loss", true}, {"Video Tampering", false},
                {"Scene Changing", false}, {"Audio Abnormal", true}, {"A long event name that does not fit", false}};
    for (const auto& r : rows) {
        auto* row = Row(r.name, r.armed, contents);
        ml->addWidget(row);
        group->addButton(row);
    }
    group->buttons().first()->setChecked(true);
    group->buttons().at(2)->setProperty("previewHover", true);
    vl->addWidget(main);

    auto* sub = new QWidget(contents);
    sub->setObjectName("wndSubContainer");
    auto* sl = new QVBoxLayout(sub);
    sl->setSpacing(0);
    sl->setContentsMargins(0, 0, 0, 0);
    auto* header = new QAlarmListItem(sub);
    header->setObjectName("btnSubControll");
    header->setFixedHeight(24);
    header->setCheckable(true);
    header->setChecked(true);
    header->setText("Intelligent Video");
    sl->addWidget(header);
    auto* subRows = new QWidget(sub);
    subRows->setObjectName("wndSub");
    auto* srl = new QVBoxLayout(subRows);
    srl->setContentsMargins(0, 0, 0, 10);
    srl->setSpacing(0);
    for (const char* name : {"Tripwire", "Intrusion", "Abandoned Object"}) {
        auto* row = Row(name, QByteArray(name) == "Intrusion", subRows, 30);
        srl->addWidget(row);
        group->addButton(row);
    }
    sl->addWidget(subRows);
    vl->addWidget(sub);
    vl->addStretch();
    area->setWidget(contents);
    outer->addWidget(area);
    return view;
}

QTreeWidget* AlarmInTree(QWidget* parent, const QString& skinRoot)
{
    auto* tree = new QTreeWidget(parent);
    tree->setObjectName("treeAlarmIn");
    tree->setColumnCount(2);
    tree->setHeaderHidden(true);
    tree->setIndentation(10);
    tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* top = new QTreeWidgetItem(tree, {"Alarm Host 01"});
    top->setIcon(0, QIcon(skinRoot + "/theme1/AlarmCtrl/device.png"));
    const bool armed[] = {true, false, true, false};
    for (int i = 0; i < 4; ++i) {
        auto* child = new QTreeWidgetItem(top, {QString("DefenceArea%1").arg(i + 1)});
        child->setIcon(0, QIcon(skinRoot + "/theme1/AlarmCtrl/alarm.png"));
        child->setData(0, Qt::UserRole, QString("7$3$0$%1").arg(100 + i));
        auto* cell = new QWidget(tree->viewport());
        cell->setFixedHeight(24);
        auto* l = new QHBoxLayout(cell);
        l->setContentsMargins(0, 0, 0, 0);
        auto* mark = new QLabel(cell);
        mark->setFixedSize(16, 16);
        mark->setVisible(armed[i]);
        l->addWidget(mark);
        l->addStretch();
        tree->setItemWidget(child, 1, cell);
    }
    tree->expandAll();
    tree->setCurrentItem(top->child(0));
    tree->setColumnWidth(0, 200 - 2 - 28);
    tree->setColumnWidth(1, 28);
    return tree;
}

QTreeWidget* DeviceTree(QWidget* parent, const QString& skinRoot, bool checkable)
{
    auto* tree = new QTreeWidget(parent);
    tree->setHeaderHidden(true);
    const QIcon device(skinRoot + "/theme1/AlarmCtrl/device.png");
    auto* group = new QTreeWidgetItem(tree, {"Default Group"});
    const char* devices[] = {"Recorder Lobby", "Camera Gate", "Access Controller"};
    for (int d = 0; d < 3; ++d) {
        auto* dev = new QTreeWidgetItem(group, {devices[d]});
        dev->setIcon(0, device);
        for (int c = 1; c <= (d == 0 ? 4 : 1); ++c) {
            auto* ch = new QTreeWidgetItem(dev, {QString(d == 2 ? "Door %1" : "Channel %1").arg(c)});
            if (checkable)
                ch->setCheckState(0, c == 2 ? Qt::Checked : Qt::Unchecked);
        }
        if (checkable)
            dev->setCheckState(0, d == 0 ? Qt::PartiallyChecked : Qt::Unchecked);
    }
    auto* collapsed = new QTreeWidgetItem(tree, {"Warehouse"});
    new QTreeWidgetItem(collapsed, {"Recorder Back"});
    tree->expandAll();
    collapsed->setExpanded(false);
    tree->setCurrentItem(group->child(0)->child(1));
    return tree;
}

QWidget* WeekPlan(QWidget* parent, SkinLook look)
{
    auto* page = new QWidget(parent);
    page->setObjectName("QAlarmDefenceTimeEditor");
    auto* vl = new QVBoxLayout(page);
    vl->setSpacing(10);
    vl->setContentsMargins(35, 33, 18, 18);
    auto* grid = new QGridLayout;
    grid->setSpacing(10);
    auto lockButton = [page](const QString& name, bool down) {
        auto* b = new QPushButton(page);
        b->setObjectName(name);
        b->setFixedSize(18, 18);
        b->setFocusPolicy(Qt::NoFocus);
        b->setCheckable(true);
        b->setChecked(down);
        b->setProperty("ImgLock", true);
        return b;
    };
    grid->addWidget(lockButton("btnAll", false), 0, 0);
    auto* title = new QLabel("Week Plan", page);
    title->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(title, 0, 1);
    const char* days[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    const QList<QPair<int, int>> periods[] = {
        {},
        {{0, 7 * 60}, {18 * 60, 24 * 60}},
        {{0, 7 * 60}, {18 * 60, 24 * 60}},
        {{0, 7 * 60}, {12 * 60, 13 * 60 + 30}, {18 * 60, 24 * 60}},
        {{0, 7 * 60}, {18 * 60, 24 * 60}},
        {{0, 7 * 60}, {18 * 60, 24 * 60}},
        {{0, 24 * 60}},
    };
    for (int i = 0; i < 7; ++i) {
        auto* lock = lockButton(QString("btn%1").arg(i), i == 1 || i == 3);
        if (i == 2)
            lock->setProperty("previewHover", true);
        grid->addWidget(lock, i + 1, 0);
        auto* label = new QLabel(days[i], page);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(label, i + 1, 1);
        auto* day = new QWidget(page);
        day->setObjectName(QString("editor%1").arg(i));
        day->setMinimumHeight(24);
        day->setMaximumHeight(24);
        day->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        auto* hl = new QHBoxLayout(day);
        hl->setSpacing(10);
        hl->setContentsMargins(0, 0, 0, 0);
        auto* bar = new QWidget(day);
        bar->setObjectName("wndDisplay");
        bar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        bar->setMinimumSize(200, 0);
        bar->setMaximumSize(504, 16777215);
        new DayBarPainter(bar, periods[i], look);
        hl->addWidget(bar, 1000);
        auto* detail = new QPushButton(day);
        detail->setObjectName("btnDetail");
        detail->setFixedSize(18, 18);
        detail->setFocusPolicy(Qt::NoFocus);
        if (i == 3)
            detail->setProperty("previewHover", true);
        hl->addWidget(detail, 1);
        hl->addStretch(1);
        grid->addWidget(day, i + 1, 2);
    }
    vl->addLayout(grid);
    vl->addStretch();
    auto* ruler = new RulerMock(look, page);
    ruler->setObjectName("ruler");
    return page;
}

// The ruler sits over the first day's bar once the layout has settled.
void PlaceRuler(QWidget* weekPlan)
{
    auto* ruler = weekPlan->findChild<QWidget*>("ruler", Qt::FindDirectChildrenOnly);
    auto* bar = weekPlan->findChild<QWidget*>("editor0")->findChild<QWidget*>("wndDisplay");
    if (!ruler || !bar)
        return;
    const QPoint p1 = weekPlan->mapFromGlobal(bar->mapToGlobal(QPoint(0, 0)));
    const QPoint p2 = weekPlan->mapFromGlobal(bar->mapToGlobal(QPoint(bar->width(), 0)));
    ruler->resize(p2.x() - p1.x() + 20, 23);
    ruler->move(p1.x() - 10, p1.y() - 23 - 1);
    ruler->raise();
}

QWidget* DoorLink(QWidget* parent, const QString& skinRoot)
{
    auto* page = new QWidget(parent);
    page->setObjectName("QAlarmDoorEditor");
    auto* hl = new QHBoxLayout(page);
    hl->setContentsMargins(16, 16, 16, 16);
    hl->setSpacing(16);
    auto* dev = new QWidget(page);
    dev->setObjectName("wndDev");
    dev->setFixedWidth(220);
    auto* dl = new QVBoxLayout(dev);
    dl->setContentsMargins(0, 0, 0, 0);
    auto* search = new QLineEdit(dev);
    search->setPlaceholderText("Search");
    dl->addWidget(search);
    dl->addWidget(DeviceTree(dev, skinRoot, true));
    hl->addWidget(dev);

    auto* right = new QVBoxLayout;
    auto* controls = new QHBoxLayout;
    controls->addWidget(new QLabel("Link time", page));
    auto* spin = new QSpinBox(page);
    spin->setRange(10, 300);
    spin->setValue(30);
    spin->setSuffix(" s");
    controls->addWidget(spin);
    auto* combo = new QComboBox(page);
    combo->addItems({"Always Open", "Always Close"});
    controls->addWidget(combo);
    auto* chk = new QCheckBox("Record video", page);
    chk->setChecked(true);
    controls->addWidget(chk);
    auto* chk2 = new QCheckBox("Snapshot", page);
    controls->addWidget(chk2);
    auto* disabledChk = new QCheckBox("E-map", page);
    disabledChk->setChecked(true);
    disabledChk->setEnabled(false);
    controls->addWidget(disabledChk);
    controls->addStretch();
    right->addLayout(controls);

    auto* model = new QStandardItemModel(0, 4, page);
    model->setHorizontalHeaderLabels({"No.", "Link Channel", "Control", "Operation"});
    const char* doors[] = {"Access Controller / Door 1", "Access Controller / Door 2", "Side Entrance", "Garage"};
    for (int i = 0; i < 4; ++i) {
        QList<QStandardItem*> items{new QStandardItem(QString::number(i + 1)), new QStandardItem(doors[i]),
                                    new QStandardItem(i % 2 ? "Always Close" : "Always Open"), new QStandardItem};
        for (auto* item : items)
            item->setTextAlignment(Qt::AlignCenter);
        model->appendRow(items);
    }
    auto* table = new QTableView(page);
    table->setModel(model);
    table->setAlternatingRowColors(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setColumnWidth(0, 60);
    table->setColumnWidth(1, 220);
    table->setColumnWidth(2, 140);
    table->selectRow(1);
    right->addWidget(table);
    hl->addLayout(right, 1);
    return page;
}

void AddDeleteButtons(QWidget* doorPage, const QString& moduleDir)
{
    auto* table = doorPage->findChild<QTableView*>();
    const QPixmap strip(moduleDir + "delete.png");
    for (int r = 0; r < table->model()->rowCount(); ++r) {
        auto* cell = new QWidget;
        auto* l = new QHBoxLayout(cell);
        l->setContentsMargins(0, 0, 0, 0);
        auto* b = new StripButton(strip, cell);
        if (r == 1)
            b->setProperty("previewHover", true);
        if (r == 2)
            b->setDown(true);
        if (r == 3)
            b->setEnabled(false);
        l->addWidget(b, 0, Qt::AlignCenter);
        table->setIndexWidget(table->model()->index(r, 3), cell);
    }
}

// Places the tabs as the page does: each overlaps the previous by 14 pixels, stacked so that
// the left one covers its right neighbour, and the checked one on top of all.
void LayoutTabs(QWidget* container, const QList<QPushButton*>& tabs)
{
    int x = 0;
    for (QPushButton* b : tabs) {
        if (b->isHidden())
            continue;
        b->setGeometry(x, container->height() - b->height(), b->width(), b->height());
        x += b->width() - 14;
    }
    for (int i = tabs.size() - 1; i >= 0; --i)
        tabs.at(i)->raise();
    for (QPushButton* b : tabs)
        if (b->isChecked())
            b->raise();
}

struct Page
{
    QFrame* editor;
    QWidget* tabContainer;
    QList<QPushButton*> tabs;
    QWidget* weekPlan;
};

Page BuildPage(const QString& skinRoot, const QString& skin, bool alarmInVariant)
{
    const SkinLook look{skin == "White"};
    Page page{};
    auto* editor = new QFrame;
    page.editor = editor;
    editor->setObjectName("QAlarmSchemeEditor");
    editor->resize(1180, 640);
    auto* hl = new QHBoxLayout(editor);
    hl->setSpacing(0);
    hl->setContentsMargins(0, 1, 0, 0);

    // Device tree column.
    auto* devCol = new QWidget(editor);
    devCol->setObjectName("wndDevTree");
    devCol->setFixedWidth(200);
    auto* dl = new QVBoxLayout(devCol);
    dl->setContentsMargins(1, 1, 1, 1);
    dl->setSpacing(0);
    auto* search = new QLineEdit(devCol);
    search->setPlaceholderText("Search");
    auto* searchBox = new QWidget(devCol);
    auto* sbl = new QHBoxLayout(searchBox);
    sbl->setContentsMargins(8, 8, 8, 8);
    sbl->addWidget(search);
    dl->addWidget(searchBox);
    dl->addWidget(DeviceTree(devCol, skinRoot, false));
    hl->addWidget(devCol);

    // Option column.
    auto* option = new QWidget(editor);
    option->setObjectName("wndOption");
    option->setFixedWidth(200);
    auto* ol = new QVBoxLayout(option);
    ol->setSpacing(0);
    ol->setContentsMargins(1, 1, 1, 1);
    auto* typeGroup = new QButtonGroup(editor);
    const struct
    {
        const char* name;
        const char* text;
    } categories[] = {{"btnChnnel", "Channel Event"}, {"btnAlarmIn", "External Alarm"},
                      {"btnDevError", "Device Event"}, {"btnAlarm", "Alarm Event"},
                      {"btnAbnormal", "Abnormal Event"}, {"btnNormal", "Normal Event"}};
    auto* rowGroup = new QButtonGroup(editor);
    bool previousClosed = false;
    for (const auto& c : categories) {
        auto* b = CategoryButton(c.name, c.text, option);
        typeGroup->addButton(b);
        const bool checked = alarmInVariant ? QByteArray(c.name) == "btnAlarmIn" : QByteArray(c.name) == "btnChnnel";
        b->setChecked(checked);
        if (QByteArray(c.name) == "btnAbnormal")
            b->setProperty("previewHover", true);
        // Between two categories a separator, unless the upper one shows its list.
        if (previousClosed)
            ol->addWidget(Separator(option));
        ol->addWidget(b);
        previousClosed = !checked;
        if (checked) {
            auto* container = new QWidget(option);
            container->setObjectName("wndContainer");
            auto* cl = new QVBoxLayout(container);
            cl->setSpacing(0);
            cl->setContentsMargins(0, 0, 0, 0);
            if (alarmInVariant)
                cl->addWidget(AlarmInTree(container, skinRoot));
            else
                cl->addWidget(EventList(container, rowGroup));
            ol->addWidget(container, 1);
        }
    }
    hl->addWidget(option);

    // Settings column.
    auto* settings = new QWidget(editor);
    settings->setObjectName("wndSettings");
    auto* sl = new QVBoxLayout(settings);
    sl->setSpacing(0);
    sl->setContentsMargins(1, 1, 1, 1);
    auto* header = new QWidget(settings);
    header->setObjectName("wndSetingsHeader");
    header->setFixedHeight(40);
    auto* hhl = new QHBoxLayout(header);
    auto* type = new QLabel(alarmInVariant ? "External Alarm" : "Motion Detection", header);
    type->setObjectName("lblSettingType");
    hhl->addWidget(type);
    hhl->addWidget(new SwitchMock(true, header));
    hhl->addStretch();
    sl->addWidget(header);

    auto* detail = new QWidget(settings);
    detail->setObjectName("wndSettingDetail");
    auto* dvl = new QVBoxLayout(detail);
    dvl->setSpacing(0);
    dvl->setContentsMargins(0, 0, 0, 0);
    auto* tabs = new QWidget(detail);
    tabs->setObjectName("wndTabContainer");
    tabs->setFixedHeight(38);
    page.tabContainer = tabs;
    auto* tabGroup = new QButtonGroup(editor);
    const struct
    {
        const char* name;
        const char* text;
    } tabDefs[] = {{"btnNotify", "Notify"}, {"btnVideo", "Link Video"}, {"btnLinkDoor", "Link Door"},
                   {"btnAlarmOut", "Alarm Output"}, {"btnDefTime", "Defence Time"}};
    for (const auto& t : tabDefs) {
        auto* b = new QPushButton(t.text, tabs);
        b->setObjectName(t.name);
        b->setFixedWidth(120);
        b->setFocusPolicy(Qt::NoFocus);
        b->setCheckable(true);
        tabGroup->addButton(b);
        page.tabs.append(b);
        if (!alarmInVariant && QByteArray(t.name) == "btnLinkDoor")
            b->hide();
        if (QByteArray(t.name) == (alarmInVariant ? "btnLinkDoor" : "btnDefTime"))
            b->setChecked(true);
        if (QByteArray(t.name) == "btnVideo")
            b->setProperty("previewHover", true);
    }
    dvl->addWidget(tabs);
    auto* sub = new QWidget(detail);
    sub->setObjectName("wndSubSetting");
    sub->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto* subl = new QHBoxLayout(sub);
    subl->setContentsMargins(0, 0, 0, 0);
    if (alarmInVariant) {
        auto* door = DoorLink(sub, skinRoot);
        AddDeleteButtons(door, skinRoot + "/" + skin + "/AlarmConfigUI/");
        subl->addWidget(door);
    } else {
        page.weekPlan = WeekPlan(sub, look);
        subl->addWidget(page.weekPlan);
    }
    dvl->addWidget(sub);

    auto* bottom = new QWidget(detail);
    bottom->setObjectName("widget");
    auto* bl = new QHBoxLayout(bottom);
    bl->addStretch();
    auto* copy = new QPushButton("Copy to", bottom);
    copy->setObjectName("btnCopyTo");
    copy->setMinimumSize(70, 24);
    copy->setMaximumSize(16777215, 24);
    copy->setProperty("bHover", alarmInVariant);
    copy->setProperty("bPressed", false);
    bl->addWidget(copy);
    auto* save = new QPushButton("Save", bottom);
    save->setObjectName("btnSave");
    save->setFixedSize(70, 24);
    bl->addWidget(save);
    dvl->addWidget(bottom);
    sl->addWidget(detail);
    hl->addWidget(settings, 1);
    return page;
}

bool RenderPage(const QString& root, const QString& skin, bool alarmInVariant, const QString& outPath)
{
    const QString sheetPath = root + "/Skin/" + skin + "/AlarmConfigUI/QAlarmSchemeEditor.css";
    QFile file(sheetPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "skinpreview: cannot read %s\n", qPrintable(sheetPath));
        return false;
    }
    Page page = BuildPage(root + "/Skin", skin, alarmInVariant);
    page.editor->setStyleSheet(QString::fromUtf8(file.readAll()));
    page.editor->show();
    QApplication::processEvents();
    LayoutTabs(page.tabContainer, page.tabs);
    // Offscreen there is no pointer: the widgets meant to show their hover look are marked
    // under the mouse once the window is up.
    for (QWidget* w : page.editor->findChildren<QWidget*>())
        if (w->property("previewHover").toBool()) {
            w->setAttribute(Qt::WA_UnderMouse, true);
            // Push buttons take their hover state from the last mouse move over them.
            const QPoint centre = w->rect().center();
            QMouseEvent move(QEvent::MouseMove, centre, w->mapToGlobal(centre), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QApplication::sendEvent(w, &move);
            w->update();
        }
    if (page.weekPlan)
        PlaceRuler(page.weekPlan);
    QApplication::processEvents();
    const bool ok = page.editor->grab().save(outPath);
    delete page.editor;
    return ok;
}

} // namespace

void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Notices of the offscreen platform that say nothing about the skins.
    if (message.startsWith(QLatin1String("QStandardPaths:")) || message.contains(QLatin1String("propagateSizeHints")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

int main(int argc, char* argv[])
{
    qInstallMessageHandler(QuietMessages);
    QApplication app(argc, argv);
    // A common desktop size, not the offscreen platform's large default.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: skinpreview <folder holding Skin/> <output folder>\n");
        return 2;
    }
    const QString root = QFileInfo(args.at(1)).absoluteFilePath();
    const QString out = QFileInfo(args.at(2)).absoluteFilePath();
    QDir().mkpath(out);
    // Style sheets name their images relative to the client's working folder.
    QDir::setCurrent(root);

    bool ok = ContactSheet(root + "/Skin", {"White", "Dark"}, 2200).save(out + "/contact-sheet.png");
    for (const char* skin : kSkins) {
        ok = ContactSheet(root + "/Skin", {skin}, 1140).save(QString("%1/contact-%2.png").arg(out, skin)) && ok;
        ok = RenderPage(root, skin, false, QString("%1/page-%2-week-plan.png").arg(out, skin)) && ok;
        ok = RenderPage(root, skin, true, QString("%1/page-%2-door-link.png").arg(out, skin)) && ok;
    }
    std::printf("skinpreview: wrote %s/contact-sheet.png and page-*.png\n", qPrintable(out));
    return ok ? 0 : 1;
}

#include "SkinPreview.moc"
