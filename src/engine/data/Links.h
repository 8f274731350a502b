#pragma once

#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/scene/Ref.h"

namespace qh {

class Component;
class DataNode;
class SceneObject;

/// What one load has built, for links to be looked up in.
struct LinkIndex {
    std::unordered_map<std::string_view, std::vector<SceneObject*>> objectsByName;
    std::unordered_map<const Component*, std::string_view> labels;
};

/// Resolves the links that a scene file writes, as seen from one object.
class Links {
public:
    /// What a link has to lead to: the object itself, its transform or one of its components.
    struct Wanted {
        bool (*fits)(const Referable& candidate, const void* context);
        const std::type_info* type = nullptr;  ///< For messages; `name` stands in when it is null.
        std::string_view name = {};
        const void* context = nullptr;
    };

    Links(const LinkIndex& built, SceneObject& from) : index(built), origin(from) {}

    /// Fails at `node` when nothing fits.
    Ref<Referable> Resolve(const DataNode& node, const Wanted& wanted) const;

    template <class T>
    Ref<T> Resolve(const DataNode& node) const {
        const auto fits = [](const Referable& candidate, const void* /*context*/) {
            return dynamic_cast<const T*>(&candidate) != nullptr;
        };
        return Resolve(node, {.fits = fits, .type = &typeid(T)}).template As<T>();
    }

private:
    /// The objects that `path` could mean, nearest first.
    std::vector<SceneObject*> Candidates(const DataNode& node, std::string_view path) const;
    std::vector<SceneObject*> Named(const DataNode& node, std::string_view name) const;
    bool Matches(const DataNode& node, const Component& component, std::string_view selector) const;

    const LinkIndex& index;
    SceneObject& origin;
};

}  // namespace qh
