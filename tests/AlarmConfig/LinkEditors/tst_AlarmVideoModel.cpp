// The video linkage table's model: rows in window order over the editor's binding map,
// replacing, swapping and removing bindings with the right model signals, the binding names,
// the option lists and what the cells accept. Every case runs under QAbstractItemModelTester.

#include "AlarmConfig/LinkEditors/QAlarmVideoModel.h"

#include "VideoLinkFixture.h"

#include <QAbstractItemModelTester>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

using AlarmConfigUI::QAlarmVideoModel;
using Binds = QMap<int, VideoBindInfo>;
using namespace VideoLinkFixture;

namespace {

// Fills only the id and the stream type. The remaining fields keep the defaults of VideoBindInfo,
// and fixedTexts relies on that when it expects a duration of "20s" for a binding made here.
VideoBindInfo Bind(const QString& id, int stream = 2)
{
    VideoBindInfo bind;
    bind.strId = id;
    bind.iStreamType = stream;
    return bind;
}

// An id has four fields separated by '$', with the device first and the channel index last. Device
// 77 with index 0 gives "77$1$0$0". The index position matters to swapWindows, which reads it back
// with section('$', 3).
QString Channel(qint64 device, int index)
{
    return QStringLiteral("%1$1$0$%2").arg(device).arg(index);
}

// Has the same shape as Channel(id, 0), so the text alone does not tell a whole device or an e-map
// from a first channel. The stream type stored beside it does: -2 for the e-map cases, 0 for the
// multiplay case.
QString Whole(qint64 id)
{
    return QStringLiteral("%1$1$0$0").arg(id);
}

// The model's structural signals as text, e.g. "remove 1-1, insert 1-1, rows 3".
class SignalLog : public QObject
{
public:
    // Every connection uses this object as its context, so it ends when the log is destroyed. The
    // entries are appended in the order in which the signals are emitted, which lets a test
    // compare a whole sequence as one string.
    explicit SignalLog(QAlarmVideoModel* model)
    {
        connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                [this](const QModelIndex&, int first, int last) { Add(QStringLiteral("remove %1-%2").arg(first).arg(last)); });
        connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this,
                [this](const QModelIndex&, int first, int last) { Add(QStringLiteral("insert %1-%2").arg(first).arg(last)); });
        connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { Add(QStringLiteral("reset")); });
        // Both corners are recorded, so a signal covering more than the edited cell shows up. A
        // change of one cell in column 2 of the first row reads "changed 0,2-0,2".
        connect(model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& a, const QModelIndex& b) {
            Add(QStringLiteral("changed %1,%2-%3,%4").arg(a.row()).arg(a.column()).arg(b.row()).arg(b.column()));
        });
        connect(model, &QAlarmVideoModel::SignalRowCountChanged, this,
                [this](int rows) { Add(QStringLiteral("rows %1").arg(rows)); });
    }
    // Reading also empties the log. Tests call it once after the setup and drop the result, so
    // that the next call returns only what the tested step emitted.
    QString Take()
    {
        const QString text = m_entries.join(QStringLiteral(", "));
        m_entries.clear();
        return text;
    }

private:
    void Add(const QString& entry) { m_entries << entry; }
    QStringList m_entries;
};

// The model over a map, watched by the tester, with its signals logged.
struct Table
{
    // The tester reports a breach of the item model contract as a failure of the running test, so
    // each case also checks that insertions, removals and resets are announced properly, even
    // where it compares no signals itself.
    Table()
        : model(new QAlarmVideoModel(Services()))
        , tester(new QAbstractItemModelTester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest))
        , log(model.get())
    {
    }
    // Window ID texts of the rows, e.g. "1 4 8".
    QString Windows() const
    {
        // Goes through the display data and not the map, so the texts are one higher than the map
        // keys: keys 0, 3 and 7 read "1 4 8".
        QStringList windows;
        for (int row = 0; row < model->rowCount(); ++row)
            windows << model->index(row, QAlarmVideoModel::ColWindow).data().toString();
        return windows.join(QLatin1Char(' '));
    }
    // An invalid QVariant becomes an empty string here and a bool becomes "true" or "false", so
    // this helper cannot tell a cell without data from one with empty text.
    QString Cell(int row, int column, int role = Qt::DisplayRole) const
    {
        return model->index(row, column).data(role).toString();
    }

    // The order of these members matters. The model must exist before the tester and the log,
    // which take its pointer, and destruction runs backwards: log, tester, model, then the map,
    // which the model may still point to until then.
    Binds binds;
    std::unique_ptr<QAlarmVideoModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
    SignalLog log;
};

} // namespace

