#pragma once

#include "game/core/scene/MonoSingleton.h"

namespace qh {

class Tutorial;

/// Plays the current lesson, and offers the hints that lessons use.
class TutorialManager : public MonoSingleton<TutorialManager> {
public:
    /// `tutorial` may be empty.
    void SetTutorial(Ref<Tutorial> tutorial);

    Ref<Tutorial> tutor;
};

}  // namespace qh
