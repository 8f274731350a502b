#pragma once

#include <cstdio>
#include <set>
#include <string>

#include <fmt/core.h>

namespace qh::playtest {

/// What is wrong with the content. Each finding is told once, on the standard error.
struct Findings {
    /// The findings of one kind.
    class List {
    public:
        template <class... Args>
        void Add(fmt::format_string<Args...> format, Args&&... arguments) {
            const auto [line, isNew] = lines.insert(fmt::format(format, std::forward<Args>(arguments)...));
            if (isNew) {
                fmt::print(stderr, "playtest: {}\n", *line);
            }
        }

        int Count() const { return static_cast<int>(lines.size()); }

    private:
        std::set<std::string> lines;
    };

    List errors;
    List missingKeys;  ///< And texts that did not come from their language's file.
    List clipped;      ///< Or drawn with a missing glyph.
};

}  // namespace qh::playtest
