#pragma once

#include <string>

#include "game/household/needs/MarkerPool.h"

namespace qh {

/// The keys of the tutorial manager's icon packs.
namespace Icons {

inline constexpr std::string_view kNone;
inline constexpr std::string_view kTake = "take";
inline constexpr std::string_view kInteract = "interact";
inline constexpr std::string_view kAim = "aim";
inline constexpr std::string_view kMilkOn = "milkon";
inline constexpr std::string_view kWaterOn = "wateron";
inline constexpr std::string_view kWash = "wash";

}  // namespace Icons

/// A lesson's words: a localisation key and its default. The parts are literals.
struct Note {
    std::string Text() const;

    std::string_view key;
    std::string_view fallback = "Tap to put";
};

/// All that a lesson shows in one frame. The default shows nothing.
struct Cue {
    Ref<SceneObject> targetObject;  ///< What the marker sits on.
    const MarkerSprites* icon = nullptr;
    float targetHeight = 0;  ///< Metres above its origin.

    std::string_view button;  ///< The group of the button under the finger.
    Note note;

    std::string_view hint;    ///< A group to show.
    std::string_view hidden;  ///< A group that would be in its way.
};

/// Keeps a cue on the screen, and takes down whatever the next one no longer has.
class CueDisplay {
public:
    void Show(const Cue& cue);

private:
    void ShowFinger(const Cue& cue);

    Cue shown;
    std::string_view textKey;
    std::string text;  ///< Looked up only when the key changes.
};

}  // namespace qh
