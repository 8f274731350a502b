#pragma once

#include "engine/scene/Component.h"

namespace qh {

class Button;
class Label;

/// The age gate: asks once for the year of birth, and tells the ad network whether it deals with a child.
class AgeSettings : public Component {
public:
    static void Describe(Description<AgeSettings>& gate);

    void Frame() override;

    /// Shows the panel until an age is stored; from then on it only reports that age.
    void Init();

    void LeftDown();
    void LeftUp() { left = false; }
    void RightDown();
    void RightUp() { right = false; }
    void Ok();

    /// Shows `myYear` and its neighbours.
    void Apply() const;

    Ref<Label> lblYear;
    Ref<Label> lblYearLeft;
    Ref<Label> lblYearRight;
    Ref<SceneObject> dots;  ///< Stands in for the year until the player has moved it.
    Ref<Button> btnOk;
    int myYear = 2000;
    int minYear = 1900;
    int maxYear = 2020;  ///< Becomes the current year when the panel opens.

private:
    void Hold(bool earlier);
    void ShowChosen(bool chosen) const;

    bool left = false;
    bool right = false;
    float timer = 0;     ///< Real seconds to the next step.
    float nextTime = 0;  ///< Real seconds between the next step and the one after.
};

}  // namespace qh
