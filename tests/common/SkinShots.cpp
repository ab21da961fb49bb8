/*
 * Sets up a skin and saves pictures of widgets under it. ReadCommandLine has to succeed first, as
 * it sets the folder that Save writes into and any skin root given. EachSkin then makes a skin
 * current and runs the callback, in which ApplyPageSheet finds the sheet of that skin. Failures
 * are written to the caller's stream, which must outlive the object.
 */
#include "SkinShots.h"

#include "simhost/KvGUI/KitStyle.h"
#include "simhost/KvGUI/SkinSettings.h"

#include "UICommonMdl/CommonFun.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPalette>
#include <QStyle>
#include <QTextStream>
#include <QWidget>

namespace TestSupport {

namespace {

const QString& Module()
{
    static const QString module = QStringLiteral("AlarmConfigUI");
    return module;
}

const QString& PageSheet()
{
    static const QString sheet = QStringLiteral("QAlarmSchemeEditor.css");
    return sheet;
}

} // namespace

SkinShots::SkinShots(const QString& description, QTextStream& out)
    : m_skinRoot(QStringLiteral("skin-root"), QStringLiteral("the skin folder"), QStringLiteral("folder"))
    , m_out(out)
{
    m_parser.setApplicationDescription(description);
    m_parser.addHelpOption();
    m_parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("where the PNG files go"));
    m_parser.addOption(m_skinRoot);
}

bool SkinShots::ReadCommandLine(const QCoreApplication& app, int& status)
{
    // process() ends the program itself on --help or an unknown option, so status covers only what
    // is checked after it.
    m_parser.process(app);
    if (m_parser.positionalArguments().size() != 1) {
        m_out << m_parser.helpText();
        status = 2;
        return false;
    }
    m_folder = m_parser.positionalArguments().first();
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(m_folder)) {
        m_out << "cannot create " << m_folder << '\n';
        status = 1;
        return false;
    }
    if (m_parser.isSet(m_skinRoot))
        KvGUI::SetSkinRoot(m_parser.value(m_skinRoot));
    status = 0;
    return true;
}

bool SkinShots::EachSkin(const std::function<bool(const QString& skin)>& shoot)
{
    bool ok = true;
    for (const char* name : {"White", "Dark"}) {
        const QString skin = QString::fromLatin1(name);
        // The skin is switched before the palette is built, so that the palette gets this skin's
        // colours.
        KvGUI::SetSkinVersion(skin);
        QApplication::setPalette(
            KvGUI::KitStyle::Palette(QApplication::style()->standardPalette(), KvGUI::KitStyle::Colors()));
        // shoot stands left of && so that it still runs after an earlier failure; false for White
        // and true for Dark give false.
        ok = shoot(skin) && ok;
    }
    return ok;
}

bool SkinShots::ApplyPageSheet(QWidget* widget, const QString& ownRule)
{
    const QString sheet = UICommonMdl::CommonFun::GetSkinPath(Module(), QString()) + PageSheet();
    // A missing sheet returns before the widget is changed.
    if (!QFileInfo::exists(sheet)) {
        m_out << "no style sheet " << sheet << ": build the skin target, or give --skin-root\n";
        return false;
    }
    UICommonMdl::CommonFun::SetStyleSheet(widget, ownRule, PageSheet(), Module());
    m_out << "style sheet " << sheet << '\n';
    return true;
}

bool SkinShots::Save(const QImage& picture, const QString& fileName)
{
    const QString path = QStringLiteral("%1/%2").arg(m_folder, fileName);
    // QImage picks the format from the file name's suffix.
    if (!picture.save(path)) {
        m_out << "cannot write " << path << '\n';
        return false;
    }
    m_out << path << '\n';
    return true;
}

bool SkinShots::Save(QWidget& widget, const QString& fileName)
{
    return Save(widget.grab().toImage(), fileName);
}

} // namespace TestSupport
