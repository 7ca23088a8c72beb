#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A local calendar date and time to the millisecond, without a time zone: milliseconds since
// 1970-01-01 00:00:00 on the local calendar. Differences are plain arithmetic on that count,
// so daylight-saving changes enter them as they are.
class LocalDateTime {
public:
    struct Fields {
        int year = 1970, month = 1, day = 1;
        int hour = 0, minute = 0, second = 0, millisecond = 0;
        bool operator==(const Fields&) const = default;
    };

    LocalDateTime() = default;
    static LocalDateTime FromMilliseconds(std::int64_t ms) { return LocalDateTime(ms); }
    // Null when a field is out of range (month 13, February 30, hour 24...).
    static std::optional<LocalDateTime> FromFields(const Fields& f);
    static std::optional<LocalDateTime> FromFields(int year, int month, int day, int hour = 0, int minute = 0,
                                                   int second = 0, int millisecond = 0) {
        return FromFields(Fields{year, month, day, hour, minute, second, millisecond});
    }
    // The machine's local time now.
    static LocalDateTime SystemNow();

    std::int64_t milliseconds() const { return _ms; }
    Fields fields() const;
    int year() const { return fields().year; }
    int month() const { return fields().month; }
    int day() const { return fields().day; }
    int hour() const { return fields().hour; }
    int minute() const { return fields().minute; }
    int second() const { return fields().second; }
    int millisecond() const { return fields().millisecond; }
    // 0 Sunday ... 6 Saturday.
    int dayOfWeek() const;

    LocalDateTime AddSeconds(double seconds) const;
    LocalDateTime AddMilliseconds(std::int64_t ms) const { return LocalDateTime(_ms + ms); }
    // This minus `earlier`, in seconds (negative when `earlier` is later).
    double SecondsSince(const LocalDateTime& earlier) const { return static_cast<double>(_ms - earlier._ms) / 1000.0; }
    auto operator<=>(const LocalDateTime&) const = default;

    // "yyyy-MM-dd HH:mm:ss", e.g. "2026-12-23 14:05:09".
    std::string ToText() const;
    // The en-US general date and time, "M/d/yyyy h:mm:ss tt", e.g. "12/23/2026 2:05:09 PM".
    std::string ToEnUsText() const;

    // "yyyy-MM-dd", optionally followed by " HH:mm" and ":ss" (a 'T' may stand for the space).
    static std::optional<LocalDateTime> ParseText(std::string_view text);
    // "M/d/yyyy", optionally followed by " h:mm", ":ss" and " AM" or " PM" (any case);
    // without AM or PM the hour reads on the 24-hour clock.
    static std::optional<LocalDateTime> ParseEnUs(std::string_view text);
    // Either form.
    static std::optional<LocalDateTime> Parse(std::string_view text);

private:
    explicit LocalDateTime(std::int64_t ms) : _ms(ms) {}
    std::int64_t _ms = 0;
};

}  // namespace platform
