/*
 * Spaces a row of icons anew each frame from the number that are active, while `SetNumVisible` and
 * `SetState` decide which are shown and what they look like. Changes in visibility therefore need
 * no layout call of their own.
 */
#include "game/household/wishes/WishesProgress.h"

#include "engine/data/Description.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Rect.h"

namespace qh {
namespace {

void Show(const Picture& icon, bool shown) {
    icon.Object().Parent()->SetActive(shown);
}

}  // namespace

REGISTER_COMPONENT(WishesProgress);

void WishesProgress::Describe(Description<WishesProgress>& progress) {
    progress.Field("group", &WishesProgress::group)
        .Field("icons", &WishesProgress::icons)
        .Field("iconSize", &WishesProgress::iconSize)
        .Field("spacing", &WishesProgress::spacing)
        .Field("padding", &WishesProgress::padding)
        .Field("done", &WishesProgress::done)
        .Field("current", &WishesProgress::current)
        .Field("unknown", &WishesProgress::unknown)
        .Field("rt", &WishesProgress::rt)
        .Field("mode", &WishesProgress::mode);
}

void WishesProgress::Frame() {
    if (!group) {
        return;
    }
    rt = rt ? rt : group->Get<Rect>();
    const auto shown = std::ranges::count_if(icons, [](const Ref<Picture>& icon) { return icon->Object().IsActive(); });
    // The count is signed, so an empty row gives -1 and takes the same branches as a single icon,
    // with no division by zero.
    const auto gaps = static_cast<float>(shown - 1);
    const float halfIcon = iconSize / 2;

    if (mode == 0) {
        // Half an icon hangs over the left edge, so the centres run from edge to edge: six icons
        // of 64 in a row 500 wide get a spacing of 500 / 5 - 64 = 36.
        group->padding.left = -halfIcon;
        group->spacing = gaps > 0 ? rt->Size().x / gaps - iconSize : 0;
    } else if (gaps > 0) {
        // By the defaults, six icons give 32 + 100 * 5 = 532, with the first centre 32 from the
        // left and the last on the right edge.
        rt->SetWidth(padding + (iconSize + spacing) * gaps);
        group->padding.left = padding - halfIcon;
        group->spacing = spacing;
    } else {
        // A lone icon of 64 gets a row 32 wide and a left padding of -16, which puts its centre at
        // 16, the middle.
        rt->SetWidth(halfIcon);
        group->padding.left = -halfIcon / 2;
        group->spacing = 0;
    }
}

void WishesProgress::SetNumVisible(size_t count) const {
    for (size_t i = 0; i < icons.size(); ++i) {
        Show(*icons[i], i < count);
    }
}

void WishesProgress::SetState(size_t index, State state) const {
    if (index >= icons.size()) {
        return;
    }
    for (size_t i = 0; i < index; ++i) {
        Show(*icons[i], true);
    }
    switch (state) {
        case State::Unknown:
            icons[index]->sprite = unknown;
            break;
        case State::Current:
            icons[index]->sprite = current;
            break;
        case State::Done:
            icons[index]->sprite = done;
            break;
    }
}

}  // namespace qh
