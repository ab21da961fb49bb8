// The page's style sheet of each skin gives every colour property of the widgets it styles a
// value, so that a colour left out of skinmaker's palette or of the sheet template, or a
// misspelt property name, shows up here rather than as a widget painted in its fallback.

#include "AlarmConfig/DefenceTime/QAlarmDayEditor.h"
#include "AlarmConfig/DefenceTime/QAlarmDayItem.h"

#include "simhost/KvGUI/SkinSettings.h"
#include "SystemCommonWidgets/QSplitControl.h"
#include "SystemCommonWidgets/QVideoWindow.h"
#include "UICommonMdl/CommonFun.h"

#include <QMetaProperty>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// No skin uses this colour: a property still holding it was not set by the sheet.
const QColor kUnset(1, 2, 3);

QStringList g_warnings;

void CollectWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg)
        g_warnings << message;
}

// The colour properties a class declares itself, not those of its bases.
QList<QMetaProperty> OwnColourProperties(const QMetaObject* meta)
{
    QList<QMetaProperty> properties;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        if (meta->property(i).userType() == QMetaType::QColor)
            properties << meta->property(i);
    }
    return properties;
}

} // namespace

class tst_SkinSheet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void setsEveryColourProperty_data();
    void setsEveryColourProperty();
};

void tst_SkinSheet::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    KvGUI::SetSkinRoot(QStringLiteral(SKIN_ROOT));
}

void tst_SkinSheet::cleanupTestCase()
{
    KvGUI::SetSkinRoot(QStringLiteral("./Skin"));
}

void tst_SkinSheet::setsEveryColourProperty_data()
{
    QTest::addColumn<QString>("skin");
    QTest::newRow("White") << QStringLiteral("White");
    QTest::newRow("Dark") << QStringLiteral("Dark");
}

void tst_SkinSheet::setsEveryColourProperty()
{
    QFETCH(QString, skin);
    KvGUI::SetSkinVersion(skin);
    const QString sheetFile = UICommonMdl::CommonFun::GetSkinPath(QStringLiteral("AlarmConfigUI"), QString())
        + QStringLiteral("QAlarmSchemeEditor.css");
    QVERIFY2(QFileInfo::exists(sheetFile), qPrintable(sheetFile));

    // One of each widget with colour properties, as they sit on the page.
    QWidget page;
    auto* layout = new QVBoxLayout(&page);
    const QList<QWidget*> widgets = {new AlarmConfigUI::QAlarmDayEditor(&page),
                                     new AlarmConfigUI::QAlarmDayItem(&page), new QVideoWindow(&page),
                                     new QSplitControl(&page)};
    int declared = 0;
    for (QWidget* widget : widgets) {
        layout->addWidget(widget);
        for (const QMetaProperty& property : OwnColourProperties(widget->metaObject())) {
            QVERIFY(property.write(widget, kUnset));
            ++declared;
        }
    }
    QVERIFY(declared > 0);

    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(CollectWarnings);
    UICommonMdl::CommonFun::SetStyleSheet(&page, QString(), QStringLiteral("QAlarmSchemeEditor.css"),
                                          QStringLiteral("AlarmConfigUI"));
    for (QWidget* widget : widgets)
        widget->ensurePolished();
    qInstallMessageHandler(previous);
    QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join(QLatin1Char('\n'))));

    for (QWidget* widget : widgets) {
        for (const QMetaProperty& property : OwnColourProperties(widget->metaObject())) {
            const QColor value = property.read(widget).value<QColor>();
            QVERIFY2(value != kUnset, qPrintable(QStringLiteral("%1 of %2 not set by %3")
                                                     .arg(QLatin1String(property.name()),
                                                          QLatin1String(widget->metaObject()->className()),
                                                          sheetFile)));
        }
    }
}

QTEST_MAIN(tst_SkinSheet)
#include "tst_SkinSheet.moc"
