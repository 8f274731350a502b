/*
 * Demangles a type's name and strips every `qh::`, so `qh::Ref<qh::World>` becomes `Ref<World>`.
 * If demangling fails, the raw name is used; the demangled buffer is malloc'ed, hence `std::free`.
 */
#include "engine/scene/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace qh {

std::string TypeName(const std::type_info& type) {
    constexpr std::string_view kNamespace = "qh::";
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = readable ? readable.get() : type.name();
    for (size_t at = name.find(kNamespace); at != std::string::npos; at = name.find(kNamespace)) {
        name.erase(at, kNamespace.size());
    }
    return name;
}

}  // namespace qh
