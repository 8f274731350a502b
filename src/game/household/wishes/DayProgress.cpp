/*
 * Slides the wishes panel between two positions and keeps its layout in step with its boxes.
 * `Apply` gathers the boxes now shown, derives `hidePos` from their heights and chooses
 * `targetPos`; `Frame` then eases the panel towards it. The target is worked out nowhere else, so
 * code that shows, hides or resizes boxes has to call `Apply` again for the panel to settle in the
 * right place.
 */
#include "game/household/wishes/DayProgress.h"

#include "engine/data/Description.h"
#include "engine/scene/Time.h"
#include "engine/ui/Fitter.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Rect.h"
#include "game/household/wishes/WishBox.h"

namespace qh {
namespace {

constexpr float kSlideRate = 10;  ///< Per second.

bool IsShown(const Ref<WishBox>& box) {
    return box->Object().IsSwitchedOn();
}

}  // namespace

REGISTER_COMPONENT(DayProgress);

void DayProgress::Describe(Description<DayProgress>& progress) {
    progress.Field("lblDay", &DayProgress::lblDay)
        .Field("imgState", &DayProgress::imgState)
        .Field("wishesPanel", &DayProgress::wishesPanel)
        .Field("showPos", &DayProgress::showPos)
        .Field("lblWishes", &DayProgress::lblWishes)
        .Field("fitter", &DayProgress::fitter)
        .Field("layout", &DayProgress::layout)
        .Method("Switch", &DayProgress::Switch);
}

void DayProgress::FirstFrame() {
    showed = false;
    if (wishesPanel) {
        wishesPanel->SetPosition(showPos);
        Apply(false);
    }
}

void DayProgress::Frame() {
    if (!wishesPanel || !layout || !fitter) {
        return;
    }
    // The fraction is taken of the distance left, so the slide slows as it nears: at 0.02 s a
    // frame it covers a fifth of the rest.
    wishesPanel->SetPosition(Lerp(wishesPanel->Position(), targetPos, kSlideRate * Time::Delta()));

    bool anyChanged = false;
    for (const Ref<WishBox>& box : lblWishes) {
        // Reading also clears the flag, so one change causes one layout. `|=` does not
        // short-circuit, so each box is cleared even after a change is found.
        anyChanged |= std::exchange(box->changed, false);
    }
    layout->spacing = WishBox::kGap;
    if (anyChanged) {
        fitter->Get<Rect>()->LayOutNow();
    }
}

void DayProgress::Apply(bool instant) {
    active.clear();
    std::ranges::copy_if(lblWishes, std::back_inserter(active), IsShown);
    hidePos = {0, 0};
    // The last shown box is left out, as it is the one to stay in view: three boxes of 46 give 92.
    // Writing `i + 1 <` rather than `size() - 1` keeps an empty list from wrapping round.
    for (size_t i = 0; i + 1 < active.size(); ++i) {
        hidePos.y += active[i]->Height();
    }
    targetPos = showed ? showPos : hidePos;
    imgState->GetTransform().SetLocalScale({1, showed ? -1 : 1, 1});
    if (instant) {
        wishesPanel->SetPosition(targetPos);
    }
}

void DayProgress::Switch() {
    showed = !showed;
    Apply(false);
}

void DayProgress::HideBoxes() const {
    for (const Ref<WishBox>& box : lblWishes) {
        box->Object().SetActive(false);
    }
}

Ref<WishBox> DayProgress::LastShownBox() const {
    const auto found = std::find_if(lblWishes.rbegin(), lblWishes.rend(), IsShown);
    return found != lblWishes.rend() ? *found : nullptr;
}

Ref<WishBox> DayProgress::FreeBox() {
    if (const auto found = std::ranges::find_if_not(lblWishes, IsShown); found != lblWishes.end()) {
        return *found;
    }
    // Reached when every box is shown or the list is empty; an empty list makes `at` throw, so the
    // scene must supply one box.
    const Ref<WishBox> model = lblWishes.at(0);
    return lblWishes.emplace_back(Copy(model, model->Object().Parent()));
}

}  // namespace qh
