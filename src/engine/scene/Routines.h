#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace qh {

class Component;

/// Owns the started routines and resumes each when its wait is over, in the order in which they were started.
class Routines {
public:
    enum class Moment { Frame, PhysicsStep, EndOfFrame };

    RoutineHandle Start(Component& owner, Routine routine);
    void Resume(Moment moment);
    bool IsRunning(uint64_t id) const;
    void Stop(uint64_t id);
    void StopAll(const Component& owner);

private:
    struct Entry {
        uint64_t id = 0;
        Ref<Component> owner;
        std::optional<Routine> routine;
        Routine::Progress progress;
        int64_t waitingSinceFrame = 0;
        double dueTime = 0;
        bool executing = false;
        bool stopped = false;
    };

    static bool IsDue(const Entry& entry, Moment moment);
    static void Run(Entry& entry);
    static void End(Entry& entry);

    std::vector<std::unique_ptr<Entry>> entries;
    uint64_t lastId = 0;
};

}  // namespace qh
