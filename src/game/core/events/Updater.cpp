/*
 * Adds up frame time and runs a stored callback when the interval has passed.
 */
#include "game/core/events/Updater.h"

#include "engine/data/Description.h"
#include "engine/data/Scenes.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "game/core/events/EventDelegate.h"

namespace qh::QuvTools::Common {

REGISTER_COMPONENT(Updater);

Ref<Updater> Updater::CreateUpdater(const Callback<>& method, const std::string& uName, float period) {
    const auto updater = SceneObject::Create(uName.empty() ? "Updater" : uName)->Add<Updater>();
    updater->updateMethod = method;
    updater->interval = period;
    return updater;
}

void Updater::Created() {
    Object().KeepAcrossLoads();
    // Registered once is enough, as the object outlives the loads.
    Scenes::Current().onLoaded.Add({this, [] { EventDelegate::GetEvent("OnGameWasReload").Trigger(); }});
}

void Updater::Frame() {
    waited += Time::Delta();
    if (waited >= interval) {
        // The overshoot is dropped. With an interval of 1 and frames of 0.4 s, the call comes at
        // 1.2 s and counting restarts at 0.
        waited = 0;
        ExecuteNow();
    }
}

void Updater::Quitting() {
    Log::Error("Quiting");
    onQuit.Invoke();
}

}  // namespace qh::QuvTools::Common
