#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace qh {

/// Gives every baby model a skin tone.
class SkinSettings : public Component {
public:
    static void Describe(Description<SkinSettings>& skin);

    void Apply() const;

    Material mat;
};

/// Gives every baby model an eye colour.
class EyesSettings : public Component {
public:
    static void Describe(Description<EyesSettings>& eyes);

    void Apply() const;

    Material mat;
};

/// Dyes every hair style of every baby model.
class HairColorSettings : public Component {
public:
    static void Describe(Description<HairColorSettings>& color);

    void Apply() const;

    std::vector<Material> styles;  ///< One to each hair style.
};

/// Gives every baby model a hair style.
class HairStyleSettings : public Component {
public:
    static void Describe(Description<HairStyleSettings>& hair);

    void Apply() const;

    int style = 0;
};

}  // namespace qh
