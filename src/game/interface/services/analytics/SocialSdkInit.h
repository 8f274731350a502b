#pragma once

#include "engine/scene/Component.h"

namespace qh {

/// Starts the social network's service, and stops the game while that covers it.
class SocialSdkInit : public Component {
public:
    void Created() override;
};

}  // namespace qh
