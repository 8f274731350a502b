// Keys get values that the game never writes. It must start, play, and leave the other keys as it would have anyway.
#include <algorithm>
#include <array>
#include <limits>

#include <fmt/format.h>

#include "engine/data/Scenes.h"
#include "engine/scene/Log.h"
#include "engine/scene/RunLocal.h"
#include "engine/store/SavedValues.h"
#include "playtest/monkey/Freedom.h"
#include "playtest/play/OpenHouse.h"
#include "playtest/skills/Buttons.h"
#include "saves/Checks.h"
#include "saves/Visit.h"

namespace qh::savecheck {
namespace {

using namespace playtest;
using namespace std::string_literals;

struct Damage {
    std::string_view name;
    StoredValue forNumber;
    StoredValue forText;
};

std::vector<Damage> Damages() {
    using Limits = std::numeric_limits<int>;
    return {
        {"of the wrong type", "seven"s, std::int64_t{7}},
        {"negative", std::int64_t{Limits::min()}, "-5"s},
        {"at the limit", std::int64_t{Limits::max()}, "2147483647"s},
        {"huge", std::numeric_limits<std::int64_t>::max(), "99999999999999999999-12-31T23:59:59Z"s},
        {"garbled", -1e300, "\xff\0{}%s\n'1e"s},
    };
}

/// Keys that the visit does not write, with a value of their type.
StoredEntries OtherKeys() {
    constexpr std::int64_t kNumber = 0;
    return {{"SelectedLanguage", "English"s},
            {"sfxOffOn", kNumber},
            {"Rated", kNumber},
            {"RateMethodSkiped1", kNumber},
            {"FirstLaunchDate", ""s}};
}

/// The save at the end of a visit, and every key that there has been on the way.
struct Sample {
    StoredEntries save;
    StoredEntries allKeys = OtherKeys();
};

Sample TakeSample() {
    Sample sample;
    Visit visit(SettingsFor(""), [&sample](const Holdings& /*due*/) {
        const StoredEntries& now = RunLocal<SavedValues>().Entries();
        sample.allKeys.insert(now.begin(), now.end());
    });
    visit.Play();
    sample.save = RunLocal<SavedValues>().Entries();
    return sample;
}

/// Launches, opens the shop, starts a day, looks, walks and leaves. Returns the save after that.
StoredEntries PlayOn(const StoredEntries& save) {
    const TemporaryFolder folder;
    StoredKeys keys;
    std::ranges::transform(save, std::inserter(keys, keys.end()), &StoredEntries::value_type::first);
    SaveFile(folder.Path() + "/save.db").Write(save, keys);

    Simulation run(SettingsFor(folder.Path()));
    Pilot pilot(run);
    Scenes::Current().Load(0);
    ShowSheCanMove(pilot);
    for (const std::string_view button : {"BtnShop", "BtnSettings", "BtnChallenges"}) {
        if (FindButton(button)) {
            Press(pilot, button);
            RegainControls(pilot);
        }
    }
    StartDay(pilot);
    ShowSheCanMove(pilot);
    ShowSheCanLeave(pilot);
    if (Log::FaultCount() > 0) {
        pilot.Fail("there were engine errors");
    }
    return RunLocal<SavedValues>().Entries();
}

/// Whether the game rightly changes `key` in answer to what `damaged` says.
bool Follows(std::string_view key, std::string_view damaged) {
    constexpr auto kDependents = std::to_array<std::pair<std::string_view, std::string_view>>({
        {"CurentTask", "DoorState"},
        {"IsSlotActive", "BabySettings"},
        {"RetantionTracker", "TrackedDay"},
        {"Rate", "Rate"},
        {"SFXState", "sfxOffOn"},
        {"VibroState", "HapticEnabled"},
    });
    return std::ranges::any_of(
        kDependents, [&](const auto& pair) { return damaged.starts_with(pair.first) && key.starts_with(pair.second); });
}

/// Empty when the game plays, and keeps every undamaged key that it keeps in a sound save.
std::string Complaint(const Sample& sample, const StoredEntries& soundResult, const StoredKeys& keys,
                      const Damage& damage) {
    StoredEntries save = sample.save;
    for (const std::string& key : keys) {
        save[key] = std::holds_alternative<std::string>(sample.allKeys.at(key)) ? damage.forText : damage.forNumber;
    }
    try {
        const StoredEntries result = PlayOn(save);
        for (const auto& entry : sample.save) {
            const std::string& key = entry.first;
            const bool isAffected =
                std::ranges::any_of(keys, [&key](auto& each) { return each == key || Follows(key, each); });
            const bool shouldStay = !isAffected && soundResult.at(key) == entry.second;
            if (!result.contains(key) || (shouldStay && result.at(key) != entry.second)) {
                return key + " is not kept";
            }
        }
    } catch (const Setback& setback) {
        return setback.what();
    }
    return "";
}

}  // namespace

bool CheckDamage(bool oneKeyAtATime) {
    const Sample sample = TakeSample();
    const StoredEntries soundResult = PlayOn(sample.save);

    // In the quick check every other key is damaged, and then the rest.
    std::vector<StoredKeys> groups(oneKeyAtATime ? sample.allKeys.size() : 2);
    for (size_t index = 0; const auto& entry : sample.allKeys) {
        groups[index++ % groups.size()].insert(entry.first);
    }
    int failures = 0;
    for (const StoredKeys& keys : groups) {
        for (const Damage& damage : Damages()) {
            if (const std::string complaint = Complaint(sample, soundResult, keys, damage); !complaint.empty()) {
                fmt::print("with {} {}: {}\n", fmt::join(keys, ", "), damage.name, complaint);
                ++failures;
            }
        }
    }
    fmt::print("{} keys with {} kinds of damage: {} failures\n", sample.allKeys.size(), Damages().size(), failures);
    return failures == 0;
}

}  // namespace qh::savecheck
