#pragma once

#include <functional>
#include <optional>

#include "game/core/scene/GroupNames.h"
#include "game/days/tutorials/Cue.h"
#include "game/days/tutorials/Surroundings.h"
#include "game/days/tutorials/Tutorial.h"
#include "game/days/tutorials/ViewFocus.h"
#include "game/household/tasks/TaskManager.h"

namespace qh {

/// What all the lessons of the days have in common. A lesson finds its things, introduces itself, and then says once a
/// frame what its present step shows and where that leads. It looks at the world afresh each time, so whatever the
/// player drops or undoes takes it back by itself. It ends with its last step or when it cannot go on, and then gives
/// back all that it took.
class DayTutorial : public Tutorial {
public:
    void Init() override;
    Routine Job() final;

protected:
    static constexpr float kAboveBaby = 1.1F;  ///< Metres, as are all the heights of markers.
    static constexpr float kAboveCot = 1.1F;
    static constexpr float kAboveTable = 1.7F;     ///< The changing table.
    static constexpr float kAfterGreeting = 0.1F;  ///< Seconds that some lessons let pass once the greeting has gone.

    virtual void OnTaskStarted() {}
    /// Finds the things that the lesson is about.
    virtual void Gather() {}
    /// All that comes before the first step.
    virtual Routine Introduce() = 0;
    /// The table of steps. What it does not ask for in a frame is not shown.
    virtual void Teach() = 0;

    /// The lesson cannot go on without it.
    template <class T>
    Ref<T> Require(Ref<T> essential) {
        essentials.emplace_back(essential);
        return essential;
    }

    /// Follows the `T` that she picks up, and moves on to the nearest one when this one is gone. With none left, the
    /// lesson cannot go on.
    template <class T>
    void KeepUsing(Ref<T>& chosen) {
        if (Holds<T>()) {
            chosen = Held<T>();
        } else if (!chosen) {
            chosen = Nearest<T>();
        }
        GiveUpIf(!chosen);
    }

    /// The day's need of that kind, which the lesson requires. With `markers`, the need places none until the end.
    template <class T>
    Ref<T> TakeNeed(bool T::*markers = nullptr) {
        const Ref<T> found = Require(TaskManager::Instance().GetNeed<T>());
        if (found && markers != nullptr) {
            mutedMarkers = {*found, (*found).*markers};
            *mutedMarkers = false;
        }
        return found;
    }

    static void Force(Ref<Need> need, float level);
    /// She can neither lift the baby, until `FreeBaby`, nor throw anything.
    void HoldBabyAndThrows();
    void FreeBaby();
    /// Hides every `T` but one until the end.
    template <class T>
    void PutAwayAllBut(Ref<T> kept) {
        for (const Ref<T>& spare : FindAll<T>()) {
            if (spare != kept) {
                spares.emplace_back(spare->Object())->SetActive(false);
            }
        }
    }

    /// Waits for the box of the next open wish, which becomes `wish`, and hides its sub-lines.
    Routine AwaitWish();
    /// Adds a sub-line of the lesson's own to `wish`, ticked while `holds`.
    void InsertSubline(int index, Note note, std::function<bool()> holds) const;
    /// The wish that is waiting to be satisfied; none in the pause between two.
    static Ref<Wish> OpenWish();
    static bool Wishes(std::string_view kind);

    /// Waits a beat first, and returns `after` seconds after the player has closed the panel.
    static Routine Greet(Note greeting, Asset<Sprite> picture, float after = 0);
    /// What of the first step is shown in the beat before the view turns to it. The finger never is.
    enum class Beforehand { kNothing, kMarker };
    /// Runs the first step for a beat, and then turns the view to `thing`.
    Routine DrawAttentionTo(Thing thing, Beforehand shown);
    /// Turns the view, once the step has let her: a tap or a pot may still be holding her.
    void FocusOn(Thing thing, bool yaxis);

    /// Sub-lines that have been revealed stay so.
    void Reveal(int sublines);
    void Mark(Thing thing, std::string_view icon, float height);
    void Mark(Thing thing, const MarkerSprites& icon, float height);
    /// Puts the finger on a button if `when` holds.
    void Point(Note note, bool when, std::string_view button = GroupNames::kActButton);
    /// The same, while she is looking at a `TargetInterface` of `go`.
    template <class TargetInterface>
    void ActivateFinger(Thing go, Note note, std::string_view button = GroupNames::kActButton) {
        Point(note, Offers<TargetInterface>(go), button);
    }
    void ShowHint(std::string_view group) { cue.hint = group; }
    void HideMeanwhile(std::string_view group) { cue.hidden = group; }
    /// For a wrong item, asks her to put it down, in place of the finger and the marker asked for so far.
    void RejectItem(bool wrongItem);
    /// Rejects any item that is none of these.
    template <class... Wanted>
    void Expect() {
        RejectItem(Holds() && !(Holds<Wanted>() || ...));
    }

    /// The step that leads from the baby to the cot. It says nothing of another item in her hands.
    void TeachBedtime(Thing cot, Note take, Note layDown);

    /// Of several in one frame, the last that holds decides.
    void Go(int to) { next = to; }
    void GoIf(bool condition, int to) { next = condition ? to : next; }
    /// True in the first frame of a step.
    bool IsEntering() const { return entering; }
    bool IsEnteringFrom(int former) const { return entering && cameFrom == former; }
    float SecondsInStep() const;
    /// The last step is done. What the lesson took comes back after `pause` seconds.
    void Finish(float pause = 0);
    void GiveUpIf(bool condition) { stranded = stranded || condition; }

    int step = 0;
    Ref<Wish> wish;
    std::string_view stepEvent;  ///< When set, each new highest step is reported under this name and its number.
    ViewFocus::Manner manner;    ///< Of its turns of the view.
    std::vector<Ref<SceneObject>> spares;

private:
    struct Focus {
        Ref<Transform> target;
        bool yaxis;
    };

    bool CanGoOn() const;
    void TeachFrame();
    /// What of the step's cue the screen can show now.
    Cue Displayed() const;
    void SetStep(int value);
    void StartDueFocus();
    void GiveBack();

    std::vector<Ref<Referable>> essentials;
    Ref<bool> mutedMarkers;
    Ref<Item> heldBackBaby;
    bool throwsHeldBack = false;

    Cue cue;
    CueDisplay display;
    std::optional<Focus> dueFocus;
    std::optional<Beforehand> beat;  ///< While the lesson waits to turn the view.
    int numLines = 0;

    int next = 0;
    int cameFrom = -1;
    int prevStep = -1;  ///< The highest so far.
    bool entering = true;
    double enteredAt = 0;
    float endPause = 0;
    bool stranded = false;
};

}  // namespace qh
