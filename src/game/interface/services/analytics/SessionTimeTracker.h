#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace qh {

/// Numbers the runs of the game and keeps the playing time stored, so that the next launch can report it.
class SessionTimeTracker : public Component {
public:
    static constexpr std::string_view kSessionKey = "SessionID";

    void Created() override;
    void FirstFrame() override { StartRoutine(OpenSession()); }
    void Frame() override { TrackInGameTime(); }

    void TrackInGameTime();

    inline static Ref<SessionTimeTracker> instance;

    int sessionID = 0;

private:
    static constexpr int kTimeStep = 10;  ///< Seconds.

    Routine OpenSession();

    int previousTime = 0;           ///< Seconds that the last run lasted.
    bool reportPending = false;     ///< The last run's report is not sent yet.
    double time = 0;                ///< Real seconds.
    int TimeThreshold = kTimeStep;  ///< Seconds at which the store is written next.
};

}  // namespace qh
