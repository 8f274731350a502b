#pragma once

#include "engine/scene/Component.h"

namespace qh {

/// One way to pick the moment at which the game asks for a rating.
class RateMethod : public Component {
public:
    static void Describe(Description<RateMethod>& method);

    /// Waits for the moment, unless the player has been asked already.
    virtual void Run() {}

    int index = 0;  ///< Names the method in the store.

protected:
    static bool IsRated();

    /// False in a scene that has no rating panel.
    bool Prompt() const;
};

/// Asks when the open house loads with a certain number of days won.
class OpenHouseRateMethod : public RateMethod {
public:
    void Run() override;

private:
    virtual int DaysWon() const = 0;
    void Check();

    bool running = false;
};

/// Asks after the first day.
class RateMethod1 : public OpenHouseRateMethod {
    int DaysWon() const override { return 1; }
};

/// Asks at a launch about three days after the method first ran.
class RateMethod2 : public RateMethod {
public:
    void Run() override;
};

/// Asks when the new-room panel closes.
class RateMethod3 : public RateMethod {
public:
    void Run() override;

private:
    Routine AwaitNewRoom();
    bool IsNewRoomShown();

    Ref<SceneObject> newDoorMenu;
};

/// Asks after the third day.
class RateMethod4 : public OpenHouseRateMethod {
    int DaysWon() const override { return 3; }
};

}  // namespace qh
