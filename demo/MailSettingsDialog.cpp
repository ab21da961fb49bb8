/*
 * Copies the given settings into a check box and a text box with one recipient a line, and builds
 * a new MailSettings from them on request. The caller's settings are not changed by the dialog, so
 * the caller reads Settings() after acceptance to get the edits. Addresses are not checked for
 * form.
 */
#include "MailSettingsDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

MailSettingsDialog::MailSettingsDialog(const MailSettings& settings, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("MailSettingsDialog"));
    setWindowTitle(tr("Mail Settings"));

    m_enabled = new QCheckBox(tr("Send alarm mails (SMTP)"), this);
    m_enabled->setObjectName(QStringLiteral("chkSmtpEnable"));
    m_enabled->setChecked(settings.bSmtpEnable);

    m_entries = new QPlainTextEdit(this);
    m_entries->setObjectName(QStringLiteral("edtMailEntries"));
    m_entries->setPlaceholderText(tr("One address a line"));
    m_entries->setPlainText(settings.listMail.join(QLatin1Char('\n')));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(m_enabled);
    form->addRow(tr("Recipients:"), m_entries);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

MailSettings MailSettingsDialog::Settings() const
{
    MailSettings settings;
    settings.bSmtpEnable = m_enabled->isChecked();
    const QStringList lines = m_entries->toPlainText().split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        // Blank lines are skipped and outer spaces removed: the lines "one", "" and " two " give
        // the entries "one" and "two". Order and duplicates are kept.
        if (!line.trimmed().isEmpty())
            settings.listMail << line.trimmed();
    }
    return settings;
}
