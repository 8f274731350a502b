/*
 * Looks up the guest, greets the player with the guest's picture, and zeroes the guest's timer
 * when the greeting returns.
 */
#include "game/days/tutorials/lessons/GuestTutorial.h"

#include "engine/data/Description.h"
#include "engine/render/Sprite.h"
#include "game/household/characters/Guest.h"
#include "game/household/needs/GuestMood.h"

namespace qh {

void GuestTutorial::Describe(Description<GuestTutorial>& lesson) {
    lesson.Field("guestImage", &GuestTutorial::guestImage);
}

void GuestTutorial::OnTaskStarted() {
    TakeNeed(&GuestMood::setMarkers);
}

void GuestTutorial::Gather() {
    guest = Require(FindFirst<Guest>());
}

Routine GuestTutorial::Welcome(std::string_view greetingKey, float after) {
    co_await Greet({greetingKey, "Привет, подруга! Я зашла к тебе в гости!"}, guestImage, after);
    // The greeting can take many frames, so the guest is tested before her timer is written.
    if (guest) {
        guest->timer = 0;
    }
}

}  // namespace qh
