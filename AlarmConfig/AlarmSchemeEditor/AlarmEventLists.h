#pragma once

#include "AlarmConfig/Common/AlarmHostCodes.h"

#include <QList>
#include <QVector>

namespace AlarmConfigUI {

// Which event categories and event types a source of each kind offers. The event type codes
// are the host's (AlarmSchemeCommon); this class only says which of the host's lists apply.
class AlarmEventLists
{
public:
    // In the order of the option pane's category buttons.
    enum Category_e {
        ChannelEvent,
        AlarmHostEvent,
        ExternalAlarm,
        DeviceEvent,
        AlarmEvent,
        AbnormalEvent,
        NormalEvent,
        CategoryCount
    };

    // How one list follows a source: every type of `pool` is shown when it is in
    // `applicable` and hidden otherwise.
    struct Adaptation
    {
        QList<int> pool;
        QList<int> applicable;
    };

    // The event types a category's list may hold, for the armed marks. Empty for External
    // Alarm, whose inputs all have the event type 2.
    static QList<int> Pool(Category_e category);

    // How a category's plain rows follow a source of this kind; false when the source leaves
    // the list as it is (the category is not shown for it).
    static bool Adapt(Category_e category, HostCodes::SourceKind_e kind, int deviceType, Adaptation* adaptation);

    // The event types of a category's group rows, which stay whatever the source: the
    // intelligent-video events below the channel events.
    static QList<int> GroupTypes(Category_e category);
    // Every event type the lists of a source of this kind show, in category order, each once:
    // what a copy from or to such a source carries. Alarm inputs, below External Alarm, have
    // schemes of their own; the alarm host's own list has no rows.
    static QList<int> ShownTypes(HostCodes::SourceKind_e kind, int deviceType);

    // The categories a source of this kind shows, in button order; `hasInputs`: the source
    // has alarm inputs.
    static QVector<Category_e> Shown(HostCodes::SourceKind_e kind, bool hasInputs);
    // The category to open; `remembered` is the one open before (CategoryCount for none), used
    // when it is shown again. CategoryCount when the kind opens none.
    static Category_e Opened(HostCodes::SourceKind_e kind, bool hasInputs, Category_e remembered);
};

} // namespace AlarmConfigUI
