#pragma once

namespace qh {

/// Base of everything a `Platform` hands out. The platform owns it; its callbacks arrive on the main thread.
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;
};

}  // namespace qh
