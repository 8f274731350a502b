#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace qh {

class DirtyScript;

/// The bottle before `BabyBottle`. It only notes which tagged streams it has been in.
class Bottle : public Component {
public:
    static void Describe(Description<Bottle>& bottle);

    void TriggerEntered(Ref<Collider> other) override;

    /// Scene files may still call these three; they do nothing.
    void AddWater(float /*amount*/) {}
    void AddMilk(float /*amount*/) {}
    void AddPacifier() {}

    bool isClean = false;
    float water = 0;
    std::string waterType = "Hot";
    float milk = 0;
    bool haveWater = false;
    bool haveMilk = false;
    bool havePacifier = false;
    Ref<DirtyScript> dirtyScript;
};

}  // namespace qh
