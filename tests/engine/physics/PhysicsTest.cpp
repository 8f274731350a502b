/*
 * Runs the physics in a closed room and compares resting places, contacts and cast hits with
 * values that follow from the sizes in the scenes. The fixture builds the room anew for each test,
 * and objects are added to it as YAML. A ContactLog on an object collects its contacts as short
 * lines, which the tests take out and compare in order. One helper steps the physics by counted
 * steps, and another walks a capsule through the room as a game would, frame by frame.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/data/Description.h"
#include "engine/math/RandomStream.h"
#include "engine/physics/Body.h"
#include "engine/physics/CapsuleMover.h"
#include "engine/physics/Casts.h"
#include "engine/physics/Collision.h"
#include "support/TestRun.h"

namespace qh {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes the beginnings and ends of its object's contacts.
class ContactLog : public Component {
public:
    void TriggerEntered(Ref<Collider> other) override {
        lines.push_back("in " + other->Object().name);
        // Lets a listener change the scene in the middle of the delivery of contacts, which the
        // delivery has to survive.
        if (hidesOnEntry) {
            other->Object().SetActive(false);
        }
    }
    // Counted rather than written to the lines, because the number depends on how many steps are
    // run. Triggers and collisions share the counter.
    void TriggerStayed(Ref<Collider> /*other*/) override { ++stays; }
    void TriggerLeft(Ref<Collider> other) override { lines.push_back("out " + other->Object().name); }
    void CollisionBegan(const Collision& collision) override {
        lines.push_back("hit " + collision.collider->Object().name);
        // Several contacts may begin in one fall, and the fastest is the one that tells the speed
        // of the impact.
        hardestHit = std::max(hardestHit, glm::length(collision.relativeVelocity));
    }
    void CollisionStayed(const Collision& collision) override {
        ++stays;
        // Kept from the latest step, and taken without a check, so a lasting collision must come
        // with at least one point.
        point = collision.points.front();
    }
    void CollisionEnded(const Collision& collision) override {
        lines.push_back("off " + collision.collider->Object().name);
    }

    // Empties the log as it hands it over, so each check sees what came since the last one.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
    int stays = 0;
    float hardestHit = 0;
    ContactPoint point;
    bool hidesOnEntry = false;
};

REGISTER_COMPONENT(ContactLog);

// Shapes that are hard in different ways: a box, a thin plate, a small ball, a long stick, and a
// capsule whose centre lies away from the object's origin.
constexpr std::array kItemShapes{"BoxCollider: {size: [0.3, 0.2, 0.25]}", "BoxCollider: {size: [0.4, 0.03, 0.4]}",
                                 "SphereCollider: {radius: 0.05}", "CapsuleCollider: {radius: 0.025, height: 0.9}",
                                 "CapsuleCollider: {radius: 0.07, height: 0.4, center: [0, 0.2, 0]}"};

