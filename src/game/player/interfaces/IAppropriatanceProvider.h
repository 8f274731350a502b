#pragma once

#include "engine/scene/Ref.h"

namespace qh {

class Item;

/// Decides which held items may be applied to an object.
class IAppropriatanceProvider {
public:
    virtual ~IAppropriatanceProvider() = default;

    /// `item` is empty for bare hands.
    virtual bool IsAppropriate(Ref<Item> item) const = 0;
};

}  // namespace qh
