/*
 * Owns the local services and hands them to the engine through the `Platform` interface. The
 * services that record events all write to one journal, which they hold by reference. Members are
 * built from top to bottom and destroyed in reverse, so their order here is part of how the class
 * works.
 */
#pragma once

#include "desktop/services/LocalAdNetwork.h"
#include "desktop/services/LocalAnalytics.h"
#include "desktop/services/LocalNotifications.h"
#include "engine/scene/Ref.h"
#include "engine/services/HttpClient.h"
#include "engine/services/Platform.h"
#include "engine/services/Screen.h"
#include "engine/store/FolderLock.h"

namespace qh {

class PlaceholderAdCard;

/// What the window and the simulation share: a data folder and the stand-ins for a phone's services.
class LocalPlatform : public Platform {
public:
    /// Throws when another copy of the game has the folder.
    LocalPlatform(std::string folder, std::uint64_t randomSeed, SoundOutput sound);

    void BeginFrame(float seconds) override;

    std::uint64_t Seed() const override { return seed; }
    const std::string& DataFolder() const override { return dataFolder; }
    SoundOutput GetSoundOutput() const override { return soundOutput; }
    const Screen& GetScreen() const override { return screen; }

    Http& GetHttp() override { return http; }
    Notifications& GetNotifications() override { return notifications; }
    AdNetwork& GetAdNetwork() override { return ads; }
    SocialNetwork& GetSocialNetwork() override { return social; }
    InstallAttribution& GetInstallAttribution() override { return attribution; }
    PlayStatistics& GetPlayStatistics() override { return statistics; }
    MobileMetrics& GetMobileMetrics() override { return metrics; }
    AnalyticsJournal& Journal() { return journal; }

protected:
    Screen screen;
    // Has to stay above `lock`, `notifications` and `journal`, whose initializers read it.
    std::string dataFolder;
    std::uint64_t seed;
    SoundOutput soundOutput;
    // Taken before `notifications` reads its file, so a second copy of the game fails before it
    // touches the schedule.
    FolderLock lock{dataFolder};
    HttpClient http;
    LocalNotifications notifications{dataFolder};
    // Has to come before the services below, which keep a reference to it for as long as they
    // live.
    AnalyticsJournal journal{dataFolder};
    LocalAdNetwork ads{journal};
    LocalSocialNetwork social{journal};
    LocalInstallAttribution attribution{journal};
    LocalPlayStatistics statistics{journal};
    LocalMobileMetrics metrics{journal};

private:
    // Remembered so that `BeginFrame` does not open a second card for a video that already has
    // one.
    Ref<PlaceholderAdCard> adCard;
};

}  // namespace qh
