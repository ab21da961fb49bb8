// The host calls its interfaces, and the plug-in calls the host's, by the position of each
// operation in the table of virtual operations. These checks catch a reordered, missing or
// extra declaration at once: every named operation must sit at its binding position.
// Every host header is included so that the layout assertions of the records that cross into
// the host are compiled here too.

#include "AlarmScheme/AlarmSchemeCommon.h"
#include "AlarmScheme/AlarmSchemeManager.h"
#include "AlarmScheme/IAlarmSchemeStore.h"
#include "Common/HostLog.h"
#include "Common/QChnlModel.h"
#include "Common/QCommon.h"
#include "PluginAPI/IAbstractResourceManager.h"
#include "PluginAPI/IAbstractUI.h"
#include "PluginAPI/IAbstractWidget.h"
#include "PluginAPI/IClientUIPluginAPI.h"
#include "PluginAPI/IObelManager.h"
#include "PluginAPI/IPluginAPI.h"
#include "SystemCommon/DoorReaderInfo.h"
#include "SystemCommon/HostRequestEvent.h"
#include "SystemCommon/MailSettings.h"
#include "SystemCommon/QSystem.h"
#include "SystemCommon/RightManagerAnalyse.h"
#include "SystemCommon/UserExperienceCtrl.h"
#include "VeskLogic/ChannelInfo.h"
#include "VeskLogic/DeviceInfo.h"
#include "VeskLogic/EmapInfo.h"
#include "VeskLogic/IAlarmManager.h"
#include "VeskLogic/IChannel.h"
#include "VeskLogic/IDevice.h"
#include "VeskLogic/IDeviceIPC.h"
#include "VeskLogic/IDeviceManager.h"
#include "VeskLogic/IDeviceVTO.h"
#include "VeskLogic/IVeskLogicObserver.h"
#include "VeskLogic/LogicNotifyRecord.h"

#include <QtTest>

#include <cstddef>
#include <cstring>

using KvPluginAPI::IAbstractResourceManager;
using KvPluginAPI::IAbstractUI;
using KvPluginAPI::IAbstractWidget;
using KvPluginAPI::IClientUIPluginAPI;
using KvPluginAPI::IObelManager;
using KvPluginAPI::IPluginAPI;
using VeskLogic::IChannel;
using VeskLogic::IDevice;
using VeskLogic::IDeviceIPC;
using VeskLogic::IDeviceManager;
using VeskLogic::IDeviceVTO;
using VeskLogic::IVeskLogicObserver;

namespace {

// The slot of a virtual member function in its class's table, or -1 when the function is not
// virtual. On the Itanium C++ ABI the first word of a pointer to a virtual member function
// holds 1 + the byte offset of its slot; a non-virtual one holds the (even) function address.
template <typename MemberFunction>
int VirtualSlot(MemberFunction function)
{
    static_assert(sizeof(function) == 2 * sizeof(std::ptrdiff_t),
                  "an Itanium pointer to member function is two words");
    std::ptrdiff_t words[2];
    std::memcpy(words, &function, sizeof(words));
    if ((words[0] & 1) == 0)
        return -1;
    return int((words[0] - 1) / std::ptrdiff_t(sizeof(void*)));
}

// A virtual destructor declared first takes two slots, so the operation at binding position p
// of such an interface sits at slot p + 1.
constexpr int AfterDestructor(int position)
{
    return position + 1;
}

// The store's operations are abstract; a concrete store shows where its interface part lies.
class StoreProbe : public AlarmSchemeManager
{
public:
    int LoadSchemes(AlarmSchemeTable&) override { return 0; }
    int StoreSchemes(const AlarmSchemeTable&, int) override { return 0; }
};

} // namespace

