/*
 * Works out from the day counter which rooms are open, and drives the doors, bars and panels that
 * depend on it. SetUp has to come first: through FindNeighbours it sets prevDoor, nextDoor and
 * doorInd, which the announcement, the success bar and NextName read later. ExplainLock stands
 * apart and searches the room lists for the door it is given. Acknowledged rooms are remembered in
 * Store.
 */
#include "game/days/rooms/Rooms.h"

#include <fmt/core.h>

#include "engine/data/Description.h"
#include "engine/render/SpriteVisual.h"
#include "engine/store/Store.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/core/events/EventManager.h"
#include "game/core/localization/Localizer.h"
#include "game/days/rooms/NewDoorMenu.h"
#include "game/days/rooms/NextRoomProgress.h"
#include "game/days/rooms/RoomClosed.h"
#include "game/player/interfaces/Switcher.h"

namespace qh {
namespace {

constexpr int kNewDoorPayload = 65;

std::string AcknowledgedKey(int room) {
    // The key carries the room's index in doorsSettings, so reordering that list would pass
    // acknowledgements on to other rooms.
    return fmt::format("NewDoorShowed{}", room);
}

// Returns a pointer into the given list, or null when no room has the door. It holds only until
// that list is resized, and the first room wins if two name the same door.
Rooms::DoorSettings* RoomBehind(Ref<Switcher> door, std::vector<Rooms::DoorSettings>& rooms) {
    const auto found = std::ranges::find_if(
        rooms, [door](const auto& room) { return std::ranges::find(room.doors, door) != room.doors.end(); });
    return found != rooms.end() ? &*found : nullptr;
}

}  // namespace

void Rooms::DoorSettings::Describe(Description<DoorSettings>& room) {
    room.Field("name", &DoorSettings::name)
        .Field("doors", &DoorSettings::doors)
        .Field("stateIcons", &DoorSettings::stateIcons)
        .Field("openLevel", &DoorSettings::openLevel)
        .Field("doorIcon", &DoorSettings::doorIcon)
        .Field("onClicked", &DoorSettings::onClicked);
}

void Rooms::Describe(Description<Rooms>& rooms) {
    rooms.Field("doorsSettings", &Rooms::doorsSettings)
        .Field("specialDoors", &Rooms::specialDoors)
        .Field("openIcon", &Rooms::openIcon)
        .Field("nextDoorProgress", &Rooms::nextDoorProgress)
        .Field("lblNextDoorProgress", &Rooms::lblNextDoorProgress)
        .Field("newDoorMenu", &Rooms::newDoorMenu)
        .Field("nextRoomProgress", &Rooms::nextRoomProgress)
        .Field("roomClosedMenu", &Rooms::roomClosedMenu)
        .Field("confetti", &Rooms::confetti);
}

std::string Rooms::LockedMessage(const std::string& key, int openLevel) {
    // The room's own name is looked up first, falling back on the key, and then passed into the
    // message. The day is written counting from 1, so an openLevel of 4 reads as 5.
    return Localizer::GetString("roomclosedmessage", kLockedMessageDefault,
                                Localizer::GetString("closedroom" + key, key)) +
           "\n" + Localizer::GetString("level", "level", std::to_string(openLevel + 1));
}

void Rooms::Acknowledge(int room) {
    Store::SetInt(AcknowledgedKey(room), 1);
}

void Rooms::SetUp(int day) {
    FindNeighbours(day);
    for (const DoorSettings& room : doorsSettings) {
        const bool open = day >= room.openLevel;
        for (const Ref<Switcher>& door : room.doors) {
            door->locked = !open;
        }
        // Signs of closed rooms keep the sprite they have; nothing here sets a closed one.
        if (open) {
            for (const Ref<SpriteVisual>& sign : room.stateIcons) {
                sign->sprite = openIcon;
            }
        }
    }
    confetti->SetActive(false);

    // Once all rooms are open both levels are equal, and ProgressAt would divide by zero. The bar
    // is then filled and its parent hidden.
    const bool roomAhead = prevDoor < nextDoor;
    NextRoomProgress::Show(*nextDoorProgress, *lblNextDoorProgress, roomAhead ? ProgressAt(day) : 1);
    nextDoorProgress->Object().Parent()->SetActive(roomAhead);
}

// The first pass finds the highest level of all and the highest one reached; the second lowers
// nextDoor to the nearest level still ahead. With levels 0, 3 and 7 on day 2, the first pass gives
// prevDoor 0 and nextDoor 7, and the second brings nextDoor down to 3. On day 7 both end at 7.
void Rooms::FindNeighbours(int day) {
    prevDoor = 0;
    nextDoor = 0;
    doorInd = 0;
    for (int i = 0; i < std::ssize(doorsSettings); ++i) {
        const int level = doorsSettings[i].openLevel;
        nextDoor = std::max(nextDoor, level);
        // The strict comparison lets the first of several rooms with the same level keep doorInd.
        // Rooms of level 0 do not set it, so it stays 0 until a higher level is reached.
        if (day >= level && level > prevDoor) {
            prevDoor = level;
            doorInd = i;
        }
    }
    for (const DoorSettings& room : doorsSettings) {
        if (room.openLevel > day) {
            nextDoor = std::min(nextDoor, room.openLevel);
        }
    }
}

float Rooms::ProgressAt(int day) const {
    // Between levels 3 and 7, day 5 gives 2 / 4 = 0.5. Callers must first check that prevDoor is
    // below nextDoor.
    return static_cast<float>(day - prevDoor) / static_cast<float>(nextDoor - prevDoor);
}

void Rooms::AnnounceNewRoom(int day, bool forced) {
    const bool due = forced || Store::GetInt(AcknowledgedKey(doorInd)) != 1;
    // Being forced overrides only the stored acknowledgement: the day still has to be the one that
    // opened the room. The check for an empty list protects the indexing below, as doorInd is 0
    // even then.
    if (prevDoor != day || !due || doorsSettings.empty()) {
        return;
    }
    const DoorSettings& room = doorsSettings[doorInd];
    newDoorMenu->Show(Localizer::GetString("door" + room.name, room.name), room.doorIcon);
    confetti->SetActive(true);
    EventManager::Instance().TriggerEvent(Events::kNewDoor, kNewDoorPayload);
}

void Rooms::AcknowledgeNewRoom() const {
    Acknowledge(doorInd);
    newDoorMenu->Object().SetActive(false);
}

void Rooms::ShowDayWon(int day) const {
    confetti->SetActive(true);
    const bool roomAhead = prevDoor < nextDoor;
    nextRoomProgress->Object().SetActive(roomAhead);
    if (roomAhead) {
        // Both shares are measured between the same two levels: with 3 and 7, day 5 moves the bar
        // from 0.25 to 0.5.
        nextRoomProgress->Set(ProgressAt(day - 1), ProgressAt(day));
    }
}

void Rooms::ExplainLock(Ref<Switcher> door) {
    const std::string doorName(NameOf(door));
    // Special rooms are searched first, so a door in both lists counts as special. A wired
    // callback runs instead of the message, and a door in neither list does nothing.
    if (DoorSettings* special = RoomBehind(door, specialDoors)) {
        if (special->onClicked.wired.Count() == 0) {
            roomClosedMenu->Show(
                Localizer::GetString("specialdoormessage" + doorName, "Для открытия требуется Ключ от Холла"));
        } else {
            special->onClicked.Invoke();
        }
    } else if (const DoorSettings* room = RoomBehind(door, doorsSettings)) {
        roomClosedMenu->Show(LockedMessage(doorName, room->openLevel));
    }
}

std::string Rooms::NextName() const {
    // Once all rooms are open nextDoor equals prevDoor, so this finds a room that is already open
    // instead of returning an empty name.
    const auto next = std::ranges::find(doorsSettings, nextDoor, &DoorSettings::openLevel);
    return next != doorsSettings.end() ? next->name : "";
}

}  // namespace qh