// Qt Test runs a slot once for each row of the slot with the same name plus _data. swapWindows
// therefore runs five times, each time with a new Table.
class tst_AlarmVideoModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void withoutMapNothingShows();
    void rowsFollowWindowOrder();
    void swapWindows_data();
    void swapWindows();
    void removeRows_data();
    void removeRows();
    void removeBind();
    void clearBindsLetsGoOfTheMap();
    void bindNames_data();
    void bindNames();
    void presetAndStreamOptions_data();
    void presetAndStreamOptions();
    void setData_data();
    void setData();
    void fixedTexts();
};

void tst_AlarmVideoModel::initTestCase()
{
    // Switches QStandardPaths to test locations, away from the user's own files. It comes before
    // Install() so that paths looked up from there on are already the test ones.
    QStandardPaths::setTestModeEnabled(true);
    Install();
}

void tst_AlarmVideoModel::withoutMapNothingShows()
{
    // The model is left without a map on purpose. SetBind must then be a silent no-op, a lookup
    // gives -1, and setting a null map where none was set must not cause a reset.
    Table table;
    table.model->SetBind(0, Bind(Channel(kCamera, 0)));
    QCOMPARE(table.model->rowCount(), 0);
    QCOMPARE(table.model->GetRowByWnd(0), -1);
    QCOMPARE(table.log.Take(), QString());
    table.model->SetBindMap(nullptr);
    QCOMPARE(table.log.Take(), QString());
}

void tst_AlarmVideoModel::rowsFollowWindowOrder()
{
    Table table;
    // Written straight into the map before the model knows it, so this row can only arrive through
    // the reset of SetBindMap and not as an insertion.
    table.binds.insert(5, Bind(Channel(kRecorder, 1)));
    table.model->SetBindMap(&table.binds);
    QCOMPARE(table.log.Take(), QStringLiteral("reset, rows 1"));

    // Each new row goes where its key sorts. Key 3 lands before 5 at row 0, key 0 lands before
    // both at row 0 again, and key 7 goes to the end at row 3.
    table.model->SetBind(3, Bind(Channel(kRecorder, 0)));
    table.model->SetBind(0, Bind(Channel(kCamera, 0)));
    table.model->SetBind(7, Bind(Whole(kEmap), -2));
    QCOMPARE(table.Windows(), QStringLiteral("1 4 6 8"));
    QCOMPARE(table.log.Take(), QStringLiteral("insert 0-0, rows 2, insert 0-0, rows 3, insert 3-3, rows 4"));
    // The model edits the caller's own map, so the keys added through SetBind must be found in it.
    QCOMPARE(table.binds.keys(), (QList<int>{0, 3, 5, 7}));

    // Binding a bound window again replaces its row: one removal, one insertion.
    table.model->SetBind(3, Bind(Channel(kRecorder, 2)));
    // Key 3 is row 1 among the keys 0, 3, 5, 7. The count is announced once, after the insertion,
    // and is 4 as before; the temporary 3 is not reported.
    QCOMPARE(table.log.Take(), QStringLiteral("remove 1-1, insert 1-1, rows 4"));
    QCOMPARE(table.model->rowCount(), 4);
    QCOMPARE(table.binds.value(3).strId, Channel(kRecorder, 2));
    // The lookup takes the map key, not the shown window text: key 5 is row 2, and the unbound key
    // 4 gives -1 although a window text "4" is on screen.
    QCOMPARE(table.model->GetRowByWnd(5), 2);
    QCOMPARE(table.model->GetRowByWnd(4), -1);
}

