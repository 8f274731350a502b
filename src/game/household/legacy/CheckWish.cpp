/*
 * Hands `obj` to the current game's `CheckItem`, but only while `intObj` is not empty; an empty
 * one is passed over silently.
 */
#include "game/household/legacy/CheckWish.h"

#include "engine/data/Description.h"
#include "game/household/legacy/Game.h"
#include "game/household/legacy/WhatDoYouWant.h"
#include "game/player/legacy/InteractableItem.h"

namespace qh {

REGISTER_COMPONENT(CheckWish);

void CheckWish::Describe(Description<CheckWish>& check) {
    check.Field("obj", &CheckWish::obj).Field("intObj", &CheckWish::intObj).Method("Check", &CheckWish::Check);
}

void CheckWish::Check() const {
    if (!intObj->isEmpty) {
        Game::Instance()->WDYW->CheckItem(obj);
    }
}

}  // namespace qh
