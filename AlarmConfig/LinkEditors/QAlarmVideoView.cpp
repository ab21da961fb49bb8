#include "AlarmConfig/LinkEditors/QAlarmVideoView.h"

#include "AlarmConfig/LinkEditors/QAlarmVideoModel.h"
#include "AlarmConfig/LinkEditors/QAlarmVideoViewDelegate.h"
#include "KvGUI/KvMessageNotify.h"
#include "KvGUI/KvSwitchButton.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QVector>

#include <algorithm>
#include <cmath>

namespace AlarmConfigUI {

namespace {

// Translations are looked up by context, and this fixes it as the bare class name, without the
// namespace; another name would leave the message untranslated.
struct QAlarmVideoViewTr
{
    Q_DECLARE_TR_FUNCTIONS(QAlarmVideoView)
};

constexpr int kSwitchWidth = 36;
constexpr int kDelButtonSide = 18;

// A row widget centred in its cell.
QWidget* Centred(QWidget* child, const QMargins& margins)
{
    // OnBtnClicked relies on this wrapper being the control's direct parent; a further layer
    // between them would break its search for the row.
    auto* cell = new QWidget;
    auto* layout = new QHBoxLayout(cell);
    layout->setContentsMargins(margins);
    layout->addStretch();
    child->setParent(cell);
    layout->addWidget(child);
    layout->addStretch();
    return cell;
}

} // namespace

QAlarmVideoView::QAlarmVideoView(QWidget* parent)
    : KvGUI::KvTableView(parent)
{
    setItemDelegate(new QAlarmVideoViewDelegate(this));
    // FitColumns gives the last column the room left; a stretched one could get less than its
    // header needs.
    header()->setStretchLastSection(false);
}

QAlarmVideoView::~QAlarmVideoView() = default;

void QAlarmVideoView::setModel(QAbstractItemModel* model)
{
    // Only our own connection: the base class handles its own, and keeps them when the model
    // set is the one already shown.
    if (auto* old = qobject_cast<QAlarmVideoModel*>(this->model()))
        disconnect(old, &QAlarmVideoModel::SignalRowCountChanged, this, &QAlarmVideoView::OnModelRowCountChanged);
    KvGUI::KvTableView::setModel(model);
    if (auto* videoModel = qobject_cast<QAlarmVideoModel*>(model))
        connect(videoModel, &QAlarmVideoModel::SignalRowCountChanged, this,
                &QAlarmVideoView::OnModelRowCountChanged);
    BuildRowWidgets(model ? model->rowCount() : 0);
    FitColumns();
}

void QAlarmVideoView::SetColumnMinimumWidth(int column, int width)
{
    m_mapMinWidth.insert(column, width);
    FitColumns();
}

// What the header section needs to show its text whole: the text's width in the header's font
// and what the style keeps around the label (margins, padding, border).
int QAlarmVideoView::HeaderWidthHint(int column) const
{
    QHeaderView* head = header();
    QStyleOptionHeader option;
    option.initFrom(head);
    option.orientation = Qt::Horizontal;
    option.section = column;
    option.textAlignment = head->defaultAlignment();
    option.text = model()->headerData(column, Qt::Horizontal).toString();
    constexpr int kProbeWidth = 1000;
    option.rect = QRect(0, 0, kProbeWidth, std::max(head->height(), 1));
    const QRect label = head->style()->subElementRect(QStyle::SE_HeaderLabel, &option, head);
    // The header elides a text that is a fraction of a pixel too wide.
    const int text = int(std::ceil(QFontMetricsF(head->font(), head).horizontalAdvance(option.text)));
    return text + kProbeWidth - label.width();
}

void QAlarmVideoView::FitColumns()
{
    QAbstractItemModel* model = this->model();
    const int columns = model ? model->columnCount() : 0;
    if (columns < 1)
        return;
    QVector<int> widths(columns);
    int total = 0;
    for (int column = 0; column < columns; ++column) {
        widths[column] = std::max({m_mapMinWidth.value(column), HeaderWidthHint(column), sizeHintForColumn(column)});
        total += widths.at(column);
    }
    const int room = viewport()->width();
    const int name = QAlarmVideoModel::ColName;
    const int last = columns - 1;
    // Names are the one text without a bound: where the room is short they give way (elided)
    // down to their minimum, so that every other column still shows whole.
    if (name < last && total > room)
        widths[name] = std::max(m_mapMinWidth.value(name), widths.at(name) - (total - room));
    int used = 0;
    for (int column = 0; column < last; ++column) {
        setColumnWidth(column, widths.at(column));
        used += widths.at(column);
    }
    setColumnWidth(last, std::max(widths.at(last), room - used));
}

void QAlarmVideoView::CommitOpenEditors()
{
    QAbstractItemModel* model = this->model();
    if (!model)
        return;
    // The row widgets live in other columns: a widget in one of these is a cell editor.
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column : {QAlarmVideoModel::ColPreset, QAlarmVideoModel::ColStream, QAlarmVideoModel::ColLastTime}) {
            if (QWidget* editor = indexWidget(model->index(row, column)))
                commitData(editor);
        }
    }
}

void QAlarmVideoView::OnModelRowCountChanged(int iRowCount)
{
    BuildRowWidgets(iRowCount);
    FitColumns();
}

