// Any bytes, taken as a localisation file, give texts that can be filled in and set in a label.
#include <cstdint>
#include <cstdlib>

#include "desktop/Launch.h"
#include "desktop/simulation/Simulation.h"
#include "engine/data/Text.h"
#include "engine/ui/text/TextBlock.h"
#include "game/core/localization/Localization.h"

namespace qh {
namespace {

constexpr TextFormat kButton{.room = {300, 100}, .size = 44, .smallestSize = 26};

void ReadAndSet(const std::string& file) {
    static const Simulation kRun({.contentDir = FindContentFolder()});
    TextBlock block;
    for (const auto& [key, text] : TextTable::Parse(file).entries) {
        if (key.find_first_of("\t\n") != std::string::npos || text.find('\t') != std::string::npos) {
            std::abort();
        }
        block.Set(Replaced(text, "%%", key), kButton);
        block.LacksGlyph();
    }
}

}  // namespace
}  // namespace qh

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qh::ReadAndSet({data, data + size});
    return 0;
}
