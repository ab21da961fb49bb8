/*
 * Builds paths into the current skin's folder and applies style sheets from there, leaving the
 * widget's style unchanged when a sheet cannot be read.
 */
#include "UICommonMdl/CommonFun.h"

#include "KvGUI/KvSkin.h"
#include "simhost/KvGUI/SkinSettings.h"

#include <QFile>
#include <QWidget>

namespace UICommonMdl {

QString CommonFun::GetSkinPath(const QString& module, const QString& subFolder)
{
    QString path = KvGUI::SkinRoot() + QLatin1Char('/') + KvGUI::GetSkinVersion() + QLatin1Char('/')
        + module + QLatin1Char('/');
    // The path ends in a slash either way, so a file name can be appended directly.
    if (!subFolder.isEmpty())
        path += subFolder + QLatin1Char('/');
    return path;
}

void CommonFun::SetStyleSheet(QWidget* widget, const QString& baseStyle, const QString& file,
                              const QString& module)
{
    if (!widget)
        return;
    QFile sheet(GetSkinPath(module, QString()) + file);
    if (!sheet.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    const QByteArray text = sheet.readAll();
    if (sheet.error() != QFileDevice::NoError)
        return;
    // The file's rules come last and so win over equally specific ones in baseStyle.
    widget->setStyleSheet(baseStyle + QString::fromUtf8(text));
}

} // namespace UICommonMdl
