#pragma once

#include <string>
#include <vector>

#include "engine/data/Assets.h"
#include "engine/scene/Callback.h"
#include "game/core/scene/MonoSingleton.h"

namespace qh {

class Label;
class Picture;
struct Sprite;

/// The panel on which the player gives one to five stars, or puts that off.
class Rate : public MonoSingleton<Rate> {
public:
    static constexpr int kPutOff = -1;

    static void Describe(Description<Rate>& panel);

    void Enabled() override;

    /// `whenRated` gets the stars, or `kPutOff`.
    void Show(Callback<int> whenRated);
    void SetRating(int r);
    void Submit();
    void Later();
    void Close();

    std::vector<Ref<Picture>> stars;
    std::vector<Asset<Sprite>> babies;  ///< One to each number of stars.
    Ref<Picture> imgBaby;
    Ref<SceneObject> btnSubmit;
    Ref<SceneObject> btnLater;
    Ref<SceneObject> btnClose;
    Ref<Label> lblInfo;
    std::string storeURL;

private:
    void ShowStars(int count) const;
    void SetFinished(bool value);

    int rating = 0;
    bool finished = false;
    Callback<int> onRated;
};

}  // namespace qh
