#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace qh {

/// Marks an object with an amount of mood.
class Mooder : public Component {
public:
    static void Describe(Description<Mooder>& mooder);

    void Add(const std::string& /*name*/) const {}

    float mood = 1;
};

}  // namespace qh
