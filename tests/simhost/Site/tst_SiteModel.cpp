/*
 * Checks how a site is read from JSON, held in memory, generated and written back. The loading
 * test reads the file named by SITE_FIXTURE and compares the resulting model value by value, and
 * several other tests start from that same site through loadFixture(). Two data tables feed faulty
 * JSON texts and unsuitable paths to the loader, and the matching tests check the error text and
 * that the model passed in is unchanged. Other tests remove a device with its channels, send a
 * generated site through JSON and back, and measure what the generator produces. The tests share
 * no state: each builds its own SiteModel.
 */
#include "simhost/Site/SiteGenerator.h"
#include "simhost/Site/SiteLoader.h"
#include "simhost/Site/SiteModel.h"

#include <QtTest>

#include <sys/stat.h>

namespace SimHost {

// Readable output when a record comparison fails.
char* toString(const SiteModel::Group& g)
{
    // QCOMPARE finds these overloads by argument-dependent lookup, so they must stay in the
    // namespace of the record types. QTest::toString returns a new character array, which Qt Test
    // frees after printing.
    return QTest::toString(
        QStringLiteral("Group{%1 \"%2\" parent %3}").arg(g.id).arg(g.name).arg(g.parentId));
}

char* toString(const SiteModel::Device& d)
{
    // QString reads up to two digits after a percent sign, so %10 is the tenth marker and not %1
    // followed by a zero. The arguments must keep the order of the marker numbers, and the
    // booleans print as 0 or 1.
    return QTest::toString(QStringLiteral("Device{%1 \"%2\" type %3 model \"%4\" available %5 "
                                          "online %6 vto %7 streams %8 multiPlay %9 group %10}")
                               .arg(d.id).arg(d.name).arg(d.type).arg(d.modelName)
                               .arg(d.available).arg(d.online).arg(d.vtoKind).arg(d.streamCount)
                               .arg(d.multiPlay).arg(d.groupId));
}

char* toString(const SiteModel::Channel& c)
{
    // Prints the kind before the index, while the brace initialisers in the tests give the index
    // before the kind. Keep this in mind when matching a failure message to an expected record.
    return QTest::toString(QStringLiteral("Channel{%1 device %2 kind %3 index %4 \"%5\" online %6 "
                                          "reader %7 right %8}")
                               .arg(c.id).arg(c.deviceId).arg(c.kind).arg(c.index).arg(c.name)
                               .arg(c.online).arg(c.hasReader).arg(c.readerRight));
}

char* toString(const SiteModel::Emap& e)
{
    return QTest::toString(
        QStringLiteral("Emap{%1 \"%2\" group %3}").arg(e.id).arg(e.name).arg(e.groupId));
}

} // namespace SimHost

using SimHost::SiteGenerator;
using SimHost::SiteLoader;
using SimHost::SiteModel;

namespace {

// Gives the expected lists the element type of the model's id lists, as QCOMPARE wants matching
// types. The call's parentheses also keep the commas of the braced list from splitting the macro's
// arguments.
QVector<qint64> ids(std::initializer_list<qint64> list)
{
    return QVector<qint64>(list);
}

// QVERIFY cannot be used here, because on failure it returns without a value. A failed load
// therefore only prints a warning and the site is returned as it is, so a test that depends on its
// content has to check for that itself.
SiteModel loadFixture()
{
    // SITE_FIXTURE has to expand to a string literal, since QStringLiteral takes nothing else.
    SiteModel site;
    QString error;
    if (!SiteLoader::load(QStringLiteral(SITE_FIXTURE), site, error))
        qWarning("%s", qPrintable(error));
    return site;
}

} // namespace

// Qt Test calls the private slots in the order of their declaration. A slot whose name ends in
// _data fills the table for the test of the same name, which then runs once for each row.
class tst_SiteModel : public QObject
{
    Q_OBJECT

private slots:
    void loadsEveryField();
    void emptySiteGetsDefaults();
    void refusesBrokenSite_data();
    void refusesBrokenSite();
    void refusesMissingFile();
    void refusesWhatIsNoSiteFile_data();
    void refusesWhatIsNoSiteFile();
    void removingDeviceDropsItsChannels();
    void generatedSiteRoundTrips();
    void generatorIsDeterministicAndMixed();
};