/// A room of 8 by 8 by 4 with very thin walls, whose floor is at height 0.
class Physics : public testing::Test {
protected:
    // The walls are 0.04 thick with their middle at 4.02, so the inner faces are at exactly 4. The
    // floor's middle is at -0.02, which puts its top at 0.
    Physics() {
        run.Load(R"(
            - {name: Floor, components: {BoxCollider: {size: [9, 0.04, 9], center: [0, -0.02, 0]}}}
            - name: Walls
              components:
                BoxCollider#east: {size: [0.04, 5, 9], center: [4.02, 2, 0]}
                BoxCollider#west: {size: [0.04, 5, 9], center: [-4.02, 2, 0]}
                BoxCollider#north: {size: [9, 5, 0.04], center: [0, 2, 4.02]}
                BoxCollider#south: {size: [9, 5, 0.04], center: [0, 2, -4.02]}
                BoxCollider#top: {size: [9, 0.04, 9], center: [0, 4.02, 0]})");
    }

    Transform& At(std::string_view name) { return run.Object(name).GetTransform(); }
    std::vector<std::string> Heard(std::string_view name) { return run.Get<ContactLog>(name)->Take(); }
    // The tests count on one physics step in each of these frames, as where ten of them must give
    // ten stays.
    void StepPhysics(int steps = 1) { run.Step(steps, 0.0201F); }

    // The centre is at half the height, so the position of the object is the point at her feet.
    Ref<CapsuleMover> AddWalker() {
        run.Load(
            "[{name: She, components: {CapsuleMover: {radius: 0.35, height: 2.4, center: [0, 1.2, 0]}, "
            "ContactLog: {}}}]");
        return run.Get<CapsuleMover>("She");
    }

    void Walk(CapsuleMover& mover, Vec3 velocity, float seconds) {
        // Sixty moves make one second, and a part of a frame is dropped.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            mover.Move(velocity / 60.0F);
            if (!mover.IsGrounded()) {
                // Off the ground she is moved down by 1/12 a frame, which is 5 units per second.
                // It is a second move, so an obstacle below does not shorten the way forward.
                mover.Move(-kUp / 12.0F);
            }
            run.Step();
        }
    }

    TestRun run;
};

TEST_F(Physics, ThrownThingsStayInTheRoomAndSoonSleep) {
    // A fixed seed makes the same throws in each run, so a reported attempt can be repeated.
    RandomStream random(7);
    for (const char* shape : kItemShapes) {
        run.Load(fmt::format("[{{name: Item, components: {{Body: {{}}, {}}}}}]", shape));
        const auto body = run.Get<Body>("Item");
        for (int attempt = 0; attempt < 60; ++attempt) {
            const Quat aim = Euler(random.Range(-90.0F, 90.0F), random.Range(0.0F, 360.0F), random.Range(0.0F, 360.0F));
            At("Item").SetPose({random.Range(-3.5F, 3.5F), 2, random.Range(-3.5F, 3.5F)}, aim * aim);
            // At this speed a thing covers about 0.42 in a sixtieth of a second, ten times the
            // thickness of a wall. It would get through if just the places at the ends of steps
            // were tested.
            body->SetVelocity(aim * kForward * 25.0F);
            ASSERT_TRUE(run.StepUntil([&] { return body->IsAsleep(); }, 6)) << shape << attempt;
            const Bounds bounds = run.Get<Collider>("Item")->Bounds();
            // The lowest point must be at the floor, so a thing that sank in, or fell asleep in
            // the air, fails as well.
            ASSERT_NEAR(bounds.low.y, 0, 0.01) << shape << attempt;
            // The walls begin at 4, so a resting thing may be at most 0.02 inside one.
            ASSERT_LT(std::max({-bounds.low.x, bounds.high.x, -bounds.low.z, bounds.high.z}), 4.02) << shape << attempt;
        }
        // The old Item has to go before the next shape is loaded under the same name, or looking
        // it up could find the wrong one.
        Destroy(run.Object("Item"));
        run.Step();
    }
}

TEST_F(Physics, CollisionsTellSpeedAndPlaceAndGoOnInSleep) {
    // The collider sits on a child while the body and the log are on the parent, which must hear
    // of the contact all the same.
    run.Load(R"([{name: Plate, position: [1, 2.05, 0], scale: 2, components: {Body: {}, ContactLog: {}},
                  children: [{name: Rim, components: {BoxCollider: {size: [0.2, 0.05, 0.2]}}}]}])");
    const auto log = run.Get<ContactLog>("Plate");
    run.StepSeconds(3);
    // The scaled rim is 0.1 thick, so its underside starts at 2.05 - 0.05 = 2. A free fall of 2
    // ends at the speed sqrt(2 * g * 2).
    EXPECT_NEAR(log->hardestHit, std::sqrt(2 * kGravity * 2), 0.3);
    EXPECT_THAT(log->Take(), testing::Contains("hit Floor"));
    EXPECT_NEAR(At("Plate").Position().y, 0.05, 0.005);
    ASSERT_TRUE(run.Get<Body>("Plate")->IsAsleep());

    log->stays = 0;
    StepPhysics(10);
    // The plate is asleep, and its lasting contact must still be told in each step.
    EXPECT_EQ(log->stays, 10);
    EXPECT_NEAR(log->point.normal.y, 1, 0.01);
    EXPECT_NEAR(log->point.position.y, 0, 0.01);

    run.Get<Body>("Plate")->SetKinematic(true);
    StepPhysics();
    // A kinematic body no longer collides with the floor, so its contact has to be ended properly.
    EXPECT_THAT(log->Take(), ElementsAre("off Floor"));
}

