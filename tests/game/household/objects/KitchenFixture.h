/*
 * Loads the living room with player, baby and controls at a chosen frame rate, and plays one
 * complete visit to a dock for the tests built on it.
 */
#pragma once

#include "engine/scene/Time.h"
#include "game/household/objects/Dock.h"
#include "game/player/PlayerFixture.h"

namespace qh {

/// The shipped living room, with her in the middle of its kitchen. The parameter is the frame rate.
class KitchenFixture : public PlayerFixture, public testing::WithParamInterface<int> {
protected:
    KitchenFixture() : PlayerFixture({.frameSeconds = 1.0F / static_cast<float>(GetParam())}) {}

    // The extra text is appended to the scene's list, so its entries must be indented by the same
    // eight spaces.
    void StartKitchen(const std::string& more = "") {
        run.Load(R"(
        - {template: templates/sound.yaml}
        - {template: templates/rooms/living-room.yaml}
        - {template: templates/figures/baby.yaml, position: [-0.6, 1, 1.54], rotation: [0, 180, 0]}
        - {template: templates/player.yaml, position: [3.2, 0, 2.4]}
        - {template: templates/panels/controls.yaml}
        - {name: Groups, components: {Groups: {groups: [{name: Button Throw, objects: [ThrowButton]}]}}}
)" + more);
        run.StepSeconds(0.2F);
    }

    void UseDock(std::string_view path) {
        Use(path);
        // The path names the part she taps; the dock itself sits on that object or above it.
        const Ref<Dock> dock = run.Object(path).GetInParents<Dock>();
        EXPECT_TRUE(dock->IsDocked()) << path;
        EXPECT_TRUE(run.StepUntil([dock] { return !dock->IsDocked(); }, 4)) << path;
        run.StepSeconds(0.4F);
    }
};

}  // namespace qh