// The expected values mirror the fixture file, so a change to either has to be made in both. A
// failing QCOMPARE or QVERIFY leaves the function at once, and later checks lean on that.
void tst_SiteModel::loadsEveryField()
{
    SiteModel site;
    QString error;
    QVERIFY2(SiteLoader::load(QStringLiteral(SITE_FIXTURE), site, error), qPrintable(error));

    const SiteModel::Settings& settings = site.settings();
    QCOMPARE(settings.language, QStringLiteral("de"));
    QCOMPARE(settings.clientMode, 4);
    // The extra parentheses are needed because the preprocessor would otherwise take the comma
    // inside the braces for the end of a macro argument.
    QCOMPARE(settings.tvWallSolutions, (QSet<int>{2, 5}));
    QVERIFY(!settings.allRights);
    // With allRights off, hasMenuRight() goes by this set: 32768 is listed and granted, 8 is not
    // listed and is denied.
    QCOMPARE(settings.menuRights, (QSet<int>{32768, 16}));
    QVERIFY(settings.hasMenuRight(32768));
    QVERIFY(!settings.hasMenuRight(8));
    QVERIFY(settings.smtpEnabled);
    QCOMPARE(settings.mailEntries, (QStringList{QStringLiteral("security@example.org"),
                                                QStringLiteral("ops@example.org")}));

    // Group 3 names its parent 4, which the file lists later: parents still come first.
    QCOMPARE(site.groupIds(), ids({1, 2, 4, 3}));
    // The list compared just above contains these ids, so a group missing from the file ends the
    // test there rather than at a null pointer here.
    QCOMPARE(*site.group(2), (SiteModel::Group{2, QStringLiteral("Ground floor"), 1}));
    QCOMPARE(*site.group(3), (SiteModel::Group{3, QStringLiteral("Annex wing"), 4}));
    // Parent 0 stands for the top level. Groups 1 and 4 have no parent, 2 lies below 1, and 3 lies
    // below 4.
    QCOMPARE(site.childGroupIds(0), ids({1, 4}));
    QCOMPARE(site.childGroupIds(1), ids({2}));
    QCOMPARE(site.childGroupIds(4), ids({3}));

    QCOMPARE(site.deviceIds(), ids({101, 102, 103, 104, 105}));
    // The braces set id, name, type and model name. Only the fields that differ from their
    // defaults are assigned afterwards, so the comparison checks the remaining defaults as well.
    SiteModel::Device recorder{101, QStringLiteral("Lobby recorder"), 2, QStringLiteral("SR-16")};
    recorder.online = false;
    recorder.multiPlay = true;
    recorder.groupId = 2;
    QCOMPARE(*site.device(101), recorder);
    // Only the required fields: everything else takes its default.
    QCOMPARE(*site.device(102),
             (SiteModel::Device{102, QStringLiteral("Entrance controller"), 13, QString()}));
    // Type 10 together with vtoKind 1 is the pair that the generator test counts as a villa
    // station.
    SiteModel::Device station{103, QStringLiteral("Gate station"), 10, QString()};
    station.vtoKind = 1;
    station.available = false;
    station.groupId = 3;
    QCOMPARE(*site.device(103), station);
    SiteModel::Device camera{104, QStringLiteral("Yard camera"), 1, QStringLiteral("CB-210")};
    camera.streamCount = 3;
    camera.groupId = 4;
    QCOMPARE(*site.device(104), camera);
    QCOMPARE(site.groupDeviceIds(2), ids({101}));
    // Device 102 names no group, so it is found under group 0.
    QCOMPARE(site.groupDeviceIds(0), ids({102}));

    // The file lists the recorder's channels out of order; the model orders by kind and index,
    // and the same index may appear once per kind.
    QCOMPARE(site.channelIds(101), ids({13, 12, 11, 14}));
    // Restricting the list to one kind keeps the order by index: 13 is at index 0 and 12 at index
    // 1, although the file does not list them that way.
    QCOMPARE(site.channelIds(101, SiteModel::VideoChannel), ids({13, 12}));
    QCOMPARE(site.channelCount(101, SiteModel::VideoChannel), 2);
    QCOMPARE(site.channelCount(101, SiteModel::DoorChannel), 0);
    // Alarm input 11 has index 0, just like video channel 13, so a lookup needs the kind as well
    // as the index. The cast gives both sides of QCOMPARE the same type.
    QCOMPARE(site.channelAt(101, SiteModel::AlarmInput, 0)->id, qint64(11));
    // An index that no channel of the kind has gives a null pointer, not the nearest channel.
    QVERIFY(!site.channelAt(101, SiteModel::AlarmInput, 1));
    SiteModel::Channel stairs{12, 101, 1, SiteModel::VideoChannel, QStringLiteral("Stairs")};
    stairs.online = false;
    QCOMPARE(*site.channel(12), stairs);
    QCOMPARE(site.channels(101).first()->name, QStringLiteral("Lobby"));

    QCOMPARE(*site.channel(21), (SiteModel::Channel{21, 102, 0, SiteModel::DoorChannel,
                                                    QStringLiteral("Main door")}));
    // The pointer is tested first because the next checks go through it. This door turns both
    // reader flags off, whereas door 21 above leaves them at their defaults.
    const SiteModel::Channel* sideDoor = site.channel(22);
    QVERIFY(sideDoor);
    QVERIFY(!sideDoor->hasReader);
    QVERIFY(!sideDoor->readerRight);
    QCOMPARE(site.channel(51)->kind, int(SiteModel::SmartLockChannel));
    // Without a device id the count covers the whole site.
    QCOMPARE(site.channelCount(), 10);

    QCOMPARE(site.emapIds(), ids({1, 2}));
    QCOMPARE(*site.emap(1), (SiteModel::Emap{1, QStringLiteral("Ground floor plan"), 2}));
    // Group 0 marks an e-map that belongs to no group.
    QCOMPARE(*site.emap(2), (SiteModel::Emap{2, QStringLiteral("Site overview"), 0}));
    QCOMPARE(site.groupEmapIds(2), ids({1}));
}

