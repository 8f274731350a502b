/*
 * Presents a wish as a title with a column of step rows and sizes itself to fit. `Apply` ties box
 * and wish to each other, fills the rows and sets how many are visible. Marks go through
 * `MarkSubline`, which checks the index, and height changes go through `FitHeight`, which raises
 * `changed` for the panel to lay itself out.
 */
#include "game/household/wishes/WishBox.h"

#include "engine/data/Description.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Rect.h"
#include "game/core/audio/SFXPlayer.h"
#include "game/core/settings/Haptic.h"
#include "game/household/wishes/Wish.h"

namespace qh {
namespace {

constexpr float kLeastHeight = 36;  ///< Canvas units.
constexpr float kFoldDelay = 1;     ///< Seconds.

}  // namespace

REGISTER_COMPONENT(Subline);
REGISTER_COMPONENT(WishBox);

void Subline::Describe(Description<Subline>& subline) {
    subline.Field("text", &Subline::text).Field("image", &Subline::image);
}

void WishBox::Describe(Description<WishBox>& box) {
    box.Field("lblWish", &WishBox::lblWish)
        .Field("imgDone", &WishBox::imgDone)
        .Field("imgBG", &WishBox::imgBG)
        .Field("uncompleted", &WishBox::uncompleted)
        .Field("completed", &WishBox::completed)
        .Field("error", &WishBox::error)
        .Field("subListRT", &WishBox::subListRT)
        .Field("rt", &WishBox::rt)
        .Field("sublines", &WishBox::sublines)
        .Method("HideSublines", &WishBox::HideSublines)
        .Method("UncompliteSubline", &WishBox::UncompliteSubline);
}

// The wish must not be null. Background and tick are left as they are; `UnComplete` resets those.
void WishBox::Apply(Ref<Wish> wish) {
    myWish = wish;
    wish->box = this;
    lblWish->text = wish->Title();
    for (size_t i = 0; i < wish->subTasks.size(); ++i) {
        SetSubline(static_cast<int>(i), wish->SubTask(i));
    }
    SetNumVisibleSublines(static_cast<int>(wish->subTasks.size()));
}

void WishBox::Complete() {
    imgBG->sprite = completed;
    imgDone->Object().SetActive(true);
    CompleteSublines();
    // The call goes by name, so the string must match the one registered in `Describe`.
    CallLater("HideSublines", kFoldDelay);
}

void WishBox::UnComplete() {
    imgBG->sprite = uncompleted;
    imgDone->Object().SetActive(false);
}

void WishBox::CompleteSubline(int index) {
    // Sound and vibration depend on the row existing, so an index out of range stays silent.
    if (MarkSubline(index, completed)) {
        SFXPlayer::Instance().Play(SFXLibrary::instance->lineCompleted);
        Haptic::Instance().Play(HapticPattern::Success);
    }
}

void WishBox::CompleteSublines() {
    for (int i = 0; i < std::ssize(sublines); ++i) {
        CompleteSubline(i);
    }
}

void WishBox::SetSubline(int index, const std::string& text) {
    // Index 4 in a box of two rows adds three. A negative index adds none and is then turned down
    // by `MarkSubline`.
    while (std::ssize(sublines) <= index) {
        AddRow();
    }
    if (MarkSubline(index, uncompleted)) {
        const Subline& row = *sublines[static_cast<size_t>(index)];
        row.Object().SetActive(true);
        row.text->text = text;
    }
}

void WishBox::InsertSubline(int index, const std::string& text) {
    if (index < 0) {
        return;
    }
    AddRow();
    // Works from the bottom up, so each row is copied before it is overwritten: A, B, C with X put
    // in at 1 becomes A, B, C, C, then A, B, B, C, then A, X, B, C. Marks move along with their
    // texts.
    for (size_t row = sublines.size() - 1; row > static_cast<size_t>(index); --row) {
        sublines[row]->image->sprite = sublines[row - 1]->image->sprite;
        sublines[row]->text->text = sublines[row - 1]->text->text;
    }
    SetSubline(index, text);
}

void WishBox::SetNumVisibleSublines(int count) {
    for (size_t i = 0; i < sublines.size(); ++i) {
        // `cmp_less` compares signed with unsigned correctly, so a negative count hides all the
        // rows instead of showing them.
        sublines[i]->Object().SetActive(std::cmp_less(i, count));
    }
    if (subListRT) {
        // Has to come before `FitHeight`, which reads the size that this layout produces.
        subListRT->LayOutNow();
    }
    FitHeight();
}

bool WishBox::MarkSubline(int index, const Asset<Sprite>& mark) {
    const bool exists = index >= 0 && index < std::ssize(sublines);
    if (exists) {
        sublines[static_cast<size_t>(index)]->image->sprite = mark;
    }
    return exists;
}

void WishBox::AddRow() {
    const Ref<Subline> model = sublines.at(0);
    sublines.push_back(Copy(model, model->Object().Parent()));
}

float WishBox::ContentHeight() const {
    const bool listShown = subListRT && subListRT->Object().IsSwitchedOn();
    // A hidden or missing list counts as 0, leaving 36; a list 120 high gives 120.
    return std::max(kLeastHeight, listShown ? subListRT->Size().y : 0);
}

void WishBox::FitHeight() {
    rt = rt ? rt : Get<Rect>();
    const float height = ContentHeight();
    // `prevH` starts at -1, below any possible height, so the first pass with a rect counts as a
    // change and sets it.
    changed = rt && !NearlyEqual(height, prevH);
    if (changed) {
        rt->SetHeight(height);
        prevH = height;
    }
}

}  // namespace qh
