#include "AlarmConfig/LinkEditors/QAlarmVideoViewDelegate.h"

#include "AlarmConfig/LinkEditors/QAlarmVideoModel.h"
#include "KvGUI/KvComboBox.h"
#include "SystemCommonWidgets/QSpinBoxWithTip.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QStringList>

namespace AlarmConfigUI {

namespace {

struct QAlarmVideoViewDelegateTr
{
    Q_DECLARE_TR_FUNCTIONS(QAlarmVideoViewDelegate)
};

constexpr int kMinLastTime = 5;
constexpr int kMaxLastTime = 43200;

bool IsOptionColumn(int column)
{
    return column == QAlarmVideoModel::ColPreset || column == QAlarmVideoModel::ColStream;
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
    QStringList options = index.data(Qt::EditRole).toStringList();
    if (options.isEmpty()) {
        QNoFocusItemDelegate::setEditorData(editor, index);
        return;
    }
    const QString current = options.takeLast();
    // Again after each choice is committed, while the combo box is still open.
    combo->clear();
    combo->addItems(options);
    combo->setCurrentIndex(options.indexOf(current));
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
    if (view && view->indexWidget(index))
        option->text.clear();
}

} // namespace AlarmConfigUI