TEST_F(Physics, SleepersLieAsPlacedUntilTheirSupportGoesOrADoorComes) {
    run.Load(R"(
        - {name: Low, position: [0, 0.1, 0], components: {Body: {startsAsleep: true}, BoxCollider: {size: 0.2}}}
        - {name: High, position: [0, 0.3, 0], components: {Body: {startsAsleep: true}, BoxCollider: {size: 0.2}}}
        - {name: Adrift, position: [2, 1, 0], components: {Body: {startsAsleep: true}, BoxCollider: {size: 0.2}}}
        - {name: Door, position: [-1, 1, 0], components: {BoxCollider: {size: [0.1, 2, 1]}}})");
    run.StepSeconds(2);
    // Compared exactly: a sleeper that has its support must not move at all, not even by the small
    // settling of a body that is simulated.
    EXPECT_EQ(At("High").Position(), Vec3(0, 0.3, 0));
    // Nothing holds Adrift up, so it has to wake and fall in spite of having been put to sleep.
    EXPECT_NEAR(At("Adrift").Position().y, 0.1, 0.01);

    // Taking the support away must wake what sleeps on it: High falls from 0.3 to 0.1.
    run.Object("Low").SetActive(false);
    run.StepSeconds(2);
    EXPECT_NEAR(At("High").Position().y, 0.1, 0.01);

    for (int frame = 0; frame < 120; ++frame) {
        // The door has no body and is moved by its transform alone, from -1 to 1 in 120 frames.
        // That must still wake and push what lies in its way.
        At("Door").SetPosition(At("Door").Position() + kRight / 60.0F);
        run.Step();
    }
    // The door's front ends at 1 + 0.05, so the middle of the box must have been pushed beyond
    // that.
    EXPECT_GT(At("High").Position().x, 1.05);
}

TEST_F(Physics, APileStaysStanding) {
    // Each piece is 0.08 thick and lies directly on the one below, turned by 3 degrees more. The
    // seventh has its middle at 0.04 + 6 * 0.08 = 0.52.
    for (int i = 0; i < 7; ++i) {
        run.Load(
            fmt::format("[{{name: Nappy{}, position: [0, {}, 0], rotation: [0, {}, 0], "
                        "components: {{Body: {{}}, BoxCollider: {{size: [0.4, 0.08, 0.3]}}}}}}]",
                        i, 0.04 + i * 0.08, i * 3));
    }
    run.StepSeconds(1.5F);
    EXPECT_TRUE(run.Get<Body>("Nappy6")->IsAsleep());
    EXPECT_LT(glm::distance(At("Nappy6").Position(), Vec3(0, 0.52, 0)), 0.03);
}

