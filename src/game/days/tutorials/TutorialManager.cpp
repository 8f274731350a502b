/*
 * Plays the current lesson and gives access to the shared tutorial interface: messages, greeting,
 * fingers, marker icons and arrow. `SetTutorial` chooses the lesson, and the `Run` routine plays
 * its job, starting it again whenever it ends.
 */
#include "game/days/tutorials/TutorialManager.h"

#include "engine/data/Description.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "game/days/tutorials/Finger.h"
#include "game/days/tutorials/GreetingPanel.h"
#include "game/days/tutorials/TutorialPanel.h"
#include "game/interface/hud/WorldToCanvas.h"

namespace qh {

REGISTER_COMPONENT(TutorialManager);

void TutorialManager::SpritePack::Describe(Description<SpritePack>& pack) {
    pack.Field("sprites", &SpritePack::sprites);
}

void TutorialManager::Describe(Description<TutorialManager>& manager) {
    manager.Field("groups", &TutorialManager::groups)
        .Field("tutorialPanel", &TutorialManager::tutorialPanel)
        .Field("tutorialText", &TutorialManager::tutorialText)
        .Field("shortMessageText", &TutorialManager::shortMessageText)
        .Field("shortMessageBG", &TutorialManager::shortMessageBG)
        .Field("finger", &TutorialManager::finger)
        .Field("longFinger", &TutorialManager::longFinger)
        .Field("greetingPanel", &TutorialManager::greetingPanel)
        .Field("allMarkers", &TutorialManager::allMarkers)
        .Field("icons", &TutorialManager::icons)
        .Field("arrow", &TutorialManager::arrow)
        .Field("log", &TutorialManager::log)
        .Method("HideMessage", &TutorialManager::HideMessage)
        .Method("HideFinger", &TutorialManager::HideFinger)
        .Method("HideLongFinger", &TutorialManager::HideLongFinger);
}

void TutorialManager::Init() {
    MonoSingleton::Init();
    for (size_t i = 0; i < groups.size(); ++i) {
        // The index is captured by value and the group is read only when the copy is made, so
        // later edits to it are included.
        groups[i].copypaster.onCopy = {this, [this, i] { Groups::copiedGroup() = groups.at(i); }};
    }
}

// `Init` runs at once, but `Run` looks at `tutor` only between jobs, so the lesson's job starts
// later. Null just clears the current lesson.
void TutorialManager::SetTutorial(Ref<Tutorial> t) {
    tutor = t;
    if (t) {
        t->Init();
        SetGroupState("BtnSkip", false);
    }
}

Routine TutorialManager::Run() {
    while (true) {
        if (tutor) {
            co_await tutor->Job();
        }
        // Waits a frame even with no lesson, or after a job that ended at once; otherwise the loop
        // would never yield.
        co_await NextFrame();
    }
}

void TutorialManager::ShowMessage(const std::string& text, const std::string& shortMessage) const {
    tutorialPanel->Show();
    tutorialText->text = text;
    shortMessageText->text = shortMessage;
    // The short message is optional, and its background would otherwise remain as an empty box.
    shortMessageBG->SetActive(!shortMessage.empty());
}

void TutorialManager::HideMessage() const {
    tutorialPanel->Hide();
}

void TutorialManager::ShowGreeting(const std::string& greeting, const Asset<Sprite>& sprite) const {
    greetingPanel->Show(greeting, sprite);
}

void TutorialManager::SetFingerPos(Rect& rect, Vec3 shift) const {
    // Moves only the picture of the finger. The glow and the bubble keep following the button last
    // given to `Finger::Set`.
    finger->rt->SetWorldPosition(rect.WorldPosition() + shift);
}

void TutorialManager::ShowFinger(Rect& rect, Vec3 shift) const {
    // Positioned before it is activated, so that it does not appear in its old place first.
    SetFingerPos(rect, shift);
    finger->Object().SetActive(true);
}

void TutorialManager::HideFinger() const {
    finger->Object().SetActive(false);
}

void TutorialManager::SetLongFingerPos(Rect& rect, Vec3 shift) const {
    longFinger->rt->SetWorldPosition(rect.WorldPosition() + shift);
}

void TutorialManager::ShowLongFinger(Rect& rect, Vec3 shift) const {
    SetLongFingerPos(rect, shift);
    longFinger->Object().SetActive(true);
}

void TutorialManager::HideLongFinger() const {
    longFinger->Object().SetActive(false);
}

Ref<Rect> TutorialManager::PointedButton() const {
    // A hidden finger keeps its last button, so its activity has to be checked as well.
    return finger && finger->Object().IsActive() ? finger->highlightedButton : nullptr;
}

const MarkerSprites& TutorialManager::Icon(std::string_view key) const {
    // Static because a reference to it is returned, and cues keep the address of what they get. An
    // unknown key thus yields a pack of default sprites and no error.
    static const MarkerSprites none;
    const auto found = icons.find(key);
    return found != icons.end() ? found->second.sprites : none;
}

void TutorialManager::HightlightObjectOld(Ref<SceneObject> go, float height) const {
    if (!arrow) {
        return;
    }
    // An empty `go` hides the arrow and leaves its position alone. With a height of 2, the arrow
    // sits two units above the object's origin; it is placed once per call and does not follow a
    // moving object.
    if (go) {
        arrow->GetTransform().SetPosition(go->GetTransform().Position() + kUp * height);
    }
    arrow->SetActive(static_cast<bool>(go));
}

}  // namespace qh
