#pragma once

#include "engine/physics/Collider.h"
#include "game/household/baby/Baby.h"
#include "game/player/PlayerFixture.h"

namespace qh {

/// The shipped house and baby, without a game controller. She acts only by touch.
class NurseryFixture : public PlayerFixture {
protected:
    static constexpr Vec3 kBeforeChair{-0.6F, 0, -0.3F};
    static constexpr Vec3 kBesideChair{-2.2F, 0, 1.5F};
    static constexpr Vec3 kBeforeTable{-2.5F, 0, 3};
    static constexpr Vec3 kBeforeCot{-3.8F, 0, 3};

    void StartNursery(const std::string& extras = "") {
        run.Load(R"(
        - {template: templates/sound.yaml}
        - {template: templates/services.yaml}
        - {template: templates/house.yaml}
        - {template: templates/figures/baby.yaml, position: [-0.6, 1, 1.54], rotation: [0, 180, 0]}
        - {template: templates/player.yaml, position: [-0.6, 0, -0.3]}
        - {template: templates/panels/controls.yaml}
        - name: Groups
          components:
            Groups: {groups: [{name: Button Put, objects: [PutButton]}, {name: Button Throw, objects: [ThrowButton]}]}
)" + extras);
        run.StepSeconds(0.2F);
    }

    /// With a short wait, as the baby soon gives things back.
    void ActOn(std::string_view path) { Use(path, 0.4F); }

    static Baby& TheBaby() { return *Baby::instance; }
    static std::string_view Held() { return NameOf(Hands().currentItem); }
};

}  // namespace qh
