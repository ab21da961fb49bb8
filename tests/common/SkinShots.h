#pragma once

#include <QCommandLineParser>
#include <QString>

#include <functional>

class QCoreApplication;
class QImage;
class QTextStream;
class QWidget;

namespace TestSupport {

// The frame of a program that renders pages in the "White" and "Dark" skins, with the page's
// style sheet "QAlarmSchemeEditor.css" applied as the page applies it, and writes the pictures as
// PNG files into a folder given on its command line:
//
//     <program> <folder> [--skin-root <skin folder>] [the program's own options]
//
// Not a test: the pictures are for looking at. Run it from the build folder: the style sheet names
// its images by paths relative to the working folder (./Skin/...), as the client's sheets do.
class SkinShots
{
public:
    SkinShots(const QString& description, QTextStream& out);

    // The program adds its own options here before ReadCommandLine, and reads them after.
    QCommandLineParser& Parser() { return m_parser; }

    // Reads the command line, creates the folder and takes the skin root. False, with `status`
    // set to the program's exit status, where the program cannot go on.
    bool ReadCommandLine(const QCoreApplication& app, int& status);

    // Calls `shoot` once in each skin, with the skin and the kit's palette for it made current;
    // true where every call succeeded. A failing skin does not stop the other one.
    bool EachSkin(const std::function<bool(const QString& skin)>& shoot);

    // Gives `widget` the page's style sheet after `ownRule`, as the page gives it to its
    // children. False, and says so, where the current skin has no such sheet.
    bool ApplyPageSheet(QWidget* widget, const QString& ownRule = QString());

    // Writes the picture as `fileName` in the folder and says where. False where it cannot.
    bool Save(const QImage& picture, const QString& fileName);
    bool Save(QWidget& widget, const QString& fileName);

    QTextStream& Out() { return m_out; }

private:
    QCommandLineParser m_parser;
    QCommandLineOption m_skinRoot;
    QTextStream& m_out;
    QString m_folder;
};

} // namespace TestSupport
