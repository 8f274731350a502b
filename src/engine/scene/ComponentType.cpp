/*
 * Keeps the table of component classes and finds them by name or by C++ type. Register fills the
 * list and both maps; the maps point to entries on the heap, which stay put as the list grows.
 */
#include "engine/scene/ComponentType.h"

#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "engine/data/Description.h"
#include "engine/scene/TypeName.h"

namespace qh {
namespace {

/// Filled before `main` and never changed afterwards.
struct Registry {
    std::vector<std::unique_ptr<ComponentType>> types;
    std::unordered_map<std::string_view, const ComponentType*> byName;
    std::unordered_map<std::type_index, const ComponentType*> byId;
};

// Built on the first call, so a registration from another file's static initialiser finds it
// ready, whatever order they run in.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

void ComponentType::Register(ComponentType type) {
    Registry& registry = TheRegistry();
    // Taken before the entry is added, so the first type gets 0 and the third gets 2.
    type.index = registry.types.size();
    Description<Component>(type.members).Method("SetEnabled", &Component::SetEnabled);
    const ComponentType& added = *registry.types.emplace_back(std::make_unique<ComponentType>(std::move(type)));
    registry.byId.emplace(*added.id, &added);
    if (!registry.byName.emplace(added.name, &added).second) {
        throw std::logic_error("two components are named " + std::string(added.name));
    }
}

const std::vector<std::unique_ptr<ComponentType>>& ComponentType::All() {
    return TheRegistry().types;
}

const ComponentType* ComponentType::Named(std::string_view wanted) {
    const auto found = TheRegistry().byName.find(wanted);
    return found != TheRegistry().byName.end() ? found->second : nullptr;
}

const ComponentType& ComponentType::Of(const std::type_info& wanted) {
    const auto found = TheRegistry().byId.find(wanted);
    if (found == TheRegistry().byId.end()) {
        throw std::logic_error(TypeName(wanted) + " is not a registered component");
    }
    return *found->second;
}

}  // namespace qh
