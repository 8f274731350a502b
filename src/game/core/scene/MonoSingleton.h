#pragma once

#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

namespace qh {

/// The base of a component that exists once per scene and is reached by its type.
template <class T>
class MonoSingleton : public Component {
public:
    /// The scene's `T`, found or else created bare, with its `Init` run. None is created while a scene is taken down:
    /// `Disabled` and `Destroyed` steps ask `Existing` instead.
    static T& Instance() {
        if (!instance) [[unlikely]] {
            FindOrCreate();
        }
        return *instance;
    }

    /// Empty when the scene has none yet, or none any more.
    static Ref<T> Existing() { return instance; }

    /// A class that overrides this calls it first. A second `T` removes itself.
    void Created() override {
        if (!instance) {
            Adopt(static_cast<T*>(this));
        } else if (instance.Get() != this) {
            Destroy(this);
        }
    }

    /// The one-time set-up, at creation or at the first `Instance`, whichever comes first.
    virtual void Init() { inited = true; }

    bool inited = false;

private:
    static void FindOrCreate() {
        if (const Ref<T> found = FindFirst<T>()) {
            Adopt(found);
        } else if (!World::Current().IsTearingDown()) {
            SceneObject::Create(std::string(ComponentType::Of(typeid(T)).name))->Add<T>();
        }
    }

    static void Adopt(Ref<T> chosen) {
        instance = chosen;
        MonoSingleton& base = *chosen;
        if (!base.inited) {
            base.Init();
        }
    }

    inline static Ref<T> instance;
};

}  // namespace qh
