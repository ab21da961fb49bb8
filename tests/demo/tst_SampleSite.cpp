// The site the demo host starts on must load and show every kind of event source the page
// tells apart, so that a person trying the demo can reach every part of it.

#include "simhost/Site/SiteLoader.h"
#include "simhost/Site/SiteModel.h"

#include <QtTest>

using SimHost::SiteModel;

// Loads the sample site once and asks the resulting model whether it holds at least one example of
// each thing the demo needs. The load fills the shared m_site before the other tests run, and they
// only read it; if it fails, Qt Test skips them. The device and channel tests run once per data
// row and search all devices for a match, while the last test gathers flags over devices and
// groups.
class tst_SampleSite : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void hasDeviceType_data();
    void hasDeviceType();
    void hasChannelKind_data();
    void hasChannelKind();
    void hasOfflineUnavailableAndNestedParts();

private:
    SiteModel m_site;
};

void tst_SampleSite::initTestCase()
{
    QString error;
    QVERIFY2(SimHost::SiteLoader::load(QStringLiteral(SAMPLE_SITE_FILE), m_site, error), qPrintable(error));
}

void tst_SampleSite::hasDeviceType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("vtoKind");  // -1: any
    QTest::addColumn<int>("minVideoChannels");

    QTest::newRow("single-channel camera") << 1 << -1 << 1;
    QTest::newRow("multi-channel camera") << 1 << -1 << 2;
    // The row name carries the type number, so a failure tells which recorder type is absent.
    for (int recorder : {2, 3, 4, 5, 14, 19, 21, 30})
        QTest::newRow(qPrintable(QStringLiteral("recorder type %1").arg(recorder))) << recorder << -1 << 1;
    QTest::newRow("alarm host") << 16 << -1 << 0;
    QTest::newRow("access controller 13") << 13 << -1 << 0;
    QTest::newRow("access controller 29") << 29 << -1 << 0;
    QTest::newRow("smart lock") << 22 << -1 << 0;
    // These two rows share type 10 and differ only in vtoKind, so one device cannot satisfy both.
    QTest::newRow("door station") << 10 << 0 << 0;
    QTest::newRow("villa door station") << 10 << 1 << 0;
    QTest::newRow("indoor monitor") << 12 << -1 << 0;
}

void tst_SampleSite::hasDeviceType()
{
    QFETCH(int, type);
    QFETCH(int, vtoKind);
    QFETCH(int, minVideoChannels);

    for (qint64 id : m_site.deviceIds()) {
        const SiteModel::Device* device = m_site.device(id);
        // A negative vtoKind skips that comparison, and the channel count is a lower bound: the
        // row 1, -1, 2 accepts a type 1 device with two or more video channels.
        if (device->type == type && (vtoKind < 0 || device->vtoKind == vtoKind)
            && m_site.channelCount(id, SiteModel::VideoChannel) >= minVideoChannels)
            return;
    }
    QFAIL("the sample site has no such device");
}

void tst_SampleSite::hasChannelKind_data()
{
    QTest::addColumn<int>("kind");
    // The cast matches the int column, whose type Qt Test checks for each value.
    QTest::newRow("video") << int(SiteModel::VideoChannel);
    QTest::newRow("alarm input") << int(SiteModel::AlarmInput);
    QTest::newRow("alarm output") << int(SiteModel::AlarmOutput);
    QTest::newRow("door") << int(SiteModel::DoorChannel);
    QTest::newRow("smart lock") << int(SiteModel::SmartLockChannel);
}

void tst_SampleSite::hasChannelKind()
{
    QFETCH(int, kind);
    for (qint64 id : m_site.deviceIds()) {
        if (m_site.channelCount(id, kind) > 0)
            return;
    }
    QFAIL("the sample site has no channel of this kind");
}

void tst_SampleSite::hasOfflineUnavailableAndNestedParts()
{
    bool offline = false;
    bool unavailable = false;
    for (qint64 id : m_site.deviceIds()) {
        // The flags accumulate, so different devices may supply the offline and the unavailable
        // case.
        offline |= !m_site.device(id)->online;
        unavailable |= !m_site.device(id)->available;
    }
    QVERIFY(offline);
    QVERIFY(unavailable);
    QVERIFY(m_site.emapCount() > 0);

    bool nested = false;
    // A group counts as nested when its parentId is not 0.
    for (qint64 id : m_site.groupIds())
        nested |= m_site.group(id)->parentId != 0;
    QVERIFY(nested);
}

QTEST_GUILESS_MAIN(tst_SampleSite)
#include "tst_SampleSite.moc"
