/*
 * Sets the picture's sprite once, in the first frame, from Localizer's language; a later change of
 * language does not reach it.
 */
#include "game/core/legacy/ImageLocalizator.h"

#include "engine/data/Description.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Picture.h"
#include "game/core/localization/Localizer.h"

namespace qh {

REGISTER_COMPONENT(ImageLocalizator);

void ImageLocalizator::Setting::Describe(Description<Setting>& setting) {
    setting.Field("language", &Setting::language).Field("sprite", &Setting::sprite);
}

void ImageLocalizator::Describe(Description<ImageLocalizator>& localizator) {
    localizator.Field("img", &ImageLocalizator::img).Field("settings", &ImageLocalizator::settings);
}

void ImageLocalizator::FirstFrame() {
    if (!img) {
        img = Get<Picture>();
    }
    if (!settings.empty()) {
        const auto match = std::ranges::find(settings, Localizer::Language(), &Setting::language);
        // With settings for English and German, in that order, a French player gets the English
        // sprite. An empty list leaves the picture untouched.
        img->sprite = (match != settings.end() ? *match : settings.front()).sprite;
    }
}

}  // namespace qh
