/*
 * Keeps a stack of end-of-run callbacks; each is popped before its call, so a callback may
 * register more.
 */
#include "engine/scene/RunLocal.h"

#include <vector>

namespace qh {
namespace {

std::vector<void (*)()> enders;

}  // namespace

void AtEndOfRun(void (*end)()) {
    enders.push_back(end);
}

void EndRunLocals() {
    while (!enders.empty()) {
        const auto end = enders.back();
        enders.pop_back();
        end();
    }
}

}  // namespace qh
