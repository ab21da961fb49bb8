#include "AlarmConfig/LinkEditors/QAlarmVideoViewDelegate.h"

#include "AlarmConfig/LinkEditors/QAlarmVideoModel.h"
#include "KvGUI/KvComboBox.h"
#include "SystemCommonWidgets/QSpinBoxWithTip.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QStringList>

namespace AlarmConfigUI {

namespace {

struct QAlarmVideoViewDelegateTr
{
    Q_DECLARE_TR_FUNCTIONS(QAlarmVideoViewDelegate)
};

// Both limits are in seconds and feed the spin box range as well as its tip, so the two cannot
// drift apart; 43200 is 12 hours.
constexpr int kMinLastTime = 5;
constexpr int kMaxLastTime = 43200;

bool IsOptionColumn(int column)
{
    return column == QAlarmVideoModel::ColPreset || column == QAlarmVideoModel::ColStream;
}

// The cell's choices and, taken off their end, its current text; false when it lists none.
bool SplitOptions(const QModelIndex& index, QStringList* choices, QString* current)
{
    *choices = index.data(Qt::EditRole).toStringList();
    if (choices->isEmpty())
        return false;
    *current = choices->takeLast();
    return true;
}

} // namespace

QAlarmVideoViewDelegate::QAlarmVideoViewDelegate(QObject* parent)
    : QNoFocusItemDelegate(parent)
{
}

QAlarmVideoViewDelegate::~QAlarmVideoViewDelegate() = default;

QWidget* QAlarmVideoViewDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                               const QModelIndex& index) const
{
    if (IsOptionColumn(index.column())) {
        auto* combo = new KvGUI::KvComboBox(parent);
        // Only the operator activates an entry; setting the editor's data does not.
        connect(combo, QOverload<int>::of(&QComboBox::activated), this, &QAlarmVideoViewDelegate::CommitChoice);
        return combo;
    }
    if (index.column() == QAlarmVideoModel::ColLastTime) {
        auto* spin = new QSpinBoxWithTip(parent);
        spin->SetTipString(QAlarmVideoViewDelegateTr::tr("During time should be among %1 and %2 seconds.")
                               .arg(kMinLastTime)
                               .arg(kMaxLastTime));
        spin->setAlignment(Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()));
        spin->setRange(kMinLastTime, kMaxLastTime);
        spin->setToolTip(index.data(Qt::ToolTipRole).toString());
        spin->setStyleSheet(QStringLiteral("height: 30px;"));
        return spin;
    }
    return QNoFocusItemDelegate::createEditor(parent, option, index);
}

// The option list's last element is the current text; the others are the choices.
void QAlarmVideoViewDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (!combo || !IsOptionColumn(index.column())
        || !index.data(Qt::DisplayRole).canConvert<QStringList>()) {
        QNoFocusItemDelegate::setEditorData(editor, index);
        return;
    }
    QStringList options;
    QString current;
    if (!SplitOptions(index, &options, &current)) {
        QNoFocusItemDelegate::setEditorData(editor, index);
        return;
    }
    // A stored value the device no longer offers (a stream it lost, a preset out of range) is
    // shown as it is: with no current entry the box would read empty, and leaving it would
    // store that.
    if (!options.contains(current))
        options << current;
    // Again after each choice is committed, while the combo box is still open.
    combo->clear();
    combo->addItems(options);
    combo->setCurrentIndex(options.indexOf(current));
}

void QAlarmVideoViewDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(editor)) {
        // A number still being typed is not the value yet: take it, limited to the range, as
        // Enter does, also when the editor is left by a click.
        spin->interpretText();
    } else if (auto* combo = qobject_cast<QComboBox*>(editor); combo && IsOptionColumn(index.column())) {
        // Only a new choice is written: the current entry of a value that has no choice of its
        // own would not read back as that value.
        QStringList options;
        QString current;
        if (combo->currentIndex() < 0 || (SplitOptions(index, &options, &current) && combo->currentText() == current))
            return;
    }
    QNoFocusItemDelegate::setModelData(editor, model, index);
}

void QAlarmVideoViewDelegate::CommitChoice()
{
    if (auto* combo = qobject_cast<QWidget*>(sender()))
        emit commitData(combo);
}

void QAlarmVideoViewDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QNoFocusItemDelegate::initStyleOption(option, index);
    const auto* view = qobject_cast<const QAbstractItemView*>(option->widget);
    // The base call above fills in the text, so clearing it has to come afterwards.
    if (view && view->indexWidget(index))
        option->text.clear();
}

} // namespace AlarmConfigUI