TEST_F(Physics, ATriggerContactAlwaysEnds) {
    run.Load(R"(
        - {name: Water, position: [0, 2, 0], components: {BoxCollider: {isTrigger: true}, ContactLog: {}}}
        - name: Cup
          position: [3, 2, 0]
          components: {Body: {kinematic: true}, ContactLog: {}}
          children: [{name: Rim, components: {SphereCollider: {radius: 0.1}}}])");
    // Different ways for a contact to end, by moving away, by switching something off, or by
    // changing what an object is or belongs to. Destroying the Rim must come last, since each
    // round begins by looking it up.
    const std::function<void()> endings[] = {
        [&] {
            At("Cup").SetPosition({3, 2, 0});
        },
        [&] { run.Object("Cup").SetActive(false); },
        [&] { run.Object("Water").SetActive(false); },
        [&] { run.Get<Collider>("Rim")->SetEnabled(false); },
        [&] { run.Get<Collider>("Water")->SetTrigger(false); },
        [&] { run.Object("Rim").SetParent(nullptr); },
        [&] { Destroy(run.Object("Rim")); },
    };
    for (const auto& end : endings) {
        // Undoes whatever the previous ending did, so each round starts from the same state, and
        // then puts the Cup into the Water.
        run.Object("Cup").SetActive(true);
        run.Object("Water").SetActive(true);
        run.Object("Rim").SetParent(run.Object("Cup"));
        run.Get<Collider>("Rim")->SetEnabled(true);
        run.Get<Collider>("Water")->SetTrigger(true);
        At("Cup").SetPosition({0, 2, 0});
        run.Get<ContactLog>("Water")->stays = 0;
        StepPhysics(4);
        // The first of the four steps reports the entry and the other three report a stay.
        EXPECT_EQ(run.Get<ContactLog>("Water")->stays, 3);
        end();
        StepPhysics(2);
        // Exactly one entry and one end, even when the thing that ended the contact is switched
        // off or gone. The number printed on failure is the index of the ending.
        EXPECT_THAT(Heard("Water"), ElementsAre("in Rim", "out Rim")) << &end - endings;
        // The collider belongs to the child Rim, but the Cup with the body is told as well.
        EXPECT_THAT(Heard("Cup"), ElementsAre("in Water", "out Water")) << &end - endings;
    }
}

TEST_F(Physics, TriggersMeetTheRightThingsInOrderAndSurviveTheirListeners) {
    AddWalker();
    run.Load(R"(
        - {name: Pad, components: {BoxCollider: {isTrigger: true, ignoredLayers: [Dog]}, ContactLog: {}}}
        - {name: Steam, components: {SphereCollider: {isTrigger: true}, ContactLog: {}}}
        - {name: Dog, layer: Dog, position: [0.7, 0.7, 0], components: {Body: {kinematic: true}, BoxCollider: {size: 0.5}}}
        - {name: Hand, position: [2, 2, 0], components: {SphereCollider: {radius: 0.1, isTrigger: true}}}
        - {name: Tap, position: [2, 2, 0], components: {SphereCollider: {isTrigger: true}}})");
    // As her child the Hand counts as a part of her, so what it touches is told to She.
    run.Object("Hand").SetParent(run.Object("She"));
    StepPhysics();
    // The Dog overlaps the Pad but is on a layer that the Pad ignores. Pad and Steam meet although
    // neither has a body.
    EXPECT_THAT(Heard("Pad"), ElementsAre("in She", "in Steam"));
    // The entries come in the order of the scene, and the Tap is touched by the Hand alone.
    EXPECT_THAT(Heard("She"), ElementsAre("in Pad", "in Steam", "in Tap"));

    run.Object("Steam").SetActive(false);
    // Throws away what the Steam has heard so far, so the check below begins with its return.
    Heard("Steam");
    run.Get<ContactLog>("Pad")->hidesOnEntry = true;
    run.Object("Steam").SetActive(true);
    StepPhysics(2);
    // The Pad hides the Steam while the entries are still being told. The Steam must hear both
    // entries and then one end for each.
    EXPECT_THAT(Heard("Steam"), ElementsAre("in She", "in Pad", "out She", "out Pad"));
}

