#pragma once

/// What the store remembers of the days. Damaged values read as something that can be played on.
namespace qh::SavedProgress {

/// The day counter, from 0.
int Day();
void SetDay(int day);

/// Whether a won day still waits to be counted.
bool HasUncountedWin();
void ClearUncountedWin();

/// The crystals of a won day that have not reached the wallet yet. They are written in the same frame as the day
/// counter and as each coin, so that quitting at any moment neither loses nor doubles them.
int OwedReward();
void SetOwedReward(int crystals);
/// Moves that much of the owed reward into the wallet.
void PayOwed(int crystals);

bool CanContinue();
void SetCanContinue(bool canContinue);

/// Which lesson of the open house is due.
enum class Launch { Done, First, Second };
Launch LaunchStage();
void SetLaunchStage(Launch stage);

/// 1 or more swaps the first two days. It is drawn once, at the first call.
int DaysSequenceType();

}  // namespace qh::SavedProgress
