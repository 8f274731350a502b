#pragma once

#include "game/days/tutorials/DayTutorial.h"

namespace qh {

class Guest;

/// A lesson that a guest opens with a greeting, after which the guest wants something at once.
class GuestTutorial : public DayTutorial {
public:
    static void Describe(Description<GuestTutorial>& lesson);

    Asset<Sprite> guestImage;

protected:
    void OnTaskStarted() override;
    void Gather() override;
    Routine Welcome(std::string_view greetingKey);

private:
    Ref<Guest> guest;
};

}  // namespace qh
