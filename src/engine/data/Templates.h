#pragma once

#include <string>
#include <vector>

#include "engine/data/Assets.h"
#include "engine/scene/Component.h"

namespace qh {

/// The template in a content file. It is built once, runs no steps, outlives scene loads and is there to be copied.
Ref<SceneObject> LoadTemplate(const std::string& name);

/// Every `T` on the templates of a content folder, in the order of their file names.
template <class T>
std::vector<Ref<T>> LoadTemplates(const std::string& folder) {
    std::vector<Ref<T>> found;
    for (const std::string& name : ListContent(folder, ".yaml")) {
        LoadTemplate(name)->GetAll(found);
    }
    return found;
}

}  // namespace qh
