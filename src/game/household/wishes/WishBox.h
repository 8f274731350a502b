#pragma once

#include "engine/data/Assets.h"
#include "engine/scene/Component.h"

namespace qh {

class Label;
class Picture;
class Rect;
class Wish;
struct Sprite;

/// One step of a wish in its box: a text and its mark.
class Subline : public Component {
public:
    static void Describe(Description<Subline>& subline);

    Ref<Label> text;
    Ref<Picture> image;
};

/// An entry of the wish panel: a title, a tick and the steps. A sub-line index that it does not have is ignored.
class WishBox : public Component {
public:
    static constexpr float kGap = 10;  ///< Canvas units to the next box.

    static void Describe(Description<WishBox>& box);

    void Frame() override { FitHeight(); }

    /// The room that it takes in the panel, with the gap.
    float Height() const { return ContentHeight() + kGap; }

    void Apply(Ref<Wish> wish);
    /// Ticks everything; the sub-lines fold away a moment later.
    void Complete();
    void UnComplete();

    /// With a chime and a vibration.
    void CompleteSubline(int index);
    void CompleteSublines();
    void ErrorSubline(int index) { MarkSubline(index, error); }
    void UncompliteSubline(int index) { MarkSubline(index, uncompleted); }
    /// Both add rows as needed.
    void SetSubline(int index, const std::string& text);
    void InsertSubline(int index, const std::string& text);
    void SetNumVisibleSublines(int count);
    void HideSublines() { SetNumVisibleSublines(0); }

    Ref<Label> lblWish;
    Ref<Picture> imgDone;
    Ref<Picture> imgBG;
    Asset<Sprite> uncompleted;
    Asset<Sprite> completed;
    Asset<Sprite> error;
    Ref<Rect> subListRT;
    Ref<Rect> rt;
    std::vector<Ref<Subline>> sublines;  ///< The first is copied for new rows.
    bool changed = false;                ///< Its height did, in this frame.
    Ref<Wish> myWish;

private:
    bool MarkSubline(int index, const Asset<Sprite>& mark);
    void AddRow();
    float ContentHeight() const;
    void FitHeight();

    float prevH = -1;
};

}  // namespace qh
