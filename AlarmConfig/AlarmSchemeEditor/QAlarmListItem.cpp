/*
 * Renames an event type inside its own list row. A double click swaps the button's text for a line
 * edit; OnTextChanged keeps the typed text within the host's byte limit, and when editing ends
 * OnEditFinished checks the name and hands it to QCommon::ModifyAlarmName. CloseEdit then puts the
 * kept name back on the button and clicks the row. m_strAlarmName holds the name across an edit,
 * and m_bEditDone keeps one edit from being handled twice.
 */
#include "AlarmConfig/AlarmSchemeEditor/QAlarmListItem.h"

#include "AlarmConfig/AlarmSchemeEditor/AlarmNameValidator.h"
#include "AlarmConfig/AlarmSchemeEditor/QAlarmListItemTr.h"

#include "Common/QCommon.h"
#include "KvGUI/KvLineEdit.h"
#include "KvGUI/KvMessageBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>

namespace AlarmConfigUI {

namespace {

// The host keeps at most 60 bytes of UTF-8 per name.
constexpr int kMaxNameBytes = 60;
// QLineEdit counts this limit in UTF-16 units, so it is the one that stops ASCII names; three-byte
// characters reach the byte limit first, at 20 of them.
constexpr int kMaxNameCharacters = 59;

// The longest start of `text` made of whole characters whose UTF-8 takes at most `maxBytes`.
// A high surrogate without its partner at the end (a cut by the length limit) goes too.
QString CutToUtf8Bytes(const QString& text, int maxBytes)
{
    int bytes = 0;
    int end = 0;
    while (end < text.size()) {
        const QChar c = text.at(end);
        int units = 1;
        int width = 0;
        if (c.isHighSurrogate()) {
            if (end + 1 >= text.size() || !text.at(end + 1).isLowSurrogate())
                break;
            units = 2;
            width = 4;
        } else {
            const ushort u = c.unicode();
            width = u < 0x80 ? 1 : u < 0x800 ? 2 : 3;
        }
        // 58 ASCII letters and a three-byte character would make 61 bytes, so with a limit of 60
        // the cut falls after the letters.
        if (bytes + width > maxBytes)
            break;
        bytes += width;
        end += units;
    }
    return text.left(end);
}

void ShowPrompt(QWidget* parent, const QString& text)
{
    KvGUI::KvMessageBox::ShowInformation(parent, QAlarmListItemTr::tr("Prompt"), text, KvGUI::KvMessageBox::Ok);
}

} // namespace

QAlarmListItem::QAlarmListItem(QWidget* parent)
    : QPushButton(parent)
{
    setObjectName(QStringLiteral("QAlarmListItem"));
    setWindowTitle(QStringLiteral("Form"));
    resize(257, 24);
    setMinimumHeight(24);
    setMaximumHeight(24);
    setFocusPolicy(Qt::NoFocus);
    setCheckable(true);

    auto* horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(10);
    horizontalLayout->setContentsMargins(10, 0, 10, 0);

    m_pEdtAlarmName = new KvGUI::KvLineEdit(this);
    m_pEdtAlarmName->setObjectName(QStringLiteral("edtAlarmName"));
    horizontalLayout->addWidget(m_pEdtAlarmName);
    horizontalLayout->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    m_pLblPix = new QLabel(this);
    m_pLblPix->setObjectName(QStringLiteral("lblPix"));
    m_pLblPix->setFixedSize(16, 16);
    horizontalLayout->addWidget(m_pLblPix);

    m_pLblPix->hide();
    m_pEdtAlarmName->hide();
    m_pEdtAlarmName->setValidator(new AlarmNameValidator(m_pEdtAlarmName));
    m_pEdtAlarmName->setMaxLength(kMaxNameCharacters);
    connect(m_pEdtAlarmName, &QLineEdit::textChanged, this, &QAlarmListItem::OnTextChanged);
    connect(m_pEdtAlarmName, &QLineEdit::editingFinished, this, &QAlarmListItem::OnEditFinished);
}

QAlarmListItem::~QAlarmListItem() = default;

int QAlarmListItem::GetType() const
{
    return m_iAlarmType;
}

void QAlarmListItem::SetType(int type)
{
    m_iAlarmType = type;
}

// Stores the name the edit opens with and CloseEdit shows again; the button's text is left for the
// caller to set.
void QAlarmListItem::SetName(const QString& name)
{
    m_strAlarmName = name;
}

void QAlarmListItem::SetPaddingLeft(int px)
{
    // A style sheet names a class in a namespace with "--" for "::"; the bare class name
    // would match nothing.
    static const QString selector =
        QString::fromLatin1(staticMetaObject.className()).replace(QLatin1String("::"), QLatin1String("--"));
    // For 30 pixels the sheet reads AlarmConfigUI--QAlarmListItem{padding-left:30px;}.
    if (layout())
        setStyleSheet(QStringLiteral("%1{padding-left:%2px;}").arg(selector).arg(px));
}

void QAlarmListItem::SetMarkVisible(bool visible)
{
    m_pLblPix->setVisible(visible);
}

bool QAlarmListItem::IsMarkVisible() const
{
    // Reads the mark's own hidden flag, since isVisible() would be false whenever the row or its
    // list is not on screen.
    return !m_pLblPix->isHidden();
}

void QAlarmListItem::mouseDoubleClickEvent(QMouseEvent* /*event*/)
{
    // Type -1, the value of a row that was never given a type, has nothing to rename.
    if (m_iAlarmType == -1)
        return;
    setText(QString());
    m_pEdtAlarmName->show();
    m_pEdtAlarmName->setText(m_strAlarmName);
    m_pEdtAlarmName->setFocus(Qt::OtherFocusReason);
}

void QAlarmListItem::OnTextChanged(const QString& text)
{
    const QString cut = CutToUtf8Bytes(text, kMaxNameBytes);
    if (cut.size() < text.size()) {
        // setText calls this slot again with the shortened text, which then passes the test and
        // clears m_bEditDone.
        m_pEdtAlarmName->setText(cut);
        return;
    }
    m_bEditDone = false;
}

void QAlarmListItem::OnEditFinished()
{
    // The information boxes below take the focus, which finishes the edit a second time.
    if (m_bEditDone)
        return;
    m_bEditDone = true;

    const QString name = m_pEdtAlarmName->text().trimmed();
    // validate may change the string it is given, so it gets a copy and the host gets the trimmed
    // name.
    QString checked = name;
    int position = 0;
    if (name.isEmpty()) {
        ShowPrompt(parentWidget(), QAlarmListItemTr::tr("Alarm name cannot be empty."));
    } else if (m_pEdtAlarmName->validator()->validate(checked, position) != QValidator::Acceptable) {
        ShowPrompt(parentWidget(), QAlarmListItemTr::tr("Alarm name cannot contain any of these characters: %1")
                                       .arg(AlarmNameValidator::ForbiddenCharacters()));
    } else {
        // 0 and -2 take the new name; -1 and 1 keep the old one after a prompt. With another
        // result m_bEditDone stays set, so a further finish is ignored until the text changes.
        const int result = QCommon::ModifyAlarmName(m_iAlarmType, name);
        if (result == 0 || result == -2)
            m_strAlarmName = name;
        else if (result == -1)
            ShowPrompt(parentWidget(), QAlarmListItemTr::tr("Alarm name already exists."));
        else if (result == 1)
            ShowPrompt(parentWidget(), QAlarmListItemTr::tr("Modify Failed!"));
        else
            return;  // the host has not finished with the name; the edit stays open
    }
    CloseEdit();
}

void QAlarmListItem::CloseEdit()
{
    // Hiding a focused edit can finish it once more, so m_bEditDone is cleared after this. The
    // text is set before click(), because the list passes on the row's text when it is clicked.
    m_pEdtAlarmName->hide();
    setText(m_strAlarmName);
    setToolTip(m_strAlarmName);
    m_bEditDone = false;
    click();
}

} // namespace AlarmConfigUI
