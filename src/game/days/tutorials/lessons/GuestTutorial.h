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
    /// The guest's wait starts `after` seconds once the greeting has gone.
    Routine Welcome(std::string_view greetingKey, float after = 0);

private:
    Ref<Guest> guest;
};

}  // namespace qh
