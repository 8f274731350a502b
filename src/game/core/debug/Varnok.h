#pragma once

#include "engine/scene/Component.h"

namespace qh {

/// Posts a sample form, to try out a server.
class Varnok : public Component {
public:
    static void Describe(Description<Varnok>& varnok);

    /// Does nothing without an `endpoint`.
    void Upload();

    std::string endpoint;  ///< The server's address, without a path.

private:
    Routine Post() const;
};

}  // namespace qh
