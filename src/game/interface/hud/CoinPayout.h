#pragma once

#include <utility>

namespace qh {

/// Spreads a sum over a flight of coins so that none of it is lost to rounding: the last coin brings all that is left.
class CoinPayout {
public:
    static constexpr float kInterval = 0.025F;  ///< Seconds between two coins.

    CoinPayout() = default;
    /// In even shares.
    CoinPayout(int coins, int total)
        : CoinPayout(coins, total, static_cast<float>(total) / static_cast<float>(coins)) {}
    CoinPayout(int coins, int total, float share) : numCoins(coins), sum(total), coinCost(share) {}

    bool HasCoins() const { return numCoins > 0; }

    /// What the next coin is worth.
    int TakeCoin() {
        if (numCoins <= 1) {
            return TakeRest();
        }
        accum += coinCost;
        const int amount = static_cast<int>(accum);
        accum -= static_cast<float>(amount);
        sum -= amount;
        --numCoins;
        return amount;
    }

    /// Ends the flight and gives what has not been paid yet.
    int TakeRest() {
        numCoins = 0;
        return std::exchange(sum, 0);
    }

private:
    int numCoins = 0;
    int sum = 0;
    float coinCost = 0;
    float accum = 0;  ///< The fraction carried over to the next coin.
};

}  // namespace qh