void tst_AlarmVideoModel::swapWindows_data()
{
    // Holds map keys, while the "windows" column holds the shown texts, which are one higher.
    QTest::addColumn<QList<int>>("bound");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("windows");
    QTest::addColumn<QString>("names");  // the row's bound ids' last field, in row order
    QTest::addColumn<QString>("expectedSignals");

    // Window w is bound to recorder channel w, so the ids show where each binding went.
    QTest::newRow("both bound: exchanged") << QList<int>{1, 3} << 1 << 3 << "2 4" << "3 1" << "reset, rows 2";
    // The binding of key 2 moves to the free key 5, so the window text becomes "6" while the id
    // still ends in 2.
    QTest::newRow("only the dragged one bound: moved") << QList<int>{2} << 2 << 5 << "6" << "2" << "reset, rows 1";
    // A swap works in both directions: the dragged window 2 is empty, so the binding of 5 moves to
    // it. Keys 0 and 2 remain, shown as "1 3", with ids ending in 0 and 5.
    QTest::newRow("only the target bound: moved back") << QList<int>{0, 5} << 2 << 5 << "1 3" << "0 5"
                                                       << "reset, rows 2";
    // A swap of two different windows resets the model even if neither is bound. Only equal
    // windows, as in the next row, leave it without any signal.
    QTest::newRow("neither bound: unchanged, still reset") << QList<int>{0} << 2 << 5 << "1" << "0"
                                                           << "reset, rows 1";
    QTest::newRow("onto itself: nothing") << QList<int>{2} << 2 << 2 << "3" << "2" << "";
}

void tst_AlarmVideoModel::swapWindows()
{
    QFETCH(QList<int>, bound);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, windows);
    QFETCH(QString, names);
    QFETCH(QString, expectedSignals);

    Table table;
    for (int wnd : qAsConst(bound))
        table.binds.insert(wnd, Bind(Channel(kRecorder, wnd)));
    table.model->SetBindMap(&table.binds);
    // Drops the "reset, rows n" of SetBindMap, which would otherwise precede the signals of the
    // swap.
    table.log.Take();

    table.model->SwapWnd(from, to);
    QCOMPARE(table.Windows(), windows);
    QStringList ids;
    // Iterating a QMap yields its values in key order, which is also the row order, so these ids
    // line up with the texts from Windows().
    for (const VideoBindInfo& bind : qAsConst(table.binds))
        ids << bind.strId.section(QLatin1Char('$'), 3);
    QCOMPARE(ids.join(QLatin1Char(' ')), names);
    QCOMPARE(table.log.Take(), expectedSignals);
}

void tst_AlarmVideoModel::removeRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("windows");
    // None of the expected texts contains a "rows" entry: removing rows does not emit
    // SignalRowCountChanged, whereas SetBind, SwapWnd and SetBindMap do.
    QTest::addColumn<QString>("expectedSignals");

    // Rows of windows 1, 4, 8.
    QTest::newRow("the middle row") << 1 << 1 << true << "1 8" << "remove 1-1";
    // The count is cut at the last row: 5 rows from row 1 of 3 become rows 1 to 2, and the call
    // still succeeds.
    QTest::newRow("more than there are: up to the end") << 1 << 5 << true << "1" << "remove 1-2";
    QTest::newRow("all") << 0 << 3 << true << "" << "remove 0-2";
    // A row equal to the row count is accepted but removes nothing. One further, row 4 below, is
    // refused.
    QTest::newRow("just past the end: nothing, true") << 3 << 1 << true << "1 4 8" << "";
    QTest::newRow("count 0") << 0 << 0 << false << "1 4 8" << "";
    QTest::newRow("negative row") << -1 << 1 << false << "1 4 8" << "";
    QTest::newRow("beyond the end") << 4 << 1 << false << "1 4 8" << "";
}

void tst_AlarmVideoModel::removeRows()
{
    QFETCH(int, row);
    QFETCH(int, count);
    QFETCH(bool, result);
    QFETCH(QString, windows);
    QFETCH(QString, expectedSignals);

    Table table;
    // All three windows show the same channel, since only the keys matter here: 0, 3 and 7 make up
    // the window texts "1 4 8".
    for (int wnd : {0, 3, 7})
        table.binds.insert(wnd, Bind(Channel(kRecorder, 0)));
    table.model->SetBindMap(&table.binds);
    table.log.Take();

    QCOMPARE(table.model->removeRows(row, count), result);
    QCOMPARE(table.Windows(), windows);
    // The entries must be gone from the caller's map as well, not just from the shown rows.
    QCOMPARE(table.binds.size(), table.model->rowCount());
    QCOMPARE(table.log.Take(), expectedSignals);
}

void tst_AlarmVideoModel::removeBind()
{
    Table table;
    table.binds.insert(2, Bind(Channel(kRecorder, 0)));
    table.binds.insert(4, Bind(Channel(kRecorder, 1)));
    table.model->SetBindMap(&table.binds);
    table.log.Take();

    // Takes a window key, not a row. Key 3 is unbound, so the call fails without a signal, while
    // key 4 is row 1 of the keys 2 and 4, hence the "remove 1-1" below.
    QVERIFY(!table.model->RemoveBind(3));
    QVERIFY(table.model->RemoveBind(4));
    QCOMPARE(table.log.Take(), QStringLiteral("remove 1-1"));
    QCOMPARE(table.binds.keys(), QList<int>{2});
}

