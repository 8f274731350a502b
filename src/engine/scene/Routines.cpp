/*
 * Runs coroutines on behalf of components, a stretch at a time. Start runs a routine to its first
 * wait, Run notes that wait, and Resume goes on with those that are due. Stopping marks an entry
 * but leaves it in the list until Resume clears it, so positions hold during a walk.
 */
#include "engine/scene/Routines.h"

#include <algorithm>

#include "engine/scene/Component.h"
#include "engine/scene/Time.h"

namespace qh {

RoutineHandle::operator bool() const {
    return id != 0 && RunLocal<Routines>().IsRunning(id);
}

void RoutineHandle::Stop() const {
    RunLocal<Routines>().Stop(id);
}

RoutineHandle Routines::Start(Component& owner, Routine routine) {
    // On the heap, because the promise keeps a pointer to entry.progress, and the running routine
    // may start others, which grows the list.
    Entry& entry = *entries.emplace_back(std::make_unique<Entry>());
    entry.id = ++lastId;
    entry.owner = owner;
    entry.progress.innermost = routine.coroutine;
    routine.coroutine.promise().progress = &entry.progress;
    entry.routine.emplace(std::move(routine));
    Run(entry);
    return RoutineHandle(entry.id);
}

void Routines::Resume(Moment moment) {
    // Routines started during this walk wait for the next one.
    const size_t count = entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = *entries[i];
        if (!entry.stopped && IsDue(entry, moment) && !entry.owner->IsEnding()) {
            Run(entry);
        }
    }
    std::erase_if(entries, [](const auto& entry) { return entry->stopped; });
}

bool Routines::IsRunning(uint64_t id) const {
    return std::ranges::any_of(entries, [id](const auto& entry) { return entry->id == id && !entry->stopped; });
}

void Routines::Stop(uint64_t id) {
    const auto found = std::ranges::find_if(entries, [id](const auto& entry) { return entry->id == id; });
    if (found != entries.end()) {
        End(**found);
    }
}

void Routines::StopAll(const Component& owner) {
    // By index: a routine's locals may start another one as they are destroyed.
    const size_t count = entries.size();
    for (size_t i = 0; i < count; ++i) {
        if (entries[i]->owner == &owner) {
            End(*entries[i]);
        }
    }
}

bool Routines::IsDue(const Entry& entry, Moment moment) {
    // A frame or timed wait begun in frame 7 ends in frame 8 at the earliest, even Seconds(0).
    const bool inLaterFrame = moment == Moment::Frame && Time::FrameNumber() > entry.waitingSinceFrame;
    switch (entry.progress.wait.kind) {
        case Wait::Kind::Frame:
            return inLaterFrame;
        case Wait::Kind::Seconds:
            return inLaterFrame && Time::Now() >= entry.dueTime;
        case Wait::Kind::RealSeconds:
            return inLaterFrame && Time::RealNow() >= entry.dueTime;
        case Wait::Kind::PhysicsStep:
            return moment == Moment::PhysicsStep;
        case Wait::Kind::EndOfFrame:
            return moment == Moment::EndOfFrame;
    }
    return false;
}

void Routines::Run(Entry& entry) {
    const Routine::Coroutine outermost = entry.routine->coroutine;
    entry.executing = true;
    // Resumes the deepest awaited routine. Control comes back here at the next wait or when the
    // outermost ends, as an inner one that ends hands over to its caller.
    entry.progress.innermost.resume();
    entry.executing = false;
    // An inner failure is rethrown where it is awaited, so what no routine caught ends up in the
    // outermost promise.
    Guarded(*entry.owner, [outermost] { outermost.promise().RethrowFailure(); });
    if (entry.stopped || outermost.done()) {
        End(entry);
        return;
    }
    const Wait wait = entry.progress.wait;
    entry.waitingSinceFrame = Time::FrameNumber();
    // Seconds(0.5) begun at 3.0 is due at 3.5; IsDue does not read this for the untimed kinds.
    entry.dueTime = (wait.kind == Wait::Kind::RealSeconds ? Time::RealNow() : Time::Now()) + wait.seconds;
}

void Routines::End(Entry& entry) {
    entry.stopped = true;
    // A routine that stops itself runs on to its next wait.
    if (!entry.executing) {
        entry.routine.reset();
    }
}

}  // namespace qh
