#include "engine/data/Description.h"
#include "engine/render/Sprite.h"
#include "game/days/tutorials/DayTutorial.h"
#include "game/household/characters/Cake.h"
#include "game/household/characters/Guest.h"
#include "game/household/characters/MainDish.h"
#include "game/household/needs/GuestMood.h"
#include "game/player/interfaces/AbilityInterfaceApplyItem.h"

namespace qh {

/// Serving a cake to the dinner guest.
class Day48Tutorial : public DayTutorial {
public:
    static void Describe(Description<Day48Tutorial>& lesson) { lesson.Field("guestImage", &Day48Tutorial::guestImage); }

    Asset<Sprite> guestImage;

private:
    enum : int { kTakeCake, kServe, kDone };

    static constexpr float kSettling = 3;  ///< Seconds in which the need recovers.

    void OnTaskStarted() override { TakeNeed(&GuestMood::setMarkers); }

    void Gather() override {
        guest = Require(FindFirst<Guest>());
        dish = Require(FindFirst<MainDish>());
        cake = FindFirst<Cake>();
    }

    Routine Introduce() override {
        co_await Greet({"tutorial48message1", "Привет, подруга! Я зашла к тебе в гости!"}, guestImage);
        if (guest) {
            guest->timer = 0;
        }
        co_await DrawAttentionTo(cake);
    }

    void Teach() override {
        switch (step) {
            case kTakeCake:
                KeepUsing(cake);
                Mark(cake, Icons::kTake, 0.3F);
                Point({"tutorial48note1"}, OffersToTake<Cake>());
                break;
            case kServe:
                if (IsEntering()) {
                    FocusOn(dish, false);
                }
                Mark(dish, Icons::kInteract, 0.15F);
                Point({"tutorial48note2"}, Offers<AbilityInterfaceApplyItem>(dish));
                break;
            default:
                Finish(kSettling);
        }
        Go(Holds<Cake>() ? kServe : kTakeCake);
        GoIf(static_cast<bool>(dish->food), kDone);
    }

    Ref<Guest> guest;
    Ref<MainDish> dish;
    Ref<Cake> cake;
};

REGISTER_COMPONENT(Day48Tutorial);

}  // namespace qh
