#pragma once

#include "engine/scene/Component.h"

namespace qh {

class Label;
class LocalAdNetwork;
class Picture;

/// The full-screen card that stands in for a video. It lasts for as long as the network plays one.
class PlaceholderAdCard : public Component {
public:
    static void Describe(Description<PlaceholderAdCard>& card);
    static Ref<PlaceholderAdCard> Open(LocalAdNetwork& playingNetwork);

    void Frame() override;
    void Close();

    Ref<Label> countdown;
    Ref<Picture> ring;  ///< Fills as the video runs.
    Ref<SceneObject> watchedMark;
    Ref<Label> hint;

private:
    LocalAdNetwork* network = nullptr;  ///< The platform's, so it outlives every component.
};

}  // namespace qh
