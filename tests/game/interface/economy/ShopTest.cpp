/*
 * Checks the wallet on its own, then the shop as it is used by touch: buying a look, wearing it,
 * turning pages, earning crystals by video and leaving at awkward moments. Balances and unlocked
 * slots are written to the Store before the launch, and the tests read them back from there, from
 * the screen and from the models. A purchase starts a roulette that picks the slot, so tests that
 * need its result wait for it first. The last test compares the journal of analytics with the full
 * list of events.
 */
#include <functional>
#include <limits>
#include <set>
#include <tuple>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/data/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshVisual.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Picture.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/EventNames.h"
#include "game/core/input/SwipeLook.h"
#include "game/days/MainFixture.h"
#include "game/interface/economy/BabySettings.h"
#include "game/interface/economy/Shop.h"

namespace qh {
namespace {

// The balance lies under this key as text, which is why the tests can store values here that are
// no numbers.
constexpr const char* kCrystalsKey = "Wallet_crystals_";

TEST(WalletTest, LoadsOnlySoundBalancesAndNeverOverflows) {
    constexpr int kMost = std::numeric_limits<int>::max();
    const std::pair<const char*, int> kStored[] = {{"75", 75}, {"", 0},           {"12x", 0},
                                                   {"-5", 0},  {"9999999999", 0}, {"2147483647", kMost}};
    for (const auto& [text, balance] : kStored) {
        TestRun run;
        Store::SetString(kCrystalsKey, text);
        const Ref<Wallet> wallet = Wallet::Crystals();
        // A negative sum must change nothing: 75 stays 75 and does not become 70.
        wallet->Add(-5);
        EXPECT_EQ(wallet->Amount(), balance) << text;
        // The balance stops at the largest int. Spending that much therefore works once and leaves
        // 0, whatever was loaded before.
        wallet->Add(kMost);
        wallet->Add(kMost);
        EXPECT_TRUE(wallet->Spend(kMost));
        EXPECT_FALSE(wallet->Spend(1));
        EXPECT_EQ(Store::GetString(kCrystalsKey), "0");
    }
}

TEST(WalletTest, TheLookupGivesLoadedAndLivingWalletsOnly) {
    TestRun run;
    run.Load(R"(
    - {name: First, components: {Wallet: {currency: keys, startAmount: 5, developerMode: true}}}
    - {name: Spare, components: {Wallet: {currency: keys, description: spare, startAmount: 2}}}
)");
    // The start amount of 5 could not pay 10. In developer mode the wallet holds 25, so 15 remain.
    EXPECT_TRUE(Wallet::GetWallet(Wallet::CurrencyType::keys)->Spend(10));
    EXPECT_EQ(Store::GetString("Wallet_keys_"), "15");
    // The description tells two wallets of one currency apart.
    EXPECT_EQ(Wallet::GetWallet(Wallet::CurrencyType::keys, "spare")->Amount(), 2);

    Destroy(run.Object("First"));
    Destroy(run.Object("Spare"));
    run.Step();
    // With both objects gone the lookup still gives a wallet, and it holds the stored 15, not a
    // start amount.
    EXPECT_EQ(Wallet::GetWallet(Wallet::CurrencyType::keys)->Amount(), 15);
}

class ShopTest : public MainFixture {
protected:
    static constexpr int kSkinPrice = 150;
    static constexpr int kSlots = 6;

    void OpenShop(int crystals) {
        // Stored ahead of the launch, so that the game already starts with this balance.
        Store::SetString(kCrystalsKey, std::to_string(crystals));
        Launch();
        Tap("BtnShop");
    }

    // Page 0 and slot 1 give "IsSlotActive0_1"; the value 1 under it means that the slot is
    // unlocked.
    static std::string SlotKey(int page, int slot) { return fmt::format("IsSlotActive{}_{}", page, slot); }

    static void UnlockPage(int page) {
        for (int slot = 0; slot < kSlots; ++slot) {
            Store::SetInt(SlotKey(page, slot), 1);
        }
    }

    /// The slots of the first page that have been paid for.
    static std::vector<int> Bought() {
        std::vector<int> slots;
        // Starts at 1, because slot 0 does not count as bought.
        for (int slot = 1; slot < kSlots; ++slot) {
            if (Store::GetInt(SlotKey(0, slot)) == 1) {
                slots.push_back(slot);
            }
        }
        return slots;
    }