TEST_F(Physics, CastsSeeTheSceneAsItIsNow) {
    run.Load(R"(
        - {name: Around, position: [0, 1, 0], components: {BoxCollider: {}}}
        - {name: Mist, position: [0, 1, 1], components: {SphereCollider: {radius: 0.2, isTrigger: true}}}
        - {name: Ghost, layer: IgnoreRays, position: [0, 1, 1.5], components: {SphereCollider: {radius: 0.1}}}
        - {name: Log, position: [3, 1, 2], scale: [2, 1, 1], components: {CapsuleCollider: {radius: 0.1, height: 1, axis: X}}}
        - {name: Crate, position: [0, 1, 3], rotation: [0, 45, 0], components: {BoxCollider: {}}})");
    run.Step();
    // Moved after the last step, so a cast that used the state of that step would miss it: at x =
    // 3 the log reaches from 2 to 4, and at 0.8 it reaches from -0.2 to 1.8, across the ray.
    At("Log").SetPosition({0.8, 1, 2});
    std::vector<CastHit> hits;
    // The direction is 3 long on purpose; distances must come out in units of the world and not in
    // multiples of it.
    CastRayAll({0, 1, 0}, kForward * 3.0F, kEndless, hits);
    // Near faces along the ray: 1 - 0.2, 2 - 0.1, 3 - 0.5 * sqrt(2) for the crate standing on
    // edge, and the wall at 4. The box Around the start is not hit from inside, and Ghost is left
    // out by its layer.
    const std::pair<std::string, float> expected[] = {{"Mist", 0.8}, {"Log", 1.9}, {"Crate", 2.293}, {"Walls", 4}};
    ASSERT_EQ(hits.size(), std::size(expected));
    for (std::size_t i = 0; i < hits.size(); ++i) {
        EXPECT_EQ(hits[i].collider->Object().name, expected[i].first);
        EXPECT_NEAR(hits[i].distance, expected[i].second, 0.002);
    }
    EXPECT_EQ(hits.back().normal, -kForward);

    // With triggers left out the Mist is passed over, and the Log is the first hit.
    EXPECT_NEAR(CastRay({0, 1, 0}, kForward, 5, {.hitsTriggers = false})->distance, 1.9, 0.002);
    // Asking for the layer by name finds the Ghost, which plain casts leave out: 1.5 - 0.1 = 1.4.
    EXPECT_NEAR(CastRay({0, 1, 0}, kForward, 5, {.layer = "IgnoreRays"})->distance, 1.4, 0.002);
    // At this height the ray passes over the Mist, which ends at 1.2, and the Log, which ends at
    // 1.1. The Crate begins beyond the length of 2.
    EXPECT_FALSE(CastRay({0, 1.3, 0}, kForward, 2));
    // The ball's middle passes 0.3 above that of the Mist, less than the two radii of 0.15 + 0.2,
    // so it touches. The Log, with 0.15 + 0.1, is still missed.
    const auto grazing = CastSphere({0, 1.3, 0}, 0.15F, kForward, 2);
    ASSERT_TRUE(grazing);
    EXPECT_NEAR(glm::distance(grazing->point, Vec3(0, 1, 1)), 0.2, 0.002);

    std::vector<Ref<Collider>> found;
    // The crate is turned by 45 degrees, so this spot is 0.849 - 0.5 = 0.349 from its face, more
    // than the radius of 0.3. An upright box around the crate, reaching out to 0.707, would
    // wrongly overlap.
    FindOverlapping(Volume::Capsule({0.6, 0.5, 3.6}, {0.6, 2, 3.6}, 0.3F), found);
    EXPECT_THAT(found, IsEmpty());
    // A little closer it is 0.707 - 0.5 = 0.207 from the face, which overlaps.
    FindOverlapping(Volume::Capsule({0.5, 0.5, 3.5}, {0.5, 2, 3.5}, 0.3F), found);
    EXPECT_THAT(found, ElementsAre(run.Get<Collider>("Crate")));
}

