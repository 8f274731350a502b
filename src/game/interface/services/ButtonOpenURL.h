#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace qh {

/// Opens a web or store address. It may be meant for the devices of one language only.
class ButtonOpenURL : public Component {
public:
    static void Describe(Description<ButtonOpenURL>& link);

    void FirstFrame() override;

    void OpenURL() const;

    std::string onlyForLanguage;  ///< Empty for all.
    std::string url;
};

}  // namespace qh
