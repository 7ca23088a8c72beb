/*
 * Converts between a signed count of milliseconds since 1970 and calendar fields, and between
 * those fields and text. FromFields is the gate for building a value from fields: the machine's
 * clock and both parsers end there, so impossible dates are refused in one place. Going back,
 * fields() splits the count, and both text writers print what it returns. Parsing runs a Cursor
 * over the text and gives up at the first piece that doesn't fit or if anything is left over.
 */
#include "platform/clock/local_date_time.hpp"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace platform {
namespace {

namespace chr = std::chrono;

constexpr std::int64_t MS_PER_DAY = 86'400'000;

// Rounds toward minus infinity where plain division rounds toward zero, so moments before 1970
// fall on the right day. For -1 ms, -1 / 86,400,000 is 0, less 1 gives day -1, leaving 86,399,999
// ms: 1969-12-31 23:59:59.999.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Reads texts left to right; every step fails softly so a parse is a chain of checks.
class Cursor {
public:
    // Trims both ends, so the parsers needn't allow for stray whitespace. The cursor only views
    // the text, which must outlive it.
    explicit Cursor(std::string_view text) : _text(text) {
        while (!_text.empty() && std::isspace(static_cast<unsigned char>(_text.front()))) _text.remove_prefix(1);
        while (!_text.empty() && std::isspace(static_cast<unsigned char>(_text.back()))) _text.remove_suffix(1);
    }
    bool done() const { return _text.empty(); }
    // Between minDigits and maxDigits decimal digits.
    bool Number(int minDigits, int maxDigits, int& out) {
        int n = 0, value = 0;
        // Takes as many digits as it may, up to maxDigits: with a limit of 2, "123" reads as 12
        // and the 3 is left to fail the next check. On failure neither `out` nor the text changes.
        while (n < maxDigits && n < static_cast<int>(_text.size()) && std::isdigit(static_cast<unsigned char>(_text[n]))) {
            value = value * 10 + (_text[n] - '0');
            ++n;
        }
        if (n < minDigits) return false;
        _text.remove_prefix(static_cast<std::size_t>(n));
        out = value;
        return true;
    }
    bool Char(char c) {
        if (_text.empty() || _text.front() != c) return false;
        _text.remove_prefix(1);
        return true;
    }
    // Takes a run of blanks, not tabs; false when there was none, which a caller may ignore if the
    // gap is optional.
    bool Spaces() {
        std::size_t n = 0;
        while (n < _text.size() && _text[n] == ' ') ++n;
        _text.remove_prefix(n);
        return n > 0;
    }
    // Only the text is upper-cased, so `w` must be given in capitals.
    bool Word(std::string_view w) {
        if (_text.size() < w.size()) return false;
        for (std::size_t i = 0; i < w.size(); ++i)
            if (std::toupper(static_cast<unsigned char>(_text[i])) != w[i]) return false;
        _text.remove_prefix(w.size());
        return true;
    }

private:
    std::string_view _text;
};

}  // namespace

std::optional<LocalDateTime> LocalDateTime::FromFields(const Fields& f) {
    // The ranges are checked before the casts below, because chrono's month and day hold just a
    // small unsigned value and could turn a wild number into a plausible one.
    if (f.year < 1 || f.year > 9999 || f.hour < 0 || f.hour > 23 || f.minute < 0 || f.minute > 59 || f.second < 0 ||
        f.second > 59 || f.millisecond < 0 || f.millisecond > 999 || f.month < 1 || f.month > 12 || f.day < 1 || f.day > 31)
        return std::nullopt;
    const chr::year_month_day date{chr::year{f.year}, chr::month{static_cast<unsigned>(f.month)},
                                    chr::day{static_cast<unsigned>(f.day)}};
    // Catches days the month lacks, such as February 29 in 2023.
    if (!date.ok()) return std::nullopt;
    const std::int64_t days = chr::sys_days(date).time_since_epoch().count();
    // January 2, 1970 at 01:01:01.001 gives 1 * 86,400,000 + 3,661 * 1,000 + 1 = 90,061,001.
    return LocalDateTime(days * MS_PER_DAY + ((f.hour * 60 + f.minute) * 60 + f.second) * 1000LL + f.millisecond);
}

LocalDateTime::Fields LocalDateTime::fields() const {
    const std::int64_t days = FloorDiv(_ms, MS_PER_DAY);
    // Lies in 0 to 86,399,999 even for a negative count, so no time field below comes out
    // negative.
    std::int64_t rest = _ms - days * MS_PER_DAY;
    const chr::year_month_day date{chr::sys_days{chr::days{days}}};
    Fields f;
    f.year = static_cast<int>(date.year());
    f.month = static_cast<int>(static_cast<unsigned>(date.month()));
    f.day = static_cast<int>(static_cast<unsigned>(date.day()));
    f.millisecond = static_cast<int>(rest % 1000);
    rest /= 1000;
    f.second = static_cast<int>(rest % 60);
    rest /= 60;
    f.minute = static_cast<int>(rest % 60);
    f.hour = static_cast<int>(rest / 60);
    return f;
}

