#pragma once

namespace qh {

/// Has `end` called when the run ends, after everything that was registered later.
void AtEndOfRun(void (*end)());
void EndRunLocals();

/// The one `T` of this run: made on first use and ended with the run, so that one process can launch the game many
/// times. It takes the place of every mutable static that is not a `Ref`.
template <class T>
T& RunLocal() {
    static T* instance = nullptr;
    if (instance == nullptr) [[unlikely]] {
        instance = new T();
        AtEndOfRun([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

}  // namespace qh
