#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/scene/RunLocal.h"

namespace qh {

void SetContentFolder(std::string path);
/// Where the content file `name` lies on disk. Throws `LoadError`, naming the nearest file, when there is none.
std::string ContentPath(const std::string& name);
/// The file's bytes.
std::string ReadContent(const std::string& name);
/// The names of all files below a content folder that end in `ending`, sorted; "" is the whole content.
std::vector<std::string> ListContent(const std::string& folder, std::string_view ending = "");

/// Loads each asset once per run. An asset class has a `static T Load(const std::string& name)` that throws
/// `LoadError`.
template <class T>
Asset<T> LoadAsset(const std::string& name) {
    auto& loaded = RunLocal<std::unordered_map<std::string, Asset<T>>>();
    if (const auto found = loaded.find(name); found != loaded.end()) {
        return found->second;
    }
    const Asset<T> asset(std::shared_ptr<const T>(new T(T::Load(name))));
    loaded.emplace(name, asset);
    return asset;
}

}  // namespace qh
