/*
 * Searches the current world from each of its roots and logs the object path of every `Rate`
 * component found, one entry each.
 */
#include "game/core/debug/Test1.h"

#include "engine/data/Description.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "game/interface/services/rating/Rate.h"

namespace qh {

REGISTER_COMPONENT(Test1);

void Test1::Describe(Description<Test1>& test) {
    test.Method("Test", &Test1::Test);
}

void Test1::Test() const {
    for (const Ref<SceneObject>& root : World::Current().Roots()) {
        // Including hidden objects matters here, as a panel that isn't on show would otherwise be
        // left out.
        for (const Ref<Rate>& panel : root->GetAllInChildren<Rate>(Hidden::Include)) {
            Log::Info("{}", panel->Object().Path());
        }
    }
}

}  // namespace qh
