/*
 * Builds trees of dormant objects from definitions in two passes. In the first, AddRoot calls
 * Apply, which recurses through templates, models, children and nodes, makes the objects and
 * components, and merely notes each component's field map in settings. In the second, Finish
 * indexes the objects by name and ReadFields works through the notes, when every link target
 * exists. The notes are pointers into the definitions, so those must stay alive until then. The
 * loader holds the roots until Finish hands them over.
 */
#include "engine/data/SceneLoader.h"

#include <set>

#include <fmt/core.h>

#include "engine/data/Text.h"
#include "engine/data/Values.h"
#include "engine/render/model/BuildNodes.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

namespace qh {
namespace {

// A chain of 16 nested templates passes and the 17th level fails.
constexpr int kDeepestTemplate = 16;
// Shared by everything one loader builds: children and model nodes add to the same count.
constexpr int kMostObjects = 20'000;

// Sets only what the definition mentions, so values from a template or model applied before stay
// otherwise. Keys that Apply handles itself are passed over.
void ApplyProperties(const DataNode& definition, SceneObject& object) {
    Transform& transform = object.GetTransform();
    for (const DataNode& entry : definition.AsMap()) {
        const std::string& key = entry.Key();
        if (key == "name") {
            object.name = entry.AsText();
        } else if (key == "tag") {
            object.tag = entry.AsText();
        } else if (key == "layer") {
            object.layer = entry.AsText();
        } else if (key == "active") {
            object.SetActive(entry.AsBool());
        } else if (key == "position") {
            transform.SetLocalPosition(ReadAs<Vec3>(entry));
        } else if (key == "rotation") {
            transform.SetLocalRotation(ReadAs<Quat>(entry));
        } else if (key == "scale") {
            transform.SetLocalScale(ReadAs<Vec3>(entry));
        }
    }
}

/// The object below `object` that the key of `entry` names.
SceneObject& NodeAt(const DataNode& entry, SceneObject& object) {
    // Goes down one name per round: for "arm/hand" it looks for "arm" from the object and then for
    // "hand" from the arm. A key without a slash takes a single round.
    SceneObject* found = &object;
    std::string_view rest = entry.Key();
    do {
        std::string_view name;
        std::tie(name, rest) = SplitAt(rest, '/');
        const Ref<SceneObject> next = found->Find(name);
        if (!next) {
            std::vector<std::string_view> known;
            found->ForEachWithin(Hidden::Include, [&known](const SceneObject& each) { known.push_back(each.name); });
            entry.Fail(UnknownName("node", name, known));
        }
        found = next.Get();
    } while (!rest.empty());
    return *found;
}

// Gives a shared empty node for a missing key, so that callers can loop over the result without a
// check. It is static because a reference to it is returned.
const DataNode& Optional(const DataNode& map, std::string_view key) {
    static const DataNode nothing;
    const DataNode* found = map.Find(key);
    return found != nullptr ? *found : nothing;
}

}  // namespace

SceneLoader::~SceneLoader() {
    // After a successful Finish the list is empty and nothing is destroyed.
    for (const Ref<SceneObject>& root : roots) {
        Destroy(root);
    }
}

SceneObject& SceneLoader::AddRoot(const DataNode& definition) {
    SceneObject& root = World::Current().CreateDormant("");
    // Listed before Apply runs, so that the destructor also finds a root whose definition fails
    // halfway.
    roots.emplace_back(root);
    Apply(definition, root);
    return root;
}

std::vector<Ref<SceneObject>> SceneLoader::Finish() {
    // Names are indexed only now, because a later step of Apply can still rename an object.
    // Objects that share a name are all listed under it.
    for (const Ref<SceneObject>& root : roots) {
        root->ForEachWithin(Hidden::Include,
                            [this](SceneObject& each) { index.objectsByName[each.name].push_back(&each); });
    }
    ReadFields();
    // The roots are given up only after the last field is read. If ReadFields throws, they are
    // still listed and the destructor destroys them.
    return std::exchange(roots, {});
}

void SceneLoader::Apply(const DataNode& definition, SceneObject& object) {
    definition.AllowOnly({"name", "template", "model", "position", "rotation", "scale", "active", "tag", "layer",
                          "components", "children", "nodes"});
    // The order decides what overrides what: template, then model, then the definition's own
    // entries. With scale 2 in the template and 3 here, the object ends with 3. Nodes come last,
    // since they may name objects that any of the earlier steps made.
    if (const DataNode* name = definition.Find("template")) {
        ApplyTemplate(*name, object);
    }
    if (const DataNode* name = definition.Find("model")) {
        ApplyModel(*name, object);
    }
    ApplyProperties(definition, object);
    for (const DataNode& entry : Optional(definition, "components").AsMap()) {
        ApplyComponent(entry, object);
    }
    for (const DataNode& child : Optional(definition, "children").AsList()) {
        if (++objectCount > kMostObjects) {
            child.Fail("too many objects");
        }
        // The child starts without a name and gets one from its own definition, through the same
        // steps as a root.
        Apply(child, *SceneObject::Create("", object));
    }
    for (const DataNode& entry : Optional(definition, "nodes").AsMap()) {
        // Changes an object that is already there, so it does not add to the count.
        Apply(entry, NodeAt(entry, object));
    }
}

void SceneLoader::ApplyTemplate(const DataNode& name, SceneObject& object) {
    // Measures nesting, not the number of templates: it drops again below, so siblings may use as
    // many as they like. A template that contains itself ends here instead of recursing without
    // end.
    if (++templateDepth > kDeepestTemplate) {
        name.Fail("templates nest too deeply; does one contain itself?");
    }
    const std::string& file = name.AsText();
    Apply(*AtNode(name, [&file] { return LoadAsset<DataNode>(file); }), object);
    --templateDepth;
}

void SceneLoader::ApplyModel(const DataNode& name, SceneObject& object) {
    const std::string& file = name.AsText();
    const Asset<Model> model = AtNode(name, [&file] { return LoadAsset<Model>(file); });
    // Counted before BuildNodes, so that too large a model fails before its objects are made.
    objectCount += static_cast<int>(model->nodes.size());
    if (objectCount > kMostObjects) {
        name.Fail("too many objects");
    }
    const std::vector<Ref<SceneObject>> nodes = BuildNodes(*model, object);
    // Relies on BuildNodes returning the objects in the order of the model's nodes. The extras of
    // a node are a definition like any other and may bring components or children.
    for (size_t i = 0; i < nodes.size(); ++i) {
        Apply(model->nodes[i].extras, *nodes[i]);
    }
}

void SceneLoader::ApplyComponent(const DataNode& entry, SceneObject& object) {
    // "Light#left" gives the type name "Light" and the label "left"; without a '#' the label is
    // empty.
    const auto [typeName, label] = SplitAt(entry.Key(), '#');
    const ComponentType& type = ComponentTypeAt(entry, typeName);
    if (type.create == nullptr) {
        entry.Fail(fmt::format("{} is only a base for other components", typeName));
    }
    Component* component = nullptr;
    // A component with the same type and label is used again, so a definition adjusts what its
    // template added instead of doubling it. "Light" and "Light#left" are two components. Looking
    // up an unlabelled one yields an empty label, which matches an entry without a '#'.
    for (const auto& existing : object.Components()) {
        if (&existing->Type() == &type && index.labels[existing.get()] == label) {
            component = existing.get();
        }
    }
    if (component == nullptr) {
        component = &object.Add(type);
        if (!label.empty()) {
            index.labels[component] = label;
        }
    }
    // Noted even for a component that existed already; the order of these notes is what ReadFields
    // relies on.
    settings.push_back({component, &entry});
}

void SceneLoader::ReadFields() {
    // Backwards, and each field once: a template's own link need not resolve where it is overridden.
    std::set<std::pair<const Component*, std::string_view>> alreadyRead;
    // If a template sets speed to 1 and the scene sets it to 2, the scene's note is the later one.
    // It is met first here, and the template's entry is then skipped unread.
    for (auto each = settings.rbegin(); each != settings.rend(); ++each) {
        Component& component = *each->component;
        const Links links(index, component.Object());
        for (const DataNode& entry : each->fields->AsMap()) {
            if (!alreadyRead.emplace(&component, entry.Key()).second) {
                continue;
            }
            // Taken before the described fields, so this key works for every component type.
            if (entry.Key() == "enabled") {
                component.SetEnabled(entry.AsBool());
            } else {
                // The cast must come before the pointer turns into void*: fields expect the
                // address of the Referable part, which can differ from that of the Component.
                component.Type().members.ReadField(static_cast<Referable*>(&component), entry, links);
            }
        }
    }
}

std::vector<Ref<SceneObject>> BuildScene(const DataNode& scene) {
    scene.AllowOnly({"objects"});
    // If any definition fails, leaving this function destroys the roots built before it.
    SceneLoader loader;
    for (const DataNode& definition : scene.At("objects").AsList()) {
        loader.AddRoot(definition);
    }
    return loader.Finish();
}

const ComponentType& ComponentTypeAt(const DataNode& node, std::string_view name) {
    const ComponentType* type = ComponentType::Named(name);
    if (type == nullptr) {
        std::vector<std::string_view> known;
        std::ranges::transform(ComponentType::All(), std::back_inserter(known), &ComponentType::name);
        node.Fail(UnknownName("component", name, known));
    }
    return *type;
}

}  // namespace qh