TEST_F(Physics, TheMoverSlidesStepsAndCannotBeTrapped) {
    const auto mover = AddWalker();
    run.Load(R"(
        - {name: Rug, position: [1, 0.025, 0], components: {BoxCollider: {size: [1, 0.05, 1]}}}
        - {name: Toy, position: [2, 0.1, 0], components: {Body: {}, BoxCollider: {size: 0.2}}}
        - {name: Seat, position: [-2, 0.3, -2], components: {BoxCollider: {size: [1, 0.6, 1]}}})");
    Walk(*mover, kRight, 1);
    // After one second she stands in the middle of the rug, whose top is at 0.05.
    EXPECT_NEAR(At("She").Position().y, 0.05, 0.01);
    Walk(*mover, kRight, 1);
    // Down from the rug again, and not held up by the loose Toy that lay in her way.
    EXPECT_LT(glm::distance(At("She").Position(), Vec3(2, 0, 0)), 0.02);
    EXPECT_TRUE(mover->IsGrounded());

    Walk(*mover, {3, 0, 1}, 2);
    // The wall stops her middle one radius before it, 4 - 0.35 = 3.65, while the movement along
    // the wall goes on in full: 1 * 2 = 2.
    EXPECT_LT(glm::distance(At("She").Position(), Vec3(3.65, 0, 2)), 0.02);
    EXPECT_NEAR(mover->Velocity().z, 1, 0.01);
    EXPECT_EQ(mover->Bumps().at(0).collider->Object().name, "Walls");
    // One single move far beyond the corner; it has to be stopped by both walls and not come out
    // behind them.
    mover->Move({9, 0, 9});
    EXPECT_LT(glm::distance(At("She").Position(), Vec3(3.65, 0, 3.65)), 0.02);

    const Vec3 seated{-2.1, 0, -2};
    // Puts her inside the Seat, which reaches from -2.5 to -1.5 in both directions.
    At("She").SetPosition(seated);
    Walk(*mover, Vec3{0}, 0.5F);
    // Standing inside something must not push her out by itself.
    EXPECT_LT(glm::distance(At("She").Position(), seated), 0.001);
    Walk(*mover, kForward * 2.0F, 1.5F);
    // She must also be able to walk out of what she is inside of, instead of being blocked by it.
    EXPECT_GT(At("She").Position().z, 0);
    EXPECT_NEAR(At("She").Position().y, 0, 0.01);
    At("She").SetPosition({-2, 0, 0});
    Walk(*mover, -kForward * 3.0F, 1);
    // From outside the same Seat blocks her, as it is too high to step on: its front at -1.5 and
    // her radius of 0.35 make -1.15.
    EXPECT_LT(glm::distance(At("She").Position(), Vec3(-2, 0, -1.15)), 0.02);
}

TEST_F(Physics, TheMoverStepsRoundWhatIsNarrowButNotRoundAWall) {
    const auto mover = AddWalker();
    run.Load(R"(
        - {name: Chair, position: [0, 0.5, 1.5], components: {BoxCollider: {size: [0.86, 1, 0.8]}}}
        - {name: Bench, position: [0, 0.5, -3], components: {BoxCollider: {size: [3, 1, 0.5]}}})");
    // Straight at the middle of its flat side.
    Walk(*mover, kForward * 3.0F, 1.5F);
    // The chair ends at 1.9, so with her radius she must have come round it to get beyond 2.25.
    EXPECT_GT(At("She").Position().z, 2.5F);

    At("She").SetPosition({0.2F, 0, -1.5F});
    Walk(*mover, -kForward * 3.0F, 1);
    // The bench is too wide to go round. She stops at -2.75 + 0.35 = -2.4 and must not drift
    // sideways from 0.2 either.
    EXPECT_LT(glm::distance(At("She").Position(), Vec3(0.2F, 0, -2.4F)), 0.02);
}