void tst_AlarmVideoModel::clearBindsLetsGoOfTheMap()
{
    Table table;
    table.binds.insert(1, Bind(Channel(kRecorder, 0)));
    table.model->SetBindMap(&table.binds);
    table.log.Take();

    // Lets go of the map without emptying it. The log shows a bare "reset": no row count is
    // announced, unlike after SetBindMap.
    table.model->ClearBinds();
    QCOMPARE(table.log.Take(), QStringLiteral("reset"));
    QCOMPARE(table.model->rowCount(), 0);
    // Nothing the model is asked to do afterwards reaches the map it showed.
    table.model->SetBind(2, Bind(Channel(kCamera, 0)));
    // With the map still attached this would move the binding of key 1 to key 3, which the final
    // key check would notice.
    table.model->SwapWnd(1, 3);
    // Refused although row 0 equals the row count of 0. With a map attached, that position returns
    // true, as the "just past the end" case of removeRows shows.
    QVERIFY(!table.model->removeRows(0, 1));
    QCOMPARE(table.binds.keys(), QList<int>{1});
}

void tst_AlarmVideoModel::bindNames_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("stream");
    QTest::addColumn<QString>("name");

    QTest::newRow("camera channel, non-ASCII name")
        << Channel(kCamera, 0) << 2 << QStringLiteral("Gate camera: ") + CameraChannelName();
    // A camera lacking the requested channel is named by its device alone, with no separator. The
    // recorder case with index 9 below differs: it keeps the ": " with nothing after it.
    QTest::newRow("camera without that channel") << Channel(kCamera, 3) << 2 << "Gate camera";
    QTest::newRow("whole camera with a 64-bit id") << Whole(kWideCamera) << 2 << "Roof camera: Roof";
    QTest::newRow("recorder channel, not the alarm input of the same index")
        << Channel(kRecorder, 0) << 2 << "Lobby recorder: Cam 1";
    QTest::newRow("recorder channel 2") << Channel(kRecorder, 1) << 1 << "Lobby recorder: Cam 2";
    // Stream type 0 stands for the multiplay stream of the recorder as a whole, so no channel name
    // is added.
    QTest::newRow("recorder multiplay stream") << Whole(kMultiRecorder) << 0 << "Archive recorder";
    QTest::newRow("door of an access controller") << Channel(kController, 0) << 2 << "Entrance: Main door";
    QTest::newRow("no channel at the index") << Channel(kRecorder, 9) << 2 << "Lobby recorder: ";
    QTest::newRow("e-map, non-ASCII name") << Whole(kEmap) << -2 << EmapName();
    // Stream type -2 sends the id to the e-map lookup. An unknown e-map and an unreadable id then
    // share one text, whereas for devices these two failures have different texts.
    QTest::newRow("unknown e-map") << Whole(99) << -2 << "Emap is not valid!";
    QTest::newRow("e-map id that is no identifier") << QStringLiteral("map") << -2 << "Emap is not valid!";
    // This id has three fields where a valid one has four, so it fails before any device is looked
    // up.
    QTest::newRow("not an identifier") << QStringLiteral("1$1$0") << 2 << "CameraId is not valid!";
    QTest::newRow("unknown device") << Channel(77, 0) << 2 << "Device is not valid!";
}

void tst_AlarmVideoModel::bindNames()
{
    QFETCH(QString, id);
    QFETCH(int, stream);
    QFETCH(QString, name);

    Table table;
    table.model->SetBindMap(&table.binds);
    table.model->SetBind(0, Bind(id, stream));
    QCOMPARE(table.Cell(0, QAlarmVideoModel::ColName), name);
    // The same binding is named once through the cell and once directly, so both ways must give
    // one text.
    QCOMPARE(table.model->GetBindName(Bind(id, stream)).toString(), name);
    // Both lookups must have given back whatever they took from the device manager. This holds for
    // the failing cases too, such as an unknown device or a missing channel.
    QCOMPARE(SimHost::HostRuntime::Instance().DeviceManager()->OutstandingObjects(), 0);
}

