#pragma once

#include "game/player/interfaces/AbilityInterface.h"

namespace qh {

/// Gives every interface of its object one label, once each has set itself up.
class InterfaceInfo : public AbilityInterface {
public:
    static void Describe(Description<InterfaceInfo>& info);

    void FirstFrame() override { Object().GetAll(toLocalize); }
    void Frame() override;
    void Init() override {}

    std::string localizationKey;
    bool log = false;

private:
    std::vector<Ref<AbilityInterface>> toLocalize;
};

}  // namespace qh
