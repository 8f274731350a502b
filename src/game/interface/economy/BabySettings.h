#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace qh {

class MeshVisual;
struct Material;

/// The parts of one baby model that the shop's items change.
class BabySettings : public Component {
public:
    static void Describe(Description<BabySettings>& settings);

    void SetSkin(const Material& material, Color tint) const;
    void SetEyes(const Material& material, Color tint) const;
    void SetHair(const Material& material, int style) const;

    /// An unknown style leaves the baby bald.
    void SetHairStyle(int style) const;

    Ref<MeshVisual> body;
    Ref<MeshVisual> face;
    Ref<MeshVisual> eyesLeft;
    Ref<MeshVisual> eyesRight;
    std::vector<Ref<MeshVisual>> hair;  ///< One to each style.
};

}  // namespace qh
