/*
 * Runs the rating panel from opening to answer. Show keeps the callback and switches the panel on,
 * and Enabled clears the last visit's stars and buttons. SetRating then records a choice and
 * reveals the submit button; Submit reports it and, for a high rating, opens the store page. The
 * callback receives the rating from Close, or kPutOff from Later.
 */
#include "game/interface/services/rating/Rate.h"

#include "engine/data/Description.h"
#include "engine/render/Sprite.h"
#include "engine/services/Device.h"
#include "engine/services/Platform.h"
#include "engine/store/Store.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/core/localization/Localizer.h"
#include "game/interface/services/analytics/Analytics.h"
#include "game/interface/services/rating/RateUs.h"

namespace qh {
namespace {

constexpr int kFewestStarsForStore = 4;

}  // namespace

REGISTER_COMPONENT(Rate);

void Rate::Describe(Description<Rate>& panel) {
    panel.Field("stars", &Rate::stars)
        .Field("babies", &Rate::babies)
        .Field("imgBaby", &Rate::imgBaby)
        .Field("btnSubmit", &Rate::btnSubmit)
        .Field("btnLater", &Rate::btnLater)
        .Field("btnClose", &Rate::btnClose)
        .Field("lblInfo", &Rate::lblInfo)
        .Field("storeURL", &Rate::storeURL)
        .Method("SetRating", &Rate::SetRating)
        .Method("Submit", &Rate::Submit)
        .Method("Later", &Rate::Later)
        .Method("Close", &Rate::Close);
}

void Rate::Enabled() {
    ShowStars(0);
    lblInfo->text = Localizer::GetString("ratingDescription", "Понравилась игра?");
    SetFinished(false);
}

void Rate::Show(Callback<int> whenRated) {
    // Stored before the panel appears, so a button finds its callback in place.
    onRated = std::move(whenRated);
    Object().SetActive(true);
}

void Rate::SetRating(int r) {
    // Once the rating is submitted, the stars no longer react.
    if (finished) {
        return;
    }
    rating = r;
    ShowStars(r);
    btnSubmit->SetActive(true);
    // A rating of 3 shows babies[2]; one without a picture of its own keeps the current picture.
    if (r >= 1 && r <= std::ssize(babies)) {
        imgBaby->sprite = babies[r - 1];
    }
}

void Rate::Submit() {
    Analytics::SendEvent("Rate", 0, {"rate_type", Store::GetInt(RateUs::kMethodKey), "rate_val", rating});
    // Ratings of 4 and up lead to the store, while 3 and below do not.
    if (rating >= kFewestStarsForStore) {
        Platform::Current().GetDevice().OpenLink(storeURL);
        Close();
    }
    lblInfo->text = Localizer::GetString("ratinglowText", "Спасибо за отзыв");
    SetFinished(true);
}

void Rate::Later() {
    Analytics::SendEvent("SkipRate", 0, {"rate_type", Store::GetInt(RateUs::kMethodKey)});
    // First, since the next method may show the panel again at once.
    Object().SetActive(false);
    onRated(kPutOff);
}

void Rate::Close() {
    onRated(rating);
    Object().SetActive(false);
}

void Rate::ShowStars(int count) const {
    for (int i = 0; i < std::ssize(stars); ++i) {
        // A count of 3 lights stars 0 to 2, and 0 turns all of them off.
        stars[i]->Object().SetActive(i < count);
    }
}

void Rate::SetFinished(bool value) {
    finished = value;
    // Hidden in both states: before a choice there is nothing to submit, and afterwards it is
    // done. Only SetRating shows it. Later and close take turns, so one of them is there at any
    // time.
    btnSubmit->SetActive(false);
    btnLater->SetActive(!finished);
    btnClose->SetActive(finished);
}

}  // namespace qh
