#pragma once

#include <cstddef>
#include <string>
#include <type_traits>

// The host's record of one electronic map, filled by the device manager; its first text is the
// map's name (UTF-8).
struct EmapInfo
{
    std::string strName;
};

static_assert(std::is_standard_layout<EmapInfo>::value, "e-map record is standard-layout");
static_assert(offsetof(EmapInfo, strName) == 0, "the name is the record's first field");