// Starts from the loaded fixture instead of an empty model, so that anything left over from the
// earlier site would show.
void tst_SiteModel::emptySiteGetsDefaults()
{
    SiteModel site = loadFixture();
    QString error;
    // White space may follow the document.
    QVERIFY2(SiteLoader::fromJson("{\"version\": 1}\n \t\r\n", QStringLiteral("site.json"), site, error),
             qPrintable(error));
    // The fixture's site is replaced, not merged into.
    QVERIFY(site.isEmpty());
    // The document lists no menu rights, yet 32768 is granted: allRights makes the list
    // irrelevant.
    QVERIFY(site.settings().allRights);
    QVERIFY(site.settings().hasMenuRight(32768));
    // The fixture had language de, client mode 4 and mail switched on, so these values show that
    // the settings are reset along with the records.
    QCOMPARE(site.settings().language, QStringLiteral("en"));
    QCOMPARE(site.settings().clientMode, 0);
    QVERIFY(!site.settings().smtpEnabled);
}

// Each row holds a JSON text and a part of the message it must cause. The test looks for that part
// anywhere in the error, so a row may stop early where the rest of the wording does not matter.
void tst_SiteModel::refusesBrokenSite_data()
{
    // The column types must match what the rows stream in. Qt Test stores a bare string literal as
    // a QString, so the JSON has to be a QByteArray while the message can be a plain literal.
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("message");

    // Site files with one list given; channels belong to device 101.
    const auto site = [](const char* list, const QByteArray& items) {
        // For example, the list name devices and the items text 7 give {"version": 1, "devices":
        // [7]}.
        return QByteArray(R"({"version": 1, ")") + list + R"(": [)" + items + "]}";
    };
    const auto devices = [&](const QByteArray& items) { return site("devices", items); };
    const auto groups = [&](const QByteArray& items) { return site("groups", items); };
    const auto emaps = [&](const QByteArray& items) { return site("emaps", items); };
    // This device is the owner for the channel rows and, written twice, the input of the duplicate
    // id row.
    const QByteArray recorder = R"({"id": 101, "name": "R", "type": 2})";
    // The device has to be in the file as well, or a channel row would fail on its unknown device
    // before reaching the fault it is about.
    const auto channels = [&](const QByteArray& items) {
        return R"({"version": 1, "devices": [)" + recorder + R"(], "channels": [)" + items + "]}";
    };
    const auto settings = [](const QByteArray& object) {
        return R"({"version": 1, "settings": )" + object + "}";
    };

    // Lines and columns count from 1. On the third line two spaces, the nine characters of
    // "devices" with its quotes and one more space fill columns 1 to 12, so the bracket where a
    // colon should be is at column 13.
    QTest::newRow("syntax error, with line and column")
        << QByteArray("{\n  \"version\": 1,\n  \"devices\" []\n}")
        << "site.json: line 3, column 13: JSON syntax error: missing name separator";
    QTest::newRow("top level is not an object")
        << QByteArray("[1, 2]") << "site.json: expected a JSON object at the top level";
    QTest::newRow("version missing")
        << QByteArray(R"({"devices": []})") << "site.json: version: required field is missing";
    QTest::newRow("version unknown")
        << QByteArray(R"({"version": 2})") << "site.json: version: unknown site file version 2";
    QTest::newRow("version not a number")
        << QByteArray(R"({"version": "1"})") << "site.json: version: expected an integer";
    // A misspelt list name is refused, so its content cannot go missing unnoticed.
    QTest::newRow("unknown top-level field")
        << QByteArray(R"({"version": 1, "device": []})") << "site.json: device: unknown field";
    QTest::newRow("devices not an array")
        << QByteArray(R"({"version": 1, "devices": {}})")
        << "site.json: devices: expected an array";

    // Messages name the place as a path: the list, the position counted from 0, then the field.
    QTest::newRow("device not an object")
        << devices("7") << "site.json: devices[0]: expected an object";
    QTest::newRow("device name missing")
        << devices(R"({"id": 1, "type": 2})")
        << "site.json: devices[0].name: required field is missing";
    QTest::newRow("device type a string")
        << devices(R"({"id": 1, "name": "R", "type": "2"})")
        << "site.json: devices[0].type: expected an integer";
    // The expected text is also the beginning of the longer message for 2.0 further down, so this
    // row does not tell the two wordings apart.
    QTest::newRow("device type a fraction")
        << devices(R"({"id": 1, "name": "R", "type": 2.5})")
        << "site.json: devices[0].type: expected an integer";
    // Zero cannot be an id because group and parent fields use it for none.
    QTest::newRow("device id zero")
        << devices(R"({"id": 0, "name": "R", "type": 2})")
        << "site.json: devices[0].id: expected a positive id, got 0";
    QTest::newRow("device id negative")
        << devices(R"({"id": -4, "name": "R", "type": 2})")
        << "site.json: devices[0].id: expected a positive id, got -4";
    // The upper bound is the largest 32-bit signed integer, and a device type may not go below 0.
    QTest::newRow("integer beyond its field")
        << devices(R"({"id": 1, "name": "R", "type": 3000000000})")
        << "site.json: devices[0].type: 3000000000 is out of range (0 to 2147483647)";
    // A kind has the full 32-bit range here, so only a number that does not fit at all gets this
    // message. A kind of -1 fits and is refused later as an unknown kind.
    QTest::newRow("integer below its field")
        << channels(R"({"id": 1, "device": 101, "kind": -3000000000, "index": 0, "name": "A"})")
        << "site.json: channels[0].kind: -3000000000 is out of range (-2147483648 to 2147483647)";
    // The number does not fit a 64-bit integer, so the message shows it rounded to six significant
    // digits.
    QTest::newRow("integer beyond 64 bits")
        << devices(R"({"id": 1, "name": "R", "type": 123456789012345678901234567890})")
        << "site.json: devices[0].type: 1.23457e+29 is out of the integer range";
    QTest::newRow("id beyond 64 bits")
        << devices(R"({"id": -99999999999999999999, "name": "R", "type": 2})")
        << "site.json: devices[0].id: -1e+20 is out of the integer range";
    // The value is 2 to the power of 53. From there on a double cannot tell neighbouring integers
    // apart: this number and the next one up would be read as the same id.
    QTest::newRow("device id beyond exact JSON numbers")
        << devices(R"({"id": 9007199254740992, "name": "R", "type": 2})")
        << "site.json: devices[0].id: id 9007199254740992 is too large";
    // The path points to the second use of the id, and the text in brackets to the first.
    QTest::newRow("device id duplicate")
        << devices(recorder + ", " + recorder)
        << "site.json: devices[1].id: duplicate id 101 (first at devices[0])";
    QTest::newRow("device flag not a boolean")
        << devices(R"({"id": 1, "name": "R", "type": 2, "online": "yes"})")
        << "site.json: devices[0].online: expected a boolean";
    QTest::newRow("device without streams")
        << devices(R"({"id": 1, "name": "C", "type": 1, "streamCount": 0})")
        << "site.json: devices[0].streamCount: expected an integer of at least 1, got 0";
    QTest::newRow("device in unknown group")
        << devices(R"({"id": 1, "name": "R", "type": 2, "group": 9})")
        << "site.json: devices[0].group: unknown group 9";
    QTest::newRow("device field misspelt")
        << devices(R"({"id": 1, "name": "R", "type": 2, "onlin": true})")
        << "site.json: devices[0].onlin: unknown field";
    // Channels have a top-level list of their own and name their device by id, so a nested list
    // counts as an unknown field.
    QTest::newRow("device carries its channels inline")
        << devices(R"({"id": 1, "name": "R", "type": 2, "channels": []})")
        << "site.json: devices[0].channels: unknown field";

    // The first channel is valid, which shows that the position in the message is that of the
    // faulty entry and not simply 0. The line break inside the raw string is white space to the
    // JSON parser.
    QTest::newRow("channel of unknown device")
        << channels(R"({"id": 1, "device": 101, "kind": 1, "index": 0, "name": "A"},
                       {"id": 2, "device": 77, "kind": 1, "index": 1, "name": "B"})")
        << "site.json: channels[1].device: unknown device 77";
    QTest::newRow("channel device missing")
        << channels(R"({"id": 1, "kind": 1, "index": 0, "name": "A"})")
        << "site.json: channels[0].device: required field is missing";
    QTest::newRow("channel kind unknown")
        << channels(R"({"id": 1, "device": 101, "kind": 9, "index": 0, "name": "A"})")
        << "site.json: channels[0].kind: unknown channel kind 9";
    QTest::newRow("channel kind negative")
        << channels(R"({"id": 1, "device": 101, "kind": -1, "index": 0, "name": "A"})")
        << "site.json: channels[0].kind: unknown channel kind -1";
    QTest::newRow("channel index negative")
        << channels(R"({"id": 1, "device": 101, "kind": 1, "index": -1, "name": "A"})")
        << "site.json: channels[0].index: expected an integer of at least 0, got -1";
    // A place is taken only for the same device, kind and index. The second channel shares index 0
    // but has kind 3 and passes; the third repeats kind 1 at index 0 and clashes with the first.
    QTest::newRow("channel index taken for the kind")
        << channels(R"({"id": 1, "device": 101, "kind": 1, "index": 0, "name": "A"},
                       {"id": 2, "device": 101, "kind": 3, "index": 0, "name": "B"},
                       {"id": 3, "device": 101, "kind": 1, "index": 0, "name": "C"})")
        << "site.json: channels[2].index: device 101 already has a channel of kind 1 at "
           "index 0 (channels[0])";
    // The two indexes differ, so the id is the only thing that clashes.
    QTest::newRow("channel id duplicate")
        << channels(R"({"id": 5, "device": 101, "kind": 1, "index": 0, "name": "A"},
                       {"id": 5, "device": 101, "kind": 1, "index": 1, "name": "B"})")
        << "site.json: channels[1].id: duplicate id 5 (first at channels[0])";
    // The field is refused for being there at all, even with the value false.
    QTest::newRow("reader flag on a video channel")
        << channels(R"({"id": 1, "device": 101, "kind": 1, "index": 0, "name": "A",
                        "readerRight": false})")
        << "site.json: channels[0].readerRight: only door channels (kind 6) have readers";
    QTest::newRow("door reader flag not a boolean")
        << channels(R"({"id": 1, "device": 101, "kind": 6, "index": 0, "name": "D",
                        "hasReader": 0})")
        << "site.json: channels[0].hasReader: expected a boolean";

    // Ids must be unique across all nesting levels, not just among the groups of one list.
    QTest::newRow("nested group id duplicate")
        << groups(R"({"id": 1, "name": "A", "groups": [{"id": 1, "name": "B"}]})")
        << "site.json: groups[0].groups[0].id: duplicate id 1 (first at groups[0])";
    QTest::newRow("group parent unknown")
        << groups(R"({"id": 1, "name": "A", "parent": 5})")
        << "site.json: groups[0].parent: unknown group 5";
    // Group 3 stands outside the cycle, so the error has to point to groups[1], the first entry
    // that is part of it. The chain begins and ends with the same id.
    QTest::newRow("groups in a cycle")
        << groups(R"({"id": 3, "name": "T"}, {"id": 1, "name": "A", "parent": 2},
                     {"id": 2, "name": "B", "parent": 1})")
        << "site.json: groups[1].parent: groups form a cycle: 1 -> 2 -> 1";
    QTest::newRow("group its own parent")
        << groups(R"({"id": 1, "name": "A", "parent": 1})")
        << "site.json: groups[0].parent: groups form a cycle: 1 -> 1";
    // Nesting makes 1 the parent of 2, while the field makes 2 the parent of 1. The cycle appears
    // only when both ways of naming a parent are taken together.
    QTest::newRow("group the parent of its own parent")
        << groups(R"({"id": 1, "name": "A", "parent": 2, "groups": [{"id": 2, "name": "B"}]})")
        << "site.json: groups[0].parent: groups form a cycle: 1 -> 2 -> 1";
    // The parent is refused even though it agrees with the nesting.
    QTest::newRow("nested group names a parent")
        << groups(R"({"id": 1, "name": "A", "groups": [{"id": 2, "name": "B", "parent": 1}]})")
        << "site.json: groups[0].groups[0].parent: a nested group";

    QTest::newRow("e-map in unknown group")
        << emaps(R"({"id": 1, "name": "M", "group": 3})")
        << "site.json: emaps[0].group: unknown group 3";
    QTest::newRow("e-map id duplicate")
        << emaps(R"({"id": 4, "name": "M"}, {"id": 4, "name": "N"})")
        << "site.json: emaps[1].id: duplicate id 4 (first at emaps[0])";

    QTest::newRow("language not a string")
        << settings(R"({"language": 7})") << "site.json: settings.language: expected a string";
    QTest::newRow("menu right not a number")
        << settings(R"({"menuRights": [16, "all"]})")
        << "site.json: settings.menuRights[1]: expected an integer";
    QTest::newRow("TV-wall solutions not a list")
        << settings(R"({"tvWallSolutions": 3})")
        << "site.json: settings.tvWallSolutions: expected an array";
    QTest::newRow("mail entry not a string")
        << settings(R"({"mail": {"entries": [1]}})")
        << "site.json: settings.mail.entries[0]: expected a string";

    // What a reader that keeps the last of two equal keys, or rounds numbers, would let pass.
    QTest::newRow("field repeated in a device")
        << devices(R"({"id": 1, "name": "R", "type": 2, "id": 2})")
        << "site.json: devices[0].id: repeated field (each field may appear once)";
    QTest::newRow("list repeated at the top level")
        << QByteArray(R"({"version": 1, "devices": [], "groups": [], "devices": []})")
        << "site.json: devices: repeated field";
    // The value is whole, but the loader goes by how the number is written. The same holds for
    // 1e2, which equals 100.
    QTest::newRow("integer written with a fraction")
        << devices(R"({"id": 1, "name": "R", "type": 2.0})")
        << "site.json: devices[0].type: expected an integer written without a fraction or an exponent";
    QTest::newRow("id written with an exponent")
        << devices(R"({"id": 1e2, "name": "R", "type": 2})")
        << "site.json: devices[0].id: expected an integer written without a fraction or an exponent";
    QTest::newRow("version written with a fraction")
        << QByteArray(R"({"version": 1.0})") << "site.json: version: expected an integer written without";
    // One character more than the limit of 256.
    QTest::newRow("name beyond the length limit")
        << devices(R"({"id": 1, "type": 2, "name": ")" + QByteArray(257, 'x') + R"("})")
        << "site.json: devices[0].name: text of 257 characters is too long (at most 256)";
    // The raw string passes the escape on to the JSON parser, while the doubled backslash in the
    // expected text stands for a single one in the message. This fault is reported with the path
    // of the field.
    QTest::newRow("lone low surrogate in a name")
        << devices(R"({"id": 1, "type": 2, "name": "Lobby \udc00"})")
        << "site.json: devices[0].name: lone surrogate (\\udc00 without its pair)";
    // Unlike the lone low surrogate, this one is reported as a syntax error with a position.
    // Column 64 is the backslash: the opening quote of the name is at column 57, and Lobby with
    // its space fills 58 to 63.
    QTest::newRow("lone high surrogate in a name")
        << devices(R"({"id": 1, "type": 2, "name": "Lobby \ud83d."})")
        << "site.json: line 1, column 64: JSON syntax error: lone surrogate";
    // The parser takes a NUL byte for the end of its input.
    QTest::newRow("NUL byte and a second document after the document")
        << QByteArray(R"({"version": 1})") + '\0' + R"({"version": 1, "devices": 7})"
        << "site.json: line 1, column 15: JSON syntax error: text after the top-level value";
    QTest::newRow("second document after white space")
        << QByteArray("{\"version\": 1}\n {\"version\": 1}")
        << "site.json: line 2, column 2: JSON syntax error: text after the top-level value";

    // Texts of the file and lists of ids are quoted short enough for a message box.
    QTest::newRow("unknown field of a million characters")
        << devices(R"({"id": 1, "name": "R", "type": 2, ")" + QByteArray(1000000, 'k') + R"(": 0})")
        << "site.json: devices[0]." + QString(39, QLatin1Char('k')) + QStringLiteral("…: unknown field (known here: id, ");
    // A long name is cut to 39 characters and an ellipsis, which must not hide the field at the
    // end of the path.
    QTest::newRow("password below a long field name")
        << QByteArray(R"({"version": 1, ")" + QByteArray(1000000, 'k') + R"(": {"password": ""}})")
        << QString(39, QLatin1Char('k')) + QStringLiteral("….password: secrets do not belong");
    // Each group names the next one as its parent, and the remainder closes the ring: 1 gets 2,
    // 4999 gets 5000, and 5000 gets 5000 % 5000 + 1, which is 1.
    QByteArray cycle;
    for (int id = 1; id <= 5000; ++id)
        cycle += QStringLiteral(R"(%1{"id": %2, "name": "G", "parent": %3})")
                     .arg(id == 1 ? QString() : QStringLiteral(", ")).arg(id).arg(id % 5000 + 1).toUtf8();
    // The message gives the number of groups and quotes only the first eight ids, the last one and
    // the return to the start.
    QTest::newRow("cycle of 5000 groups")
        << groups(cycle)
        << "site.json: groups[0].parent: groups form a cycle of 5000 groups: "
           "1 -> 2 -> 3 -> 4 -> 5 -> 6 -> 7 -> 8 -> … -> 5000 -> 1";

    // The outer object is level 1 and the groups list level 2, and each [0] adds one. With 62 of
    // them the depth is 64, so the list at 63 is the first one too deep.
    QTest::newRow("nested beyond any site")
        << QByteArray(R"({"version": 1, "groups": )" + QByteArray(100000, '[') + QByteArray(100000, ']') + "}")
        << QStringLiteral("site.json: groups%1: nested too deeply (at most 64 levels)")
               .arg(QStringLiteral("[0]").repeated(63));

    // A password anywhere refuses the file, whatever else is wrong with it.
    QTest::newRow("secret: password in the mail settings")
        << settings(R"({"mail": {"smtpEnabled": true, "password": "x"}})")
        << "site.json: settings.mail.password: secrets do not belong in a site file";
    // The field name only has to contain the word, and capital letters make no difference.
    QTest::newRow("secret: password of a device, any spelling")
        << devices(R"({"id": 1, "name": "R", "type": 2, "AdminPassword": "x"})")
        << "site.json: devices[0].AdminPassword: secrets do not belong in a site file";
    // Version 9 and the field login would each be refused on their own. The password is still what
    // gets reported, even with an empty value, so the search for secrets has to come before those
    // checks.
    QTest::newRow("secret: password in a file of an unknown version")
        << QByteArray(R"({"version": 9, "login": [{"password": ""}]})")
        << "site.json: login[0].password: secrets do not belong in a site file";
}

