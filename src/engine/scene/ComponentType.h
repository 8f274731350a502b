#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/data/Members.h"
#include "engine/scene/Component.h"

namespace qh {

/// What the engine knows about one registered component class.
struct ComponentType {
    static void Register(ComponentType type);
    static const std::vector<std::unique_ptr<ComponentType>>& All();
    /// Null for an unknown name.
    static const ComponentType* Named(std::string_view wanted);
    /// Throws for a class that was never registered.
    static const ComponentType& Of(const std::type_info& wanted);

    bool Has(Step step) const { return ((steps >> static_cast<uint32_t>(step)) & 1U) != 0; }

    std::string_view name;
    const std::type_info* id = nullptr;
    std::unique_ptr<Component> (*create)() = nullptr;  ///< Null for an abstract class.
    bool (*includes)(const Component&) = nullptr;      ///< True for this class and those derived from it.
    uint32_t steps = 0;                                ///< A bit for each overridden `Step`.
    int stepOrder = 0;
    Members members;
    size_t index = 0;  ///< Its place in `All`.
};

}  // namespace qh
