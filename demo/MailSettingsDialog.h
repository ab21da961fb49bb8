#pragma once

#include "SystemCommon/MailSettings.h"

#include <QDialog>

class QCheckBox;
class QPlainTextEdit;

// The client's mail settings: whether alarm mails are sent and to whom.
class MailSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit MailSettingsDialog(const MailSettings& settings, QWidget* parent = nullptr);

    MailSettings Settings() const;

private:
    QCheckBox* m_enabled = nullptr;
    QPlainTextEdit* m_entries = nullptr;
};
