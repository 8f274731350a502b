/*
 * Works out what the baby wants only from what is drawn, not from the game's own record of the
 * wish. The bubble's picture is matched first against the known wishes and then against the icons
 * of the toys; the wish box is read when the bubble is out of view or its picture is not
 * recognised. The results are read afresh at each call, so they change as she turns or walks.
 */
#include "playtest/play/WhatIsWanted.h"

#include <array>

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Rect.h"
#include "game/core/localization/Localizer.h"
#include "game/household/baby/Toy.h"
#include "game/household/wishes/DayProgress.h"
#include "game/household/wishes/Wish.h"
#include "game/household/wishes/WishBox.h"
#include "game/household/wishes/WishDrawer.h"
#include "game/household/wishes/WishesProgress.h"
#include "playtest/skills/Drawn.h"
#include "playtest/skills/Looking.h"
#include "playtest/skills/Walking.h"

namespace qh::playtest {
namespace {

/// The pictures of the wishes, as she has come to know them.
struct KnownPicture {
    std::string_view sprite;
    std::string_view kind;
};

constexpr std::array kWishPictures{
    KnownPicture{"sprites/wishes/pacifier.png", WishKinds::kPacifier},
    KnownPicture{"sprites/wishes/milk-bottle.png", WishKinds::kMilkBottle},
    KnownPicture{"sprites/wishes/pampers.png", WishKinds::kPampers},
    KnownPicture{"sprites/wishes/sleep.png", WishKinds::kSleep},
};

bool IsInView(Vec3 point) {
    const Ref<Camera> camera = Camera::Main();
    return camera && camera->IsInView(point);
}

/// The bubble's picture, when it is drawn in her view with area and opacity.
const Picture* BubblePicture() {
    const Ref<WishDrawer> drawer = FindFirst<WishDrawer>();
    if (!drawer || !drawer->imgWish || !IsInView(drawer->GetTransform().Position())) {
        return nullptr;
    }
    const Picture& picture = *drawer->imgWish;
    const Ref<Rect> rect = picture.Get<Rect>();
    // The area is checked on the local box because `IsDrawn` is false for anything on a world
    // canvas.
    const bool hasArea = rect && !rect->LocalBox().IsEmpty();
    return hasArea && picture.sprite && DrawnOpacity(picture.Object()) >= kFaintest ? &picture : nullptr;
}

std::optional<ShownWish> WishInBubble() {
    const Picture* picture = BubblePicture();
    if (picture == nullptr) {
        return std::nullopt;
    }
    const std::string& name = picture->sprite->image.Name();
    for (const KnownPicture& known : kWishPictures) {
        if (known.sprite == name) {
            return ShownWish{known.kind, nullptr};
        }
    }
    for (const Ref<Toy>& toy : FindAll<Toy>()) {
        if (toy->icon && toy->icon->image.Name() == name) {
            return ShownWish{WishKinds::kToy, toy};
        }
    }
    // A wish is open but its picture is unknown. The empty kind sends `ShownOpenWish` on to the
    // box.
    return ShownWish{};
}

/// The kind whose title, in the language of the screen, the box reads.
std::string_view KindTitled(const std::string& title) {
    for (const std::string_view kind : WishKinds::kAll) {
        // The key is "wish" followed by the kind, so the comparison holds in whatever language the
        // box is written.
        if (Localizer::GetString(std::string("wish") + std::string(kind), "") == title) {
            return kind;
        }
    }
    return {};
}

std::optional<ShownWish> WishInBox() {
    const Ref<DayProgress> panel = FindFirst<DayProgress>();
    if (!panel) {
        return std::nullopt;
    }
    for (const Ref<WishBox>& box : panel->lblWishes) {
        // A ticked box is a wish already met; the first drawn box without a tick is the current
        // one.
        const bool isTicked = box->imgDone && IsDrawn(box->imgDone->Object());
        if (box->lblWish && IsDrawn(box->lblWish->Object()) && !isTicked) {
            return ShownWish{KindTitled(box->lblWish->text), nullptr};
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<ShownWish> ShownOpenWish() {
    std::optional<ShownWish> wish = WishInBubble();
    // The box's answer replaces the bubble's even when it is none. It never carries a toy, so a
    // toy wish read here comes back with a null `toy`.
    if (!wish || wish->kind.empty()) {
        wish = WishInBox();
    }
    return wish;
}

int WishesToCome() {
    const Ref<WishesProgress> row = FindFirst<WishesProgress>();
    if (!row) {
        return 0;
    }
    int toCome = 0;
    for (const Ref<Picture>& icon : row->icons) {
        // Icons that are drawn with another sprite than `unknown` do not count as wishes to come.
        if (IsDrawn(icon->Object()) && icon->sprite == row->unknown) {
            ++toCome;
        }
    }
    return toCome;
}

void LookAtBubble(Pilot& pilot) {
    const Ref<WishDrawer> drawer = FindFirst<WishDrawer>();
    if (!drawer) {
        return;
    }
    const Vec3 bubble = drawer->GetTransform().Position();
    GetReady(pilot);
    if (!IsInView(bubble)) {
        // From another room a turn shows only the wall.
        constexpr float kNear = 2.5F;  ///< Metres, along the floor.
        const auto isNear = [bubble](Vec3 place) {
            // Height is left out, since the bubble hangs above the floor she walks on: from (3, 0,
            // 4) to a bubble at (3, 1.6, 2) counts as 2 m, which is near.
            return glm::distance(Vec2(place.x, place.z), Vec2(bubble.x, bubble.z)) < kNear;
        };
        if (!WalkTo(pilot, isNear, bubble)) {
            pilot.Fail("no way leads near the baby");
        }
    }
    // Needed even without a walk, because a bubble at the edge of her view is in view too.
    LookAt(pilot, bubble);
}

}  // namespace qh::playtest
