#pragma once

#include <QPushButton>

class QLabel;

namespace KvGUI {
class KvLineEdit;
} // namespace KvGUI

namespace AlarmConfigUI {

// One row of an event-type list: a checkable button that carries an event type code and its
// display name. A double click renames the event type in place through the host; the row can
// show a small mark (the scheme editor marks armed event types with it).
class QAlarmListItem : public QPushButton
{
    Q_OBJECT

public:
    explicit QAlarmListItem(QWidget* parent = nullptr);
    ~QAlarmListItem() override;

    int GetType() const;
    void SetType(int type);
    void SetName(const QString& name);

    // Replaces the row's own style sheet with a left padding of `px` pixels.
    void SetPaddingLeft(int px);
    // Shows or hides the row's mark.
    void SetMarkVisible(bool visible);
    bool IsMarkVisible() const;

public slots:
    void OnEditFinished();
    void OnTextChanged(const QString& text);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void CloseEdit();

    int m_iAlarmType = -1;
    bool m_bEditDone = false;
    QString m_strAlarmName;
    KvGUI::KvLineEdit* m_pEdtAlarmName = nullptr;
    QLabel* m_pLblPix = nullptr;
};

} // namespace AlarmConfigUI
