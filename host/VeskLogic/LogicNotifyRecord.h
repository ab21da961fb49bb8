#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

// The record that the host's logic hands to its observers: a notification code and the device
// it concerns. The plug-in reads these two fields only; the other bytes are the host's.
struct tagLogicNotifyRecord
{
    uint8_t hostData0[12] = {};
    int32_t iCode = 0;          // what happened, e.g. 1020 device removed, 1043 update finished
    uint8_t hostData1[16] = {};
    int64_t llDevId = 0;        // the device concerned
};
typedef tagLogicNotifyRecord LogicNotifyRecord_t;

static_assert(std::is_standard_layout<tagLogicNotifyRecord>::value,
              "notification record is standard-layout");
static_assert(offsetof(tagLogicNotifyRecord, iCode) == 12, "code at byte 12");
static_assert(offsetof(tagLogicNotifyRecord, llDevId) == 32, "device id at byte 32");
static_assert(sizeof(tagLogicNotifyRecord) == 40, "the part the plug-in reads ends at byte 40");
