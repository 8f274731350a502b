#pragma once

#include "playtest/skills/Pilot.h"

namespace qh {
class Toy;
}

/// The work of the household. Each chore starts from however things stand, whatever she holds, and skips the steps that
/// are done already; so after a setback it is simply begun again.
namespace qh::playtest {

// The baby's wishes.
void GivePacifier(Pilot& pilot);
void GiveBottle(Pilot& pilot);
void ChangeNappy(Pilot& pilot);
void GiveToy(Pilot& pilot, const Toy& toy);
void PutBabyToBed(Pilot& pilot);

// Her own needs.
void Eat(Pilot& pilot);
void DrinkCoffee(Pilot& pilot);
void UseToilet(Pilot& pilot);
void WashHands(Pilot& pilot);
void CalmDown(Pilot& pilot);

// The others'.
void ServeCoffee(Pilot& pilot);
void AddLog(Pilot& pilot);
void PokeFire(Pilot& pilot);
void FeedDog(Pilot& pilot);
void VacuumFur(Pilot& pilot);
void VacuumFloor(Pilot& pilot);
void SitWithGuest(Pilot& pilot);
void ServeCake(Pilot& pilot);

// Steps that a lesson asks for by themselves.
void BinHeldNappy(Pilot& pilot);
void ThrowHeldLog(Pilot& pilot);

/// Whether there is dirt on a floor that she can get to, and a vacuum cleaner too.
bool IsFloorToVacuum();

}  // namespace qh::playtest
