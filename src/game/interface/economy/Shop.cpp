/*
 * Runs the shop's panel: its pages, the choice of an unlocked item, paging by button or swipe, and
 * the redraw. Choices and unlocks are stored under page and slot numbers, so reordering packs or
 * items changes what a saved game means. Init restores them once, page by page; later page changes
 * pass through SetPage to Apply, which draws the page from the store. While the roulette runs,
 * AcceptPress turns away closing, paging and panel changes.
 */
#include "game/interface/economy/Shop.h"

#include <fmt/format.h>

#include "engine/data/Description.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/store/Store.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/core/audio/ButtonSound.h"
#include "game/core/input/InputManager.h"
#include "game/core/input/InputNames.h"
#include "game/core/input/SwipeLook.h"
#include "game/core/localization/Localizer.h"
#include "game/interface/economy/ShopItem.h"
#include "game/interface/hud/FlyingCoin.h"

namespace qh {
namespace {

constexpr float kSwipeMemory = 0.5F;  ///< The share of the swipe that is left after a frame.
constexpr float kPageSwipe = 1;

// Page 2 gives BabySettings2, which holds the number of the slot chosen on that page.
std::string ChoiceKey(int page) {
    return fmt::format("BabySettings{}", page);
}

// Slot 3 of page 1 gives IsSlotActive1_3. A value of 1 means unlocked, any other means locked.
std::string UnlockKey(int page, int slot) {
    return fmt::format("IsSlotActive{}_{}", page, slot);
}

}  // namespace

REGISTER_COMPONENT(Shop);

void Shop::ItemsPack::Describe(Description<ItemsPack>& pack) {
    pack.Field("name", &ItemsPack::name).Field("items", &ItemsPack::items).Field("price", &ItemsPack::price);
}

void Shop::Describe(Description<Shop>& shop) {
    shop.Field("packs", &Shop::packs)
        .Field("page", &Shop::page)
        .Field("pnlCrystals", &Shop::pnlCrystals)
        .Field("pnlBaby", &Shop::pnlBaby)
        .Field("knobs", &Shop::knobs)
        .Field("itemsSlots", &Shop::itemsSlots)
        .Field("category", &Shop::category)
        .Field("price", &Shop::price)
        .Field("btnRandomSelect", &Shop::btnRandomSelect)
        .Field("unknown", &Shop::unknown)
        .Field("look", &Shop::look)
        .Field("coinTemplate", &Shop::coinTemplate)
        .Method("Open", &Shop::Open)
        .Method("Close", &Shop::Close)
        .Method("ShowCrystals", &Shop::ShowCrystals)
        .Method("ShowBaby", &Shop::ShowBaby)
        .Method("Next", &Shop::Next)
        .Method("Prev", &Shop::Prev)
        .Method("SetPage", &Shop::SetPage)
        .Method("ApplyItem", &Shop::ApplyItem)
        .Method("RandomSelect", &Shop::RandomSelect)
        .Method("AddCrystals", &Shop::AddCrystals);
}

void Shop::Enabled() {
    // Zero sensitivity keeps a page swipe from moving the look too. Disabled puts the old value
    // back, so a change made to it in between is lost.
    storedSens = std::exchange(look->sens, 0);
}

void Shop::Frame() {
    FollowSwipe();
    FlyCoins();
}

void Shop::Disabled() {
    look->sens = storedSens;
    // When the whole scene goes, the next `Init` settles what is owed.
    if (!IsEnding()) {
        // A hidden panel shows neither flashes nor coins, so both payments are completed at once.
        FinishRoulette();
        SettleCrystals();
    }
}

void Shop::Init() {
    if (inited) {
        return;
    }
    // ApplyItem works on the member page, so the loop has to move that member and not a local
    // counter.
    for (page = 0; IsPage(page); ++page) {
        ApplyItem(Store::GetInt(ChoiceKey(page)));
        // The first slot of each page is free.
        Unlock(page, 0);
    }
    // Comes after the free slots are opened, so that the draw for a paid page cannot fall on slot
    // 0.
    UnlockPaidItem();
    SettleCrystals();
    // The loop has left page one past the last pack.
    page = 0;
    Apply();
    inited = true;
}

void Shop::Apply() {
    if (!IsPage(page)) {
        return;
    }
    const ItemsPack& pack = packs[page];
    for (int i = 0; i < std::ssize(itemsSlots); ++i) {
        const ShopItemUI& slot = *itemsSlots[i];
        // With 9 slots and 6 items, slots 6 to 8 are hidden.
        const bool used = i < std::ssize(pack.items);
        slot.parent->Object().SetActive(used);
        if (used) {
            // Clears the tint of a flash that was cut short when the roulette was stopped.
            slot.parent->color = kWhite;
            slot.image->sprite = IsUnlocked(page, i) ? pack.items[i]->image : unknown;
        }
    }
    for (int i = 0; i < std::ssize(knobs); ++i) {
        knobs[i]->SetActive(i == page);
    }
    FrameSlot(Store::GetInt(ChoiceKey(page)));
    btnRandomSelect->SetActive(HasLockedItem(page));
    category->text = Localizer::GetString("shoppage" + pack.name, pack.name);
    price->text = std::to_string(pack.price);
}

void Shop::Open() {
    PlayClickFeedback();
    Object().SetActive(true);
}

void Shop::Close() {
    if (AcceptPress()) {
        Object().SetActive(false);
    }
}

void Shop::SetPage(int p) {
    if (AcceptPress()) {
        page = p;
        Apply();
    }
}

void Shop::ApplyItem(int ind) {
    // The number comes from the store as well as from buttons, so one out of range or locked is
    // ignored before anything is saved or framed.
    if (!IsPage(page) || ind < 0 || ind >= std::ssize(packs[page].items) || !IsUnlocked(page, ind)) {
        return;
    }
    // While Init restores the looks nobody has pressed anything, so there is no click.
    if (inited) {
        PlayClickFeedback();
    }
    Store::SetInt(ChoiceKey(page), ind);
    packs[page].items[ind]->Apply();
    FrameSlot(ind);
}

bool Shop::HasLockedItem(int onPage) const {
    return !LockedSlots(onPage).empty();
}

bool Shop::IsUnlocked(int onPage, int slot) {
    return Store::GetInt(UnlockKey(onPage, slot)) == 1;
}

void Shop::Unlock(int onPage, int slot) {
    Store::SetInt(UnlockKey(onPage, slot), 1);
}

std::vector<int> Shop::LockedSlots(int onPage) const {
    std::vector<int> locked;
    // Only items that have a slot can be drawn: 12 items on 9 slots leave 0 to 8. A page out of
    // range gives an empty list, which UnlockPaidItem relies on when no page is stored.
    const size_t shown = IsPage(onPage) ? std::min(packs[onPage].items.size(), itemsSlots.size()) : 0;
    for (int slot = 0; std::cmp_less(slot, shown); ++slot) {
        if (!IsUnlocked(onPage, slot)) {
            locked.push_back(slot);
        }
    }
    return locked;
}

// Gives the click as well as the answer, so it must be called once for a press.
bool Shop::AcceptPress() const {
    if (!randomizing) {
        PlayClickFeedback();
    }
    return !randomizing;
}

void Shop::ShowSubPanel(Ref<SceneObject> shown) const {
    if (AcceptPress()) {
        pnlCrystals->SetActive(shown == pnlCrystals);
        pnlBaby->SetActive(shown == pnlBaby);
    }
}

void Shop::TurnPage(int step) {
    if (const int count = static_cast<int>(packs.size()); count > 0) {
        // Adding count keeps the remainder from going negative: with 4 pages, a step back from
        // page 0 gives (0 - 1 + 4) % 4 = 3.
        SetPage((page + step + count) % count);
    }
}

void Shop::FrameSlot(int chosen) const {
    for (int i = 0; i < std::ssize(itemsSlots); ++i) {
        itemsSlots[i]->frame->Object().SetActive(i == chosen);
    }
}

void Shop::FollowSwipe() {
    // Older movement halves each frame: a steady 0.6 builds up towards 1.2 and passes kPageSwipe,
    // while a swipe that stopped a few frames before the release has faded.
    s = s * kSwipeMemory + InputManager::Instance().GetAxis(Axes::kShopSwipe);
    if (Input::PointerWentUp() && std::abs(s) > kPageSwipe) {
        TurnPage(s > 0 ? 1 : -1);
    }
}

}  // namespace qh