TEST_F(Physics, ACarriedThingShovesNothingAndIsLetGoOnHerSide) {
    const auto mover = AddWalker();
    run.Load(R"(
        - {name: Counter, position: [2, 0.65, 2], components: {BoxCollider: {size: [2, 1.3, 1]}}}
        - {name: Jar, position: [2, 1.4, 1.7], components: {Body: {startsAsleep: true}, BoxCollider: {size: 0.2}}}
        - {name: Item, position: [0, 0.1, 0], components: {Body: {}, BoxCollider: {size: 0.2}}})");
    const auto body = run.Get<Body>("Item");
    // Puts the item in her hand at the given place, lets her walk for a second, lets go and
    // returns where the item comes to rest.
    const auto carryAndLetGo = [&](Vec3 standing, Vec3 hold, Vec3 sway) {
        At("She").SetPosition(standing);
        run.Object("Item").SetParent(run.Object("She"));
        At("Item").SetLocalPose(hold, kNoRotation);
        // While it is carried the item follows her transform and not the physics.
        body->SetKinematic(true);
        Walk(*mover, sway, 1);
        run.Object("Item").SetParent(nullptr);
        body->SetKinematic(false);
        StepPhysics(2);
        // An item that is let go inside something must not be shot out of it, so its speed is
        // checked right after the release.
        EXPECT_LT(glm::length(body->Velocity()), 1);
        run.StepSeconds(2);
        return At("Item").Position();
    };
    // The item is held at 3.6 + 0.45 = 4.05, within the wall, and below at 4.5, beyond it. Both
    // times it has to come to rest in the room.
    EXPECT_LT(carryAndLetGo({3.6, 0, 0}, {0.45, 1.5, 0}, Vec3{0}).x, 4);
    EXPECT_LT(carryAndLetGo({3.6, 0, 0}, {0.9, 1.5, 0}, Vec3{0}).x, 4);
    // The item is held partly inside the counter, whose top is at 1.3, and is dragged through the
    // place of the Jar. Let go, it must lie on the counter: 1.3 + 0.1 = 1.4.
    EXPECT_NEAR(carryAndLetGo({1.5, 0, 1.1}, {0, 1.28, 0.7}, kRight).y, 1.4, 0.01);
    // Compared exactly, since the carried item must not even nudge the sleeping Jar.
    EXPECT_EQ(At("Jar").Position(), Vec3(2, 1.4, 1.7));
}

TEST_F(Physics, AFlyingBodyIsDrawnSmoothlyAndTakesItsPartsAlong) {
    run.Load(R"(
        - name: Bottle
          position: [-3, 2, 0]
          components: {Body: {useGravity: false}, SphereCollider: {radius: 0.1}}
          children: [{name: Teat, position: [0, 0.1, 0], components: {Body: {kinematic: true}, SphereCollider: {radius: 0.1, isTrigger: true}}}])");
    run.Get<Body>("Bottle")->SetVelocity(kRight);
    run.Step(3);
    for (int frame = 0; frame < 12; ++frame) {
        // The drawn place is read and not the simulated one, because that is what must move evenly
        // when frames and physics steps don't coincide.
        const float before = At("Teat").DrawnMatrix()[3].x;
        run.Step();
        // At a speed of 1 the way in one frame equals the length of the frame.
        EXPECT_NEAR(At("Teat").DrawnMatrix()[3].x - before, TestRun::kFrame, 1e-4);
    }
    // The Teat's top is 0.1 above that of the Bottle, so a ray from above meets it first, provided
    // its collider has flown along.
    EXPECT_EQ(CastRay(At("Bottle").Position() + kUp, -kUp)->collider, run.Get<Collider>("Teat"));
}

