#pragma once

#include <string>

namespace qh {

/// The caption under which a tool for building scenes would offer a described method as a button.
struct EditorButtonAttribute {
    std::string text;
    bool showInfo = true;
};

}  // namespace qh
