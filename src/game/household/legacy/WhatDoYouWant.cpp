/*
 * Alternates between a waiting wish, which drains the gauge, and a pause, which counts `delay`
 * down to the next wish. `emotionDown` tells the two apart, and `active` freezes both. `NewWant`
 * and `OffWant` set `lastWant` and leave the bubble and outlines to `ShowWant`. `CheckItem` judges
 * an offered object, then moves the gauge and the score; a match starts the pause.
 */
#include "game/household/legacy/WhatDoYouWant.h"

#include "engine/data/Description.h"
#include "engine/data/Lists.h"
#include "engine/physics/Collider.h"
#include "engine/render/Outline.h"
#include "engine/scene/Log.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/household/legacy/Children.h"
#include "game/household/legacy/Game.h"
#include "game/household/legacy/MoodSlider.h"

namespace qh {
namespace {

// A wish value of 10 is worth the whole gauge.
constexpr float kValueOfFullGauge = 10;
constexpr int kScorePerValue = 10;
// Bounds the redraws, since a list with a single wish can never give a different one.
constexpr int kMostDraws = 999;

void SetOutlined(const WhatDoYouWant::Want& want, bool outlined) {
    for (const Ref<SceneObject>& object : want.realObject) {
        for (const Ref<Outline>& outline : object->GetAllInChildren<Outline>()) {
            outline->SetEnabled(outlined);
        }
    }
}

}  // namespace

REGISTER_COMPONENT(WhatDoYouWant);

void WhatDoYouWant::Want::Describe(Description<Want>& want) {
    want.Field("desctiption", &Want::desctiption)
        .Field("cloudObject", &Want::cloudObject)
        .Field("realObject", &Want::realObject)
        .Field("valuePlus", &Want::valuePlus)
        .Field("valueMinus", &Want::valueMinus);
}

void WhatDoYouWant::Describe(Description<WhatDoYouWant>& gauge) {
    gauge.Field("active", &WhatDoYouWant::active)
        .Field("cloud", &WhatDoYouWant::cloud)
        .Field("wants", &WhatDoYouWant::wants)
        .Field("children", &WhatDoYouWant::children)
        .Field("emotionSlider", &WhatDoYouWant::emotionSlider)
        .Field("emotionSpeed", &WhatDoYouWant::emotionSpeed)
        .Field("delayRanges", &WhatDoYouWant::delayRanges)
        .Field("delay", &WhatDoYouWant::delay)
        .Field("onZero", &WhatDoYouWant::onZero)
        .Method("NewWant", &WhatDoYouWant::NewWant)
        .Method("OffWant", &WhatDoYouWant::OffWant)
        .Method("CheckItem", &WhatDoYouWant::CheckItem)
        .Method("SitTrigger_SetActive", &WhatDoYouWant::SitTrigger_SetActive);
}

void WhatDoYouWant::Created() {
    // The game may have been created first, and have drawn a wish already.
    if (!emotionDown) {
        OffWant();
    }
}

void WhatDoYouWant::Frame() {
    if (active && emotionDown) {
        // The gauge is clamped, so it lands on exactly 0. At a speed of 0.05 a full gauge lasts 20
        // seconds.
        SetEmotionValue(emotionValue - emotionSpeed * Time::Delta());
        if (emotionValue <= 0) {
            // Cleared before the callbacks, so that a wish drawn by one of them is not cancelled
            // afterwards.
            emotionDown = false;
            onZero.Invoke();
        }
    } else if (active) {
        delay -= Time::Delta();
        if (delay <= 0) {
            NewWant();
        }
    }
}

void WhatDoYouWant::NewWant() {
    if (wants.empty()) {
        return;
    }
    int drawn = lastWant;
    // Redraws while the result repeats `lastWant`. After `OffWant` that is -1, so the first draw
    // stands, whichever wish it is.
    for (int draws = 0; drawn == lastWant && draws < kMostDraws; ++draws) {
        drawn = Random::Range(0, static_cast<int>(wants.size()));
    }
    lastWant = drawn;
    emotionDown = true;
    ShowWant();
}

void WhatDoYouWant::OffWant() {
    lastWant = -1;
    emotionDown = false;
    ShowWant();
}

bool WhatDoYouWant::CheckItem(Ref<SceneObject> obj) {
    // Without a wish nothing matches, and the try is not counted either.
    if (lastWant < 0) {
        return false;
    }
    const Want& want = wants[lastWant];
    const bool match = Contains(want.realObject, obj);
    Log::Info("!!!{}", match);
    // The first counted check reports its result but leaves gauge, score and wish as they were.
    if (count++ == 0) {
        return match;
    }
    // Either value is added, so `valueMinus` has to be negative to cost anything. A value of 3
    // gives 0.3 of the gauge and 30 points; -2 takes 0.2 and 20 points.
    const int value = match ? want.valuePlus : want.valueMinus;
    Log::Info("{}", match ? "Желание исполнено!" : "Совсем не то!");
    SetEmotionValue(emotionValue + static_cast<float>(value) / kValueOfFullGauge);
    Game::Instance()->AddScore(value * kScorePerValue);
    if (match) {
        // Sets the length of the pause that `OffWant` begins. A wrong object leaves the wish open
        // and the gauge draining.
        delay = Random::Range(delayRanges.x, delayRanges.y);
        children->Happy();
        OffWant();
    } else {
        children->Sad();
    }
    return match;
}

void WhatDoYouWant::SitTrigger_SetActive(bool on) {
    // The tagged boxes are collected once and reused, so a box created later is not included. If
    // none was found, the next call searches again.
    if (collidersTriggers.empty()) {
        collidersTriggers = FindAll<BoxCollider>();
        std::erase_if(collidersTriggers, [](const Ref<BoxCollider>& box) { return box->Object().tag != "Sit"; });
    }
    for (const Ref<BoxCollider>& box : collidersTriggers) {
        box->SetEnabled(on);
    }
}

void WhatDoYouWant::SetEmotionValue(float value) {
    emotionValue = Saturate(value);
    if (emotionSlider) {
        emotionSlider->value = emotionValue;
        // Pushed at once, because the slider may not be following its value by itself.
        emotionSlider->Check();
    }
}

void WhatDoYouWant::ShowWant() const {
    cloud->SetActive(lastWant >= 0);
    // Everything is hidden before the chosen wish is shown, since wishes may share an object and a
    // later one would switch its outline off again.
    for (const Want& want : wants) {
        want.cloudObject->SetActive(false);
        SetOutlined(want, false);
    }
    if (lastWant >= 0) {
        wants[lastWant].cloudObject->SetActive(true);
        SetOutlined(wants[lastWant], true);
    }
}

}  // namespace qh
