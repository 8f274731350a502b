#pragma once

#include <vector>

#include "engine/data/Assets.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/RandomStream.h"
#include "engine/render/Visual.h"

namespace qh {

struct QuadDraw;
struct Sprite;
struct View;

/// Throws particles into the world along its object's z axis, starting anew whenever it is shown.
///
/// A particle's whole flight follows from its birth, so particles are only made and moved when a frame is drawn.
/// Each `Vec2` below is the range from which a particle picks its own value. Lengths follow the object's scale.
class ParticleEmitter : public Visual {
public:
    static void Describe(Description<ParticleEmitter>& emitter);

    void Enabled() override;
    void Draw(FrameBuilder& frame) override;

    /// Throws the burst and starts the stream again.
    void Play();
    /// Switches the stream. Particles that are on their way fly on.
    void SetEmitting(bool value);
    bool IsEmitting() const { return emitting; }

    Asset<Sprite> sprite;          ///< A soft dot when there is none.
    bool glows = false;            ///< Adds its light to what is behind it.
    int burst = 0;                 ///< Particles at the start.
    float rate = 0;                ///< Particles per second.
    float duration = 0;            ///< Seconds that the stream lasts; 0 for no end.
    bool destroyWhenDone = false;  ///< Destroys the object after `duration` and the longest life.

    Vec2 lifetime{1};   ///< Seconds.
    Vec2 speed{1};      ///< Metres per second.
    Vec2 size{0.1F};    ///< Metres.
    Vec2 spin;          ///< Degrees per second. A spinning particle also starts at a random angle.
    float cone = 0;     ///< Degrees off the z axis; 180 is every way.
    float radius = 0;   ///< Metres of the disc that they start from.
    float gravity = 0;  ///< A share of the world's; below 0 they rise.
    float drag = 0;     ///< Per second.
    float stretch = 0;  ///< Seconds of its flight that a particle is drawn out over, as in a jet of water.

    Color startColor;
    std::vector<Color> palette;  ///< Each particle is also tinted with one of these.
    Color endTint;               ///< Blended in over its life.
    Curve sizeOverLife;          ///< Over 0..1; without keys it is 1.
    Curve alphaOverLife;         ///< The same.

private:
    struct Particle {
        double birth = 0;
        float life = 0;
        Vec3 origin;
        Vec3 velocity;
        float size = 0;
        float angle = 0;
        float spin = 0;
        Color color;
    };

    float LongestLife() const { return glm::max(lifetime.x, lifetime.y); }
    void StartStream();
    void CatchUp(double now);
    void Spawn(double birth, Vec3 origin);
    QuadDraw QuadOf(const Particle& particle, float age, const View& view) const;
    void Finish();

    bool emitting = true;
    bool burstDue = false;
    double startTime = 0;
    double nextBirth = 0;
    double streamEnd = 0;
    double lastDrawn = 0;
    Vec3 lastOrigin;
    RandomStream random;  ///< Its own, so that a run is the same with and without a screen.
    std::vector<Particle> particles;
};

}  // namespace qh
