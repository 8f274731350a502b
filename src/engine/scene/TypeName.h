#pragma once

#include <string>
#include <typeinfo>

namespace qh {

/// The type as the source spells it, for error messages.
std::string TypeName(const std::type_info& type);

}  // namespace qh
