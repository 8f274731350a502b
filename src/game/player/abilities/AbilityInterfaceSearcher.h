#pragma once

#include <algorithm>

#include "engine/physics/Casts.h"
#include "game/core/scene/MonoSingleton.h"
#include "game/player/interfaces/AbilityInterface.h"

namespace qh {

class Label;

/// Finds what the player looks at, tells her abilities about it, starts them, and shows the action button when there is
/// something to do. Its transform follows the view; its parent also holds the hands.
class AbilityInterfaceSearcher : public MonoSingleton<AbilityInterfaceSearcher> {
public:
    static void Describe(Description<AbilityInterfaceSearcher>& searcher);

    void FirstFrame() override;
    void PhysicsStep() override;
    void Frame() override;

    /// Whether an interface of exactly that class is in reach, on `go` when that is given.
    bool IsThereAnyOf(const std::type_info& type, Ref<SceneObject> go = nullptr) const;

    /// Whether a `T` is in reach; with `go`, whether that object's first `T` is.
    template <class T>
    bool IsThereAnyOf(Ref<SceneObject> go = nullptr) const {
        return std::any_of(interfaces.begin(), interfaces.end(), [go](const Ref<AbilityInterface>& interface) {
            const Ref<T> match = interface.As<T>();
            return match && (!go || go->Get<T>() == match);
        });
    }

    void AddAbility(Ref<Ability> ability);
    void RemoveAbility(Ref<Ability> ability);

    std::vector<Ref<Ability>> abilities;
    std::vector<Ref<AbilityInterface>> interfaces;       ///< In reach, in the order of their arrival.
    std::vector<Ref<AbilityInterface>> foundInterfaces;  ///< The same, in the order of the last search.
    float length = 5;                                    ///< Metres.
    float radius = 0.01F;                                ///< Metres.
    Ref<Label> lblInfo;
    Ref<SceneObject> dot;
    Ref<SceneObject> btnAct;
    bool log = false;  ///< Logs every hit, and marks the one that counts.
    Vec3 hitPoint{0};

private:
    void Search();
    bool LooksThrough(const Collider& collider) const;
    void ReportChanges();
    void ShowLabel() const;
    bool CanAct() const;

    std::vector<CastHit> list;
};

}  // namespace qh
