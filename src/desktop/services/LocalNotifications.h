#pragma once

#include <vector>

#include "engine/services/Notifications.h"

namespace qh {

/// Keeps the schedule in `notifications.json`. What falls due while the game runs goes to the listener.
class LocalNotifications : public Notifications {
public:
    /// Reads the schedule that the last run left.
    explicit LocalNotifications(const std::string& folder);

    void Initialize() override {}
    void RegisterChannel(const NotificationChannel& added) override { channel = added; }
    void SetListener(std::function<void(const Notification&)> callback) override { listener = std::move(callback); }
    std::optional<Notification> OpenedFrom() const override { return openedFrom; }
    void Schedule(Notification notification) override;
    /// The desktop displays none.
    void CancelDisplayed() override {}
    void CancelScheduled() override;
    void CancelAll() override { CancelScheduled(); }

    const std::vector<Notification>& Scheduled() const { return scheduled; }
    void DeliverDue(DateTime localNow);

    NotificationChannel channel;             ///< The last one registered.
    std::optional<Notification> openedFrom;  ///< For tests to set.

private:
    void Save() const;

    std::string path;
    std::vector<Notification> scheduled;
    std::function<void(const Notification&)> listener;
    int lastId = 0;
};

}  // namespace qh
