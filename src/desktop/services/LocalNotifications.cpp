/*
 * Keeps scheduled notifications in memory and writes the whole list to disk after each change. The
 * constructor reads the list back, and `DeliverDue`, called with the local time, hands over what
 * is due.
 */
#include "desktop/services/LocalNotifications.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/store/Files.h"

namespace qh {
namespace {

using Json = nlohmann::ordered_json;

// The id is left out, because the constructor numbers the entries afresh.
Json ToJson(const Notification& notification) {
    return {{"channel", notification.channel},
            {"title", notification.title},
            {"text", notification.text},
            {"smallIcon", notification.smallIcon},
            {"largeIcon", notification.largeIcon},
            {"fireTime", notification.fireTime.ToIso8601()},
            {"repeatHours", notification.repeatHours}};
}

Notification FromJson(const Json& json) {
    // The stored time is local. The Z is added only for parsing, and the flag then marks the
    // result as local again.
    DateTime fireTime = DateTime::FromIso8601(json.at("fireTime").get<std::string>() + "Z").value_or(DateTime{});
    fireTime.isLocal = true;
    return {.channel = json.at("channel"),
            .title = json.at("title"),
            .text = json.at("text"),
            .smallIcon = json.at("smallIcon"),
            .largeIcon = json.at("largeIcon"),
            .fireTime = fireTime,
            .repeatHours = json.at("repeatHours")};
}

}  // namespace

LocalNotifications::LocalNotifications(const std::string& folder) : path(folder + "/notifications.json") {
    try {
        for (const Json& entry : Json::parse(ReadFile(path).value_or("[]"))) {
            scheduled.emplace_back(FromJson(entry)).id = ++lastId;
        }
    } catch (const Json::exception&) {
        // One bad entry drops the whole schedule, including the entries read before it. A missing
        // file is no error and counts as an empty list.
        scheduled.clear();
    }
}

void LocalNotifications::Schedule(Notification notification) {
    notification.id = ++lastId;
    scheduled.push_back(std::move(notification));
    Save();
}

void LocalNotifications::CancelScheduled() {
    if (!scheduled.empty()) {
        scheduled.clear();
        Save();
    }
}

// Delivers at most one notification a call, the first due in list order, so several that are due
// together arrive over successive frames.
void LocalNotifications::DeliverDue(DateTime localNow) {
    const auto due = std::ranges::find_if(
        scheduled, [localNow](const Notification& each) { return localNow.HoursSince(each.fireTime) >= 0; });
    if (due == scheduled.end()) {
        return;
    }
    // Copied first, since the entry is about to be moved to a new time or erased.
    const Notification delivered = *due;
    if (due->repeatHours > 0) {
        // Skips the repeats that were missed. With a repeat of 24 hours and 51 hours gone by, 2
        // were missed, so the time moves on by 72 hours and lies in the future.
        const auto missed = static_cast<std::int64_t>(localNow.HoursSince(due->fireTime) / due->repeatHours);
        due->fireTime = due->fireTime.PlusHours((missed + 1) * due->repeatHours);
    } else {
        scheduled.erase(due);
    }
    // Saved before the listener runs, so whatever it schedules or cancels applies to the updated
    // list.
    Save();
    if (listener) {
        listener(delivered);
    }
}

void LocalNotifications::Save() const {
    Json list = Json::array();
    for (const Notification& notification : scheduled) {
        list.push_back(ToJson(notification));
    }
    ReplaceFile(path, list.dump(2, ' ', false, Json::error_handler_t::replace));
}

}  // namespace qh
