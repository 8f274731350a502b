#pragma once

#include "engine/data/CallbackList.h"
#include "engine/scene/Component.h"

namespace qh::QuvTools::Common {

/// Gives something that is not a component a regular step. Its object survives scene loads.
class Updater : public Component {
public:
    /// Calls `method` every `period` seconds, or every frame when that is 0.
    static Ref<Updater> CreateUpdater(const Callback<>& method, const std::string& uName, float period);

    void Created() override;
    void Frame() override;
    void Quitting() override;

    void ExecuteNow() const { updateMethod(); }

    Callback<> updateMethod;
    CallbackList<> onQuit;

private:
    float interval = 0;  ///< Seconds.
    float waited = 0;    ///< Seconds.
};

}  // namespace qh::QuvTools::Common
