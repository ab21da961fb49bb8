/*
 * Turns the bytes of a JSON site file into a SiteModel, or into one message that names the source,
 * the place and the fault. load() screens the path and reads the bytes, fromJson() parses them
 * into a rapidjson document, and a Reader has a DocumentScan walk that document before it takes
 * the fields out section by section. The sections build on each other: groups come before the
 * devices and e-maps that refer to them, and devices before their channels. A reading step that
 * returns false has already stored its fault text, so steps are chained with || or && and the
 * first fault ends the load. The caller's site is assigned once everything has passed, so a
 * refused file leaves it as it was.
 */
#include "simhost/Site/SiteLoader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QVector>

#include <rapidjson/document.h>
#include <rapidjson/encodedstream.h>
#include <rapidjson/memorystream.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <initializer_list>

namespace SimHost {

namespace {

// Larger ids would not survive every JSON reader (numbers are doubles there).
constexpr qint64 MaxId = (qint64(1) << 53) - 1;
// Longer texts are no names but damage, and would only slow down every view that shows them.
constexpr int MaxTextLength = 256;
// Far deeper than any site's group tree (each level of groups takes two).
constexpr int MaxDepth = 64;
// Texts of the file quoted in a message (field names, and the places made of them) and lists of
// ids are cut to these lengths, so that a message fits on a screen whatever the file holds.
constexpr int MaxQuotedLength = 40;
constexpr int MaxPlaceLength = 200;
constexpr int MaxListedIds = 10;
constexpr QChar Ellipsis(0x2026);

// Keeps the members of an object in file order, repeated names included, so that a repeated
// field is seen rather than silently replaced by its last occurrence.
using Json = rapidjson::Value;

// A place in the file, such as channels[12].device: a field or a list entry of the place
// before it, or a place written out earlier. Its text is made only for a message.
struct Path
{
    // Points at the caller's Path, which is not copied. A Path may therefore be used only while
    // the one it was made from is alive, and a place that must last longer has to be turned into
    // text.
    const Path* parent = nullptr;
    const char* key = nullptr;
    int index = -1;
    // Takes precedence over the other members and is not owned either: the string must outlive the
    // Path.
    const QString* written = nullptr;

    // Climbs to the outermost Path by recursion and appends on the way back. "channels", then
    // index 12, then the key "device" gives channels[12].device. A default Path stands for the top
    // level and yields an empty text, which is why a key without anything before it gets no
    // leading dot.
    QString toString() const
    {
        if (written)
            return *written;
        const QString before = parent ? parent->toString() : QString();
        if (key)
            return before.isEmpty() ? QString(QLatin1String(key)) : before + QLatin1Char('.') + QLatin1String(key);
        if (index >= 0)
            return before + QLatin1Char('[') + QString::number(index) + QLatin1Char(']');
        return before;
    }
};

// The result keeps the address of the argument. Nesting such as at(at(path, key), i) inside a call
// works because the inner temporary lives until that whole expression ends; storing the outer Path
// in a variable would leave it pointing at a dead one.
Path at(const Path& path, const char* key)
{
    return Path{&path, key, -1, nullptr};
}

Path at(const Path& path, int index)
{
    return Path{&path, nullptr, index, nullptr};
}

// The same index notation for a place that is already text, as DocumentScan builds it.
QString at(const QString& path, int index)
{
    return path + QLatin1Char('[') + QString::number(index) + QLatin1Char(']');
}

// The object must have passed IsObject() before. Null means that the field is absent; a field
// written as JSON null is found and returned, so the type checks of the callers refuse it instead
// of treating it as left out.
const Json* member(const Json& object, const char* key)
{
    const auto it = object.FindMember(key);
    return it == object.MemberEnd() ? nullptr : &it->value;
}

// The explicit length matters: a string may hold an escaped NUL, and without the length the text
// would end there.
QString text(const Json& string)
{
    return QString::fromUtf8(string.GetString(), int(string.GetStringLength()));
}

// The first `length` - 1 characters and an ellipsis, when the text is longer; never half a
// surrogate pair.
QString elided(const QString& text, int length = MaxQuotedLength)
{
    if (text.size() <= length)
        return text;
    // With the default length of 40, a longer text keeps 39 UTF-16 units plus the ellipsis. If the
    // 39th unit is the first half of a pair, 38 are kept. The length must be at least 2, or the
    // index below would be negative.
    int kept = length - 1;
    if (text.at(kept - 1).isHighSurrogate())
        --kept;
    return text.left(kept) + Ellipsis;
}

// A place keeps its start and its end, where the fault is.
QString elidedPlace(const QString& place)
{
    if (place.size() <= MaxPlaceLength)
        return place;
    // For the limit of 200 this gives a head of 100 and a tail of 99, and the ellipsis between
    // them makes up the full 200. The head is asked for as 101 below because elided() counts the
    // ellipsis in its length.
    const int head = MaxPlaceLength / 2;
    int tail = MaxPlaceLength - head - 1;
    // The tail must not begin with the second half of a pair either; dropping that unit shortens
    // the result by one.
    if (place.at(place.size() - tail).isLowSurrogate())
        --tail;
    return elided(place, head + 1) + place.right(tail);
}

// The parser pairs a high surrogate escape with its low one or refuses the file, but takes a
// lone low one ("\udc00") and writes it as the bytes ED B0..BF xx; nothing else in checked
// UTF-8 starts with ED followed by A0 or more.
// Returns the first such surrogate, or 0.
uint loneSurrogate(const Json& string)
{
    const auto* bytes = reinterpret_cast<const uchar*>(string.GetString());
    const rapidjson::SizeType size = string.GetStringLength();
    // Written as i + 2 < size because size is unsigned: size - 2 would wrap around for strings of
    // fewer than two bytes. Testing at each byte is enough, since ED cannot be a continuation byte
    // in UTF-8.
    for (rapidjson::SizeType i = 0; i + 2 < size; ++i) {
        // Undoes the three-byte encoding: the lead byte ED stands for the top bits D000, and the
        // other two bytes give six bits each. ED B0 80 becomes D000 | 0C00 | 0, which is DC00.
        if (bytes[i] == 0xED && bytes[i + 1] >= 0xA0)
            return 0xD000 | (uint(bytes[i + 1] & 0x3F) << 6) | uint(bytes[i + 2] & 0x3F);
    }
    return 0;
}

// Walks the whole document once before it is read: finds the first key that holds a
// password, and nesting deeper than any site needs (the reader recurses into group trees).
class DocumentScan
{
public:
    enum Finding { Nothing, Password, TooDeep };

