/*
 * Formats a day number into a fixed buffer: 7 gives "Day_0007".
 */
#include "core/flow/service_hooks.hpp"

#include <cstdio>

namespace core {

std::string DayProgressionName(int day) {
    char name[32];
    std::snprintf(name, sizeof name, "Day_%04d", day);
    return name;
}

}  // namespace core
