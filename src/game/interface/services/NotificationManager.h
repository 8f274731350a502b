#pragma once

#include <string>
#include <vector>

#include "game/core/scene/MonoSingleton.h"

namespace qh {

/// Keeps exactly one daily reminder scheduled, a day after it last started.
class NotificationManager : public MonoSingleton<NotificationManager> {
public:
    static void Describe(Description<NotificationManager>& manager);

    void FirstFrame() override;

    void SendNotification();
    void SetNotificationsState(bool state);

    std::string notificationId = "test_notification";
    std::vector<std::string> keys;  ///< The localisation keys of the texts to choose from.
    bool isOn = true;

private:
    void ReplaceReminder();
};

}  // namespace qh
