/*
 * Samples the shown labels while a pilot plays, and checks their text and place. The constructor
 * hooks a counter into the pilot, and on every third frame Look compares the labels with their
 * sightings from the look before. A text that is still there at the next look goes to Read; a
 * label that also keeps its place for long enough is measured against the screen.
 */
#include "playtest/content/Proofreader.h"

#include "desktop/simulation/SimulatedPlatform.h"
#include "desktop/simulation/Simulation.h"
#include "engine/data/Text.h"
#include "engine/scene/World.h"
#include "engine/services/Platform.h"
#include "engine/services/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "game/core/localization/KeysCatcher.h"

namespace qh::playtest {
namespace {

constexpr int kFramesPerLook = 3;
/// A label gets its text in its first frame, and its place once its panel has slid in.
constexpr int kLooksToRead = 1;
// Counted from the first sighting, which is look zero: a label first seen at frame 3 is read at
// frame 6 and, if it has kept still, measured at frame 18.
constexpr int kLooksToSettle = 5;

bool IsShown(const Label& label) {
    const Ref<Canvas> canvas = label.Object().GetInParents<Canvas>();
    return label.IsEnabled() && !label.text.empty() && canvas && canvas->IsEnabled();
}

/// Something that has slid out of sight altogether is not cut.
bool IsCutByScreen(const Label& label) {
    const SceneObject& object = label.Object();
    // The canvas can be followed unchecked because Look passes on only labels for which IsShown
    // has found one.
    if (object.GetInParents<Canvas>()->space != CanvasSpace::Screen || object.GetInParents<Mask>()) {
        return false;
    }
    const Box box = object.GetInParents<Rect>()->WorldBox();
    // Leaves a pixel of slack on each side, so a screen 1920 wide reaches from -1 to 1921.
    const Box screen{Vec2(-1), Platform::Current().GetScreen().Size() + Vec2(1)};
    return screen.Contains(box.Centre()) && !(screen.Contains(box.min) && screen.Contains(box.max));
}

}  // namespace

// Returning false means that the hook never interrupts the pilot. It holds `this`, so the object
// must stay where it was built. As the last member, everyFrame is set up after those that Look
// uses and destroyed before them.
Proofreader::Proofreader(Pilot& pilot, const Language& expected, Findings& found)
    : run(pilot.Run()), language(expected), findings(found), everyFrame(pilot, [this] {
          if (++frame % kFramesPerLook == 0) {
              Look();
          }
          return false;
      }) {}

void Proofreader::Look() {
    if (const Ref<KeysCatcher> catcher = KeysCatcher::Existing()) {
        for (const std::string& key : catcher->keys) {
            findings.missingKeys.Add("{} lacks {}", language.name, key);
        }
    }
    std::map<const Label*, Sighting> shown;
    for (const Ref<Label>& label : FindAll<Label>()) {
        if (!IsShown(*label)) {
            continue;
        }
        Sighting& now = shown[&*label] = {label->text, label->GetTransform().Position()};
        // A new label gets an empty sighting here. IsShown lets no empty text through, so the
        // texts differ and counting starts with the next look.
        const Sighting& before = sightings[&*label];
        if (before.text != now.text) {
            continue;
        }
        now.looks = before.looks + 1;
        now.stillLooks = before.place == now.place ? before.stillLooks + 1 : 0;
        // Equality, not "at least", makes this happen once for each text, until the text changes
        // or the label is hidden.
        if (now.looks == kLooksToRead) {
            Read(*label);
        }
        if (now.stillLooks == kLooksToSettle && IsCutByScreen(*label)) {
            findings.clipped.Add("{} reaches beyond the screen", label->Object().Path());
        }
    }
    // Replacing the whole map makes a label that was hidden for one look start anew, and drops the
    // keys of labels that are gone.
    sightings = std::move(shown);
}

void Proofreader::Read(Label& label) const {
    const auto tell = [&label](Findings::List& list, std::string_view fault) {
        list.Add("\"{}\" in {} {}", label.text, label.Object().Path(), fault);
    };
    if (label.IsClipped()) {
        tell(findings.clipped, "is clipped");
    }
    if (label.LacksGlyph()) {
        tell(findings.clipped, "lacks a glyph");
    }
    if (!language.HasWordsOf(OwnWordsOf(label))) {
        tell(findings.missingKeys, "is not " + language.name);
    }
    if (label.text.find("%%") != std::string::npos) {
        tell(findings.errors, "still has its gap");
    }
}

std::string Proofreader::OwnWordsOf(const Label& label) const {
    std::string text = label.text;
    for (const PlayerNotice& notice : run.GetPlatform().GetDevice().notices) {
        if (!notice.filling.empty()) {
            text = Replaced(text, notice.filling, "");
        }
    }
    return text;
}

}  // namespace qh::playtest
