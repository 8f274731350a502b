#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qh {

/// A reading of the wall clock, to the second.
struct DateTime {
    static constexpr std::int64_t kSecondsPerHour = 3600;

    /// Reads "2031-04-09T17:05:00Z". Any other text, or a date that does not exist, gives nothing.
    static std::optional<DateTime> FromIso8601(std::string_view text);
    /// The UTC form, or the form without a zone for a local time.
    std::string ToIso8601() const;
    int Year() const;

    DateTime PlusHours(std::int64_t hours) const { return {seconds + hours * kSecondsPerHour, isLocal}; }
    double HoursSince(DateTime earlier) const {
        return static_cast<double>(seconds - earlier.seconds) / kSecondsPerHour;
    }
    bool operator==(const DateTime&) const = default;

    std::int64_t seconds = 0;  ///< Since the start of 1970.
    bool isLocal = false;      ///< As the device's clock shows it, rather than UTC.
};

}  // namespace qh
