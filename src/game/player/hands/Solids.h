#pragma once

#include <vector>

#include "engine/physics/Volume.h"
#include "engine/scene/Ref.h"

namespace qh {

class Collider;
class SceneObject;

/// The solid shapes of a thing and what hangs below it. Its lists are kept from one use to the next, so that asking
/// in every frame allocates nothing.
class Solids {
public:
    /// Takes the shapes of `thing` where they are now.
    void Take(const SceneObject& thing);

    /// Whether the shapes, moved by `shift`, stay clear of everything fixed. `her` is left out, with what she holds.
    bool AreClearOfFixedThings(Vec3 shift, const Ref<SceneObject>& her);

private:
    std::vector<Ref<Collider>> colliders;
    std::vector<Volume> shapes;
    std::vector<Ref<Collider>> found;
};

}  // namespace qh
