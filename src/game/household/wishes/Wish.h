#pragma once

#include <array>

#include "engine/data/Assets.h"
#include "engine/scene/Component.h"
#include "game/core/events/EventData.h"

namespace qh {

class DataNode;
class WishBox;
class WishChecker;
struct Sprite;

/// What a "BabyEvent" is about, and so a wish's `eventName`.
namespace WishKinds {

inline constexpr std::string_view kPacifier = "Pacifier";
inline constexpr std::string_view kMilkBottle = "MilkBottle";
inline constexpr std::string_view kToy = "Toy";
inline constexpr std::string_view kPampers = "Pampers";
inline constexpr std::string_view kSleep = "Sleep";

inline constexpr std::array kAll{kPacifier, kMilkBottle, kToy, kPampers, kSleep};

}  // namespace WishKinds

/// A wish's kind. One that is none of `WishKinds` is loaded as it stands, so that the game goes on without ever
/// granting it, and is logged as a fault of the file that names it.
struct WishKind : std::string {
    using std::string::string;
    using std::string::operator=;
};

void ReadValue(const DataNode& node, WishKind& kind);

/// Something that the baby wants: how it is shown, and which baby event satisfies it.
class Wish : public Component {
public:
    static void Describe(Description<Wish>& wish);

    /// Runs when the wish becomes the current one.
    virtual void Init();
    /// Whether a baby event satisfies it: its kind alone, or its kind paired with true.
    virtual bool Check(std::string_view evName, const EventData& data) const;
    virtual void OnUpdate();

    /// In the player's language.
    std::string Title() const;
    std::string SubTask(size_t index) const;

    std::string description;
    WishKind eventName;
    Asset<Sprite> image;
    std::vector<std::string> subTasks;
    Ref<WishChecker> checker;  ///< Empty for a wish without steps.
    Ref<WishBox> box;
    bool done = false;
};

}  // namespace qh
