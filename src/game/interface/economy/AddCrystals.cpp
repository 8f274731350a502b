/*
 * Adds a set amount to the crystal wallet; both the amount and the action are registered for use
 * by name.
 */
#include "game/interface/economy/AddCrystals.h"

#include "engine/data/Description.h"
#include "game/interface/economy/Wallet.h"

namespace qh {

REGISTER_COMPONENT(AddCrystals);

void AddCrystals::Describe(Description<AddCrystals>& button) {
    button.Field("amount", &AddCrystals::amount).Method("Add", &AddCrystals::Add);
}

void AddCrystals::Add() const {
    Wallet::Crystals()->Add(amount);
}

}  // namespace qh