    // Depth-first walk that keeps the steps from the top level in m_path. When something is found,
    // the steps are deliberately left in place through all returns, so path() then tells where it
    // was; only a branch without findings removes its step again.
    Finding scan(const Json& value)
    {
        // The number of steps is the depth of this value, with the root at 0. An object or array
        // reached by 64 steps is refused while a plain value there is accepted, so at most 64
        // containers lie inside each other. The test comes before the recursion, which also bounds
        // the stack use of this walk.
        if (m_path.size() >= MaxDepth && (value.IsObject() || value.IsArray()))
            return TooDeep;
        if (value.IsObject()) {
            for (auto it = value.MemberBegin(); it != value.MemberEnd(); ++it) {
                // The step is added before the name is tested, so that the reported place includes
                // the offending key itself.
                m_path.append(Part{&it->name, -1});
                if (namesPassword(it->name))
                    return Password;
                const Finding found = scan(it->value);
                if (found != Nothing)
                    return found;
                m_path.removeLast();
            }
        } else if (value.IsArray()) {
            for (rapidjson::SizeType i = 0; i < value.Size(); ++i) {
                m_path.append(Part{nullptr, int(i)});
                const Finding found = scan(value[i]);
                if (found != Nothing)
                    return found;
                m_path.removeLast();
            }
        }
        return Nothing;
    }

    QString path() const
    {
        // Runs from the outermost step inwards. A key is shortened on its own because it comes
        // straight from the file and can have any length; the joined text may still be long and is
        // cut again by Reader::fail().
        QString joined;
        for (const Part& part : m_path) {
            if (part.index >= 0)
                joined = at(joined, part.index);
            else
                joined += (joined.isEmpty() ? QString() : QStringLiteral(".")) + elided(text(*part.key));
        }
        return joined;
    }

private:
    struct Part
    {
        // Points into the scanned document, so a scan must not be used after that document is
        // gone. Null for an array entry, whose index is then 0 or more; for an object member the
        // index is -1.
        const Json* key;
        int index;
    };

    // An ASCII key is searched as it is; any other goes through Qt's case folding, which also
    // finds the word in letters that fold to it.
    static bool namesPassword(const Json& key)
    {
        static const char word[] = "password";
        constexpr std::size_t length = sizeof(word) - 1;
        const char* bytes = key.GetString();
        const std::size_t size = key.GetStringLength();
        // The byte comparison below is meant for ASCII only, so one byte of 0x80 or more sends the
        // whole key to Qt.
        if (!std::all_of(bytes, bytes + size, [](char c) { return uchar(c) < 0x80; }))
            return text(key).contains(QLatin1String(word), Qt::CaseInsensitive);
        // Plain substring search. Adding length to start, rather than subtracting it from size,
        // keeps the unsigned arithmetic from wrapping for keys shorter than eight bytes, which
        // then skip the loop.
        for (std::size_t start = 0; start + length <= size; ++start) {
            std::size_t i = 0;
            // Setting bit 0x20 turns an ASCII capital into its small letter and leaves small
            // letters alone. For a letter of the word no other ASCII byte gives a match, so
            // "AdminPassWord" is found at start 5 while a digit or sign in the middle ends the
            // attempt.
            while (i < length && (bytes[start + i] | 0x20) == word[i])
                ++i;
            if (i == length)
                return true;
        }
        return false;
    }

    QVector<Part> m_path;
};

// The parser's faults in the words of the loader's other messages.
QString syntaxFault(rapidjson::ParseErrorCode code)
{
    // The texts carry no position; syntaxError() adds line and column. Codes without a text of
    // their own fall to the default, so a failed parse still gets a message.
    switch (code) {
    case rapidjson::kParseErrorDocumentEmpty:
        return QStringLiteral("the file is empty");
    // fromJson() asks for this text itself, because the parser is told to stop after the top-level
    // value and does not look at what follows.
    case rapidjson::kParseErrorDocumentRootNotSingular:
        return QStringLiteral("text after the top-level value");
    case rapidjson::kParseErrorObjectMissName:
        return QStringLiteral("missing field name");
    case rapidjson::kParseErrorObjectMissColon:
        return QStringLiteral("missing name separator");
    case rapidjson::kParseErrorObjectMissCommaOrCurlyBracket:
        return QStringLiteral("missing value separator or end of object");
    case rapidjson::kParseErrorArrayMissCommaOrSquareBracket:
        return QStringLiteral("missing value separator or end of array");
    case rapidjson::kParseErrorStringUnicodeEscapeInvalidHex:
        return QStringLiteral("invalid \\u escape");
    case rapidjson::kParseErrorStringUnicodeSurrogateInvalid:
        return QStringLiteral("lone surrogate (a \\u escape of a high surrogate without its low one)");
    case rapidjson::kParseErrorStringEscapeInvalid:
        return QStringLiteral("invalid escape sequence");
    case rapidjson::kParseErrorStringMissQuotationMark:
        return QStringLiteral("unterminated string");
    case rapidjson::kParseErrorStringInvalidEncoding:
        return QStringLiteral("invalid UTF-8");
    case rapidjson::kParseErrorNumberTooBig:
        return QStringLiteral("number too large");
    case rapidjson::kParseErrorNumberMissFraction:
        return QStringLiteral("missing digits after the decimal point");
    case rapidjson::kParseErrorNumberMissExponent:
        return QStringLiteral("missing digits in the exponent");
    default:
        return QStringLiteral("illegal value");
    }
}

// Reads one document and is used once: the groups gathered from it stay in the members and would
// count as duplicates in a second read. The functions that take an optional field return true when
// it is absent and leave the output as it was, so the defaults of the model's structs stand;
// readIntSet() differs and empties its output.
class Reader
{
public:
    explicit Reader(const QString& sourceName) : m_source(sourceName) {}

