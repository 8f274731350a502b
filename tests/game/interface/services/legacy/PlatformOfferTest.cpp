/*
 * Checks that one step after loading, the object holding a PlatformOffer can no longer be found by
 * name.
 */
#include <gtest/gtest.h>

#include "support/TestRun.h"

namespace qh {
namespace {

TEST(PlatformOffer, RemovesItsObjectAsSoonAsItIsMade) {
    TestRun run;
    run.Load("- {name: OtherStore, components: {PlatformOffer: }}");
    run.Step();
    EXPECT_ANY_THROW(run.Object("OtherStore"));
}

}  // namespace
}  // namespace qh
