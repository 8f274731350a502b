#include "engine/data/Description.h"
#include "engine/render/Sprite.h"
#include "game/days/tutorials/DayTutorial.h"
#include "game/household/characters/DiningChair.h"
#include "game/household/characters/Guest.h"
#include "game/household/needs/GuestMood.h"
#include "game/player/interfaces/SitPoint.h"

namespace qh {

/// Sitting down with the guest who wants a chat.
class Day41Tutorial : public DayTutorial {
public:
    static void Describe(Description<Day41Tutorial>& lesson) { lesson.Field("guestImage", &Day41Tutorial::guestImage); }

    Asset<Sprite> guestImage;

private:
    void OnTaskStarted() override { TakeNeed(&GuestMood::setMarkers); }

    void Gather() override {
        guest = Require(FindFirst<Guest>());
        chair = Require(FindFirst<DiningChair>());
    }

    Routine Introduce() override {
        co_await Greet({"tutorial41message1", "Привет, подруга! Я зашла к тебе в гости!"}, guestImage);
        if (guest) {
            guest->timer = 0;
        }
        co_await DrawAttentionTo(chair);
    }

    void Teach() override {
        Mark(chair, Icons::kInteract, 0.9F);
        Point({"tutorial41note1"}, Offers<SitPoint>(chair));
        if (chair->sitting) {
            Finish();
        }
    }

    Ref<Guest> guest;
    Ref<DiningChair> chair;
};

REGISTER_COMPONENT(Day41Tutorial);

}  // namespace qh
