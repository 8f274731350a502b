#pragma once

#include "engine/data/Assets.h"
#include "engine/scene/Component.h"

namespace qh {

class Label;
class Picture;
struct Sprite;

/// One step in the row of challenges, with its reward.
class ChallengeCard : public Component {
public:
    enum class State { Done, Current, Usual };

    static void Describe(Description<ChallengeCard>& card);

    void Init(int ind, State state) const;
    void SetReward(const Asset<Sprite>& sprite, int amount, bool done) const;

    Ref<Picture> backGround;
    Ref<Picture> knob;
    Ref<Picture> imgReward;
    Ref<Picture> doneIcon;
    Ref<Label> number;
    Ref<Label> rewardAmount;
    Asset<Sprite> usualBG1;
    Asset<Sprite> usualBG2;
    Asset<Sprite> currentBG;
    Asset<Sprite> doneBG;
    Asset<Sprite> numberBG;
    Asset<Sprite> sootherIcon;  ///< The knob of a step that has been reached.
};

}  // namespace qh