#define POSITION_ROW(Class, Operation, expected)                                                  \
    QTest::newRow(#Class "::" #Operation) << VirtualSlot(&Class::Operation) << (expected)

class tst_HostInterfaces : public QObject
{
    Q_OBJECT

private slots:
    void operationSitsAtItsPosition_data();
    void operationSitsAtItsPosition();
    void schemeStoreInterfaceStartsSixteenBytesIn();
};

void tst_HostInterfaces::operationSitsAtItsPosition_data()
{
    QTest::addColumn<int>("actualSlot");
    QTest::addColumn<int>("expectedSlot");

    // The plug-in API: the three interfaces with a destructor at position 0.
    POSITION_ROW(IPluginAPI, GetPluginName, AfterDestructor(1));
    POSITION_ROW(IClientUIPluginAPI, GetPluginName, AfterDestructor(1));
    POSITION_ROW(IClientUIPluginAPI, GetRightName, AfterDestructor(2));
    POSITION_ROW(IClientUIPluginAPI, AddResourceManager, AfterDestructor(3));
    POSITION_ROW(IClientUIPluginAPI, QueryReady, AfterDestructor(4));
    POSITION_ROW(IClientUIPluginAPI, QueryEnabled, AfterDestructor(5));
    POSITION_ROW(IClientUIPluginAPI, Idle, AfterDestructor(6));
    POSITION_ROW(IClientUIPluginAPI, CreateUI, AfterDestructor(7));
    POSITION_ROW(IClientUIPluginAPI, ReleaseUI, AfterDestructor(8));
    POSITION_ROW(IClientUIPluginAPI, GetUI, AfterDestructor(9));
    POSITION_ROW(IAbstractUI, GetWidget, AfterDestructor(1));
    POSITION_ROW(IAbstractUI, FindWidget, AfterDestructor(2));
    POSITION_ROW(IAbstractWidget, GetName, AfterDestructor(1));
    POSITION_ROW(IAbstractWidget, GetWidget, AfterDestructor(2));
    POSITION_ROW(IAbstractWidget, GetTitle, AfterDestructor(3));
    POSITION_ROW(IAbstractWidget, GetIcon, AfterDestructor(4));
    POSITION_ROW(IAbstractWidget, GetDescription, AfterDestructor(5));
    POSITION_ROW(IAbstractWidget, GetImagePath, AfterDestructor(6));
    POSITION_ROW(IAbstractWidget, GetAltImagePath, AfterDestructor(7));
    POSITION_ROW(IAbstractWidget, GetTabName, AfterDestructor(8));
    POSITION_ROW(IAbstractWidget, GetAltIcon, AfterDestructor(9));
    POSITION_ROW(IAbstractWidget, GetMenuText, AfterDestructor(10));
    POSITION_ROW(IAbstractWidget, GetMenuIcon, AfterDestructor(11));
    POSITION_ROW(IAbstractWidget, GetExtraData, AfterDestructor(12));
    POSITION_ROW(IAbstractWidget, IsWidgetCreated, AfterDestructor(13));

    // The plug-in API without destructors: the resource and the manager hub.
    POSITION_ROW(IAbstractResourceManager, GetName, 0);
    POSITION_ROW(IObelManager, GetName, 0);
    POSITION_ROW(IObelManager, GetDeviceManager, 10);
    POSITION_ROW(IObelManager, GetGroupTreeModel, 11);
    POSITION_ROW(IObelManager, GetAlarmManager, 15);
    POSITION_ROW(IObelManager, GetTreeModelExpand, 17);
    POSITION_ROW(IObelManager, GetVideoWndDefaults, 47);
    POSITION_ROW(IObelManager, GetMessageTarget, 62);

    // The host's logic.
    POSITION_ROW(IDeviceManager, AddObserver, 2);
    POSITION_ROW(IDeviceManager, RemoveObserver, 3);
    POSITION_ROW(IDeviceManager, GetDeviceInfo, 50);
    POSITION_ROW(IDeviceManager, GetDevice, 51);
    POSITION_ROW(IDeviceManager, GetDeviceType, 52);
    POSITION_ROW(IDeviceManager, IsDeviceAvailable, 53);
    POSITION_ROW(IDeviceManager, GetChannelCount, 57);
    POSITION_ROW(IDeviceManager, GetAllDeviceIds, 82);
    POSITION_ROW(IDeviceManager, GetChannelIds, 83);
    POSITION_ROW(IDeviceManager, GetAllChannels, 84);
    POSITION_ROW(IDeviceManager, GetChannelInfo, 86);
    POSITION_ROW(IDeviceManager, GetEmapInfo, 89);
    POSITION_ROW(IDevice, GetType, 0);
    POSITION_ROW(IDevice, IsAvailable, 17);
    POSITION_ROW(IDevice, GetChannelCount, 32);
    POSITION_ROW(IDevice, GetChannel, 37);
    POSITION_ROW(IDevice, GetModelName, 70);
    POSITION_ROW(IDevice, Release, 78);
    POSITION_ROW(IDevice, HasMultiPlay, 82);
    // The two device kinds continue the device's table right after its last operation.
    POSITION_ROW(IDeviceIPC, GetStreamCount, 89);
    POSITION_ROW(IDeviceVTO, GetVtoKind, 94);
    POSITION_ROW(IChannel, GetName, 2);
    POSITION_ROW(IChannel, IsAvailable, 4);
    POSITION_ROW(IChannel, Release, 11);
    POSITION_ROW(IVeskLogicObserver, OnLogicNotify, 0);
    POSITION_ROW(IVeskLogicObserver, OnLogicUpdate, 1);

    // The scheme store's interface part, counted in its own table.
    POSITION_ROW(IAlarmSchemeStore, LoadSchemes, 1);
    POSITION_ROW(IAlarmSchemeStore, StoreSchemes, 8);
}

void tst_HostInterfaces::operationSitsAtItsPosition()
{
    QFETCH(int, actualSlot);
    QFETCH(int, expectedSlot);

    QCOMPARE(actualSlot, expectedSlot);
}

// The caller reaches the store's operations through the interface part 16 bytes into the
// object; a base inserted before it, or the bases swapped, would move it.
void tst_HostInterfaces::schemeStoreInterfaceStartsSixteenBytesIn()
{
    StoreProbe probe;
    AlarmSchemeManager* manager = &probe;
    IAlarmSchemeStore* store = manager;

    QCOMPARE(reinterpret_cast<const char*>(store) - reinterpret_cast<const char*>(manager),
             std::ptrdiff_t(16));
}

QTEST_GUILESS_MAIN(tst_HostInterfaces)

#include "tst_HostInterfaces.moc"
