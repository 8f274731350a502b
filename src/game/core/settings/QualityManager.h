#pragma once

#include "engine/scene/Component.h"

namespace qh {

/// Fixes the frame rate, and picks the graphics quality that the device's memory allows.
class QualityManager : public Component {
public:
    static void Describe(Description<QualityManager>& manager);

    void FirstFrame() override;

    /// Steps through the quality levels, for a debug button.
    void Change() const;

    bool apply = false;
};

}  // namespace qh