TEST_F(Physics, ARagdollFallsInOnePieceWithinItsLimits) {
    // Builds the text of an arm or leg of two bones: the upper one hangs on a cone joint, the
    // lower one, named with "End", on a hinge from 0 to 100 degrees. Doubled braces are literal
    // ones for fmt, and the z of the given place is not used.
    const auto limb = [](std::string_view name, Vec3 from) {
        constexpr auto kBone =
            "Body: {kinematic: true}, CapsuleCollider: {radius: 0.06, height: 0.25, center: [0, -0.1, 0]}";
        return fmt::format(R"({{name: {0}, position: [{1}, {2}, 0], components: {{{3}, ConeJoint: {{swing: 45}}}},
            children: [{{name: {0}End, position: [0, -0.2, 0],
                         components: {{{3}, HingeJoint: {{axis: [1, 0, 0], minAngle: 0, maxAngle: 100}}}}}}]}})",
                           name, from.x, from.y, kBone);
    };
    run.Load(fmt::format(R"([{{name: Baby, scale: 1.2, children: [
        {{name: Hips, components: {{Body: {{kinematic: true, mass: 3}}, BoxCollider: {{size: [0.25, 0.35, 0.2]}}}}, children: [
            {{name: Head, position: [0, 0.2, 0], components: {{Body: {{kinematic: true, mass: 2}},
              SphereCollider: {{radius: 0.16, center: [0, 0.15, 0]}}, ConeJoint: {{swing: 30}}}}}}, {}, {}, {}, {}]}}]}}])",
                         limb("ArmL", {-0.18, 0.15, 0}), limb("ArmR", {0.18, 0.15, 0}), limb("LegL", {-0.08, -0.18, 0}),
                         limb("LegR", {0.08, -0.18, 0})));
    // The Hips come first in the list; the loops below rely on that, as bodies[0] stands for the
    // whole figure.
    const auto bodies = run.Object("Baby").GetAllInChildren<Body>();
    std::vector<Vec3> rest;
    for (const Ref<Body>& body : bodies) {
        rest.push_back(body->GetTransform().LocalPosition());
    }
    // Each fall starts from the rest pose at a new angle, and falls 2, 5, 8 and 11 are also thrown
    // sideways at 25.
    for (int fall = 0; fall < 12; ++fall) {
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            // The bones have to be kinematic while they are placed, so that the physics does not
            // move them in between.
            bodies[i]->SetKinematic(true);
            bodies[i]->GetTransform().SetLocalPose(rest[i], kNoRotation);
        }
        At("Baby").SetPose({0, 1.6, 0}, Euler(50.0F * static_cast<float>(fall), 20, 35.0F * static_cast<float>(fall)));
        At("LegL").SetLocalRotation(Euler(-80, 0, 0));  // A clip may go beyond a limit.
        run.Step(2);
        for (const Ref<Body>& body : bodies) {
            body->SetKinematic(false);
            // The zero is set as well, which overwrites any speed left from placing the bones.
            body->SetVelocity(kRight * (fall % 3 == 2 ? 25.0F : 0.0F));
        }
        run.Step(2);
        ASSERT_TRUE(run.StepUntil([&] { return bodies[0]->IsAsleep(); }, 8)) << fall;
        // Starts at 1 because the Hips are free to move; the others must keep their place relative
        // to their parent, or a joint has come apart.
        for (std::size_t i = 1; i < bodies.size(); ++i) {
            const Transform& bone = bodies[i]->GetTransform();
            EXPECT_LT(glm::distance(bone.LocalPosition(), rest[i]), 0.02) << bone.Object().name << fall;
            EXPECT_GT(bone.Position().y, 0) << bone.Object().name << fall;
            if (bone.Object().name.ends_with("End")) {
                // 50 is the middle of the hinge's range of 0 to 100, so a bone within it is at
                // most 50 away, with 5 to spare. A bend about another axis shows up here too.
                EXPECT_LT(Angle(bone.LocalRotation(), Euler(50, 0, 0)), 55) << bone.Object().name << fall;
            }
        }
        // The neck's cone allows 30 degrees, again with 5 to spare.
        EXPECT_LT(Angle(At("Head").Up(), At("Hips").Up()), 35) << fall;
        // A thrown figure has to stay within the walls at 4, and one that just falls must not
        // wander off further than 1.
        EXPECT_LT(std::abs(At("Hips").Position().x), fall % 3 == 2 ? 4 : 1) << fall;
    }
}

}  // namespace
}  // namespace qh
