#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qh {

/// Content that cannot be loaded. The message names the file, the line where there is one, and the cause.
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Words such as `unknown field "sped"; the nearest is "speed"`.
std::string UnknownName(std::string_view kind, std::string_view name, const std::vector<std::string_view>& known);

}  // namespace qh
