/*
 * Keeps one run-local roster for each kind of animation component and steps through it every
 * frame. Components enter through `Enlist`, and leave by themselves at the first `Run` after they
 * stop running. Inverse kinematics comes last because it corrects the pose that the clips have
 * just written.
 */
#include "engine/animation/Animation.h"

#include <algorithm>

#include "engine/animation/Animated.h"
#include "engine/animation/InverseKinematics.h"

namespace qh::animation {
namespace {

/// The running components of one kind, in the order in which they were enabled.
template <class T>
class Roster {
public:
    void Add(T& component) {
        // A component that was disabled and enabled again between two runs is still listed, and a
        // second entry would advance it twice a frame.
        if (std::ranges::none_of(members, [&component](const Ref<T>& member) { return member == &component; })) {
            members.emplace_back(component);
        }
    }

    void Run(void (T::*step)()) {
        std::erase_if(members, [](const Ref<T>& member) { return !member || !member->IsRunning(); });
        // Steps may enlist more components; these wait for the next run. An index survives the
        // growth of the vector, where an iterator would not.
        const std::size_t count = members.size();
        for (std::size_t i = 0; i < count; ++i) {
            T& member = *members[i];
            // Asked again because an earlier member's step may have stopped this one.
            if (member.IsRunning()) {
                Guarded(member, [&] { (member.*step)(); });
            }
        }
    }

private:
    std::vector<Ref<T>> members;
};

}  // namespace

void Enlist(Animated& animated) {
    RunLocal<Roster<Animated>>().Add(animated);
}

void Enlist(InverseKinematics& solver) {
    RunLocal<Roster<InverseKinematics>>().Add(solver);
}

void Animate() {
    RunLocal<Roster<Animated>>().Run(&Animated::Animate);
    RunLocal<Roster<InverseKinematics>>().Run(&InverseKinematics::Solve);
}

void CatchUp() {
    RunLocal<Roster<Animated>>().Run(&Animated::CatchUp);
}

}  // namespace qh::animation
