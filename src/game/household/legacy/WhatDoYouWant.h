#pragma once

#include "engine/data/CallbackList.h"
#include "engine/scene/Component.h"

namespace qh {

class BoxCollider;
class Children;
class MoodSlider;

/// The wishes of the older score game, and the gauge that drains while one is waiting.
class WhatDoYouWant : public Component {
public:
    struct Want {
        static void Describe(Description<Want>& want);

        std::string desctiption;
        Ref<SceneObject> cloudObject;              ///< Its picture in the bubble.
        std::vector<Ref<SceneObject>> realObject;  ///< Any of these satisfies it.
        int valuePlus = 0;
        int valueMinus = 0;
    };

    static void Describe(Description<WhatDoYouWant>& gauge);

    void Created() override;
    void Frame() override;

    /// Draws a wish that differs from the last one, and starts the drain.
    void NewWant();
    void OffWant();
    /// Whether `obj` satisfies the wish. The first check of a scene is only counted.
    bool CheckItem(Ref<SceneObject> obj);
    void SitTrigger_SetActive(bool on);

    float EmotionValue() const { return emotionValue; }
    void SetEmotionValue(float value);

    bool active = true;
    Ref<SceneObject> cloud;
    std::vector<Want> wants;
    int lastWant = -1;  ///< -1 while there is none.
    Ref<Children> children;
    Ref<MoodSlider> emotionSlider;
    float emotionSpeed = 10;  ///< Per second.
    bool emotionDown = false;
    Vec2 delayRanges{0};  ///< The least and the most seconds between wishes.
    float delay = 0;
    CallbackList<> onZero;

private:
    void ShowWant() const;

    float emotionValue = 1;
    int count = 0;
    std::vector<Ref<BoxCollider>> collidersTriggers;
};

}  // namespace qh
