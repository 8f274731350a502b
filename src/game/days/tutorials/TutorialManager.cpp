#include "game/days/tutorials/TutorialManager.h"

#include "engine/data/Description.h"
#include "game/days/tutorials/Tutorial.h"

namespace qh {

REGISTER_COMPONENT(TutorialManager);

void TutorialManager::SetTutorial(Ref<Tutorial> tutorial) {
    tutor = tutorial;
    if (tutor) {
        tutor->Init();
    }
}

}  // namespace qh
