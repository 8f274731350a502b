#include "engine/services/DateTime.h"

#include <algorithm>
#include <charconv>
#include <ctime>

#include <fmt/core.h>

namespace qh {
namespace {

constexpr int kFirstCalendarYear = 1900;  ///< Where std::tm counts years from.
constexpr std::string_view kIsoShape = "0000-00-00T00:00:00Z";

std::tm Calendar(std::int64_t seconds) {
    const auto moment = static_cast<std::time_t>(seconds);
    std::tm calendar{};
    gmtime_r(&moment, &calendar);
    return calendar;
}

bool FitsShape(char character, char shape) {
    return shape == '0' ? character >= '0' && character <= '9' : character == shape;
}

/// Takes a number and the separator after it off the front of `text`.
int TakeNumber(std::string_view& text) {
    int number = 0;
    const char* end = std::from_chars(text.begin(), text.end(), number).ptr;
    text = {end + 1, text.end()};
    return number;
}

}  // namespace

std::optional<DateTime> DateTime::FromIso8601(std::string_view text) {
    if (!std::ranges::equal(text, kIsoShape, FitsShape)) {
        return std::nullopt;
    }
    std::string_view rest = text;
    std::tm calendar{};
    calendar.tm_year = TakeNumber(rest) - kFirstCalendarYear;
    calendar.tm_mon = TakeNumber(rest) - 1;
    calendar.tm_mday = TakeNumber(rest);
    calendar.tm_hour = TakeNumber(rest);
    calendar.tm_min = TakeNumber(rest);
    calendar.tm_sec = TakeNumber(rest);

    // timegm carries the 31st of February over into March; writing the result back finds that out.
    const DateTime moment{timegm(&calendar)};
    if (moment.ToIso8601() != text) {
        return std::nullopt;
    }
    return moment;
}

std::string DateTime::ToIso8601() const {
    const std::tm calendar = Calendar(seconds);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}", calendar.tm_year + kFirstCalendarYear,
                       calendar.tm_mon + 1, calendar.tm_mday, calendar.tm_hour, calendar.tm_min, calendar.tm_sec,
                       isLocal ? "" : "Z");
}

int DateTime::Year() const {
    return Calendar(seconds).tm_year + kFirstCalendarYear;
}

}  // namespace qh
