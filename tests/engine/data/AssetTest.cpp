/*
 * Checks what happens when a component follows an Asset that was never set: its step is cut short
 * and logged, while the run and the component go on. The test then fills in the asset and lets the
 * same component finish its next frame.
 */
#include <gmock/gmock.h>

#include "engine/data/Assets.h"
#include "engine/data/DataNode.h"
#include "engine/data/Description.h"
#include "support/TestRun.h"

namespace qh {
namespace {

using testing::HasSubstr;

/// Reads its index each frame, and counts how often it got through.
class IndexReader : public Component {
public:
    void Frame() override {
        // Counted before and after the asset is followed, so a difference between the two counters
        // shows that Frame was left midway.
        ++started;
        entries = index->AsMap().size();
        ++finished;
    }

    Asset<DataNode> index;
    size_t entries = 0;
    int started = 0;
    int finished = 0;
};

REGISTER_COMPONENT(IndexReader);

TEST(Asset, FollowingAnEmptyOneEndsTheStepAndIsLogged) {
    TestRun run;
    run.Load("[{name: Shelf, children: [{name: Book, components: {IndexReader: }}]}]");
    const auto reader = run.Get<IndexReader>("Shelf/Book");
    run.Step(1, 0);
    run.ExpectFaults(1);
    EXPECT_EQ(reader->started, 1);
    EXPECT_EQ(reader->finished, 0) << "the step ends where the empty asset is followed";
    EXPECT_THAT(run.LogText(), HasSubstr("IndexReader on Shelf/Book: followed an empty Asset<DataNode>"));

    reader->index = LoadAsset<DataNode>("scenes/index.yaml");
    // Equal assets mean that the second request got what the first had loaded.
    EXPECT_EQ(reader->index, LoadAsset<DataNode>("scenes/index.yaml")) << "loaded once per run";
    run.Step(1, 0);
    EXPECT_EQ(reader->finished, 1) << "the next frame runs";
    EXPECT_GT(reader->entries, 0);
}

}  // namespace
}  // namespace qh
