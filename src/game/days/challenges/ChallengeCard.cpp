/*
 * Dresses one card of the challenge row by setting sprites and texts on the widgets it refers to.
 * Init picks the look from the card's index and state, and SetReward adds the picture and the
 * amount. Both switch doneIcon, so whichever runs last decides whether it shows.
 */
#include "game/days/challenges/ChallengeCard.h"

#include "engine/data/Description.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"

namespace qh {

REGISTER_COMPONENT(ChallengeCard);

void ChallengeCard::Describe(Description<ChallengeCard>& card) {
    card.Field("backGround", &ChallengeCard::backGround)
        .Field("knob", &ChallengeCard::knob)
        .Field("imgReward", &ChallengeCard::imgReward)
        .Field("doneIcon", &ChallengeCard::doneIcon)
        .Field("number", &ChallengeCard::number)
        .Field("rewardAmount", &ChallengeCard::rewardAmount)
        .Field("usualBG1", &ChallengeCard::usualBG1)
        .Field("usualBG2", &ChallengeCard::usualBG2)
        .Field("currentBG", &ChallengeCard::currentBG)
        .Field("doneBG", &ChallengeCard::doneBG)
        .Field("numberBG", &ChallengeCard::numberBG)
        .Field("sootherIcon", &ChallengeCard::sootherIcon);
}

void ChallengeCard::Init(int ind, State state) const {
    const bool reached = state != State::Usual;
    if (reached) {
        backGround->sprite = state == State::Current ? currentBG : doneBG;
    } else {
        // Neighbouring cards alternate: index 0 takes usualBG2, index 1 takes usualBG1, index 2
        // takes usualBG2 again.
        backGround->sprite = ind % 2 != 0 ? usualBG1 : usualBG2;
    }
    knob->sprite = reached ? sootherIcon : numberBG;
    number->text = std::to_string(ind + 1);
    // The number and the done icon exclude each other, since both depend on the same flag.
    number->Object().SetActive(!reached);
    doneIcon->Object().SetActive(reached);
}

void ChallengeCard::SetReward(const Asset<Sprite>& sprite, int amount, bool done) const {
    imgReward->sprite = sprite;
    rewardAmount->text = std::to_string(amount);
    // An amount of 0 or less leaves the picture to stand alone.
    rewardAmount->Object().SetActive(amount > 0);
    doneIcon->Object().SetActive(done);
}

}  // namespace qh
