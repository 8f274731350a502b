/*
 * Makes particles at the times they were due and works out where each is from its age alone, with
 * no step from frame to frame. Play and SetEmitting only set times and flags; Draw then removes
 * the dead, lets CatchUp spawn what was born since the last drawn frame, and turns the living into
 * quads. Spawn fixes all random choices at birth, so QuadOf can compute any later moment.
 */
#include "engine/render/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/data/Description.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Time.h"

namespace qh {
namespace {

constexpr int kMostParticles = 2000;   ///< To one emitter.
constexpr float kFullTurn = 360;       ///< Degrees.
constexpr float kLongestTrail = 0.1F;  ///< Seconds between drawn frames up to which a moving emitter's path is filled.

/// Gives each emitter of a run other numbers.
struct Seeds {
    uint64_t next = 0;
};

float OverLife(const Curve& curve, float fraction) {
    return curve.keys.empty() ? 1 : curve.At(fraction);
}

struct Flight {
    Vec3 offset;
    Vec3 velocity;
};

// Solves the motion in closed form, so one long step gives the same result as many short ones.
// Without drag, a velocity of 4 and an acceleration of -10 give an offset of -1 and a velocity of
// -6 after one second. With drag, the velocity closes in on `terminal` exponentially; the first
// branch also keeps the drag from being a divisor of 0.
Flight FlightAfter(float seconds, Vec3 velocity, Vec3 acceleration, float drag) {
    if (drag <= 0) {
        return {(velocity + acceleration * (seconds / 2)) * seconds, velocity + acceleration * seconds};
    }
    const Vec3 terminal = acceleration / drag;
    const float left = std::exp(-drag * seconds);
    return {terminal * seconds + (velocity - terminal) * ((1 - left) / drag), terminal + (velocity - terminal) * left};
}

}  // namespace

REGISTER_COMPONENT(ParticleEmitter);

void ParticleEmitter::Describe(Description<ParticleEmitter>& emitter) {
    emitter.Field("sprite", &ParticleEmitter::sprite)
        .Field("glows", &ParticleEmitter::glows)
        .Field("burst", &ParticleEmitter::burst)
        .Field("rate", &ParticleEmitter::rate)
        .Field("duration", &ParticleEmitter::duration)
        .Field("emitting", &ParticleEmitter::emitting)
        .Field("destroyWhenDone", &ParticleEmitter::destroyWhenDone)
        .Field("lifetime", &ParticleEmitter::lifetime)
        .Field("speed", &ParticleEmitter::speed)
        .Field("size", &ParticleEmitter::size)
        .Field("spin", &ParticleEmitter::spin)
        .Field("cone", &ParticleEmitter::cone)
        .Field("radius", &ParticleEmitter::radius)
        .Field("gravity", &ParticleEmitter::gravity)
        .Field("drag", &ParticleEmitter::drag)
        .Field("stretch", &ParticleEmitter::stretch)
        .Field("startColor", &ParticleEmitter::startColor)
        .Field("palette", &ParticleEmitter::palette)
        .Field("endTint", &ParticleEmitter::endTint)
        .Field("sizeOverLife", &ParticleEmitter::sizeOverLife)
        .Field("alphaOverLife", &ParticleEmitter::alphaOverLife)
        .Method("Play", &ParticleEmitter::Play)
        .Method("SetEmitting", &ParticleEmitter::SetEmitting)
        .Method("Finish", &ParticleEmitter::Finish);
}

void ParticleEmitter::Enabled() {
    particles.clear();
    // Enabling again also takes a new seed, so the particles differ from those of the last
    // showing.
    random = RandomStream(++RunLocal<Seeds>().next);
    if (emitting) {
        Play();
    } else {
        burstDue = false;
        // An end before all time keeps CatchUp from spawning anything until the stream is started.
        streamEnd = std::numeric_limits<double>::lowest();
    }
}

void ParticleEmitter::Play() {
    emitting = true;
    burstDue = true;
    startTime = Time::Now();
    StartStream();
    if (destroyWhenDone) {
        // An earlier Play may have left a call waiting, which would destroy the object too soon.
        // With a duration of 2 and lives of 0.5 to 1.5, the new one comes after 3.5 seconds.
        CancelCall("Finish");
        CallLater("Finish", duration + LongestLife());
    }
}

void ParticleEmitter::SetEmitting(bool value) {
    if (value == emitting) {
        return;
    }
    emitting = value;
    if (emitting) {
        StartStream();
    } else {
        // Particles due between the last drawn frame and now are still made by the next Draw. The
        // minimum keeps a stream that has already ended from being lengthened.
        streamEnd = std::min(streamEnd, Time::Now());
    }
}

void ParticleEmitter::Draw(FrameBuilder& frame) {
    const double now = Time::Now();
    // Done before CatchUp, so that the dead make room under the limit on particles.
    std::erase_if(particles, [now](const Particle& particle) { return particle.birth + particle.life <= now; });
    CatchUp(now);

    std::vector<QuadDraw>& quads = frame.List().particles;
    const std::size_t first = quads.size();
    Bounds bounds;
    for (const Particle& particle : particles) {
        const auto age = static_cast<float>(now - particle.birth);
        // CatchUp goes by the longest life, so a particle that picked a shorter one can be dead on
        // arrival.
        if (age < particle.life) {
            const QuadDraw& quad = quads.emplace_back(QuadOf(particle, age, frame.List().view));
            bounds.Include(Bounds::Around(quad.center, glm::abs(quad.right) + glm::abs(quad.up)));
        }
    }
    if (!bounds.IsEmpty() && !frame.Sees(bounds)) {
        // Takes back only this emitter's quads; those before `first` belong to others in the
        // shared list.
        quads.resize(first);
    }
}

void ParticleEmitter::StartStream() {
    nextBirth = Time::Now();
    streamEnd = duration > 0 ? nextBirth + duration : std::numeric_limits<double>::max();
}

/// Makes the particles that were born since the last drawn frame and may still be alive.
void ParticleEmitter::CatchUp(double now) {
    const Vec3 origin = GetTransform().DrawnMatrix()[3];
    if (std::exchange(burstDue, false)) {
        for (int i = 0; i < std::min(burst, kMostParticles); ++i) {
            Spawn(startTime, origin);
        }
    }

    const auto sinceDrawn = static_cast<float>(now - lastDrawn);
    // The last origin serves only if it is recent and from after the start. Otherwise an emitter
    // shown again elsewhere would leave a trail from its old place.
    const Vec3 trailStart = sinceDrawn < kLongestTrail && lastDrawn > startTime ? lastOrigin : origin;
    // Skips births whose particles must be dead by now: after 10 undrawn seconds at a rate of 100
    // and a longest life of 1, about 100 are made and not 1000.
    nextBirth = std::max(nextBirth, now - LongestLife());
    while (rate > 0 && nextBirth <= std::min(now, streamEnd) && particles.size() < kMostParticles) {
        // In a frame of 0.02 seconds, a particle born 0.005 seconds ago starts a quarter of the
        // way back to the last origin.
        Spawn(nextBirth, Lerp(origin, trailStart, FractionBetween(0, sinceDrawn, static_cast<float>(now - nextBirth))));
        nextBirth += 1 / rate;
    }
    lastDrawn = now;
    lastOrigin = origin;
}

void ParticleEmitter::Spawn(double birth, Vec3 origin) {
    const auto pick = [this](Vec2 range) { return random.Range(range.x, range.y); };
    const float scale = GetTransform().WorldScale().x;
    const Quat around = GetTransform().Rotation() * AngleAxis(pick({0, kFullTurn}), kForward);
    // An even cosine spreads them evenly over the cone's cap.
    const float along = pick({std::cos(Radians(cone)), 1});
    // Rounding could bring the difference just below 0, where the root is not a number.
    const Vec3 direction(std::sqrt(std::max(1 - along * along, 0.0F)), 0, along);

    Particle& particle = particles.emplace_back();
    particle.birth = birth;
    particle.life = pick(lifetime);
    // The root spreads them evenly over the disc: half the radius holds a quarter of the area, and
    // so a quarter of the particles.
    particle.origin = origin + around * kRight * (radius * scale * std::sqrt(random.Value()));
    particle.velocity = around * direction * (pick(speed) * scale);
    particle.size = pick(size) * scale;
    particle.spin = pick(spin);
    particle.angle = spin == Vec2(0) ? 0 : pick({0, kFullTurn});
    particle.color = startColor;
    if (!palette.empty()) {
        particle.color = startColor * palette[random.Range(0, static_cast<int>(palette.size()))];
    }
}

QuadDraw ParticleEmitter::QuadOf(const Particle& particle, float age, const View& view) const {
    // Draw passes only ages below the life, so the fraction stays under 1.
    const float fraction = age / particle.life;
    const Flight flight = FlightAfter(age, particle.velocity, -kUp * (gravity * kGravity), drag);
    const float half = particle.size * OverLife(sizeOverLife, fraction) / 2;
    const float aspect = sprite ? sprite->Size().x / sprite->Size().y : 1;

    QuadDraw quad;
    quad.center = particle.origin + flight.offset;
    quad.color = particle.color * Lerp(kWhite, endTint, fraction);
    quad.color.a *= Saturate(OverLife(alphaOverLife, fraction));
    quad.sprite = sprite.Shared();
    quad.glows = glows;

    const Vec3 sight = Normalized(quad.center - view.eye);
    // The part of the flight seen from the side, halved because `up` reaches from the centre to
    // one end. At 10 metres per second across the view, a stretch of 0.1 and a size of 0.2, `up`
    // is 0.5 + 0.1 long and the quad 1.2.
    const Vec3 streak = AlongPlane(flight.velocity, sight) * (stretch / 2);
    // Zero without stretch, at a standstill or in flight straight along the sight, where there is
    // no direction to draw it out in. The quad then faces the camera and turns by its spin.
    if (streak != Vec3(0)) {
        quad.up = streak + Normalized(streak) * half;
        quad.right = Normalized(glm::cross(streak, sight)) * (half * aspect);
    } else {
        const Quat facing = view.rotation * AngleAxis(particle.angle + particle.spin * age, kForward);
        quad.up = facing * kUp * half;
        quad.right = facing * kRight * (half * aspect);
    }
    return quad;
}

// Reached through the delayed call in Play, which uses the name given in Describe.
void ParticleEmitter::Finish() {
    Destroy(Object());
}

}  // namespace qh
