/*
 * Sets up the notification service on the first frame and keeps the reminder in step with `isOn`.
 * Start-up and the on/off switch both end in `ReplaceReminder`, which clears what the service
 * holds before `SendNotification` schedules anew. The 24 hours therefore count from the latest of
 * these calls.
 */
#include "game/interface/services/NotificationManager.h"

#include "engine/data/Description.h"
#include "engine/scene/Log.h"
#include "engine/scene/Random.h"
#include "engine/services/Device.h"
#include "engine/services/Notifications.h"
#include "engine/services/Platform.h"
#include "game/core/localization/Localizer.h"

namespace qh {
namespace {

constexpr const char* kChannel = "default_channel";
constexpr int kDefaultImportance = 3;
constexpr int kReminderHours = 24;
constexpr std::string_view kDefaultText = "Return to the game";

void LogReceived(const Notification& received) {
    Log::Info("Notification received : {}\n\n Notification received: \n .Title: {}\n .Body: {}\n .Channel: {}",
              received.id, received.title, received.text, received.channel);
}

}  // namespace

REGISTER_COMPONENT(NotificationManager);

void NotificationManager::Describe(Description<NotificationManager>& manager) {
    manager.Field("notificationId", &NotificationManager::notificationId)
        .Field("keys", &NotificationManager::keys)
        .Field("isOn", &NotificationManager::isOn)
        .Method("SendNotification", &NotificationManager::SendNotification)
        .Method("SetNotificationsState", &NotificationManager::SetNotificationsState);
}

void NotificationManager::FirstFrame() {
    Notifications& service = Platform::Current().GetNotifications();
    service.Initialize();
    service.RegisterChannel({kChannel, "Default Channel", "For Generic notifications", kDefaultImportance});
    service.SetListener(LogReceived);
    if (const std::optional<Notification> opener = service.OpenedFrom()) {
        Log::Info("App was opened with notification! {} {}", opener->id, opener->title);
    } else {
        Log::Info("App was open without notification");
    }
    ReplaceReminder();
}

void NotificationManager::SetNotificationsState(bool state) {
    isOn = state;
    ReplaceReminder();
}

// Cancelling comes first and does not depend on `isOn`, so switching off removes the old reminder
// although nothing new is scheduled.
void NotificationManager::ReplaceReminder() {
    Notifications& service = Platform::Current().GetNotifications();
    service.CancelDisplayed();
    service.CancelAll();
    service.CancelScheduled();
    SendNotification();
}

// Cancels nothing itself; a caller that wants the old reminder gone goes through
// `ReplaceReminder`.
void NotificationManager::SendNotification() {
    if (!isOn) {
        return;
    }
    // Needs a `Range` that leaves out its upper end: with 3 keys the index must be 0, 1 or 2. The
    // draw is made once per scheduling, so the daily repeats carry the same text until the next
    // replacement.
    const std::string key = keys.empty() ? "notificationBaby" : keys[Random::Range(0, static_cast<int>(keys.size()))];
    Platform& platform = Platform::Current();
    // Scheduled at 18:30 local time, it first fires 24 hours later and then repeats at the same
    // interval.
    platform.GetNotifications().Schedule({
        .channel = kChannel,
        .title = Localizer::GetString("notificationTitle", kDefaultText),
        .text = Localizer::GetString(key, kDefaultText),
        .smallIcon = "app_icon_small",
        .largeIcon = "app_icon_large",
        .fireTime = platform.GetDevice().LocalNow().PlusHours(kReminderHours),
        .repeatHours = kReminderHours,
    });
}

}  // namespace qh
