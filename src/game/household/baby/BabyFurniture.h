#pragma once

#include "engine/scene/Component.h"
#include "game/core/events/EventData.h"
#include "game/player/interfaces/IAppropriatanceProvider.h"

namespace qh {

class Baby;

/// Somewhere to put the baby down. It accepts nothing else, and knows when the baby is taken away again.
class BabyFurniture : public Component, public IAppropriatanceProvider {
public:
    static void Describe(Description<BabyFurniture>& furniture);

    void FirstFrame() override;
    bool IsAppropriate(Ref<Item> item) const override;

    Ref<Transform> sitPoint;
    Ref<Baby> baby;  ///< Empty while the furniture is.

protected:
    enum class Posture { Sit, Lie };

    /// Has her let go of the baby, which is then placed.
    void Receive(Ref<Item> item, Posture posture);
    /// The baby is on `sitPoint`, in its posture.
    virtual void OnPlaced() = 0;
    virtual void Vacate() { baby = nullptr; }

private:
    void Place(Posture posture);
    void OnItemTaked(std::string_view name, const EventData& data);
};

}  // namespace qh