    bool read(const Json& root, SiteModel& site);
    const QString& error() const { return m_error; }

private:
    struct PendingGroup
    {
        // Held back instead of being added at once, because a "parent" field may name a group that
        // comes later in the file.
        SiteModel::Group group;
        QString path;  // written out: the group's place outlives the walk that found it
    };

    bool fail(const QString& path, const QString& fault);
    bool fail(const Path& path, const QString& fault) { return fail(path.toString(), fault); }

    bool checkFields(const Json& object, const Path& path,
                     std::initializer_list<const char*> known);
    bool checkObject(const Json& value, const Path& path);
    bool readArray(const Json& object, const Path& path, const char* key, const Json*& out);
    bool readInteger(const Json& value, const Path& path, qint64& out);
    bool readId(const Json& object, const Path& path, const char* key, bool required,
                qint64& out);
    bool readInt(const Json& object, const Path& path, const char* key, bool required,
                 int min, int& out);
    bool readIntValue(const Json& value, const Path& path, int min, int& out);
    bool readText(const Json& value, const Path& path, QString& out);
    bool readString(const Json& object, const Path& path, const char* key, bool required,
                    QString& out);
    bool readBool(const Json& object, const Path& path, const char* key, bool& out);
    bool readIntSet(const Json& object, const Path& path, const char* key, QSet<int>& out,
                    bool* present = nullptr);

    bool readVersion(const Json& root);
    bool readSettings(const Json& root, SiteModel::Settings& settings);
    bool readGroups(const Json* groups, const Path& path, qint64 parentId);
    bool addGroups(SiteModel& site);
    bool readDevices(const Json& root, SiteModel& site);
    bool readChannels(const Json& root, SiteModel& site);
    bool readEmaps(const Json& root, SiteModel& site);
    bool checkGroupReference(const Json& object, const Path& path, qint64& groupId);