void tst_SiteModel::refusesBrokenSite()
{
    // QFETCH finds a column by the variable's name and type, so both must match the addColumn
    // calls.
    QFETCH(QByteArray, json);
    QFETCH(QString, message);

    // A refused file leaves the site that was there before.
    const SiteModel before = loadFixture();
    // loadFixture() only warns when it fails. With an empty site the comparison at the end would
    // prove very little.
    QVERIFY(!before.isEmpty());
    SiteModel site = before;
    QString error;
    QVERIFY(!SiteLoader::fromJson(json, QStringLiteral("site.json"), site, error));
    QVERIFY2(error.contains(message), qPrintable(error));
    // Some rows hold names of a million characters or thousands of ids, so the length of the
    // message is limited too. The output on failure is cut for the same reason.
    QVERIFY2(error.size() < 400, qPrintable(error.left(400)));
    QVERIFY(site == before);
}

// The folder itself does not exist, so opening the file has to fail. Only the beginning of the
// message is compared; whatever follows it is left open.
void tst_SiteModel::refusesMissingFile()
{
    const QString path = QDir(QDir::tempPath()).filePath(QStringLiteral("no-such-dir/site.json"));
    SiteModel site;
    QString error;
    QVERIFY(!SiteLoader::load(path, site, error));
    QVERIFY2(error.startsWith(QDir::toNativeSeparators(path) + QStringLiteral(": cannot open")),
             qPrintable(error));
}

