#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/services/DateTime.h"
#include "engine/services/Service.h"

namespace qh {

/// A kind of notification that the player can mute in the system's settings.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
};

/// A message that the system shows at a set time.
struct Notification {
    int id = 0;  ///< Given by the service.
    std::string channel;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    DateTime fireTime;    ///< Local.
    int repeatHours = 0;  ///< 0 fires once.
};

/// The system's local notifications.
class Notifications : public Service {
public:
    virtual void Initialize() = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// The one listener for notifications that fire while the game runs.
    virtual void SetListener(std::function<void(const Notification&)> listener) = 0;
    /// The notification that the player tapped to start the game, if that is how it started.
    virtual std::optional<Notification> OpenedFrom() const = 0;

    virtual void Schedule(Notification notification) = 0;
    virtual void CancelDisplayed() = 0;
    virtual void CancelScheduled() = 0;
    virtual void CancelAll() = 0;
};

}  // namespace qh
