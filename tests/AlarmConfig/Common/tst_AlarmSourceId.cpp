// Source identifiers: the text each builder gives, and the parser, which takes exactly the
// texts ToString gives (so that a parsed identifier prints as the text it was read from) and
// refuses every other one without touching its result; and stored links brought into that form.

#include "AlarmConfig/Common/AlarmSourceId.h"
#include "AlarmConfig/Common/StoredLinkIds.h"

#include <QtTest>

using AlarmConfigUI::AlarmSourceId;

// Test data columns keep their values by meta-type, so addColumn and QFETCH need this declaration
// for the identifier. It has to stand outside any namespace and before the first use.
Q_DECLARE_METATYPE(AlarmSourceId)

namespace QTest {
// QCOMPARE calls this to print both values when they differ; without it a failure would not show
// the fields. Qt Test frees the text with delete[], which is why it must come from qstrdup.
template <>
char* toString(const AlarmSourceId& id)
{
    return qstrdup(qPrintable(QStringLiteral("(%1, %2, %3, %4)")
                                  .arg(id.DeviceId())
                                  .arg(id.Class())
                                  .arg(id.SubClass())
                                  .arg(id.Number())));
}
} // namespace QTest

class tst_AlarmSourceId : public QObject
{
    Q_OBJECT

private slots:
    void builders_data();
    void builders();
    void parse_data();
    void parse();
    void storedLinks_data();
    void storedLinks();
};

void tst_AlarmSourceId::builders_data()
{
    QTest::addColumn<AlarmSourceId>("id");
    QTest::addColumn<QString>("text");

    // Cut to 32 bits this would become 705032705, so the rows using it show that fields 1 and 4
    // keep their full width.
    constexpr qint64 wide = 5000000001LL;  // beyond 32 bits
    QTest::newRow("channel") << AlarmSourceId::Channel(77, 3) << "77$1$0$3";
    QTest::newRow("device") << AlarmSourceId::Device(wide) << "5000000001$1$0$0";
    QTest::newRow("access device") << AlarmSourceId::AccessDevice(5) << "5$1$0$-1";
    QTest::newRow("alarm host") << AlarmSourceId::AlarmHost(16) << "16$3$0$0";
    QTest::newRow("alarm input") << AlarmSourceId::AlarmInput(16, wide) << "16$3$0$5000000001";
    // Only sub-class 1 sets an access input apart from the ordinary input above.
    QTest::newRow("access alarm input") << AlarmSourceId::AccessAlarmInput(5, 53) << "5$3$1$53";
    // Field 1 holds the id of the output itself here, not that of its device, and field 4 stays 0.
    QTest::newRow("alarm output") << AlarmSourceId::AlarmOutput(104) << "104$3$0$0";
    QTest::newRow("bound channel") << AlarmSourceId::BoundChannel(1, 2) << "1$1$0$2";
    // WithNumber replaces field 4 alone: 1$3$0$103 becomes 1$3$0$0.
    QTest::newRow("another last field") << AlarmSourceId::AlarmInput(1, 103).WithNumber(0) << "1$3$0$0";
}

// Checks both directions, so a builder whose text the parser refuses or reads differently fails
// here.
void tst_AlarmSourceId::builders()
{
    QFETCH(AlarmSourceId, id);
    QFETCH(QString, text);
    QCOMPARE(id.ToString(), text);
    AlarmSourceId read;
    QVERIFY(AlarmSourceId::Parse(text, &read));
    QCOMPARE(read, id);
}