// A kind that starts with a slash is used as the path itself. Any other kind tells the test what
// to create in a temporary folder, so a new word here needs a branch there.
void tst_SiteModel::refusesWhatIsNoSiteFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("fault");

    // Reading a FIFO waits for a writer that never comes; a device never ends.
    QTest::newRow("FIFO") << "fifo" << "not a regular file (a device, pipe or socket)";
    QTest::newRow("endless device") << "/dev/zero" << "not a regular file (a device, pipe or socket)";
    QTest::newRow("folder") << "folder" << "a folder, not a site file";
    // The file is a single byte over the limit, which checks the boundary itself.
    QTest::newRow("file above the size limit")
        << "large"
        << QStringLiteral("the file has %1 bytes, more than a site file may have (at most %2 bytes)")
               .arg(SiteLoader::MaxFileSize + 1)
               .arg(SiteLoader::MaxFileSize);
}

void tst_SiteModel::refusesWhatIsNoSiteFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, fault);

    // The folder and what the test creates in it are deleted when this object goes out of scope.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = kind.startsWith(QLatin1Char('/')) ? kind : dir.filePath(kind);
    if (kind == QLatin1String("fifo")) {
        // mkfifo is a POSIX call and returns 0 on success. Nothing opens the other end, so a
        // loader that opened the pipe for blocking reads would hang the test instead of failing
        // it.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(kind));
    } else if (kind == QLatin1String("large")) {
        // Sparse: the size without the disk space.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The size alone has to cause the refusal, since nothing is ever written to the file.
        QVERIFY(file.resize(SiteLoader::MaxFileSize + 1));
    }
    SiteModel site = loadFixture();
    const SiteModel before = site;
    QString error;
    QVERIFY(!SiteLoader::load(path, site, error));
    // The whole message is compared here, not just a part as in the table of broken sites.
    QCOMPARE(error, QDir::toNativeSeparators(path) + QStringLiteral(": ") + fault);
    QVERIFY(site == before);
}

