/*
 * Draws small scenes for real and checks the pixels read back from the screen, along with the
 * number of draw calls. The fixture sets up a camera with a black background, so what is not
 * painted has a red value of 0. Draw steps one frame and keeps its picture in shot, which RedAt
 * and the comparisons then read. Scene sizes are in canvas units and samples in pixels, with 200
 * units covering 100 pixels.
 */
#include <gtest/gtest.h>

#include "desktop/simulation/SimulatedPlatform.h"
#include "engine/render/Sprite.h"
#include "engine/render/gl/Target.h"
#include "engine/render/gl/VertexArray.h"
#include "engine/ui/Picture.h"
#include "support/TestRun.h"

namespace qh {
namespace {

/// A black screen on which a pixel is half a canvas unit.
class PaintTest : public testing::Test {
protected:
    PaintTest() {
        run.Load("- {name: Eye, components: {Camera: {background: '#000000'}}}");
        run.GetPlatform().SetDrawing(true);
    }

    void Draw() {
        run.Step();
        shot = gl::ReadScreen(run.GetSettings().width, run.GetSettings().height);
    }

    // The rows are stored from the top down while y counts from the bottom, so y = 0 reads row 539
    // of 540. The first channel of a pixel is its red.
    int RedAt(int x, int y) const { return shot.bytes[((shot.height - 1 - y) * shot.width + x) * Pixels::kChannels]; }

    TestRun run{SimulationSettings{.width = 960, .height = 540, .graphics = true}};
    Pixels shot;
};

TEST_F(PaintTest, FillsMasksFadesAndTextShareOneDrawCall) {
    // An empty canvas gives the number of calls to compare with, before there is anything on it to
    // paint.
    run.Load("- {name: Back, components: {Canvas: {}}}");
    Draw();
    const int callsWithout = gl::Drawn().drawCalls;
    run.Load(R"(
- name: Canvas
  components: {Canvas: {}}
  children:
    - {name: Bar, components: {Rect: {anchor: BottomLeft, size: 200}, Picture: {fill: 0.25, fillFrom: Top}}}
    - name: Clock
      components:
        Rect: {anchor: BottomLeft, position: [200, 0], size: 200}
        Picture: {sprite: sprites/ui/white.png, fill: 0.75, fillFrom: Clockwise}
    - name: Window
      components: {Rect: {anchor: BottomLeft, position: [600, 0], size: 200}, Mask: {}, OpacityGroup: {opacity: 0.5}}
      children: [{name: Wide, components: {Rect: {size: 600}, Picture: {}}}]
    - {name: Round, components: {Rect: {anchor: BottomRight, size: 200}, Picture: {cornerRadius: 60}}}
    - {name: Letter, components: {Rect: {size: 600}, Label: {text: I, size: 400}}})");
    Draw();

    struct Case {
        const char* what;
        int x, y, red;
    };
    // Bar keeps its top quarter, pixels 75 to 100. Clock is centred on (150, 50) and lacks only
    // the quarter from nine to twelve. Window ends at x = 400, so its wide child is cut off before
    // 410, and half opacity over black turns 255 into 128. Round begins at x = 860 with a corner
    // radius of 30 pixels, which leaves (863, 3) outside the curve.
    for (const Case& test :
         {Case{"filled", 50, 80, 255}, Case{"not filled", 50, 70, 0}, Case{"by one o'clock", 175, 75, 255},
          Case{"by eight o'clock", 125, 25, 255}, Case{"by ten o'clock", 125, 75, 0}, Case{"faded", 350, 50, 128},
          Case{"masked", 410, 50, 0}, Case{"corner", 863, 3, 0}, Case{"side", 863, 50, 255},
          Case{"stem", 480, 270, 255}, Case{"beside the stem", 505, 270, 0}}) {
        EXPECT_NEAR(RedAt(test.x, test.y), test.red, 1) << test.what;
    }
    EXPECT_EQ(gl::Drawn().drawCalls, callsWithout + 1);
}

TEST_F(PaintTest, NearerWorldCanvasesCoverFartherOnesAndMayFaceTheCamera) {
    Draw();
    const int callsWithout = gl::Drawn().drawCalls;
    // Near is 20 * 0.01 = 0.2 wide at distance 2, Far is 2 wide at distance 4, so Far looks five
    // times as wide. Near is loaded first and would be painted over if loading order decided. Its
    // quarter turn would show it edge on if it did not face the camera.
    run.Load(R"(
- name: Near
  position: [0, 0, 2]
  rotation: [0, 90, 0]
  scale: 0.01
  components: {Canvas: {space: World, size: 20, facesCamera: true}, Picture: {color: '#400000'}}
- {name: Far, position: [0, 0, 4], scale: 0.01, components: {Canvas: {space: World, size: 200}, Picture: {}}})");
    Draw();
    // Ten pixels from the middle lies Near, 80 pixels away only Far is left, and at 180 there is
    // neither.
    EXPECT_EQ(RedAt(490, 270), 0x40);
    EXPECT_EQ(RedAt(560, 270), 255);
    EXPECT_EQ(RedAt(660, 270), 0);
    EXPECT_EQ(gl::Drawn().drawCalls, callsWithout + 1) << "both in one call";
}

TEST_F(PaintTest, PicturesStayRightWhenTheAtlasRunsFull) {
    run.Load(R"(
- name: Canvas
  components: {Canvas: {}}
  children:
    - {name: Steady, components: {Rect: {anchor: BottomLeft, size: 256}, Picture: {sprite: sprites/ui/ring.png}}}
    - {name: Changing, components: {Rect: {anchor: TopRight, size: 800}, Picture: {}}})");
    Draw();
    const Pixels first = shot;
    const Ref<Picture> changing = run.Get<Picture>("Changing");
    constexpr int kMoreThanFit = 20;
    for (int count = 0; count < kMoreThanFit; ++count) {
        // A new sprite object each time, although the image is the same, so the atlas has to find
        // room for it again.
        changing->sprite = std::make_shared<Sprite>(Sprite::Load("sprites/effects/sun-rays.png"));
        Draw();
        // Steady covers the lowest 128 rows, which come last in the bytes. Changing is 400 pixels
        // high and hangs from the top, so it ends at row 140 and stays out of the comparison.
        const auto lowRows = std::ptrdiff_t{128} * shot.width * Pixels::kChannels;
        ASSERT_TRUE(std::equal(shot.bytes.end() - lowRows, shot.bytes.end(), first.bytes.end() - lowRows,
                               [](int a, int b) { return std::abs(a - b) <= 2; }));
    }
}

TEST_F(PaintTest, APictureTooLargeForTheAtlasShowsAgainAfterAFrameWithoutIt) {
    run.Load(R"(
- name: Canvas
  components: {Canvas: {}}
  children:
    - {name: Backdrop, components: {Rect: {size: 900}, Picture: {sprite: sprites/branding/loading-backdrop.png}}}
    - {name: Steady, components: {Rect: {anchor: BottomLeft, size: 256}, Picture: {sprite: sprites/ui/ring.png}}})");
    Draw();
    const Pixels first = shot;
    const Ref<Picture> backdrop = run.Get<Picture>("Backdrop");
    backdrop->Object().SetActive(false);
    Draw();
    // Proves that the backdrop was visible to begin with. Otherwise the equality at the end would
    // also hold if it never showed.
    ASSERT_NE(shot.bytes, first.bytes);
    backdrop->Object().SetActive(true);
    Draw();
    EXPECT_EQ(shot.bytes, first.bytes);
}

}  // namespace
}  // namespace qh
