/*
 * Converts between "yyyy-MM-dd HH:mm:ss" text and a local time without a zone, and reads the
 * system clock in that same form. Parse answers nullopt for text it refuses, and Format writes the
 * layout Parse accepts for four-digit years. The functions share no state.
 */
#include "app/clock_text.hpp"

#include <cstdio>
#include <ctime>

namespace app {
namespace {

// Accepts digits alone, so a sign or a space fails, and out is written just on success. "07" goes
// 0, then 0 * 10 + 7 = 7.
bool ReadDigits(std::string_view text, std::size_t at, std::size_t count, int& out) {
    if (at + count > text.size()) return false;
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    out = value;
    return true;
}

}  // namespace

std::optional<std::chrono::local_seconds> ClockText::Parse(std::string_view text) {
    using namespace std::chrono;
    // Exactly "yyyy-MM-dd HH:mm:ss": 19 characters with fixed separators.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    int y, mo, d, h, mi, s;
    if (!ReadDigits(text, 0, 4, y) || !ReadDigits(text, 5, 2, mo) || !ReadDigits(text, 8, 2, d) ||
        !ReadDigits(text, 11, 2, h) || !ReadDigits(text, 14, 2, mi) || !ReadDigits(text, 17, 2, s))
        return std::nullopt;
    year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // ok() refuses dates such as 2023-02-29. The fields come from digits and cannot be negative,
    // so upper bounds are enough for the time.
    if (!date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    return local_days{date} + hours{h} + minutes{mi} + seconds{s};
}

std::string ClockText::Format(std::chrono::local_seconds moment) {
    using namespace std::chrono;
    // floor rounds down before 1970 as well, which keeps the time of day from going negative.
    const local_days dayStart = floor<days>(moment);
    const year_month_day date{dayStart};
    const hh_mm_ss<seconds> time{moment - dayStart};
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return buffer;
}

std::chrono::local_seconds ClockText::Now() {
    using namespace std::chrono;
    const std::time_t now = system_clock::to_time_t(system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 become January 2024.
    const year_month_day date{year{local.tm_year + 1900}, month{static_cast<unsigned>(local.tm_mon + 1)},
                              day{static_cast<unsigned>(local.tm_mday)}};
    return local_days{date} + hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec};
}

}  // namespace app
