/*
 * Runs a door as a state machine that Frame() advances, with the player's distance as its input.
 * Coming within `openRange` sets a closed door off, and going beyond `closeRange` sets an open one
 * off again. Swipes and waypoint doors move in a straight line through MoveTo(), while hinges turn
 * through Swing() and pass through extra states for the overshoot and the bounce. FirstFrame()
 * must have stored the starting pose, from which the movements are measured.
 */
#include "game/household/objects/Door.h"

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/data/Description.h"
#include "engine/render/DebugLines.h"
#include "engine/scene/Log.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"

namespace qh {
namespace {

constexpr float kAnywhere = 99999;    ///< Metres.
constexpr float kSwipeShortfall = 1;  ///< Metres.
constexpr float kShutAngle = 5;       ///< Degrees at which a hinge counts as shut.
// Has to be above 0: opening ends only when the angle exceeds the overshoot, and a stop placed
// exactly there would hold it forever.
constexpr float kHingePlay = 5;       ///< Degrees between its overshoot and its stop.
constexpr float kBounceShare = 0.1F;  ///< Of the opening angle.

/// Shares of the speed.
constexpr float kReboundPace = 1.0F / 2;
constexpr float kSettleOpenPace = 1.0F / 6;
constexpr float kSettleShutPace = 1.0F / 4;

constexpr float kRangeAlpha = 0.1F;
constexpr Color kWaypointColor{1, 1, 0, 0.6F};

/// How the log writes each state.
constexpr std::array<float, 8> kStateNumbers{0, 1, 1.5F, 1.8F, 2, 3, 4, 5};

}  // namespace

REGISTER_COMPONENT(Door);

void Door::Describe(Description<Door>& door) {
    door.Field("player", &Door::player)
        .Field("type", &Door::type)
        .Field("waypoint", &Door::waypoint)
        .Field("activateTarget", &Door::activateTarget)
        .Field("distanceTrigger", &Door::distanceTrigger)
        .Field("openNow", &Door::openNow)
        .Field("showOpenRange", &Door::showOpenRange)
        .Field("showCloseRange", &Door::showCloseRange)
        .Field("openRange", &Door::openRange)
        .Field("closeRange", &Door::closeRange)
        .Field("swipeDistance", &Door::swipeDistance)
        .Field("movementSpeed", &Door::movementSpeed)
        .Field("HingeDistance", &Door::HingeDistance)
        .Field("swayBuffer", &Door::swayBuffer)
        .Field("openSounds", &Door::openSounds)
        .Method("WaitForTrigger", &Door::WaitForTrigger);
}

void Door::FirstFrame() {
    originalPosition = GetTransform().Position();
    s_Distance = originalPosition + Axis() * swipeDistance;
    originalRotation = GetTransform().LocalRotation();
    // Picked once, so a door keeps the same sound for opening and closing.
    if (!openSounds.empty()) {
        openAudio = openSounds[static_cast<size_t>(Random::Range(0, static_cast<int>(openSounds.size())))];
    }
}

/// A state that is left hands over to the next one within the frame.
void Door::Frame() {
    Log::Info("{}state", kStateNumbers.at(static_cast<size_t>(state)));
    DrawRanges();
    if (!distanceTrigger) {
        WaitForTrigger();
    }
    // The hinge states compare this angle, not the one they are changing, so a state entered in
    // this frame judges by the same angle as the one before it.
    const float angleBefore = angle;
    // Only a closed door can be set off: if she comes back while it is closing, it shuts first and
    // then opens again.
    if (state == State::Closed && distanceTrigger && PlayerDistance() <= openRange) {
        SetOff(State::Opening);
    }
    if (IsHinge()) {
        SwingOpen(angleBefore);
    } else if (state == State::Opening) {
        MoveOpen();
        if (type == DoorType::MoveToWaypoint) {
            // Skips the closing check, so a waypoint door that has just arrived can start back in
            // the next frame at the earliest.
            return;
        }
    }
    if (state == State::Open && closeRange > 0 && PlayerDistance() >= closeRange) {
        SetOff(State::Closing);
    }
    if (IsHinge()) {
        SwingShut(angleBefore);
    } else if (state == State::Closing && MoveTo(originalPosition)) {
        state = State::Closed;
    }
}

void Door::WaitForTrigger() {
    if (openNow) {
        // Opens through the ordinary distance check, which follows in the same frame. As
        // `distanceTrigger` is now set, Frame() does not call this again.
        openRange = kAnywhere;
        distanceTrigger = true;
    }
}

Vec3 Door::Axis() const {
    // The hinges are listed in the order of the swipes.
    const std::array<Vec3, 6> axes{kUp, -kUp, -kRight, kRight, kForward, -kForward};
    // The remainder maps each hinge to its swipe: HingeLeft is 8, and 8 % 6 = 2 gives -kRight, as
    // for SwipeLeft. MoveToWaypoint is 12 and gets kUp, but MoveOpen() heads for the waypoint
    // instead.
    return axes.at(static_cast<size_t>(type) % axes.size());
}

Vec3 Door::ReferencePoint() const {
    return (activateTarget ? activateTarget->GetTransform() : GetTransform()).Position();
}

float Door::PlayerDistance() const {
    return glm::distance(ReferencePoint(), player->GetTransform().Position());
}

void Door::DrawRanges() const {
    if (showOpenRange && openRange > 0) {
        DebugLines::AddSphere(ReferencePoint(), openRange, kRed.WithAlpha(kRangeAlpha));
    }
    if (showCloseRange && closeRange > 0) {
        DebugLines::AddSphere(ReferencePoint(), closeRange, kBlue.WithAlpha(kRangeAlpha));
    }
    if (waypoint && (showOpenRange || showCloseRange)) {
        DebugLines::AddSphere(waypoint->GetTransform().Position(), 1, kWaypointColor);
    }
}

void Door::SetOff(State next) {
    state = next;
    if (openAudio) {
        (Get<SoundSource>() ? Get<SoundSource>() : Object().Add<SoundSource>())->PlayOnTop(openAudio);
    }
}

void Door::MoveOpen() {
    bool open = false;
    if (type == DoorType::MoveToWaypoint) {
        open = MoveTo(waypoint->GetTransform().Position());
    } else {
        MoveTo(s_Distance);
        // With a `swipeDistance` of 3 it counts as open from 2 metres on. The state then changes
        // and the movement ends there, short of `s_Distance`.
        open = glm::distance(GetTransform().Position(), originalPosition) >= swipeDistance - kSwipeShortfall;
    }
    if (open) {
        state = State::Open;
    }
}

bool Door::MoveTo(Vec3 goal) const {
    const Vec3 position = GetTransform().Position();
    const float step = movementSpeed * Time::Delta();
    GetTransform().SetPosition(StepTowards(position, goal, step));
    // Judged by the distance before the step: at speed 20 and 0.02 s a step is 0.4 metres, so a
    // goal 0.3 metres away counts as reached.
    return glm::distance(position, goal) <= step;
}

// With the default 90 and 2.4 degrees, it opens past 92.4, comes back to 87.6 at half speed and
// creeps up to 90 at a sixth. The calls stand in the order of the states, which lets one hand over
// to the next within a frame.
void Door::SwingOpen(float angleBefore) {
    Swing(State::Opening, 1, angleBefore > HingeDistance + swayBuffer, State::SwingingBack);
    Swing(State::SwingingBack, -kReboundPace, angleBefore <= HingeDistance - swayBuffer, State::SettlingOpen);
    Swing(State::SettlingOpen, kSettleOpenPace, angleBefore >= HingeDistance, State::Open);
}

// From 90 degrees it closes to 5, bounces to just over 9 at half speed and returns to 5 at a
// quarter. The order of the calls matters as in SwingOpen().
void Door::SwingShut(float angleBefore) {
    Swing(State::Closing, -1, angleBefore <= kShutAngle, State::Bouncing);
    Swing(State::Bouncing, kReboundPace, angleBefore > HingeDistance * kBounceShare, State::SettlingClosed);
    Swing(State::SettlingClosed, -kSettleShutPace, angleBefore <= kShutAngle, State::Closed);
}

void Door::Swing(State during, float pace, bool done, State next) {
    if (state != during) {
        return;
    }
    // The stops keep a long frame from carrying it through its frame.
    angle = Clamp(angle + pace * movementSpeed * Time::Delta(), 0, HingeDistance + swayBuffer + kHingePlay);
    // Built from the starting rotation each time, so rounding errors do not add up over many
    // swings.
    GetTransform().SetLocalRotation(originalRotation * AngleAxis(angle, Axis()));
    if (done) {
        state = next;
    }
}

}  // namespace qh
