#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace qh {

/// Starts the install-attribution service.
class AttributionInit : public Component {
public:
    static void Describe(Description<AttributionInit>& init);

    void FirstFrame() override;

    std::string developerKey;  ///< A secret: never log it.
    std::string appId = "com.quillhaven";
    std::string callbackObjectName = "AttributionCallbacks";
};

}  // namespace qh
