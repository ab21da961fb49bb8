#pragma once

// A built translation catalogue installed for one scope, as the host installs it for its
// language:
//
//     const TestSupport::ScopedTranslation chinese(QStringLiteral("AlarmConfigUI_zh_CN"));
//     QVERIFY2(chinese.IsLoaded(), qPrintable(chinese.File()));
//
// The catalogue is read from the build's translations folder (TRANSLATIONS_DIR); leaving the
// scope removes it again, so the next test sees the source texts.

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

namespace TestSupport {

class ScopedTranslation
{
public:
    explicit ScopedTranslation(const QString& catalogue)
        : m_file(QDir(QStringLiteral(TRANSLATIONS_DIR)).filePath(catalogue + QStringLiteral(".qm")))
    {
        m_loaded = m_translator.load(m_file) && QCoreApplication::installTranslator(&m_translator);
    }
    ~ScopedTranslation()
    {
        if (m_loaded)
            QCoreApplication::removeTranslator(&m_translator);
    }
    ScopedTranslation(const ScopedTranslation&) = delete;
    ScopedTranslation& operator=(const ScopedTranslation&) = delete;

    bool IsLoaded() const { return m_loaded; }
    const QString& File() const { return m_file; }

private:
    QString m_file;
    QTranslator m_translator;
    bool m_loaded = false;
};

} // namespace TestSupport