// Removal has to reach every way of finding the device and its channels: by id, by group, by owner
// and by kind and index.
void tst_SiteModel::removingDeviceDropsItsChannels()
{
    SiteModel site = loadFixture();
    const SiteModel before = site;
    QVERIFY(site.removeDevice(101));

    QVERIFY(!site.device(101));
    QCOMPARE(site.deviceIds(), ids({102, 103, 104, 105}));
    QVERIFY(site.groupDeviceIds(2).isEmpty());
    for (qint64 id : {11, 12, 13, 14})
        QVERIFY2(!site.channel(id), qPrintable(QString::number(id)));
    QVERIFY(site.channelIds(101).isEmpty());
    QVERIFY(!site.channelAt(101, SiteModel::VideoChannel, 0));
    // The fixture has 10 channels and the recorder owned 4 of them, so 6 remain.
    QCOMPARE(site.channelCount(), before.channelCount() - 4);
    // The other devices keep theirs.
    QCOMPARE(site.channelIds(102), ids({23, 21, 22}));
    QCOMPARE(*site.channel(21), *before.channel(21));
    // The copy taken before is a value of its own.
    QVERIFY(before.channel(11));
    QVERIFY(site != before);

    // Removing an id that is no longer there reports false.
    QVERIFY(!site.removeDevice(101));
    // The device's ids are free again.
    SiteModel::Device again{101, QStringLiteral("Replacement"), 1, QString()};
    QVERIFY(site.addDevice(again));
    // This channel takes over both the id 13 and the place, video index 0, that the removed
    // recorder had. It can only be added if neither was left behind.
    QVERIFY(site.addChannel(
        SiteModel::Channel{13, 101, 0, SiteModel::VideoChannel, QStringLiteral("Lobby")}));
}

