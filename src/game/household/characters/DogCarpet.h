#pragma once

#include "engine/scene/Component.h"

namespace qh {

class Furs;

/// Where the dog sleeps. The fur that it starts with is left on it only on days when the dog wants to sleep.
class DogCarpet : public Component {
public:
    static void Describe(Description<DogCarpet>& carpet);

    void Created() override;

    Ref<Furs> furs;

private:
    void OnTaskStarted();
};

}  // namespace qh
