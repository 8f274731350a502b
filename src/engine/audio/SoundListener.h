#pragma once

#include "engine/scene/Component.h"

namespace qh {

/// The ears, usually on the camera. Without one, sources that fade with distance play at their full volume.
class SoundListener : public Component {
public:
    /// The volume of everything, 0..1. It lasts across scenes and needs no listener object.
    static float Volume();
    static void SetVolume(float volume);

    void Enabled() override;
    void Disabled() override;
};

}  // namespace qh
