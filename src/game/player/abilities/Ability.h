#pragma once

#include "engine/data/CallbackList.h"
#include "engine/input/Key.h"
#include "engine/scene/Component.h"

namespace qh {

class AbilityInterface;

/// One kind of thing that the player can do. It keeps the interfaces in reach that are made for exactly its class, and
/// acts on one of them.
class Ability : public Component {
public:
    static void Describe(Description<Ability>& ability);

    void FirstFrame() override;
    void Frame() override { OnUpdate(); }

    /// Drops destroyed interfaces.
    virtual void OnUpdate();
    virtual void Interacting() {}
    /// Whether it had an interface to start on; that may still refuse.
    virtual bool StartInteraction();
    virtual void OnInteractedWith(Ref<AbilityInterface> /*interface*/) {}

    void OnInterfaceFound(Ref<AbilityInterface> interf);
    void OnInterfaceLost(Ref<AbilityInterface> interf);
    bool Use() { return StartInteraction(); }

    /// The switch of an ability that works without the searcher.
    bool IsActive() const { return _active; }
    void SetActive(bool value);

    template <class Kind>
    bool Is() const {
        return dynamic_cast<const Kind*>(this) != nullptr;
    }

    std::vector<Ref<AbilityInterface>> interfaces;  ///< In the order of their arrival.
    Ref<AbilityInterface> currInterface;
    CallbackList<> onInterfaceFound;
    CallbackList<> onInterfaceLost;
    Key activationKey = Key::None;
    std::vector<Key> activationKeys;
    bool needInteraface = true;  ///< An accepted interface becomes the current one by itself.
    int priority = 0;            ///< Lower ones are started first.

protected:
    /// Starts only on an interface that is enabled and shown.
    bool StartOnLiveInterface();

private:
    bool _active = false;
};

}  // namespace qh
