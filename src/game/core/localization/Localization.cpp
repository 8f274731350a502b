/*
 * Parses tab-separated text into key and text pairs, and describes the component that ties such a
 * table to a language.
 */
#include "game/core/localization/Localization.h"

#include "engine/data/Description.h"
#include "engine/data/Text.h"
#include "engine/render/Sprite.h"

namespace qh {

REGISTER_COMPONENT(Localization);

TextTable TextTable::Load(const std::string& name) {
    return Parse(ReadContent(name));
}

TextTable TextTable::Parse(std::string_view file) {
    TextTable table;
    while (!file.empty()) {
        std::string_view line;
        std::tie(line, file) = SplitAt(file, '\n');
        const auto [key, fields] = SplitAt(line, '\t');
        // Without a tab the key is the whole line, so blank lines and plain remarks are skipped.
        if (key.size() < line.size()) {
            // Text after a second tab is dropped, which leaves room for notes.
            table.entries.emplace_back(key, Replaced(SplitAt(fields, '\t').first, "\\n", "\n"));
        }
    }
    return table;
}

void Localization::Describe(Description<Localization>& localization) {
    localization.Field("language", &Localization::language)
        .Field("asset", &Localization::asset)
        .Field("icon", &Localization::icon);
}

}  // namespace qh
