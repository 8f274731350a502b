#include <map>
#include <numbers>
#include <set>

#include <fmt/format.h>

#include "engine/physics/Casts.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/paint/DrawList.h"
#include "engine/render/picking/IdPicture.h"
#include "game/core/input/Clicker.h"
#include "game/household/HouseFixture.h"
#include "game/player/interfaces/AbilityInterface.h"

namespace qh {
namespace {

constexpr float kEyeHeight = 2.2F;  ///< Metres, as her view's.
constexpr float kBodyRadius = 0.35F;
constexpr int kGlanceSize = 32;           ///< Pixels along each side.
constexpr int kFewestPixels = 12;         ///< Of a thing, for a place to count as having it in view.
constexpr float kDepthAllowance = 0.05F;  ///< Metres by which a collider may stand out of what it belongs to.

/// A tap on a thing where it is drawn reaches it: nothing drawn nowhere stands in front of it to swallow the tap.
class Taps : public HouseFixture {
protected:
    /// The object, or the part of it, that owns the interfaces which a tap on this drawn object would find.
    static const SceneObject* UsedBy(const SceneObject& object) {
        const Ref<AbilityInterface> used = object.GetInParents<AbilityInterface>();
        return used ? &used->Object() : nullptr;
    }

    static Bounds DrawnBox(const DrawList& list, const SceneObject& thing) {
        Bounds box;
        for (const MeshDraw& draw : list.meshes) {
            if (draw.owner != nullptr && UsedBy(*draw.owner) == &thing) {
                box.Include(draw.bounds);
            }
        }
        return box;
    }

    /// Places round the thing at her eye's height where she fits.
    static std::vector<Vec3> PlacesRound(const Bounds& box) {
        std::vector<Vec3> places;
        std::vector<Ref<Collider>> inTheWay;
        for (const float distance : {1.2F, 2.0F}) {
            for (int step = 0; step < 8; ++step) {
                const float angle = static_cast<float>(step) * std::numbers::pi_v<float> / 4;
                const Vec3 eye = Vec3(box.Center().x, kEyeHeight, box.Center().z) +
                                 Vec3(std::cos(angle), 0, std::sin(angle)) * distance;
                FindOverlapping(Volume::Capsule(eye, eye - kUp * (kEyeHeight - kBodyRadius), kBodyRadius), inTheWay,
                                {.hitsTriggers = false});
                // On a floor of the house, not outside it, where walls show only their backs.
                const bool isIndoors =
                    CastRay(eye, -kUp, kEyeHeight + kBodyRadius, {.hitsTriggers = false}).has_value();
                if (inTheWay.empty() && isIndoors) {
                    places.push_back(eye);
                }
            }
        }
        return places;
    }

    static View GlanceAt(Vec3 eye, const Bounds& box) {
        const Vec3 toBox = box.Center() - eye;
        const float across = 2 * glm::length(box.HalfSize()) / glm::length(toBox);
        return View{.eye = eye,
                    .rotation = RotationFacing(toBox, kUp),
                    .lens = {Clamp(Degrees(2 * std::atan(across / 2)), 5.0F, 100.0F), 0.05F, 60},
                    .screenSize = Vec2(kGlanceSize)};
    }

    /// What takes the taps meant for the thing where it shows from `eye`, when anything does, with how often.
    std::string Catcher(const DrawList& list, const SceneObject& thing, const Bounds& box, Vec3 eye) {
        picture.Draw(list, GlanceAt(eye, box), [](const MeshDraw& draw) { return !draw.inFront; });
        std::map<std::string, int> caught;
        int shown = 0;
        for (int y = 0; y < kGlanceSize; ++y) {
            for (int x = 0; x < kGlanceSize; ++x) {
                const SceneObject* drawn = picture.At(x, y);
                if (drawn == nullptr || UsedBy(*drawn) != &thing) {
                    continue;
                }
                ++shown;
                const Vec3 point = picture.PointAt(x, y);
                const std::optional<CastHit> met = Clicker::Instance()->Met(eye, point - eye);
                if (met && met->distance < glm::distance(eye, point) - kDepthAllowance &&
                    UsedBy(met->collider->Object()) == nullptr) {
                    ++caught[met->collider->Object().name];
                }
            }
        }
        for (const auto& [name, pixels] : caught) {
            if (shown >= kFewestPixels && pixels * 10 >= shown) {
                return fmt::format("{} of {} pixels to {}", pixels, shown, name);
            }
        }
        return "";
    }

    IdPicture picture;
};

TEST_F(Taps, NothingUndrawnTakesTheTapMeantForAThingThatSheCanUse) {
    OpenHouse();
    FrameBuilder builder;
    const DrawList& list = builder.Build(Camera::Main()->DrawnView(Vec2(kGlanceSize)), Culling::Off);
    std::set<const SceneObject*> things;
    for (const Ref<AbilityInterface>& each : FindAll<AbilityInterface>()) {
        things.insert(&each->Object());
    }
    for (const SceneObject* thing : things) {
        const Bounds box = DrawnBox(list, *thing);
        if (box.IsEmpty()) {
            continue;
        }
        for (const Vec3& eye : PlacesRound(box)) {
            const std::string caught = Catcher(list, *thing, box, eye);
            EXPECT_EQ(caught, "") << thing->name << " from " << eye.x << ", " << eye.z;
        }
    }
}

TEST_F(Taps, OnEitherEndOfTheCotLayTheBabyIn) {
    OpenHouse();
    Use("Baby/Head");
    const Transform& cot = run.Object("House/LivingRoom/Cot").GetTransform();
    // The lamp stands by the far end; its box, round the pole and the shade, once took the taps on that end board.
    for (const float end : {0.96F, -0.96F}) {
        for (const float along : {0.2F, 0.6F}) {
            SCOPED_TRACE(fmt::format("end board at {}, standing at {}", end, along));
            ASSERT_TRUE(Hands().currentItem);
            for (const float out : {2.6F, 1.8F}) {
                const Vec3 stand = cot.PointToWorld({along, 0, out});
                WalkTo(stand.x, stand.z);
            }
            LookAt(cot.PointToWorld({0, 0.9F, 0}));
            run.StepSeconds(0.3F);
            run.Tap(Vec2(Camera::Main()->WorldToScreen(cot.PointToWorld({end, 1.1F, 0.2F}))));
            run.StepSeconds(2);
            EXPECT_FALSE(Hands().currentItem);
            Use("Baby/Head");
        }
    }
}

}  // namespace
}  // namespace qh
