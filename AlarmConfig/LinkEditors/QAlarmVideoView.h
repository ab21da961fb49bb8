#pragma once

#include "KvGUI/KvTableView.h"

#include <QMap>
#include <QModelIndex>

namespace AlarmConfigUI {

// The video linkage table: the kit's table over a QAlarmVideoModel, with an "Auto Open Video"
// and a "Record" switch and a delete button in every row. A row may not have both switches
// off. Editable cells open their editor on the first click.
//
// Columns are as wide as their header and cells need in the table's fonts, never narrower than
// their minimum; the channel names take the room left, up to their full width, and the last
// column whatever then remains.
class QAlarmVideoView : public KvGUI::KvTableView
{
    Q_OBJECT

public:
    explicit QAlarmVideoView(QWidget* parent = nullptr);
    ~QAlarmVideoView() override;

    void setModel(QAbstractItemModel* model) override;
    // Writes what an open cell editor holds into the model, as leaving the cell would; the
    // editor stays open.
    void CommitOpenEditors();
    // The narrowest the column may be, whatever its texts need.
    void SetColumnMinimumWidth(int column, int width);

signals:
    void SignalDelBtnClicked(int row);
    void SignalClicked(const QModelIndex& index);
    // A row's "Record" switch was turned on; iWndId is the row's 0-based window index.
    void SignalSaveRecord(int iWndId);

public slots:
    void OnModelRowCountChanged(int iRowCount);
    void OnBtnClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildRowWidgets(int iRowCount);
    int HeaderWidthHint(int column) const;
    void FitColumns();

    QMap<int, int> m_mapMinWidth;
};

} // namespace AlarmConfigUI