void tst_AlarmVideoModel::presetAndStreamOptions_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("stream");
    QTest::addColumn<int>("preset");
    QTest::addColumn<QString>("presetOptions");  // "" = not editable; else first, second, count, last
    QTest::addColumn<QString>("streamOptions");  // "" = not editable

    // The last entry of each list is the current value, added after the real choices. None and 128
    // numbers make 129, plus the current one 130. Stream type 2 likewise repeats "Assist Stream1"
    // at the end.
    QTest::newRow("recorder channel")
        << Channel(kRecorder, 0) << 2 << -1 << "None 1 130 None" << "Main Stream|Assist Stream1|Assist Stream1";
    QTest::newRow("camera with two streams, preset 12")
        << Channel(kCamera, 0) << 1 << 12 << "None 1 130 12"
        << "Main Stream|Assist Stream1|Assist Stream2|Main Stream";
    // "Assist Stream2" is not a choice of this device. It is only the trailing current value, for
    // the stored stream type 3.
    QTest::newRow("camera with one stream") << Whole(kWideCamera) << 3 << -1 << "None 1 130 None"
                                            << "Main Stream|Assist Stream1|Assist Stream2";
    QTest::newRow("e-map") << Whole(kEmap) << -2 << -1 << "" << "";
    QTest::newRow("multiplay stream of a recorder") << Whole(kMultiRecorder) << 0 << -1 << "" << "";
    // The preset choices do not depend on the device, so they are offered even for the unknown
    // device below. The stream choices need a device with streams; without them the cell has no
    // list and cannot be edited.
    QTest::newRow("device type without streams") << Channel(kKeyboard, 0) << 2 << -1 << "None 1 130 None" << "";
    QTest::newRow("unknown device") << Channel(77, 0) << 2 << -1 << "None 1 130 None" << "";
}

void tst_AlarmVideoModel::presetAndStreamOptions()
{
    QFETCH(QString, id);
    QFETCH(int, stream);
    QFETCH(int, preset);
    QFETCH(QString, presetOptions);
    QFETCH(QString, streamOptions);

    Table table;
    VideoBindInfo bind = Bind(id, stream);
    bind.iPreset = preset;
    table.binds.insert(4, bind);
    table.model->SetBindMap(&table.binds);

    const QModelIndex presetCell = table.model->index(0, QAlarmVideoModel::ColPreset);
    const QStringList presets = presetCell.data(Qt::EditRole).toStringList();
    // Condenses the long list into four words: first, second, size and last. The empty case is
    // split off because first() and last() must not be called on an empty list.
    QCOMPARE(presets.isEmpty() ? QString()
                               : QStringLiteral("%1 %2 %3 %4").arg(presets.first(), presets.at(1))
                                     .arg(presets.size()).arg(presets.last()),
             presetOptions);
    // The flag must agree with the list, so that no editor opens on a cell without choices.
    QCOMPARE(bool(presetCell.flags() & Qt::ItemIsEditable), !presetOptions.isEmpty());

    const QModelIndex streamCell = table.model->index(0, QAlarmVideoModel::ColStream);
    QCOMPARE(streamCell.data(Qt::EditRole).toStringList().join(QLatin1Char('|')), streamOptions);
    QCOMPARE(bool(streamCell.flags() & Qt::ItemIsEditable), !streamOptions.isEmpty());
    // The raw stream code is available under UserRole, since EditRole already returns the list of
    // texts.
    QCOMPARE(streamCell.data(Qt::UserRole).toInt(), stream);

    // The other columns are never editable, the duration always is.
    for (int column : {0, 1, 4, 6, 7})
        QCOMPARE(int(table.model->index(0, column).flags()), 33);
    // 33 is Qt::ItemIsSelectable (1) plus Qt::ItemIsEnabled (32). The duration adds
    // Qt::ItemIsEditable (2), which gives 35.
    QCOMPARE(int(table.model->index(0, QAlarmVideoModel::ColLastTime).flags()), 35);
}

