#pragma once

#include "engine/scene/Component.h"

namespace qh {

class Label;
class MoodSlider;

/// One stored mood that sinks with time and is raised by named items.
class MoodSystem : public Component {
public:
    struct MoodItem {
        static void Describe(Description<MoodItem>& item);

        std::string name;
        float value = 0;
    };

    static void Describe(Description<MoodSystem>& system);
    static Ref<MoodSystem> Instance();
    static float LoadMood(int id);
    static void SaveMood(int id, float value);

    void Frame() override;

    void Init();
    void LoadMoods() { mood = LoadMood(0); }
    void SaveMoods() const { SaveMood(0, mood); }
    float GetItemValue(const std::string& name) const;
    /// Adds the item's value, unclamped, and shows it rising from the slider.
    void Add(const std::string& name);
    void Add(float amount) { mood = Saturate(mood + amount); }
    bool ShowMoodIcons() const { return moodIconsParent->IsSwitchedOn(); }
    void SetShowMoodIcons(bool shown) const { moodIconsParent->SetActive(shown); }

    float mood = 0;
    float moodDownSpeed = 0.001F;  ///< Per second.
    Ref<MoodSlider> moodSlider;
    Ref<Label> moodTextTemplate;
    Ref<SceneObject> moodIconTemplate;
    Ref<SceneObject> moodIconsParent;
    std::vector<MoodItem> moodItems;
    bool autoSave = false;
    float timeStepToSave = 5;  ///< Seconds.

private:
    Routine AutoSave() const;
};

}  // namespace qh
