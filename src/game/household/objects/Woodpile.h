#pragma once

#include "engine/scene/Component.h"

namespace qh {

class InterfaceProvider;
class Item;

/// Hands out logs without end: each one that she takes leaves a hidden copy of itself behind.
class Woodpile : public Component {
public:
    static void Describe(Description<Woodpile>& pile);

    /// Must be the first call of the next log's `onBeforeTake`.
    void GetFirewood();

    Ref<Item> woodTemplate;  ///< The next log.
    Ref<InterfaceProvider> interfaceProvider;
};

}  // namespace qh
