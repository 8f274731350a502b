#pragma once

#include <string_view>

/// The events of the bus, with their payloads. Scene files name them too, so the spellings stay as they are.
namespace qh::Events {

inline constexpr std::string_view kGameStarted = "GameStarted";
inline constexpr std::string_view kNewDoor = "NewDoor";  ///< A number.

inline constexpr std::string_view kTaskStarted = "TaskStarted";
inline constexpr std::string_view kTaskCompleted = "TaskCompleted";  ///< The task's name.
inline constexpr std::string_view kTaskFailed = "TaskFailed";        ///< The task's name.

inline constexpr std::string_view kNewWish = "NewWish";
inline constexpr std::string_view kNewBabyWish = "NewBabyWish";          ///< The `Wish`.
inline constexpr std::string_view kBabyEvent = "BabyEvent";              ///< {kind, value}.
inline constexpr std::string_view kWishSatisfied = "WishSatisfied";      ///< The baby event's payload.
inline constexpr std::string_view kWishUnSatisfied = "WishUnSatisfied";  ///< The baby event's payload.
inline constexpr std::string_view kWishDone = "WishDone";                ///< {wish index, wish count}.

inline constexpr std::string_view kItemTaked = "ItemTaked";      ///< The `Item`.
inline constexpr std::string_view kItemDroped = "ItemDroped";    ///< The `Item`.
inline constexpr std::string_view kItemApplied = "ItemApplied";  ///< {the `Item`, the apply interface}.

inline constexpr std::string_view kBabyAboutToTake = "BabyAboutToTake";
inline constexpr std::string_view kBabyChair = "BabyChair";
inline constexpr std::string_view kChangingTable = "ChangingTable";
inline constexpr std::string_view kEating = "Eating";                        ///< The `Food`.
inline constexpr std::string_view kBottleReady = "BottleReady";              ///< The `BabyBottle`.
inline constexpr std::string_view kPampersInTrashbin = "PampersInTrashbin";  ///< {the `DiaperUsed`, the `TrashBin`}.

}  // namespace qh::Events