int LocalDateTime::dayOfWeek() const {
    const std::int64_t days = FloorDiv(_ms, MS_PER_DAY);
    return static_cast<int>(chr::weekday{chr::sys_days{chr::days{days}}}.c_encoding());
}

LocalDateTime LocalDateTime::SystemNow() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    std::tm local{};
    localtime_r(&ts.tv_sec, &local);
    // tm counts years from 1900 and months from 0. A leap second can read as 60, which FromFields
    // would refuse, so it is held at 59.
    auto t = FromFields(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                        local.tm_sec > 59 ? 59 : local.tm_sec, static_cast<int>(ts.tv_nsec / 1'000'000));
    return t ? *t : LocalDateTime();
}

LocalDateTime LocalDateTime::AddSeconds(double seconds) const {
    // NaN or infinity leaves the time as it was.
    if (!std::isfinite(seconds)) return *this;
    // Far past any calendar either way, and far from the 64-bit limits.
    constexpr double LIMIT_MS = 1e17;
    // Rounds to the nearest millisecond: 0.0006 s adds 1 and 0.0004 s adds nothing. The clamp
    // comes first because llround has no defined result beyond 64 bits.
    return LocalDateTime(_ms + std::llround(std::clamp(seconds * 1000.0, -LIMIT_MS, LIMIT_MS)));
}

std::string LocalDateTime::ToText() const {
    const Fields f = fields();
    char buf[40];
    // Milliseconds are dropped, so a value read back from this text lies on a whole second.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", f.year, f.month, f.day, f.hour, f.minute, f.second);
    return buf;
}

std::string LocalDateTime::ToEnUsText() const {
    const Fields f = fields();
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    const int hour12 = f.hour % 12 == 0 ? 12 : f.hour % 12;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%d/%d/%04d %d:%02d:%02d %s", f.month, f.day, f.year, hour12, f.minute, f.second,
                  f.hour < 12 ? "AM" : "PM");
    return buf;
}

std::optional<LocalDateTime> LocalDateTime::ParseText(std::string_view text) {
    Cursor c(text);
    Fields f;
    if (!c.Number(4, 4, f.year) || !c.Char('-') || !c.Number(2, 2, f.month) || !c.Char('-') || !c.Number(2, 2, f.day))
        return std::nullopt;
    // A date alone keeps the default time in Fields, midnight.
    if (!c.done()) {
        if (!c.Char('T') && !c.Spaces()) return std::nullopt;
        if (!c.Number(2, 2, f.hour) || !c.Char(':') || !c.Number(2, 2, f.minute)) return std::nullopt;
        // Seconds may be left out, but once the colon is taken two digits must follow: "10:20:" is
        // refused.
        if (c.Char(':') && !c.Number(2, 2, f.second)) return std::nullopt;
    }
    if (!c.done()) return std::nullopt;
    return FromFields(f);
}

std::optional<LocalDateTime> LocalDateTime::ParseEnUs(std::string_view text) {
    Cursor c(text);
    Fields f;
    if (!c.Number(1, 2, f.month) || !c.Char('/') || !c.Number(1, 2, f.day) || !c.Char('/') || !c.Number(4, 4, f.year))
        return std::nullopt;
    if (!c.done()) {
        if (!c.Spaces() || !c.Number(1, 2, f.hour) || !c.Char(':') || !c.Number(2, 2, f.minute)) return std::nullopt;
        if (c.Char(':') && !c.Number(2, 2, f.second)) return std::nullopt;
        if (!c.done()) {
            // The result is ignored because the gap is optional: "2:05PM" reads like "2:05 PM".
            c.Spaces();
            const bool am = c.Word("AM");
            if (!am && !c.Word("PM")) return std::nullopt;
            // With a marker the hour must be on the 12-hour clock, so "14:05 PM" is refused.
            if (f.hour < 1 || f.hour > 12) return std::nullopt;
            // 12 AM becomes 0, 12 PM stays 12 and 2 PM becomes 14.
            f.hour = (f.hour % 12) + (am ? 0 : 12);
        }
    }
    if (!c.done()) return std::nullopt;
    return FromFields(f);
}

std::optional<LocalDateTime> LocalDateTime::Parse(std::string_view text) {
    // No text fits both forms, one needing four digits and a dash first and the other one or two
    // digits and a slash, so the order can't change the result.
    if (auto t = ParseText(text)) return t;
    return ParseEnUs(text);
}

}  // namespace platform
