#pragma once

#include <string>
#include <vector>

#include "engine/data/Assets.h"
#include "engine/scene/Component.h"
#include "game/interface/hud/CoinPayout.h"

namespace qh {

class FlyingCoin;
class Label;
class Picture;
class ShopItem;
class ShopItemUI;
class SwipeLook;
struct Sprite;

/// The open house's panel that sells looks for the baby, a random one at a time, and gives crystals for a video.
/// What is paid for but not yet handed over is stored, so that the next launch makes up for a game that was killed.
class Shop : public Component {
public:
    /// One page.
    struct ItemsPack {
        static void Describe(Description<ItemsPack>& pack);

        std::string name;  ///< Part of the title's localisation key.
        std::vector<Ref<ShopItem>> items;
        int price = 200;  ///< Crystals.
    };

    static void Describe(Description<Shop>& shop);

    void Enabled() override;
    void FirstFrame() override { Init(); }
    void Frame() override;
    void Disabled() override;

    /// Gives the baby its chosen look, once.
    void Init();

    /// Redraws the page.
    void Apply();

    void Open();
    void Close();
    void ShowCrystals() const { ShowSubPanel(pnlCrystals); }
    void ShowBaby() const { ShowSubPanel(pnlBaby); }
    void Next() { TurnPage(1); }
    void Prev() { TurnPage(-1); }
    void SetPage(int p);

    /// Chooses the item in a slot, if it is unlocked.
    void ApplyItem(int ind);

    /// Pays the page's price for one of its locked items.
    void RandomSelect();

    /// Offers that many crystals for a video.
    void AddCrystals(int num);

    bool HasLockedItem(int onPage) const;

    std::vector<ItemsPack> packs;
    int page = 0;
    Ref<SceneObject> pnlCrystals;
    Ref<SceneObject> pnlBaby;
    std::vector<Ref<SceneObject>> knobs;  ///< One to each page.
    std::vector<Ref<ShopItemUI>> itemsSlots;
    Ref<Label> category;
    Ref<Label> price;
    Ref<SceneObject> btnRandomSelect;
    Asset<Sprite> unknown;  ///< The picture of a locked item.
    Ref<SwipeLook> look;
    Ref<FlyingCoin> coinTemplate;

    bool randomizing = false;  ///< The roulette runs, and most buttons are ignored.

private:
    static bool IsUnlocked(int onPage, int slot);
    static void Unlock(int onPage, int slot);

    bool IsPage(int index) const { return index >= 0 && index < std::ssize(packs); }
    std::vector<int> LockedSlots(int onPage) const;
    bool AcceptPress() const;
    void ShowSubPanel(Ref<SceneObject> shown) const;
    void TurnPage(int step);
    void FrameSlot(int chosen) const;
    void FollowSwipe();

    Routine Roulette();
    void FinishRoulette();
    void UnlockPaidItem() const;

    void StartCoinFlight(int num);
    void FlyCoins();
    static void PayOwedCrystals(int crystals);
    void SettleCrystals();

    bool inited = false;
    float storedSens = 0;
    float s = 0;  ///< The recent sideways swipe.
    RoutineHandle roulette;
    CoinPayout payout;
    float timer = 0;  ///< Seconds to the next coin.
};

}  // namespace qh