// Makes the switches and the delete button of every row that lacks them; a model reset takes
// them all away, so the rows then get new ones with the model's values.
void QAlarmVideoView::BuildRowWidgets(int iRowCount)
{
    QAbstractItemModel* model = this->model();
    if (!model || iRowCount < 1)
        return;
    const struct
    {
        int column;
        const char* name;
    } switches[] = {
        {QAlarmVideoModel::ColAutoOpen, "btnVideo"},
        {QAlarmVideoModel::ColRecord, "btnRecord"},
    };
    for (int row = 0; row < iRowCount; ++row) {
        for (const auto& entry : switches) {
            const QModelIndex index = model->index(row, entry.column);
            // Cells that still have a widget are left alone, so when a tenth row is appended to
            // nine, only the tenth is built.
            if (!index.isValid() || indexWidget(index))
                continue;
            auto* button = new KvGUI::KvSwitchButton;
            button->setObjectName(QLatin1String(entry.name));
            button->setFixedWidth(kSwitchWidth);
            // The state is set before toggled is connected, so filling a row never runs
            // OnBtnClicked.
            button->setToggleNoSignal(index.data(Qt::UserRole).toBool());
            // Stream codes -2 and 0 lock the "Record" switch, while 1, 2 and 3 leave it usable.
            if (entry.column == QAlarmVideoModel::ColRecord) {
                const int stream = model->index(row, QAlarmVideoModel::ColStream).data(Qt::UserRole).toInt();
                button->setEnabled(stream != QAlarmVideoModel::StreamEmap
                                   && stream != QAlarmVideoModel::StreamMultiPlay);
            }
            connect(button, &KvGUI::KvSwitchButton::toggled, this, &QAlarmVideoView::OnBtnClicked);
            // The view takes ownership of the wrapper, and the wrapper owns the control, so both
            // go when the cell loses its widget.
            setIndexWidget(index, Centred(button, QMargins(0, 7, 0, 0)));
        }
        const QModelIndex delIndex = model->index(row, QAlarmVideoModel::ColOperation);
        if (!delIndex.isValid() || indexWidget(delIndex))
            continue;
        auto* del = new QPushButton;
        del->setObjectName(QStringLiteral("btnDel"));
        del->setFixedSize(kDelButtonSide, kDelButtonSide);
        del->setFocusPolicy(Qt::NoFocus);
        connect(del, &QPushButton::clicked, this, &QAlarmVideoView::OnBtnClicked);
        setIndexWidget(delIndex, Centred(del, QMargins()));
    }
}

// Works only as a slot of a control's signal: called directly, sender() is null and nothing
// happens.
void QAlarmVideoView::OnBtnClicked()
{
    auto* sender = qobject_cast<QWidget*>(this->sender());
    QAbstractItemModel* model = this->model();
    if (!sender || !sender->parentWidget() || !model)
        return;
    const QWidget* cell = sender->parentWidget();

    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column : {QAlarmVideoModel::ColOperation, QAlarmVideoModel::ColAutoOpen,
                           QAlarmVideoModel::ColRecord}) {
            if (indexWidget(model->index(row, column)) != cell)
                continue;
            if (column == QAlarmVideoModel::ColOperation) {
                // Returns at once because a receiver may remove the row, after which the loop's
                // row numbers and the cell would no longer match.
                emit SignalDelBtnClicked(row);
                return;
            }
            auto* button = qobject_cast<KvGUI::KvSwitchButton*>(sender);
            if (!button)
                return;
            const int other = column == QAlarmVideoModel::ColAutoOpen ? QAlarmVideoModel::ColRecord
                                                                       : QAlarmVideoModel::ColAutoOpen;
            // The switch has already changed when toggled arrives, so this is the new state.
            // Turning "Record" off while the row's auto-open value is false is therefore refused,
            // and the model keeps its old value.
            const bool on = button->isToggled();
            if (!on && !model->index(row, other).data(Qt::UserRole).toBool()) {
                KvGUI::KvSingleton<KvGUI::KvMessageNotify>::Instance().AddTextNotification(
                    QAlarmVideoViewTr::tr("Video and record can not be both shutdown."));
                // Put back silently: a signal would bring us here again as if the operator had
                // turned the switch on, and a "Record" switch would then report a recording.
                button->setToggleNoSignal(true);
                return;
            }
            model->setData(model->index(row, column), on, Qt::EditRole);
            // The model is written first, so a receiver of the signal reads the new value. The
            // window cell shows a number counted from 1: a cell showing 3 gives window index 2.
            if (column == QAlarmVideoModel::ColRecord && on)
                emit SignalSaveRecord(model->index(row, QAlarmVideoModel::ColWindow).data().toInt() - 1);
            return;
        }
    }
}

void QAlarmVideoView::mousePressEvent(QMouseEvent* event)
{
    KvGUI::KvTableView::mousePressEvent(event);
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        return;
    // AllEditTriggers makes Qt open the editor whatever edit triggers the view is set to, which is
    // why one press is enough.
    if (index.flags() & Qt::ItemIsEditable)
        edit(index, QAbstractItemView::AllEditTriggers, nullptr);
    emit SignalClicked(index);
}

// Moves send the same signal as presses, so a receiver can get it many times for one cell and must
// not count each as a click.
void QAlarmVideoView::mouseMoveEvent(QMouseEvent* event)
{
    KvGUI::KvTableView::mouseMoveEvent(event);
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid())
        emit SignalClicked(index);
}

// Also after a change of fonts: the header's new height resizes the viewport.
void QAlarmVideoView::resizeEvent(QResizeEvent* event)
{
    KvGUI::KvTableView::resizeEvent(event);
    FitColumns();
}

} // namespace AlarmConfigUI
