#pragma once

#include "engine/scene/Component.h"

namespace qh {

class MomPep;
class Rect;

/// Her eyelids. They close for a moment when her energy runs out, and the whole household has lost time when they open.
class Blinker : public Component {
public:
    static void Describe(Description<Blinker>& blinker);

    void Created() override;
    void FirstFrame() override;
    void Frame() override;

    Ref<Rect> upperLid;
    Ref<Rect> lowerLid;  ///< It mirrors the upper one.
    Vec2 openPos{0};
    Vec2 closePos{0};
    float t1 = 1;  ///< Real seconds for which the lids close.
    float t2 = 1;  ///< Real seconds before they do, from the day's second pass-out on.

private:
    void OnTaskStarted();
    void OpenAtOnce();
    void Blink();
    void MoveLids(Vec2 position);
    void Recover();

    Ref<MomPep> pep;
    Vec2 currPos{0};
    float timer = 0;  ///< Real seconds until the lids turn round.
    bool blinking = false;
    bool open = false;
    bool fine = false;  ///< This pass-out has not been paid for yet.
};

}  // namespace qh