void tst_AlarmSourceId::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<AlarmSourceId>("id");

    const auto accepted = [](const char* name, const QString& text, const AlarmSourceId& id) {
        QTest::newRow(name) << text << true << id;
    };
    // The default identifier only fills the column, as parse() does not compare it for refused
    // texts.
    const auto refused = [](const char* name, const QString& text) {
        QTest::newRow(name) << text << false << AlarmSourceId();
    };

    accepted("channel", "12$1$0$3", {12, 1, 0, 3});
    accepted("negative fields", "-1$-3$-1$-2147483648", {-1, -3, -1, -2147483648LL});
    // Fields 1 and 4 are 64 bits wide and the two between them are int, so each field stands at
    // one of its own limits.
    accepted("64-bit limits", "9223372036854775807$2147483647$-2147483648$-9223372036854775808",
             {std::numeric_limits<qint64>::max(), std::numeric_limits<int>::max(), std::numeric_limits<int>::min(),
              std::numeric_limits<qint64>::min()});
    accepted("zeros", "0$0$0$0", {0, 0, 0, 0});

    refused("empty", "");
    // Three separators do give four fields, so counting fields is not enough to refuse this text.
    refused("empty fields", "$$$");
    refused("three fields", "1$1$0");
    refused("five fields", "1$1$0$3$4");
    refused("a separator at the end", "1$1$0$3$");
    refused("empty last field", "1$1$0$");
    refused("device not a number", "camera$1$0$3");
    refused("class not a number", "1$x$0$3");
    refused("blank before a field", "1$1$ 0$3");
    refused("blank at the end", "1$1$0$3 ");
    refused("plus sign", "1$+1$0$3");
    // Read as a number this is 1, which would print without the zero. The plus sign and the minus
    // zero are refused for the same reason: the text would not come back as it was.
    refused("leading zero", "01$1$0$3");
    refused("minus zero", "1$1$0$-0");
    refused("a lone minus", "1$1$0$-");
    refused("number beyond 64 bits", "1$1$0$9223372036854775808");
    refused("number below 64 bits", "1$1$0$-9223372036854775809");
    refused("device far beyond 64 bits", "99999999999999999999$1$0$0");
    // One above the largest int; the same number would be accepted in field 1 or 4.
    refused("class beyond int", "1$2147483648$0$3");
    refused("sub-class below int", "1$1$-2147483649$3");
    // U+0663 is a decimal digit to QChar::isDigit, so the parser must accept only 0 to 9.
    refused("digits of another script", QString::fromUtf8("1$1$0$\u0663"));
    refused("another separator", "1#1#0#3");
    // The explicit length of 8 keeps the null character after the seven visible ones. Without it
    // the string would end at the null and be a valid identifier.
    refused("a null character", QString::fromLatin1("1$1$0$3\0", 8));
}

void tst_AlarmSourceId::parse()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(AlarmSourceId, id);

    // No accepted row holds these values, so a parser that cleared or partly filled its result
    // before refusing would be caught.
    const AlarmSourceId untouched(-7, -7, -7, -7);
    AlarmSourceId read = untouched;
    QCOMPARE(AlarmSourceId::Parse(text, &read), accepted);
    if (!accepted) {
        QCOMPARE(read, untouched);
        return;
    }
    QCOMPARE(read, id);
    QCOMPARE(read.ToString(), text);
}

// Stored links are read leniently, into the form the parser takes; what is no number stays as
// it was stored.
void tst_AlarmSourceId::storedLinks_data()
{
    // True sends the stored text through DoorKey as one number, false through SourceKey as four
    // fields.
    QTest::addColumn<bool>("door");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("key");

    QTest::newRow("door as written") << true << "23" << "23";
    QTest::newRow("door with a plus sign") << true << "+23" << "23";
    QTest::newRow("door with leading zeros") << true << "0023" << "23";
    QTest::newRow("door with blanks around") << true << " 23 " << "23";
    QTest::newRow("door that is no number") << true << "door-7" << "door-7";
    // The text is all digits but does not fit 64 bits, so it counts as no number and must come
    // back unchanged rather than clipped.
    QTest::newRow("door beyond 64 bits") << true << "99999999999999999999" << "99999999999999999999";
    QTest::newRow("source as written") << false << "2$3$0$0" << "2$3$0$0";
    QTest::newRow("source with leading zeros") << false << "02$3$0$0" << "2$3$0$0";
    // Each field is normalised by itself: +5 gives 5, 03 gives 3, and both -0 and 00 give 0.
    QTest::newRow("source with signs and zeros") << false << "+5$03$-0$00" << "5$3$0$0";
    QTest::newRow("source of three fields") << false << "2$3$0" << "2$3$0";
    QTest::newRow("source with a field that is no number") << false << "2$x$0$0" << "2$x$0$0";
    // The class is held to the range of int as in the parser; one field out of range leaves the
    // whole text as stored.
    QTest::newRow("source whose class is beyond int") << false << "2$2147483648$0$0" << "2$2147483648$0$0";
}

void tst_AlarmSourceId::storedLinks()
{
    QFETCH(bool, door);
    QFETCH(QString, stored);
    QFETCH(QString, key);
    using namespace AlarmConfigUI::StoredLinkIds;
    QCOMPARE(door ? DoorKey(stored) : SourceKey(stored), key);
}

// Nothing here needs an application object or an event loop, so none is created.
QTEST_APPLESS_MAIN(tst_AlarmSourceId)
#include "tst_AlarmSourceId.moc"
