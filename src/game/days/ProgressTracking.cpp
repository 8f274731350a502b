/*
 * Turns the player's progress into analytics events. Two of the reports keep marks in the store:
 * the retention report saves a start time and a day count, from which the next call goes on, and
 * the sequence report saves that it was sent. Day events take their number from GameState, which
 * has to be set before they are sent. The level report keeps no mark, so calling it twice for one
 * day sends the event twice.
 */
#include "game/days/ProgressTracking.h"

#include <algorithm>
#include <array>
#include <limits>

#include <fmt/core.h>

#include "engine/services/Device.h"
#include "engine/services/Platform.h"
#include "engine/store/Store.h"
#include "game/days/GameState.h"
#include "game/interface/services/analytics/Analytics.h"

namespace qh::ProgressTracking {
namespace {

constexpr std::string_view kRetentionKey = "RetantionTracker";
constexpr std::string_view kTrackedDayKey = "TrackedDay";
constexpr std::string_view kSequenceSentKey = "DSTEventSent";

constexpr int64_t kHoursPerDay = 24;
constexpr int kEveryLevelUpTo = 10;
constexpr std::array kReportedLevels{15, 20, 25, 30, 40, 50, 100};

}  // namespace

void SendDayEvent(const std::string& name) {
    Analytics::SendEvent(name, 0, {"fb_level", GameState::Instance().currentTask});
}

void TrackRetantion() {
    const DateTime now = Platform::Current().GetDevice().UtcNow();
    if (!Store::Has(kRetentionKey)) {
        Store::SetInt(kTrackedDayKey, 0);
    }
    const std::optional<DateTime> since = DateTime::FromIso8601(Store::GetString(kRetentionKey));
    // A missing or unreadable start time begins the count of hours anew. The tracked day goes back
    // to 0 only if the key is missing.
    if (!since) {
        Store::SetString(kRetentionKey, now.ToIso8601());
        return;
    }
    const int days = static_cast<int>(now.HoursSince(*since) / kHoursPerDay);
    if (days < 1) {
        return;
    }
    // The upper bound leaves room for the added days, so the sum cannot overflow, and a negative
    // saved count is taken as 0.
    const int trackedDay = std::clamp(Store::GetInt(kTrackedDayKey), 0, std::numeric_limits<int>::max() - days) + days;
    Store::SetInt(kTrackedDayKey, trackedDay);
    // Moves the start by whole days instead of setting it to now. After 50 hours, 2 days are
    // reported and the 2 hours left over count towards the next one.
    Store::SetString(kRetentionKey, since->PlusHours(days * kHoursPerDay).ToIso8601());
    Analytics::SendEvent(fmt::format("af_retention_d{}", trackedDay));
}

void TrackLevelUp(int day) {
    if (day <= kEveryLevelUpTo || std::ranges::find(kReportedLevels, day) != kReportedLevels.end()) {
        Analytics::SendEvent(fmt::format("af_level_up_{}", day));
    }
}

Routine SendDaySeuenceTypeEvent(int sequenceType) {
    // Sent any earlier, the event would be held back and count as refused, and go out again at the next load.
    co_await Until(Analytics::IsReady);
    if (Store::GetInt(kSequenceSentKey) != 1 && Analytics::SendEvent("af_sequence_type", 0, {"type", sequenceType})) {
        Store::SetInt(kSequenceSentKey, 1);
    }
}

}  // namespace qh::ProgressTracking
