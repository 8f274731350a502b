/*
 * Writes a door's name and picture into a panel before switching it on. Hiding it again is left to
 * others, such as Rooms::AcknowledgeNewRoom.
 */
#include "game/days/rooms/NewDoorMenu.h"

#include "engine/data/Description.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"

namespace qh {

REGISTER_COMPONENT(NewDoorMenu);

void NewDoorMenu::Describe(Description<NewDoorMenu>& menu) {
    menu.Field("doorName", &NewDoorMenu::doorName).Field("doorIcon", &NewDoorMenu::doorIcon);
}

void NewDoorMenu::Show(const std::string& name, const Asset<Sprite>& icon) {
    doorName->text = name;
    doorIcon->sprite = icon;
    Object().SetActive(true);
}

}  // namespace qh
