/*
 * Holds one mood, stored under the key for id 0, that drains in `Frame` and rises when a named
 * item is added. `Init` loads it and, if asked, starts a routine that saves it at intervals. A
 * named addition also spawns a label that floats up from the slider and destroys itself.
 */
#include "game/household/legacy/MoodSystem.h"

#include <fmt/core.h>

#include "engine/data/Description.h"
#include "engine/scene/Tween.h"
#include "engine/scene/World.h"
#include "engine/store/Store.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "game/household/legacy/MoodSlider.h"

namespace qh {
namespace {

constexpr float kPointsPerMood = 1000;
constexpr Vec3 kLabelOffset{13, -3, 0};
constexpr float kLabelRise = 150;

std::string KeyOf(int id) {
    return "Mood" + std::to_string(id);
}

// The start is fixed at launch, so the label does not follow the slider. Halfway through it is 75
// units up at half opacity.
Routine RiseAndVanish(Ref<Label> label, Vec3 start) {
    co_await Tween({.seconds = 1}, [label, start](float progress) {
        label->Get<Rect>()->SetWorldPosition(start + kUp * (kLabelRise * progress));
        label->color.a = 1 - progress;
    });
    Destroy(label->Object());
}

}  // namespace

REGISTER_COMPONENT(MoodSystem);

void MoodSystem::MoodItem::Describe(Description<MoodItem>& item) {
    item.Field("name", &MoodItem::name).Field("value", &MoodItem::value);
}

// `Add` is overloaded, so each cast selects one version, and the amount version gets a name of its
// own.
void MoodSystem::Describe(Description<MoodSystem>& system) {
    system.Field("mood", &MoodSystem::mood)
        .Field("moodDownSpeed", &MoodSystem::moodDownSpeed)
        .Field("moodSlider", &MoodSystem::moodSlider)
        .Field("moodTextTemplate", &MoodSystem::moodTextTemplate)
        .Field("moodIconTemplate", &MoodSystem::moodIconTemplate)
        .Field("moodIconsParent", &MoodSystem::moodIconsParent)
        .Field("moodItems", &MoodSystem::moodItems)
        .Field("autoSave", &MoodSystem::autoSave)
        .Field("timeStepToSave", &MoodSystem::timeStepToSave)
        .Method("Init", &MoodSystem::Init)
        .Method("LoadMoods", &MoodSystem::LoadMoods)
        .Method("SaveMoods", &MoodSystem::SaveMoods)
        .Method("Add", static_cast<void (MoodSystem::*)(const std::string&)>(&MoodSystem::Add))
        .Method("AddAmount", static_cast<void (MoodSystem::*)(float)>(&MoodSystem::Add))
        .Method("SetShowMoodIcons", &MoodSystem::SetShowMoodIcons);
}

Ref<MoodSystem> MoodSystem::Instance() {
    return FindFirst<MoodSystem>();
}

float MoodSystem::LoadMood(int id) {
    return Store::GetFloat(KeyOf(id), 0);
}

void MoodSystem::SaveMood(int id, float value) {
    Store::SetFloat(KeyOf(id), value);
}

void MoodSystem::Frame() {
    if (mood > 0) {
        // The amount overload clamps to 0..1, which stops the drain at zero and also brings down a
        // mood that a named item pushed above 1. At a speed of 0.001, a full mood lasts 1000
        // seconds.
        Add(-moodDownSpeed * Time::Delta());
    }
}

void MoodSystem::Init() {
    LoadMoods();
    if (autoSave) {
        StartRoutine(AutoSave());
    }
}

float MoodSystem::GetItemValue(const std::string& name) const {
    // An unknown name counts as 0, so adding it leaves the mood alone but still shows "+0".
    const auto item = std::ranges::find(moodItems, name, &MoodItem::name);
    return item != moodItems.end() ? item->value : 0;
}

void MoodSystem::Add(const std::string& name) {
    mood += GetItemValue(name);
    const Ref<Label> label = Copy(moodTextTemplate, moodIconsParent);
    // Makes the copy visible even when the template is kept switched off.
    label->Object().SetActive(true);
    // An item worth 0.25 reads "+250".
    label->text = fmt::format("+{0}", std::lround(GetItemValue(name) * kPointsPerMood));
    StartRoutine(RiseAndVanish(label, moodSlider->GetTransform().Position() + kLabelOffset));
}

Routine MoodSystem::AutoSave() const {
    for (;;) {
        // Waits first, so the earliest save comes one full interval after the start.
        co_await Seconds(timeStepToSave);
        SaveMoods();
    }
}

}  // namespace qh
