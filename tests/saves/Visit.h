#pragma once

#include <functional>
#include <vector>

#include "desktop/simulation/Simulation.h"
#include "engine/store/SaveFile.h"
#include "playtest/skills/Pilot.h"
#include "saves/Holdings.h"

namespace qh::savecheck {

SimulationSettings SettingsFor(const std::string& dataFolder, std::uint64_t seed = 1);

/// One sitting that earns and spends in every way, always the same for a seed. It keeps books of its own, from what
/// happens on the screen and never from the store.
class Visit : public Simulation {
public:
    /// Called after every frame, with what the player would have a right to if it were the last.
    using Witness = std::function<void(const Holdings& due)>;

    /// Writes the save that the visit starts from.
    Visit(SimulationSettings wanted, Witness onFrame);

    /// Throws when a step fails, or when the store does not agree with the books at the end.
    void Play();

private:
    /// A gain or a loss that is due from the frame in which `isStruck` first holds.
    struct Deal {
        std::function<bool()> isStruck;
        Holdings change;
    };

    void FrameEnded() override;

    void BuyLookAndEarnCrystals();
    void GetKeys();
    void BuyBooster();
    void WinDay(bool tripled);
    void WatchVideo(std::string_view button, Holdings reward);
    void ExpectVideoToPay(Holdings reward);

    playtest::Pilot pilot{*this};
    Witness witness;
    Holdings due;
    std::vector<Deal> openDeals;
};

}  // namespace qh::savecheck
