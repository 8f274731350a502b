#pragma once

#include "engine/scene/Component.h"

namespace qh {

/// Logs every rating panel there is.
class Test1 : public Component {
public:
    static void Describe(Description<Test1>& test);

    void Test() const;
};

}  // namespace qh