    QString m_source;
    QString m_error;
    // In file order, with a group ahead of those nested in it. Entries are only appended, so the
    // indexes kept in m_groupPos stay valid.
    QVector<PendingGroup> m_groups;
    QHash<qint64, int> m_groupPos;  // group id -> index in m_groups
};

// Returns false so that a caller can report and give up in one return statement. The texts go into
// one arg() call, which fills all markers in a single pass; chained calls would also replace a
// "%1" that happens to stand in a file name or field name. A result reads like site.json:
// devices[2].id: required field is missing.
bool Reader::fail(const QString& path, const QString& fault)
{
    m_error = path.isEmpty() ? QStringLiteral("%1: %2").arg(m_source, fault)
                             : QStringLiteral("%1: %2: %3").arg(m_source, elidedPlace(path), fault);
    return false;
}

// Every object of the format passes here, so this is where repeated fields are refused.
bool Reader::checkFields(const Json& object, const Path& path,
                         std::initializer_list<const char*> known)
{
    // One flag for each known name, in the order of the list, so the index of a matching name
    // serves for both.
    QVector<bool> seen(int(known.size()), false);
    for (auto it = object.MemberBegin(); it != object.MemberEnd(); ++it) {
        const char* key = it->name.GetString();
        const std::size_t size = it->name.GetStringLength();
        int index = 0;
        for (const char* name : known) {
            // The lengths are compared first and the bytes after, since a key may contain an
            // escaped NUL; a comparison that stops at the NUL would take such a key for the known
            // name before it.
            if (std::strlen(name) == size && std::memcmp(name, key, size) == 0)
                break;
            ++index;
        }
        // After the loop, index equals the number of known names when none matched. Getting past
        // this test therefore means one of two faults, an unknown name or a second occurrence, and
        // the same comparison tells them apart further down.
        if (index < seen.size() && !seen.at(index)) {
            seen[index] = true;
            continue;
        }
        const QString keyText = elided(text(it->name));
        const QString before = path.toString();
        const QString keyPath = before.isEmpty() ? keyText : before + QLatin1Char('.') + keyText;
        if (index < seen.size())
            return fail(keyPath, QStringLiteral("repeated field (each field may appear once)"));
        QStringList names;
        for (const char* name : known)
            names.append(QLatin1String(name));
        return fail(keyPath, QStringLiteral("unknown field (known here: %1)")
                                 .arg(names.join(QLatin1String(", "))));
    }
    return true;
}

bool Reader::checkObject(const Json& value, const Path& path)
{
    // Has to come first in each chain of checks, because looking up members requires an object.
    return value.IsObject() || fail(path, QStringLiteral("expected an object"));
}

// `out` stays null when the list is left out.
bool Reader::readArray(const Json& object, const Path& path, const char* key, const Json*& out)
{
    const Json* value = member(object, key);
    if (!value)
        return true;
    // A field written as null counts as present and is refused here, unlike a field that is left
    // out.
    if (!value->IsArray())
        return fail(at(path, key), QStringLiteral("expected an array"));
    out = value;
    return true;
}

// A number written as a whole number: 1, not 1.0 or 1e0, which the parser keeps as doubles.
bool Reader::readInteger(const Json& value, const Path& path, qint64& out)
{
    // True for each whole number that fits in 64 signed bits. The unsigned test after it is
    // reached only by values from 9223372036854775808 up to the largest unsigned 64-bit number, so
    // it can report a range fault right away.
    if (value.IsInt64()) {
        out = value.GetInt64();
        return true;
    }
    if (value.IsUint64())
        return fail(path, QStringLiteral("%1 is out of the integer range").arg(value.GetUint64()));
    if (value.IsDouble()) {
        // Beyond the 64-bit integers the parser keeps every number as a double, however it is
        // written; such a number is out of range either way.
        const double number = value.GetDouble();
        // The constant is 2 to the power of 63. The number -9223372036854775809 arrives here as a
        // double and is reported as out of range, while 1.5 and 1e0 get the message about how to
        // write an integer.
        if (std::abs(number) >= 9223372036854775808.0)
            return fail(path, QStringLiteral("%1 is out of the integer range").arg(number));
        return fail(path, QStringLiteral("expected an integer written without a fraction or an exponent"));
    }
    return fail(path, QStringLiteral("expected an integer"));
}

bool Reader::readId(const Json& object, const Path& path, const char* key, bool required,
                    qint64& out)
{
    const Json* value = member(object, key);
    if (!value)
        return !required || fail(at(path, key), QStringLiteral("required field is missing"));
    // Read into a local first, so that a refused value never reaches the output.
    qint64 id = 0;
    if (!readInteger(*value, at(path, key), id))
        return false;
    // Zero is what the model uses for "no group", so a file may not write it: a device without a
    // group leaves the field out.
    if (id <= 0)
        return fail(at(path, key), QStringLiteral("expected a positive id, got %1").arg(id));
    if (id > MaxId)
        return fail(at(path, key),
                    QStringLiteral("id %1 is too large (at most %2)").arg(id).arg(MaxId));
    out = id;
    return true;
}

bool Reader::readIntValue(const Json& value, const Path& path, int min, int& out)
{
    qint64 number = 0;
    if (!readInteger(value, path, number))
        return false;
    // Tested on the 64-bit value before it is narrowed; casting 3000000000 to int first would turn
    // it into a different number that might pass. With min 1 that value is reported as out of
    // range (1 to 2147483647), whereas 0 gets the "at least 1" message below.
    if (number > INT_MAX || number < INT_MIN) {
        return fail(path, QStringLiteral("%1 is out of range (%2 to %3)")
                              .arg(number)
                              .arg(min)
                              .arg(INT_MAX));
    }
    if (number < min) {
        return fail(path, QStringLiteral("expected an integer of at least %1, got %2")
                              .arg(min).arg(number));
    }
    out = int(number);
    return true;
}

// There is a lower bound only. Callers that accept any int pass INT_MIN, with which the second
// check of readIntValue() cannot fail.
bool Reader::readInt(const Json& object, const Path& path, const char* key, bool required,
                     int min, int& out)
{
    const Json* value = member(object, key);
    if (!value)
        return !required || fail(at(path, key), QStringLiteral("required field is missing"));
    return readIntValue(*value, at(path, key), min, out);
}

// Every text of a site file is a name or a code: short, and whole UTF-16.
bool Reader::readText(const Json& value, const Path& path, QString& out)
{
    if (!value.IsString())
        return fail(path, QStringLiteral("expected a string"));
    // Must precede the conversion: QString::fromUtf8() replaces the bytes of a surrogate with a
    // replacement character, and the fault could no longer be seen.
    if (const uint surrogate = loneSurrogate(value))
        return fail(path, QStringLiteral("lone surrogate (\\u%1 without its pair)").arg(surrogate, 4, 16));
    const QString read = text(value);
    // Counts UTF-16 units, so a character outside the basic plane counts as two. A text of 256
    // units passes and one of 257 does not. An empty text passes too; a caller that needs content
    // has to check for it.
    if (read.size() > MaxTextLength) {
        return fail(path, QStringLiteral("text of %1 characters is too long (at most %2)")
                              .arg(read.size())
                              .arg(MaxTextLength));
    }
    out = read;
    return true;
}

bool Reader::readString(const Json& object, const Path& path, const char* key,
                        bool required, QString& out)
{
    const Json* value = member(object, key);
    if (!value)
        return !required || fail(at(path, key), QStringLiteral("required field is missing"));
    return readText(*value, at(path, key), out);
}

// There is no required variant: a missing flag keeps its default. The numbers 0 and 1 are not
// accepted as booleans.
bool Reader::readBool(const Json& object, const Path& path, const char* key, bool& out)
{
    const Json* value = member(object, key);
    if (!value)
        return true;
    if (!value->IsBool())
        return fail(at(path, key), QStringLiteral("expected a boolean"));
    out = value->GetBool();
    return true;
}

// A number listed twice is no fault, the set simply holds it once. The output is replaced even
// when the list is absent, and then becomes empty; `present` lets the caller tell a missing list
// from an empty one.
bool Reader::readIntSet(const Json& object, const Path& path, const char* key,
                        QSet<int>& out, bool* present)
{
    const Json* array = nullptr;
    if (!readArray(object, path, key, array))
        return false;
    if (present)
        *present = array != nullptr;
    QSet<int> numbers;
    for (rapidjson::SizeType i = 0; array && i < array->Size(); ++i) {
        int number = 0;
        if (!readIntValue((*array)[i], at(at(path, key), int(i)), INT_MIN, number))
            return false;
        numbers.insert(number);
    }
    out = numbers;
    return true;
}

// Runs before the other top-level fields are checked, so that a file of another version is
// reported as such and not by the first field this reader doesn't know.
bool Reader::readVersion(const Json& root)
{
    const Json* value = member(root, "version");
    if (!value) {
        return fail(Path{nullptr, "version"},
                    QStringLiteral("required field is missing (this host reads version %1)")
                        .arg(SiteLoader::Version));
    }
    qint64 version = 0;
    if (!readInteger(*value, Path{nullptr, "version"}, version))
        return false;
    if (version != SiteLoader::Version) {
        return fail(Path{nullptr, "version"},
                    QStringLiteral("unknown site file version %1 (this host reads version %2)")
                        .arg(version)
                        .arg(SiteLoader::Version));
    }
    return true;
}

bool Reader::readSettings(const Json& root, SiteModel::Settings& settings)
{
    const Path path{nullptr, "settings"};
    const Json* value = member(root, "settings");
    // Without the block, nothing below runs and the settings keep the defaults of the model's
    // struct, the one for the rights included.
    if (!value)
        return true;
    const Json& object = *value;
    if (!checkObject(object, path)
        || !checkFields(object, path,
                        {"language", "clientMode", "tvWallSolutions", "menuRights", "mail"})
        || !readString(object, path, "language", false, settings.language)
        || !readInt(object, path, "clientMode", false, INT_MIN, settings.clientMode)
        || !readIntSet(object, path, "tvWallSolutions", settings.tvWallSolutions)) {
        return false;
    }
    // readText() lets an empty text through, so the language has to be checked separately.
    if (settings.language.isEmpty())
        return fail(at(path, "language"), QStringLiteral("expected a language code"));
    // Listing the rights is what takes the others away.
    bool rightsListed = false;
    if (!readIntSet(object, path, "menuRights", settings.menuRights, &rightsListed))
        return false;
    // An empty list counts as listed: "menuRights": [] leaves the operator without rights, while
    // leaving the field out grants all of them.
    settings.allRights = !rightsListed;

    const Path mailPath = at(path, "mail");
    const Json* mailValue = member(object, "mail");
    // This early return means that the mail block has to stay last. A setting read after it would
    // be skipped in files without mail.
    if (!mailValue)
        return true;
    const Json& mail = *mailValue;
    const Json* entries = nullptr;
    if (!checkObject(mail, mailPath)
        || !checkFields(mail, mailPath, {"smtpEnabled", "entries"})
        || !readBool(mail, mailPath, "smtpEnabled", settings.smtpEnabled)
        || !readArray(mail, mailPath, "entries", entries)) {
        return false;
    }
    for (rapidjson::SizeType i = 0; entries && i < entries->Size(); ++i) {
        QString entry;
        if (!readText((*entries)[i], at(at(mailPath, "entries"), int(i)), entry))
            return false;
        settings.mailEntries.append(entry);
    }
    return true;
}

// Gathers one list of groups and, by recursion, the lists nested in them; a parentId of 0 marks
// the top level. The recursion depth is limited beforehand by DocumentScan. Whether a parent
// exists is left to addGroups(), since it can't be known until all groups have been seen.
bool Reader::readGroups(const Json* groups, const Path& path, qint64 parentId)
{
    for (rapidjson::SizeType i = 0; groups && i < groups->Size(); ++i) {
        const Path groupPath = at(path, int(i));
        const Json& object = (*groups)[i];
        PendingGroup pending;
        pending.path = groupPath.toString();
        SiteModel::Group& group = pending.group;
        if (!checkObject(object, groupPath)
            || !checkFields(object, groupPath, {"id", "name", "parent", "groups"})
            || !readId(object, groupPath, "id", true, group.id)) {
            return false;
        }
        // Ids are unique across all nesting levels, as the index is shared by the whole walk. The
        // test comes before the remaining fields, so a duplicate is reported even if the entry has
        // further faults.
        const auto first = m_groupPos.constFind(group.id);
        if (first != m_groupPos.constEnd()) {
            return fail(at(groupPath, "id"), QStringLiteral("duplicate id %1 (first at %2)")
                                                 .arg(group.id)
                                                 .arg(elidedPlace(m_groups.at(*first).path)));
        }
        if (!readString(object, groupPath, "name", true, group.name))
            return false;
        // Only groups at the top level may name their parent. Presence alone is refused, even if
        // the field names the enclosing group.
        if (parentId != 0 && member(object, "parent")) {
            return fail(at(groupPath, "parent"),
                        QStringLiteral("a nested group has the group it is nested in as its "
                                       "parent; remove this field"));
        }
        // Set before the field is read: an absent "parent" leaves the value alone, so a nested
        // group keeps its enclosing group and a top-level one keeps 0.
        group.parentId = parentId;
        if (!readId(object, groupPath, "parent", false, group.parentId))
            return false;
        // The size before the append is the index the group is about to get, so these two lines
        // can't be swapped. Both must also come before the recursion, or a nested group could
        // repeat the id of its enclosing group unnoticed.
        m_groupPos.insert(group.id, m_groups.size());
        m_groups.append(pending);

        const Json* children = nullptr;
        if (!readArray(object, groupPath, "groups", children)
            || !readGroups(children, at(groupPath, "groups"), group.id)) {
            return false;
        }
    }
    return true;
}

// Checks the parent references of all groups and adds the groups, each after its parent.
bool Reader::addGroups(SiteModel& site)
{
    // All references are checked before the walk below starts. That walk looks up positions with
    // value(), which would answer 0 for an unknown id and so silently lead to the first group of
    // the file.
    for (const PendingGroup& pending : qAsConst(m_groups)) {
        const qint64 parentId = pending.group.parentId;
        if (parentId != 0 && !m_groupPos.contains(parentId))
            return fail(at(Path{nullptr, nullptr, -1, &pending.path}, "parent"),
                        QStringLiteral("unknown group %1").arg(parentId));
    }

    // OnPath marks the groups of the walk in progress and Done those already in the site. An
    // earlier walk that ended well has turned all its marks into Done, so meeting OnPath always
    // means that the current chain has closed on itself.
    enum State { Unvisited, OnPath, Done };
    QVector<State> state(m_groups.size(), Unvisited);
    for (int start = 0; start < m_groups.size(); ++start) {
        QVector<int> chain;  // start and its ancestors up to a known-good group
        int pos = start;
        // Climbs until it passes a top-level group or meets one that was visited. If the file
        // lists group 1 with parent 3, group 2 with parent 1, and then group 3, the first walk
        // collects 1 and 3 and adds 3 before 1; the second collects only 2 because 1 is Done; the
        // third collects nothing. No group is climbed over twice, so the work grows with the
        // number of groups.
        while (pos >= 0 && state.at(pos) == Unvisited) {
            state[pos] = OnPath;
            chain.append(pos);
            const qint64 parentId = m_groups.at(pos).group.parentId;
            pos = parentId == 0 ? -1 : m_groupPos.value(parentId);
        }
        // Can happen with nesting as well: a top-level group may name as its parent a group that
        // is nested inside it.
        if (pos >= 0 && state.at(pos) == OnPath) {
            // The chain runs into itself at pos: report the cycle at its first group in the file.
            // A long cycle lists its first groups, then its last one.
            const int cycleStart = chain.indexOf(pos);
            // Groups ahead of cycleStart only lead into the cycle and are not part of it. For the
            // chain 5, 2, 7 where the parent of 7 is 2, the cycle starts at 1, has length 2 and is
            // written 2 -> 7 -> 2.
            const int length = chain.size() - cycleStart;
            int first = pos;
            QStringList ids;
            for (int i = cycleStart; i < chain.size(); ++i) {
                // Positions follow the file order, so the smallest one is the group that comes
                // first in the file, wherever the walk entered the cycle.
                first = qMin(first, chain.at(i));
                const int step = i - cycleStart;
                // A cycle of 12 groups lists steps 0 to 7, puts the ellipsis at step 8, skips 9
                // and 10 and lists step 11, which makes ten entries. The ellipsis can't fall on
                // the last group, because this branch needs more than ten.
                if (length <= MaxListedIds || step < MaxListedIds - 2 || i == chain.size() - 1)
                    ids.append(QString::number(m_groups.at(chain.at(i)).group.id));
                else if (step == MaxListedIds - 2)
                    ids.append(Ellipsis);
            }
            // Names the entry group once more, so the text shows the loop closing.
            ids.append(QString::number(m_groups.at(pos).group.id));
            // The long form has its %1 filled here and is left with %2. As arg() replaces the
            // lowest marker that remains, the same call below completes either form.
            const QString fault = length <= MaxListedIds
                ? QStringLiteral("groups form a cycle: %1")
                : QStringLiteral("groups form a cycle of %1 groups: %2").arg(length);
            return fail(at(Path{nullptr, nullptr, -1, &m_groups.at(first).path}, "parent"),
                        fault.arg(ids.join(QLatin1String(" -> "))));
        }
        // Parents first: the chain runs from the group up, so add it from the top down.
        for (int i = chain.size() - 1; i >= 0; --i) {
            state[chain.at(i)] = Done;
            // Called outside the assertion because Q_ASSERT drops its expression in release
            // builds, and the group would then not be added. Unique ids and known parents have
            // been established above.
            const bool added = site.addGroup(m_groups.at(chain.at(i)).group);
            Q_ASSERT(added);
            Q_UNUSED(added);
        }
    }
    return true;
}

// Needs the complete group index, so it may be used only after readGroups() has run for the whole
// file. A field left out is no fault, and a group id of 0 is not looked up.
bool Reader::checkGroupReference(const Json& object, const Path& path,
                                 qint64& groupId)
{
    if (!readId(object, path, "group", false, groupId))
        return false;
    if (groupId != 0 && !m_groupPos.contains(groupId))
        return fail(at(path, "group"), QStringLiteral("unknown group %1").arg(groupId));
    return true;
}

bool Reader::readDevices(const Json& root, SiteModel& site)
{
    const Path path{nullptr, "devices"};
    const Json* devices = nullptr;
    if (!readArray(root, Path(), "devices", devices))
        return false;
    const rapidjson::SizeType count = devices ? devices->Size() : 0;
    // Maps an id to its position in the list, so that a duplicate can be reported together with
    // the place of the first entry.
    QHash<qint64, int> firstAt;
    firstAt.reserve(int(count));
    for (rapidjson::SizeType i = 0; i < count; ++i) {
        const Path devicePath = at(path, int(i));
        const Json& object = (*devices)[i];
        SiteModel::Device device;
        if (!checkObject(object, devicePath)
            || !checkFields(object, devicePath,
                            {"id", "name", "type", "model", "available", "online", "vtoKind",
                             "streamCount", "multiPlay", "group"})
            || !readId(object, devicePath, "id", true, device.id)) {
            return false;
        }
        // Looked up as soon as the id is known, ahead of the other fields, so the message about a
        // duplicate wins over any fault in the rest of the entry.
        const auto first = firstAt.constFind(device.id);
        if (first != firstAt.constEnd()) {
            return fail(at(devicePath, "id"), QStringLiteral("duplicate id %1 (first at %2)")
                                                  .arg(device.id)
                                                  .arg(at(path, *first).toString()));
        }
        // The first fault in this order is the one reported. The lower bounds differ by field: a
        // type may be 0, streamCount must be at least 1, and vtoKind may be any int.
        if (!readString(object, devicePath, "name", true, device.name)
            || !readInt(object, devicePath, "type", true, 0, device.type)
            || !readString(object, devicePath, "model", false, device.modelName)
            || !readBool(object, devicePath, "available", device.available)
            || !readBool(object, devicePath, "online", device.online)
            || !readInt(object, devicePath, "vtoKind", false, INT_MIN, device.vtoKind)
            || !readInt(object, devicePath, "streamCount", false, 1, device.streamCount)
            || !readBool(object, devicePath, "multiPlay", device.multiPlay)
            || !checkGroupReference(object, devicePath, device.groupId)) {
            return false;
        }
        // Recorded only after all fields have passed. The position is needed for messages alone;
        // the device itself goes into the site, where readChannels() looks it up.
        firstAt.insert(device.id, int(i));
        const bool added = site.addDevice(device);
        Q_ASSERT(added);
        Q_UNUSED(added);
    }
    return true;
}

// Relies on readDevices() having filled the site, since each channel must name a device that is
// already there. Position, kind and device together form a slot that one channel may hold, and
// this is checked against the channels added so far.
bool Reader::readChannels(const Json& root, SiteModel& site)
{
    const Path path{nullptr, "channels"};
    const Json* channels = nullptr;
    if (!readArray(root, Path(), "channels", channels))
        return false;
    const rapidjson::SizeType count = channels ? channels->Size() : 0;
    QHash<qint64, int> firstAt;
    firstAt.reserve(int(count));
    for (rapidjson::SizeType i = 0; i < count; ++i) {
        const Path channelPath = at(path, int(i));
        const Json& object = (*channels)[i];
        SiteModel::Channel channel;
        if (!checkObject(object, channelPath)
            || !checkFields(object, channelPath,
                            {"id", "device", "index", "kind", "name", "online", "hasReader",
                             "readerRight"})
            || !readId(object, channelPath, "id", true, channel.id)) {
            return false;
        }
        const auto first = firstAt.constFind(channel.id);
        if (first != firstAt.constEnd()) {
            return fail(at(channelPath, "id"), QStringLiteral("duplicate id %1 (first at %2)")
                                                   .arg(channel.id)
                                                   .arg(at(path, *first).toString()));
        }
        if (!readId(object, channelPath, "device", true, channel.deviceId))
            return false;
        if (!site.device(channel.deviceId))
            return fail(at(channelPath, "device"),
                        QStringLiteral("unknown device %1").arg(channel.deviceId));
        if (!readInt(object, channelPath, "kind", true, INT_MIN, channel.kind))
            return false;
        // The kind is settled before the index is looked up, because the slot lookup below takes
        // both and should only be asked about known kinds.
        if (!SiteModel::isChannelKind(channel.kind)) {
            return fail(at(channelPath, "kind"),
                        QStringLiteral("unknown channel kind %1 (known kinds: 0 to 8)")
                            .arg(channel.kind));
        }
        if (!readInt(object, channelPath, "index", true, 0, channel.index))
            return false;
        // The same index may be used again for another kind: a device can have kind 0 at index 0
        // and kind 6 at index 0, but not two channels of kind 6 there. The channel found was added
        // by this loop, so its id is in firstAt and the message can name its place.
        if (const SiteModel::Channel* taken =
                site.channelAt(channel.deviceId, channel.kind, channel.index)) {
            return fail(at(channelPath, "index"),
                        QStringLiteral("device %1 already has a channel of kind %2 at "
                                       "index %3 (%4)")
                            .arg(channel.deviceId)
                            .arg(channel.kind)
                            .arg(channel.index)
                            .arg(at(path, firstAt.value(taken->id)).toString()));
        }
        if (!readString(object, channelPath, "name", true, channel.name)
            || !readBool(object, channelPath, "online", channel.online)) {
            return false;
        }
        // Presence is what counts: "hasReader": false on a camera channel is refused too, so a
        // misplaced field is reported rather than ignored. The two flags are read after this check
        // and keep their defaults when absent.
        if (channel.kind != SiteModel::DoorChannel) {
            for (const char* key : {"hasReader", "readerRight"}) {
                if (member(object, key)) {
                    return fail(at(channelPath, key),
                                QStringLiteral("only door channels (kind 6) have readers"));
                }
            }
        }
        if (!readBool(object, channelPath, "hasReader", channel.hasReader)
            || !readBool(object, channelPath, "readerRight", channel.readerRight)) {
            return false;
        }
        firstAt.insert(channel.id, int(i));
        const bool added = site.addChannel(channel);
        Q_ASSERT(added);
        Q_UNUSED(added);
    }
    return true;
}

// Ids of e-maps are checked only against each other; an e-map may carry the same number as a
// device, a channel or a group, since each list keeps its own index.
bool Reader::readEmaps(const Json& root, SiteModel& site)
{
    const Path path{nullptr, "emaps"};
    const Json* emaps = nullptr;
    if (!readArray(root, Path(), "emaps", emaps))
        return false;
    const rapidjson::SizeType count = emaps ? emaps->Size() : 0;
    QHash<qint64, int> firstAt;
    for (rapidjson::SizeType i = 0; i < count; ++i) {
        const Path emapPath = at(path, int(i));
        const Json& object = (*emaps)[i];
        SiteModel::Emap emap;
        if (!checkObject(object, emapPath)
            || !checkFields(object, emapPath, {"id", "name", "group"})
            || !readId(object, emapPath, "id", true, emap.id)) {
            return false;
        }
        const auto first = firstAt.constFind(emap.id);
        if (first != firstAt.constEnd()) {
            return fail(at(emapPath, "id"), QStringLiteral("duplicate id %1 (first at %2)")
                                                .arg(emap.id)
                                                .arg(at(path, *first).toString()));
        }
        if (!readString(object, emapPath, "name", true, emap.name)
            || !checkGroupReference(object, emapPath, emap.groupId)) {
            return false;
        }
        firstAt.insert(emap.id, int(i));
        const bool added = site.addEmap(emap);
        Q_ASSERT(added);
        Q_UNUSED(added);
    }
    return true;
}

bool Reader::read(const Json& root, SiteModel& site)
{
    // Comes before anything else, so a file that names a password is refused for that reason
    // whatever its version or other faults, and the recursive reading of groups starts only on a
    // document of limited depth.
    DocumentScan scan;
    switch (scan.scan(root)) {
    case DocumentScan::Password:
        return fail(scan.path(), QStringLiteral("secrets do not belong in a site file; "
                                                "remove the password"));
    case DocumentScan::TooDeep:
        return fail(scan.path(), QStringLiteral("nested too deeply (at most %1 levels)").arg(MaxDepth));
    case DocumentScan::Nothing:
        break;
    }
    SiteModel::Settings settings;
    const Json* groups = nullptr;
    // The names of the top-level fields are checked after the version and before the sections are
    // read, so a misspelled section is reported and not taken for one that was left out.
    if (!readVersion(root)
        || !checkFields(root, Path(),
                        {"version", "settings", "groups", "devices", "channels", "emaps"})
        || !readSettings(root, settings)
        || !readArray(root, Path(), "groups", groups)
        || !readGroups(groups, Path{nullptr, "groups"}, 0)) {
        return false;
    }
    // The settings are complete by now; reading them into a local keeps the site free of half-read
    // ones.
    site.setSettings(settings);
    // This order is required: devices and e-maps refer to groups and channels refer to devices.
    // The && stops at the first section that fails, which leaves that section's message in place.
    return addGroups(site) && readDevices(root, site) && readChannels(root, site)
        && readEmaps(root, site);
}

// Reads the whole file, or refuses it once it holds more than a site file may: a file can grow
// after its size was read, and some files (of /proc) tell no size.
bool readSiteFile(QFile& file, qint64 sizeHint, QByteArray& json, QString& fault)
{
    constexpr qint64 Chunk = qint64(1) << 20;
    qint64 total = 0;
    // The extra byte lets a file of the announced size end without growing the buffer. With a hint
    // of 1000 the buffer has 1001 bytes, the first read can deliver 1000, and the next one returns
    // 0. MaxFileSize + 1 has to fit in an int for this cast and the one below.
    json.resize(int(qMin(sizeHint, SiteLoader::MaxFileSize) + 1));
    for (;;) {
        if (total == json.size()) {
            // The buffer can grow to one byte more than the limit. Filling that byte proves the
            // file too large without reading the rest, while a file of exactly the limit still
            // passes.
            if (total > SiteLoader::MaxFileSize) {
                fault = QStringLiteral("the file is larger than a site file may be (at most %1 bytes)")
                            .arg(SiteLoader::MaxFileSize);
                return false;
            }
            // Grows by at least 1 MiB and otherwise doubles, capped at one byte over the limit. A
            // file that announces no size starts with a single byte and goes on to 1048577. The
            // new size is larger than total in each case, so the next read never asks for zero
            // bytes, which would look like the end of the file.
            json.resize(int(qMin(total + qMax(total, Chunk), SiteLoader::MaxFileSize + 1)));
        }
        // A read may deliver less than was asked for, so a short one isn't taken as the end; only
        // 0 is.
        const qint64 read = file.read(json.data() + total, json.size() - total);
        if (read < 0) {
            fault = QStringLiteral("cannot read the site file: %1").arg(file.errorString());
            return false;
        }
        if (read == 0)
            break;
        total += read;
    }
    // Cuts off the unused rest of the buffer, which would otherwise be parsed as part of the file.
    json.resize(int(total));
    return true;
}

QString syntaxError(const QByteArray& json, const QString& sourceName, std::size_t errorOffset,
                    const QString& fault)
{
    // Kept within the data, so that an offset past the end points just behind the last byte.
    const int offset = int(qBound(std::size_t(0), errorOffset, std::size_t(json.size())));
    // Offset 0 is handled apart because lastIndexOf() takes a start of -1 as the last byte and
    // would find a line break after the fault. If there is no break before the offset, the -1 it
    // returns becomes 0, the start of the first line.
    const int lineStart = offset == 0 ? 0 : json.lastIndexOf('\n', offset - 1) + 1;
    const int line = json.left(offset).count('\n') + 1;
    // Decoded first, so that a letter of several bytes counts as one column. If the first line is
    // { and the fault lies at the 1 of a second line reading "a" 1 without indentation, four
    // characters precede it and the column is 5.
    const int column = QString::fromUtf8(json.mid(lineStart, offset - lineStart)).size() + 1;
    return QStringLiteral("%1: line %2, column %3: JSON syntax error: %4")
        .arg(sourceName)
        .arg(line)
        .arg(column)
        .arg(fault);
}

} // namespace

bool SiteLoader::load(const QString& path, SiteModel& site, QString& error)
{
    // Used in messages only; the file is opened by the path as given.
    const QString name = QDir::toNativeSeparators(path);
    // Before opening: opening a FIFO waits for a writer, and a device can be read forever.
    const QFileInfo info(path);
    if (info.isDir()) {
        error = QStringLiteral("%1: a folder, not a site file").arg(name);
        return false;
    }
    // A path that doesn't exist passes these checks on purpose: opening it fails below, and the
    // system's own reason goes into the message.
    if (info.exists() && !info.isFile()) {
        error = QStringLiteral("%1: not a regular file (a device, pipe or socket)").arg(name);
        return false;
    }
    // Refuses an oversized file before any of it is read. readSiteFile() applies the limit again
    // to the bytes it really gets.
    if (info.exists() && info.size() > MaxFileSize) {
        error = QStringLiteral("%1: the file has %2 bytes, more than a site file may have "
                               "(at most %3 bytes)")
                    .arg(name)
                    .arg(info.size())
                    .arg(MaxFileSize);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1: cannot open the site file: %2").arg(name, file.errorString());
        return false;
    }
    QByteArray json;
    QString fault;
    if (!readSiteFile(file, info.size(), json, fault)) {
        error = QStringLiteral("%1: %2").arg(name, fault);
        return false;
    }
    return fromJson(json, name, site, error);
}

// The source name serves only for messages, so the bytes need not come from a file. On success the
// error text is not touched, so the return value has to be used to tell the outcome.
bool SiteLoader::fromJson(const QByteArray& json, const QString& sourceName, SiteModel& site,
                          QString& error)
{
    // Iterative: the parser's own depth is then bounded by memory, not by the stack; the
    // document scan refuses nesting that the reader's recursion could not take. The parser
    // takes a NUL byte for the end of its input, so it stops after the top-level value and
    // what follows is checked here.
    rapidjson::Document document;
    rapidjson::MemoryStream bytes(json.constData(), std::size_t(json.size()));
    // Skips a UTF-8 byte order mark at the start, which the parser would otherwise take for an
    // illegal value. The offsets still count those bytes, so they can be used directly as
    // positions in the byte array.
    rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> input(bytes);
    document.ParseStream<rapidjson::kParseValidateEncodingFlag | rapidjson::kParseIterativeFlag
                             | rapidjson::kParseStopWhenDoneFlag,
                         rapidjson::UTF8<>>(input);
    if (document.HasParseError()) {
        error = syntaxError(json, sourceName, document.GetErrorOffset(),
                            syntaxFault(document.GetParseError()));
        return false;
    }
    const std::size_t end = input.Tell();
    const auto after = std::find_if(json.cbegin() + std::ptrdiff_t(end), json.cend(), [](char c) {
        return c != ' ' && c != '\t' && c != '\n' && c != '\r';
    });
    if (after != json.cend()) {
        error = syntaxError(json, sourceName, std::size_t(after - json.cbegin()),
                            syntaxFault(rapidjson::kParseErrorDocumentRootNotSingular));
        return false;
    }
    // The reader looks up members of the root without testing it again, so a file that holds only
    // a list or a number has to be turned away here.
    if (!document.IsObject()) {
        error = QStringLiteral("%1: expected a JSON object at the top level").arg(sourceName);
        return false;
    }
    Reader reader(sourceName);
    // Filled in place of the caller's site, so that a fault halfway through, say in the channels,
    // can't leave the caller with groups and devices only.
    SiteModel loaded;
    if (!reader.read(document, loaded)) {
        error = reader.error();
        return false;
    }
    site = std::move(loaded);
    return true;
}

} // namespace SimHost
