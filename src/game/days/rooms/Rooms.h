#pragma once

#include <string>
#include <vector>

#include "engine/data/Assets.h"
#include "engine/data/CallbackList.h"
#include "engine/scene/Component.h"

namespace qh {

class Label;
class NewDoorMenu;
class NextRoomProgress;
class Picture;
class RoomClosed;
class SpriteVisual;
class Switcher;
struct Sprite;

/// Opens the house room by room as the day counter grows, and tells the player how far the next room is.
class Rooms {
public:
    struct DoorSettings {
        static void Describe(Description<DoorSettings>& room);

        std::string name;  ///< Part of the localisation keys.
        std::vector<Ref<Switcher>> doors;
        std::vector<Ref<SpriteVisual>> stateIcons;
        int openLevel = 0;  ///< The day counter from which the room is open.
        Asset<Sprite> doorIcon;
        CallbackList<> onClicked;  ///< Takes the place of a special room's message.
    };

    static constexpr std::string_view kLockedMessageDefault = "Для того чтобы открыть\n\r%% пройдите";

    static void Describe(Description<Rooms>& rooms);
    /// What the player has to do to get into a room; `key` follows "closedroom".
    static std::string LockedMessage(const std::string& key, int openLevel);
    /// The room at that index never announces itself again.
    static void Acknowledge(int room);

    /// Locks the doors, and sets the signs and the open house's bar.
    void SetUp(int day);
    /// Shows the new-room panel on the day that opened a room, until it is acknowledged or for as long as `forced`.
    void AnnounceNewRoom(int day, bool forced);
    void AcknowledgeNewRoom() const;
    /// Throws confetti, and moves the success panel's bar by the day that brought the counter to `day`.
    void ShowDayWon(int day) const;
    void ExplainLock(Ref<Switcher> door);
    /// Empty when no room opens at `nextDoor`.
    std::string NextName() const;

    std::vector<DoorSettings> doorsSettings;
    std::vector<DoorSettings> specialDoors;  ///< Rooms that the day counter does not open.
    Asset<Sprite> openIcon;
    Ref<Picture> nextDoorProgress;
    Ref<Label> lblNextDoorProgress;
    Ref<NewDoorMenu> newDoorMenu;
    Ref<NextRoomProgress> nextRoomProgress;
    Ref<RoomClosed> roomClosedMenu;
    Ref<SceneObject> confetti;

    int prevDoor = 0;  ///< The level of the room that opened last.
    int nextDoor = 0;  ///< The level of the room that opens next; `prevDoor` once all are open.

private:
    void FindNeighbours(int day);
    float ProgressAt(int day) const;

    int doorInd = 0;  ///< The index of the room that opened last.
};

}  // namespace qh