// The generator's output has to satisfy the loader's rules and lose nothing on the way through
// JSON.
void tst_SiteModel::generatedSiteRoundTrips()
{
    SiteModel site = SiteGenerator(7).generate(80);
    // Settings away from their defaults, so that writing them is checked too.
    SiteModel::Settings settings;
    settings.language = QStringLiteral("fr");
    settings.clientMode = 4;
    settings.tvWallSolutions = {1, 3};
    settings.allRights = false;
    settings.menuRights = {32768};
    settings.smtpEnabled = true;
    settings.mailEntries =
        QStringList{QStringLiteral("a@example.org"), QStringLiteral("b@example.org")};
    // The settings must be in place before the site is written, as the JSON is built from the
    // model at that moment.
    site.setSettings(settings);

    const QByteArray json = SiteGenerator::toJson(site);
    SiteModel loaded;
    QString error;
    QVERIFY2(SiteLoader::fromJson(json, QStringLiteral("generated.json"), loaded, error),
             qPrintable(error));

    // Single parts are compared before the whole site, so that a failure names the part or record
    // that differs. The final comparison covers whatever these leave out.
    QCOMPARE(loaded.settings().menuRights, settings.menuRights);
    QVERIFY(loaded.settings() == settings);
    QCOMPARE(loaded.groupIds(), site.groupIds());
    // The id lists were found equal just before, so each id looked up here is listed in both
    // sites.
    for (qint64 id : site.groupIds())
        QCOMPARE(*loaded.group(id), *site.group(id));
    QCOMPARE(loaded.deviceIds(), site.deviceIds());
    for (qint64 deviceId : site.deviceIds()) {
        QCOMPARE(*loaded.device(deviceId), *site.device(deviceId));
        QCOMPARE(loaded.channelIds(deviceId), site.channelIds(deviceId));
        for (qint64 channelId : site.channelIds(deviceId))
            QCOMPARE(*loaded.channel(channelId), *site.channel(channelId));
    }
    QCOMPARE(loaded.channelCount(), site.channelCount());
    QCOMPARE(loaded.emapIds(), site.emapIds());
    for (qint64 id : site.emapIds())
        QCOMPARE(*loaded.emap(id), *site.emap(id));
    QVERIFY(loaded == site);
}

