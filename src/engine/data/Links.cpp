/*
 * Turns the text of a link, such as "Door/Handle:Lamp#left", into an object, a transform or a
 * component, as seen from the object that holds the link. Resolve splits off the selector after
 * the colon, Candidates follows the path, Named finds the objects for its first part, and Matches
 * tests the selector. The first candidate with something that fits wins, so the order of the
 * candidates decides between objects of the same name.
 */
#include "engine/data/Links.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/data/DataNode.h"
#include "engine/data/LoadError.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/Templates.h"
#include "engine/data/Text.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/TypeName.h"

namespace qh {
namespace {

/// How far up from `origin` one has to go to have `target` below, and then how far down.
std::pair<int, int> TreeDistance(const SceneObject& origin, const SceneObject& target) {
    // A sibling gives {1, 1}: one up to the shared parent and one down. Objects in separate trees
    // share nothing, so `shared` ends as null and both counts run past the roots; two roots also
    // give {1, 1}.
    int up = 0;
    const SceneObject* shared = &origin;
    while (shared != nullptr && !target.IsWithin(*shared)) {
        shared = shared->Parent().Get();
        ++up;
    }
    int down = 0;
    for (const SceneObject* object = &target; object != shared; object = object->Parent().Get()) {
        ++down;
    }
    return {up, down};
}

}  // namespace

Ref<Referable> Links::Resolve(const DataNode& node, const Wanted& wanted) const {
    // A link written as null is allowed and gives an empty reference; text that leads nowhere
    // fails instead.
    if (node.IsNull()) {
        return nullptr;
    }
    const auto [path, selector] = SplitAt(node.AsText(), ':');
    for (SceneObject* object : Candidates(node, path)) {
        // Without a selector the object goes first, then its transform, then its components. With
        // one, only components count.
        if (selector.empty() && wanted.fits(*object, wanted.context)) {
            return object;
        }
        if (selector.empty() && wanted.fits(object->GetTransform(), wanted.context)) {
            return object->GetTransform();
        }
        for (const auto& component : object->Components()) {
            if (wanted.fits(*component, wanted.context) && (selector.empty() || Matches(node, *component, selector))) {
                return *component;
            }
        }
    }
    const std::string kind = wanted.type != nullptr ? TypeName(*wanted.type) : std::string(wanted.name);
    node.Fail(fmt::format("\"{}\" leads to no {}, seen from {}", node.AsText(), kind, origin.Path()));
}

std::vector<SceneObject*> Links::Candidates(const DataNode& node, std::string_view path) const {
    // Comes before the split at '/', since the slashes in a template's file name are not steps
    // through a tree. AtNode adds the link's place to an error from within the template.
    if (path.ends_with(".yaml")) {
        return {AtNode(node, [path] { return LoadTemplate(std::string(path)); }).Get()};
    }
    auto [first, rest] = SplitAt(path, '/');
    std::vector<SceneObject*> found = Named(node, first);
    while (!rest.empty()) {
        std::tie(first, rest) = SplitAt(rest, '/');
        for (SceneObject*& object : found) {
            // Each step replaces the objects where they stand, and those that lead nowhere are
            // erased, so the rest stay nearest first. For "A/B" with two objects A of which only
            // the farther has a B, that B is found.
            object = (first == ".." ? object->Parent() : object->Find(first)).Get();
        }
        std::erase(found, nullptr);
    }
    return found;
}

std::vector<SceneObject*> Links::Named(const DataNode& node, std::string_view name) const {
    if (name == ".") {
        return {&origin};
    }
    // An origin without a parent falls through to the search by name, where ".." fails unless an
    // object has that name.
    if (name == ".." && origin.Parent()) {
        return {origin.Parent().Get()};
    }
    const auto named = index.objectsByName.find(name);
    if (named == index.objectsByName.end()) {
        std::vector<std::string_view> known;
        for (const auto& entry : index.objectsByName) {
            known.push_back(entry.first);
        }
        node.Fail(UnknownName("object", name, known));
    }
    std::vector<std::pair<std::pair<int, int>, SceneObject*>> ranked;
    for (SceneObject* object : named->second) {
        ranked.emplace_back(TreeDistance(origin, *object), object);
    }
    // Pairs compare the way up first, then the way down: {0, 3}, three levels below the origin,
    // comes before the sibling at {1, 1}. Ties keep the order of the index.
    std::ranges::stable_sort(ranked, {}, [](const auto& entry) { return entry.first; });
    std::vector<SceneObject*> found;
    std::ranges::transform(ranked, std::back_inserter(found), [](const auto& entry) { return entry.second; });
    return found;
}

// "Lamp" accepts a Lamp or a class derived from it, whatever its label; "Lamp#left" also needs
// exactly that label, so a component without one fails.
bool Links::Matches(const DataNode& node, const Component& component, std::string_view selector) const {
    const auto [typeName, label] = SplitAt(selector, '#');
    if (!ComponentTypeAt(node, typeName).includes(component)) {
        return false;
    }
    const auto labelled = index.labels.find(&component);
    return label.empty() || (labelled != index.labels.end() && labelled->second == label);
}

}  // namespace qh