    /// All that the shop can change on a model, as one text.
    std::string LookOf(std::string_view model) const {
        std::string look;
        for (const Ref<MeshVisual>& part : run.Object(model).GetAllInChildren<MeshVisual>(Hidden::Include)) {
            // Two looks differ when another part is switched on or when the same part has another
            // colour, so both the name and the colour go into the text.
            if (part->material && part->Object().IsSwitchedOn()) {
                const Color color = part->material->color;
                look += fmt::format("{} {} {} {};", NameOf(part), color.r, color.g, color.b);
            }
        }
        return look;
    }

    /// The skin layer over the picture is that of the sprite `drawn` shows, in the skin of that green.
    void ExpectDrawnSkin(std::string_view picture, std::string_view drawn, float green) const {
        const Ref<Picture> layer = run.Get<Picture>(fmt::format("{}/Skin", picture));
        if (drawn.empty()) {
            EXPECT_FALSE(layer->IsEnabled()) << picture;
            return;
        }
        EXPECT_TRUE(layer->IsEnabled()) << picture;
        EXPECT_EQ(layer->sprite, LoadAsset<Sprite>(fmt::format("sprites/{}-skin.png", drawn))) << picture;
        EXPECT_EQ(layer->color.g, green) << picture;
    }

    void AwaitRoulette() {
        ASSERT_TRUE(run.StepUntil([] { return !Controller().shop->randomizing; }));
    }
};

TEST_F(ShopTest, ABoughtLookShowsOnTheBabyAndSurvivesARestart) {
    OpenShop(kSkinPrice);
    Tap("Slot0");
    const std::string plain = LookOf("ShopModel");
    Tap("Slot3");
    EXPECT_EQ(LookOf("ShopModel"), plain) << "It is still locked.";

    Tap("BtnUnlock");
    // While the roulette turns, these taps must neither buy again nor leave the page or the shop.
    for (const char* ignored : {"BtnUnlock", "BtnNextPage", "BtnCrystalsTab", "BtnCloseShop"}) {
        Tap(ignored);
    }
    AwaitRoulette();
    ASSERT_EQ(Bought().size(), 1);
    Tap("BtnUnlock");
    EXPECT_EQ(Crystals(), 0);
    EXPECT_EQ(Sent("BuyShopItem").size(), 2)
        << "the taps during the roulette are not counted, the one without crystals is";

    const std::string slot = fmt::format("Slot{}", Bought()[0]);
    Tap(slot);
    EXPECT_NE(LookOf("ShopModel"), plain);
    // Looks the baby up at each call, because the relaunch below puts another one in its place.
    const auto skin = [] { return Controller().baby->Get<BabySettings>()->face->material.value().color.g; };
    const float chosen = skin();
    // The baby in the house and the model in the shop must wear the same skin, here read from the
    // face of one and the body of the other.
    EXPECT_EQ(chosen, run.Get<BabySettings>("ShopModel")->body->material.value().color.g);
    ExpectDrawnSkin("BtnLooksTab/Icon", "needs/baby-mood", chosen);

    Relaunch();
    EXPECT_EQ(skin(), chosen);
    Tap("BtnShop");
    EXPECT_TRUE(Shown(slot + "/Chosen"));
    EXPECT_EQ(Text("ShopWallet/Balance"), "0");

    // Wherever the baby is drawn, in the order in which a day shows it; "" for a picture of something else.
    const std::tuple<std::function<void()>, const char*, const char*> drawnBabies[] = {
        {[] {}, "BtnLooksTab/Icon", "needs/baby-mood"},
        {[this] {
             Tap("BtnCloseShop");
             Tap("BtnStart");
         },
         "BoosterCard1/BoosterPicture", "boosters/baby"},
        {[] {}, "BoosterCard2/BoosterPicture", ""},
        // As on a day that offers no boosters.
        {[this] {
             run.Object("StartGameMenu/Greeting").SetActive(true);
             run.Step();
         },
         "StartGameMenu/Greeting/Baby", "endings/baby-happy"},
        {[this] {
             run.Object("RatePanel").SetActive(true);
             Tap("Star2");
         },
         "Verdict", "moods/mood-2"},
        {[this] {
             run.Object("RatePanel").SetActive(false);
             Tap("BtnStartDay");
             AwaitReload();
         },
         "BabyBar/Icon", "needs/baby-mood"},
        {[] {}, "NeedBar1/Icon", ""},
        {[this] {
             // Ends the day at once, without playing it; the second that follows gives the finish
             // menu time to appear.
             EventManager::Instance().TriggerEvent(Events::kTaskCompleted);
             run.StepSeconds(1);
         },
         "FinishGameMenu/Card/Baby", "endings/baby-happy"},
        {[this] {
             run.Object("GameOverMenu").SetActive(true);
             run.Step();
         },
         "GameOverMenu/Card/Baby", "endings/baby-crying"},
    };
    // Each row starts from the screen that the row before it left behind, so moving a row would
    // make its taps miss. Rows with an empty step check another picture on the same screen.
    for (const auto& [show, picture, drawn] : drawnBabies) {
        show();
        ExpectDrawnSkin(picture, drawn, chosen);
    }
}

TEST_F(ShopTest, EveryItemLooksDifferentAndACompletePageSellsNothing) {
    for (int page = 0; page < 4; ++page) {
        UnlockPage(page);
    }
    OpenShop(1000);
    for (int page = 0; page < 4; ++page) {
        std::set<std::string> looks;
        for (int slot = 0; slot < kSlots; ++slot) {
            Tap(fmt::format("Slot{}", slot));
            // The set keeps equal texts once, so two items that look alike would leave fewer than
            // six.
            looks.insert(LookOf("ShopModel"));
        }
        EXPECT_EQ(looks.size(), kSlots) << page;
        EXPECT_FALSE(Shown("BtnUnlock"));
        // Called directly, since the button is hidden now. With no locked slot left it must not
        // charge for anything, so the 1000 crystals stay.
        Controller().shop->RandomSelect();
        Tap("BtnNextPage");
    }
    // The fourth step forward leads from the last page back to the first.
    EXPECT_EQ(Controller().shop->page, 0);
    EXPECT_EQ(Crystals(), 1000);
    // The mark needs something to buy as well as the crystals for it: 1000 would pay, but nothing
    // is locked.
    EXPECT_FALSE(Shown("Affordable"));
}

TEST_F(ShopTest, SwipesTurnPagesInsteadOfHerAndClosingGivesTheHouseBack) {
    // One crystal below the price keeps the mark off; the single crystal added later must switch
    // it on at exactly 150.
    Store::SetString(kCrystalsKey, std::to_string(kSkinPrice - 1));
    Launch();
    EXPECT_FALSE(Shown("Affordable"));
    Wallet::Crystals()->Add(1);
    EXPECT_TRUE(Shown("Affordable"));

    // Camera, view and sensitivity are noted before the shop opens, to be compared once it has
    // closed.
    const Ref<Camera> hers = Camera::Main();
    const Vec3 view = hers->GetTransform().Forward();
    const float sensitivity = FindFirst<SwipeLook>()->sens;
    Tap("BtnShop");
    run.StepSeconds(0.3F);
    const Vec2 left = run.Get<Rect>("Slot0")->WorldPosition();
    const Vec2 right = run.Get<Rect>("Slot2")->WorldPosition();
    run.Drag(right, left, 0.3F);
    EXPECT_EQ(Text("Category"), "Eyes");
    // Two swipes back from the second page: the first reaches page 0, the second goes round to the
    // last page.
    run.Drag(left, right, 0.3F);
    run.Drag(left, right, 0.3F);
    EXPECT_EQ(Text("Category"), "Hair style");

    Tap("BtnCloseShop");
    EXPECT_EQ(Camera::Main(), hers);
    // The swipes over the shop must not have turned her head.
    EXPECT_LT(Angle(view, hers->GetTransform().Forward()), 0.5F);
    EXPECT_EQ(FindFirst<SwipeLook>()->sens, sensitivity);
    Tap("BtnStart");
    EXPECT_TRUE(Shown("StartGameMenu"));
}

TEST_F(ShopTest, WhatWasPaidForArrivesOnceHoweverTheShopEnds) {
    const std::function<void()> endings[] = {
        [this] { run.Object("Shop").SetActive(false); },
        [this] { Relaunch(); },
        [this] {
            Scenes::Current().Load("Main");
            run.StepSeconds(1);
        },
    };
    // Enough for one purchase per ending, as each round spends one price.
    OpenShop(3 * kSkinPrice);
    int round = 0;
    for (const auto& end : endings) {
        SCOPED_TRACE(++round);
        Tap("BtnUnlock");
        // Comes straight after the purchase, with no wait for the roulette, yet the slot must be
        // unlocked already.
        end();
        EXPECT_EQ(Bought().size(), round);

        Tap("BtnCrystals");
        Tap("BtnFreeCrystals");
        CloseVideo(true);
        run.Step(4);
        // Only four frames after the video closes, so the reward must not depend on the coins
        // having landed.
        end();
        Relaunch();
        EXPECT_EQ(Bought().size(), round);
        // Round 1 leaves 300 + 50 = 350, round 2 150 + 100 = 250 and round 3 0 + 150 = 150. A
        // reward that was lost or paid twice would shift the sum by 50.
        EXPECT_EQ(Crystals(), (3 - round) * kSkinPrice + round * 50);
        Tap("BtnShop");
    }
}

TEST_F(ShopTest, ASecondVideoAddsToTheCoinsThatStillFly) {
    OpenShop(0);
    Tap("BtnCrystalsTab");
    Controller().developerMode = true;
    // Runs the start again so that the mode set above takes effect. The taps below then bring
    // their reward with no video to close.
    Controller().OnStart();
    const Vec2 button = run.Get<Rect>("BtnFreeCrystals")->WorldPosition();
    run.Step();
    run.Tap(button);
    run.Tap(button);
    // A few crystals have landed and most are still on their way, which proves that the second tap
    // came during the first flight.
    EXPECT_THAT(Crystals(), testing::AllOf(testing::Gt(0), testing::Lt(10)));
    run.StepSeconds(1);
    // Both rewards of 50 arrive in full.
    EXPECT_EQ(Crystals(), 100);
}

TEST_F(ShopTest, GarbledValuesCostAndBringNothing) {
    const auto keys = {"BabySettings0", "BabySettings3", "IsSlotActive0_1", "ShopPaidPage", "ShopOwedCrystals",
                       "SessionID",     "SessionTime",   "RateMethod",      "AgeSettings",  "Wallet_keys_"};
    for (const int number : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 0}) {
        for (const char* key : keys) {
            // Zero is not stored; it stands for the round in which every key holds text that is no
            // number.
            number != 0 ? Store::SetInt(key, number) : Store::SetString(key, "\xff?");
        }
        run.Restart();
        OpenShop(10);
        EXPECT_TRUE(Bought().empty());
        EXPECT_EQ(Crystals(), 10);
        // The number of the visit must come out positive even where the largest int was stored.
        EXPECT_GT(Store::GetInt("SessionID"), 0);
        EXPECT_GE(Sent("SetAge").back().value, 0);
    }
}

TEST_F(ShopTest, AVisitAndADayReachAllFiveServicesInOrder) {
    // The purchase takes 150 and leaves 7. That is the balance expected with CrystalsForAd, so the
    // event must carry the sum from before the reward, not 57.
    OpenShop(kSkinPrice + 7);
    // Records from the launch and from opening the shop are skipped; the comparison starts behind
    // them.
    const size_t before = run.GetPlatform().Journal().Read().size();
    Tap("BtnUnlock");
    AwaitRoulette();
    Tap("BtnCrystalsTab");
    Tap("BtnFreeCrystals");
    CloseVideo(true);
    Tap("BtnCloseShop");
    Tap("BtnStart");
    Tap("BoosterCard1/BtnBoosterVideo");
    CloseVideo(true);
    Tap("BtnStartDay");
    AwaitReload();
    EventManager::Instance().TriggerEvent(Events::kTaskCompleted);
    run.StepSeconds(2);

    const std::pair<std::string, AnalyticsValues> expected[] = {
        {"BuyShopItem", {{"Item", "Skin"}}},
        {"CrystalsForAd", {{"fb_level", kPlainDay}, {"fb_balance", 7}}},
        {"af_ads_success", {}},
        {"af_ads_success_rv", {}},
        {"BoosterForAd", {{"fb_level", kPlainDay}, {"fb_description", "BoosterBaby"}}},
        {"af_ads_success", {}},
        {"af_ads_success_rv", {}},
        {"SetAge", {{"Age", 30}}},
        {"LevelStarted", {{"fb_level", kPlainDay}}},
        {"LevelCompleted", {{"fb_level", kPlainDay}, {"fb_session_id", 1}}},
        {"af_level_up_7", {}},
    };
    const std::vector<AnalyticsRecord> journal = run.GetPlatform().Journal().Read();
    size_t line = before;
    for (const auto& [event, parameters] : expected) {
        // Each event fills five lines in a row, one per service, so eleven events make 55. The
        // parameters are compared on the first of the five.
        EXPECT_EQ(journal.at(line).parameters, parameters) << event;
        for (const char* service : {"social", "attribution", "ads", "statistics", "metrics"}) {
            EXPECT_EQ(journal.at(line).event, event);
            EXPECT_EQ(journal.at(line++).service, service);
        }
    }
    // Nothing may follow the last expected event.
    EXPECT_EQ(line, journal.size());
}

}  // namespace
}  // namespace qh
