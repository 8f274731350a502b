/*
 * Answers whether a thing can be had: whether it is free, whether it is drawn, and how many
 * actions uncover it.
 */
#include "playtest/chores/Choosing.h"

#include "playtest/skills/Sight.h"

namespace qh::playtest {

bool IsAvailable(const Component& thing) {
    const Ref<Item> item = thing.Get<Item>();
    return !thing.IsEnding() && (!item || !item->busy);
}

std::string UndrawnAmong(const std::vector<const SceneObject*>& things) {
    for (const SceneObject* thing : things) {
        if (!Sight(*thing).IsDrawn()) {
            return ", and " + thing->name + " is drawn nowhere: she cannot see it";
        }
    }
    return "";
}

int ActionsToUncover(const Component& thing) {
    constexpr int kTakeAndPutDown = 2;
    if (IsInView(thing.Object())) {
        return 0;
    }
    const Sight sight(thing.Object());
    if (sight.CoveringBasin()) {
        return 1;
    }
    // Just one layer is looked at: a cover that is itself out of view makes the thing unfit, even
    // if something could be lifted off that cover.
    const Ref<Item> cover = sight.Cover();
    return cover && IsInView(cover->Object()) ? kTakeAndPutDown : kUnfit;
}

}  // namespace qh::playtest
