#pragma once

#include <optional>

#include "engine/data/CallbackList.h"
#include "engine/scene/Component.h"
#include "game/core/debug/CopyPaster.h"
#include "game/player/items/PoseRule.h"

namespace qh {

/// Anything that the mother can take into her hands. Household objects hang their behaviour on its callback lists.
class Item : public Component {
public:
    /// A pose rule, with the clipboard that helps to tune it.
    struct HandleInfo : PoseRule {
        static void Describe(Description<HandleInfo>& info);

        PoseRule Clone() const { return static_cast<const PoseRule&>(*this); }
        void Copy() const;
        void Paste();
        void LocalCopy();
        void LocalPaste();
        void Undo();

        CopyPaster copypaster;

    private:
        void Assign(const std::optional<PoseRule>& values);

        std::optional<PoseRule> localCopied;
        std::optional<PoseRule> prevValue;
    };

    enum class Target { None, LeftIK, RightIK, Item };

    static void Describe(Description<Item>& item);

    void Created() override;
    void FirstFrame() override;
    void TriggerEntered(Ref<Collider> other) override;
    void Destroyed() override { onDestroyed(); }

    /// The first rule for that phase and target.
    std::optional<PoseRule> GetInfo(PoseRule::Phase phase, PoseRule::Target target) const;
    void RestoreScale() { GetTransform().SetWorldScale(storedScale); }

    /// Only the player raises these.
    void OnStartTake() { onStartTake.Invoke(); }
    void OnBeforeTake() { onBeforeTake.Invoke(); }
    void OnTaked() { onTaked.Invoke(); }
    void OnReleased() { onReleased.Invoke(); }

    std::vector<HandleInfo> handlies;
    Target applyInterfaceTarget = Target::None;
    CallbackList<> onStartTake;   ///< Before any hand moves.
    CallbackList<> onBeforeTake;  ///< The hand has arrived; the item is about to be attached.
    CallbackList<> onTaked;
    CallbackList<> onReleased;
    Callback<> onDestroyed;         ///< Lets the player take her hands off it in time.
    bool busy = false;              ///< She refuses to take it.
    bool blockHands = false;        ///< Her hands stay on it while she walks.
    bool skipTakeAnimation = true;  ///< Taken with the hand's "Take" clip, and snapped to its pose.
    bool animateReachout = true;
    bool animateThrow = true;
    float grip = 0.7F;  ///< How far her fingers close, 0..1.
    Vec3 startPos{0};   ///< Where it returns to when it falls into an `AutoPlaceTrigger`.
    Quat startRot = kNoRotation;
    Vec3 storedScale{1};
};

constexpr auto EnumNames(Item::Target /*tag*/) {
    return std::to_array<std::string_view>({"None", "LeftIK", "RightIK", "Item"});
}

}  // namespace qh