void tst_AlarmVideoModel::setData_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("display");

    QTest::newRow("preset None") << int(QAlarmVideoModel::ColPreset) << QVariant(QStringLiteral("None")) << true << "None";
    QTest::newRow("preset 12") << int(QAlarmVideoModel::ColPreset) << QVariant(QStringLiteral("12")) << true << "12";
    QTest::newRow("main stream") << int(QAlarmVideoModel::ColStream) << QVariant(QStringLiteral("Main Stream")) << true
                                 << "Main Stream";
    // A text that matches no stream is accepted all the same. It is stored as -1, which is
    // displayed as "Unknow Stream".
    QTest::newRow("a stream text that is none") << int(QAlarmVideoModel::ColStream) << QVariant(QStringLiteral("HD"))
                                                << true << "Unknow Stream";
    QTest::newRow("auto open off") << int(QAlarmVideoModel::ColAutoOpen) << QVariant(false) << true << "false";
    QTest::newRow("last time") << int(QAlarmVideoModel::ColLastTime) << QVariant(300) << true << "300s";
    QTest::newRow("record on") << int(QAlarmVideoModel::ColRecord) << QVariant(true) << true << "true";
    QTest::newRow("window id") << int(QAlarmVideoModel::ColWindow) << QVariant(QStringLiteral("9")) << false << "3";
    QTest::newRow("name") << int(QAlarmVideoModel::ColName) << QVariant(QStringLiteral("x")) << false
                          << "Lobby recorder: Cam 1";
}

void tst_AlarmVideoModel::setData()
{
    QFETCH(int, column);
    QFETCH(QVariant, value);
    QFETCH(bool, accepted);
    QFETCH(QString, display);

    Table table;
    VideoBindInfo bind = Bind(Channel(kRecorder, 0));
    // Starts at a value that none of the cases writes, so both "None" and "12" are real changes.
    bind.iPreset = 7;
    table.binds.insert(2, bind);
    table.model->SetBindMap(&table.binds);
    table.log.Take();

    const QModelIndex cell = table.model->index(0, column);
    // A write under any role but EditRole must fail. It must also emit nothing, because the log
    // read below may hold one change at most.
    QVERIFY(!table.model->setData(cell, value, Qt::DisplayRole));
    QCOMPARE(table.model->setData(cell, value, Qt::EditRole), accepted);
    QCOMPARE(cell.data().toString(), display);
    QCOMPARE(table.log.Take(), accepted ? QStringLiteral("changed 0,%1-0,%1").arg(column) : QString());

    // value() returns a copy. Binding it to a const reference keeps that copy alive to the end of
    // the function.
    const VideoBindInfo& stored = table.binds.value(2);
    if (column == QAlarmVideoModel::ColPreset)
        QCOMPARE(stored.iPreset, display == QLatin1String("None") ? -1 : 12);
    if (column == QAlarmVideoModel::ColStream)
        QCOMPARE(stored.iStreamType, display == QLatin1String("Main Stream") ? 1 : -1);
}

void tst_AlarmVideoModel::fixedTexts()
{
    Table table;
    table.binds.insert(0, Bind(Channel(kRecorder, 0)));
    table.model->SetBindMap(&table.binds);

    QStringList headers;
    for (int column = 0; column < table.model->columnCount(); ++column) {
        headers << table.model->headerData(column, Qt::Horizontal).toString();
        // 132 is Qt::AlignCenter, made up of AlignHCenter (4) and AlignVCenter (128). Headers and
        // cells have to agree on it.
        QCOMPARE(table.model->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 132);
        QCOMPARE(table.model->index(0, column).data(Qt::TextAlignmentRole).toInt(), 132);
    }
    QCOMPARE(headers.join(QLatin1Char('|')),
             QStringLiteral("Window ID|Channel Name|Preset|Stream Type|Auto Open Video|Last Time|Record|Operation"));
    QCOMPARE(table.Cell(0, QAlarmVideoModel::ColLastTime), QStringLiteral("20s"));
    QCOMPARE(table.Cell(0, QAlarmVideoModel::ColLastTime, Qt::ToolTipRole), QStringLiteral("5 - 43200S"));
    QCOMPARE(table.Cell(0, QAlarmVideoModel::ColName, Qt::ToolTipRole), QString());
    QCOMPARE(table.model->GetStreamText(-2).toString(), QStringLiteral("Emap"));
    QCOMPARE(table.model->GetStreamText(0).toString(), QStringLiteral("Multiplay Stream"));
    // 7 is no known stream code and gets the fallback text, unlike -2 and 0 above, which have
    // texts of their own.
    QCOMPARE(table.model->GetStreamText(7).toString(), QStringLiteral("Unknow Stream"));
    QCOMPARE(table.model->GetStreamType(QStringLiteral("Assist Stream2")), 3);
    // The table has one row, so row 1 lies just past the end and must yield an invalid QVariant.
    QVERIFY(!table.model->index(1, 0).data().isValid());
}

QTEST_MAIN(tst_AlarmVideoModel)
#include "tst_AlarmVideoModel.moc"
