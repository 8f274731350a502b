#pragma once

#include <map>

#include "game/core/scene/Groups.h"
#include "game/days/tutorials/Tutorial.h"
#include "game/days/tutorials/ViewFocus.h"
#include "game/household/needs/MarkerPool.h"

namespace qh {

class Finger;
class GreetingPanel;
class Label;
class Rect;
class TutorialPanel;

/// Plays the current tutorial, and has what every tutorial teaches with: panels, fingers, markers and turns of the
/// view.
class TutorialManager : public MonoSingleton<TutorialManager>, public MarkerPool {
public:
    using ObjectGroup = Groups::ObjectGroup;

    /// The frames of one marker icon.
    struct SpritePack {
        static void Describe(Description<SpritePack>& pack);

        MarkerSprites sprites;
    };

    static void Describe(Description<TutorialManager>& manager);

    void Init() override;
    void FirstFrame() override { StartRoutine(Run()); }
    void AfterFrame() override { TendMarkers(log); }

    /// It is played once the running job, if there is one, has ended. None is allowed.
    void SetTutorial(Ref<Tutorial> t);
    Ref<Tutorial> CurrentTutorial() const { return tutor; }

    /// These go by the manager's own groups, not by the scene's `Groups`.
    void SetGroupState(std::string_view group, bool state) const { Groups::SetStateIn(groups, group, state); }
    const std::vector<Ref<SceneObject>>* GetGroup(std::string_view name) const { return Groups::FindIn(groups, name); }

    /// Both panels stop the game until they are closed.
    void ShowMessage(const std::string& text, const std::string& shortMessage) const;
    void HideMessage() const;
    void ShowGreeting(const std::string& greeting, const Asset<Sprite>& sprite) const;

    /// Shifts are in pixels.
    void SetFingerPos(Rect& rect, Vec3 shift = {}) const;
    void ShowFinger(Rect& rect, Vec3 shift = {}) const;
    void HideFinger() const;
    void SetLongFingerPos(Rect& rect, Vec3 shift = {}) const;
    void ShowLongFinger(Rect& rect, Vec3 shift = {}) const;
    void HideLongFinger() const;
    /// The button that the finger is seen to point at; none while it is hidden.
    Ref<Rect> PointedButton() const;

    /// The frames under that key; none for an empty key.
    const MarkerSprites& Icon(std::string_view key) const;
    /// Marks one object with the single `arrow` in place of a marker; none hides it.
    void HightlightObjectOld(Ref<SceneObject> go, float height) const;

    /// Turns the view by the look axes. Without `yaxis` it levels the view rather than follow the target's height.
    void FocusOn(Ref<Transform> target, bool yaxis) { focus.Steer(target, yaxis, {}); }
    /// Turns the view to exactly that point, and calls `onFocus` if it gets there.
    void FocusOn(Ref<Transform> target, bool /*yaxis*/, Vec3 shift, Callback<> onFocus) {
        focus.LookAt(target, shift, std::move(onFocus));
    }

    std::vector<ObjectGroup> groups;
    Ref<TutorialPanel> tutorialPanel;
    Ref<Label> tutorialText;
    Ref<Label> shortMessageText;
    Ref<SceneObject> shortMessageBG;
    Ref<Finger> finger;
    Ref<Finger> longFinger;
    Ref<GreetingPanel> greetingPanel;
    std::map<std::string, SpritePack, std::less<>> icons;
    Ref<SceneObject> arrow;
    bool log = false;  ///< Traces the markers.
    ViewFocus focus{*this};

private:
    Routine Run();

    Ref<Tutorial> tutor;
};

}  // namespace qh