void tst_SiteModel::generatorIsDeterministicAndMixed()
{
    const SiteModel site = SiteGenerator(3).generate(300);
    // A new generator with the same seed has to give the same site, and another seed a different
    // one.
    QVERIFY(site == SiteGenerator(3).generate(300));
    QVERIFY(site != SiteGenerator(4).generate(300));
    QCOMPARE(site.deviceCount(), 300);

    // The mix the plug-in's rules need: every channel kind it tells apart, recorders with many
    // video channels, villa stations, doors without reader rights, devices off line.
    QSet<int> kinds;
    int largestVideoCount = 0;
    bool villaStation = false;
    bool doorWithoutRight = false;
    bool offline = false;
    int deepestGroup = 0;
    for (qint64 deviceId : site.deviceIds()) {
        const SiteModel::Device* device = site.device(deviceId);
        // No generated device is left without a group.
        QVERIFY(site.group(device->groupId));
        villaStation = villaStation || (device->type == 10 && device->vtoKind == 1);
        offline = offline || !device->online;
        largestVideoCount =
            qMax(largestVideoCount, site.channelCount(deviceId, SiteModel::VideoChannel));
        for (const SiteModel::Channel* channel : site.channels(deviceId)) {
            kinds.insert(channel->kind);
            doorWithoutRight = doorWithoutRight
                || (channel->kind == SiteModel::DoorChannel && !channel->readerRight);
        }
    }
    for (qint64 groupId : site.groupIds()) {
        // A top-level group has depth 1, and each step up to a parent adds one until parent 0 is
        // reached. A group below a group below a top-level group gets 3.
        int depth = 1;
        for (const SiteModel::Group* g = site.group(groupId); g->parentId != 0;
             g = site.group(g->parentId)) {
            ++depth;
        }
        deepestGroup = qMax(deepestGroup, depth);
    }
    // Equality of the sets is stricter than a search for each kind: an additional kind fails the
    // test just as a missing one does.
    QCOMPARE(kinds, (QSet<int>{1, 3, 4, 6, 7}));
    QVERIFY(largestVideoCount >= 16);
    QVERIFY(villaStation);
    QVERIFY(doorWithoutRight);
    QVERIFY(offline);
    // The depth has to be exactly three levels, neither flatter nor deeper.
    QCOMPARE(deepestGroup, 3);
    QVERIFY(site.emapCount() > 0);
}

// The guiless main creates a QCoreApplication, so the tests run without a display. The moc output
// is included after it because the Q_OBJECT class is declared in a source file rather than a
// header.
QTEST_GUILESS_MAIN(tst_SiteModel)
#include "tst_SiteModel.moc"
