/*
 * Pins down the conventions of the math functions, such as handedness, the order of turns and
 * degrees as the unit, and their answers to inputs without a clear result. Comparisons allow for
 * rounding where rotations are involved.
 */
#include <gtest/gtest.h>

#include "engine/math/Math.h"

namespace qh {
namespace {

TEST(Math, TheWorldIsLeftHanded) {
    EXPECT_LT(glm::distance(Euler(0, 90, 0) * kForward, kRight), 1e-5F) << "a positive yaw turns right";
    EXPECT_LT(glm::distance(Euler(90, 0, 0) * kForward, -kUp), 1e-5F) << "a positive pitch looks down";
    // The z turn takes right to up, the x turn takes up to forward and the y turn takes forward
    // back to right. Another order would end elsewhere.
    EXPECT_LT(glm::distance(Euler(90, 90, 90) * kRight, kRight), 1e-5F) << "z, then x, then y";
    EXPECT_LT(Angle(RotationFacing(kRight), Euler(0, 90, 0)), 1e-3F);
}

TEST(Math, EulerAnglesGiveTheRotationBack) {
    for (const Vec3& angles : {Vec3(10, 20, 30), Vec3(-80, 200, 5), Vec3(90, 45, 10), Vec3(0, -1, 0)}) {
        // Rotations are compared and not angles, because different angles can mean the same
        // rotation: a yaw of 200 is also one of -160, and at a pitch of 90 yaw and roll run
        // together.
        EXPECT_LT(Angle(Euler(EulerAngles(Euler(angles))), Euler(angles)), 0.05F);
    }
}

TEST(Math, TinyAnglesStayExact) {
    // The cosine of half this angle differs from 1 by about 4e-9, which a float rounds away, so an
    // arccosine of it would give 0.
    EXPECT_NEAR(Angle(Euler(0, 40, 0), Euler(0, 40.01F, 0)), 0.01F, 1e-4F);
}

TEST(Math, DegenerateInputsAreHarmless) {
    EXPECT_EQ(Normalized(Vec3(0)), Vec3(0));
    EXPECT_EQ(RotationFacing(Vec3(0)), kNoRotation);
    EXPECT_LT(glm::distance(RotationFacing(-kUp) * kForward, -kUp), 1e-5F);
    // Between opposite directions there are many axes to turn about, and one has to be picked.
    EXPECT_LT(glm::distance(RotationBetween(kUp, -kUp) * kUp, -kUp), 1e-5F);
    // The fraction is clamped to 1; without that the result would be 1 + 7 * 2 = 15.
    EXPECT_EQ(Lerp(1.0F, 3.0F, 7), 3);
}

}  // namespace
}  // namespace qh
