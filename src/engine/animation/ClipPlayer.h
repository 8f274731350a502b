#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animated.h"
#include "engine/animation/Fader.h"

namespace qh {

/// Plays one named clip at a time on the objects below it. A clip that has ended holds its last pose.
class ClipPlayer : public Animated {
public:
    static void Describe(Description<ClipPlayer>& player);

    void Created() override;
    void Enabled() override;
    void Disabled() override;

    bool Has(std::string_view name) const;
    /// Does nothing when it has a clip of that name already.
    void Add(const Asset<AnimationClip>& clip);

    /// A clip that is playing already just goes on. An unknown name throws.
    void Play(const std::string& name) { CrossFade(name, 0); }
    void CrossFade(std::string_view name, float seconds);
    /// Glides from wherever the clip was back to the rest pose, and raises no more of its events.
    void Stop();

    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;

private:
    void Advance(float seconds) override;
    void BindNewClips();

    std::vector<Asset<AnimationClip>> clips;
    std::string playOnEnable;
    float returnTime = 0.25F;  ///< Seconds that the glide after `Stop` takes.
    std::size_t boundCount = 0;
    animation::Fader fader;
};

}  // namespace qh
