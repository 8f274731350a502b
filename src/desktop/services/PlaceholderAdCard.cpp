/*
 * Shows the state of the network's current video on a card copied from a template. `Open` ties the
 * card to the network, and `Frame` then reads the video afresh each time. The card holds no state
 * of the video itself, so it disappears once the network has none.
 */
#include "desktop/services/PlaceholderAdCard.h"

#include <cmath>

#include "desktop/services/LocalAdNetwork.h"
#include "desktop/services/TranslateLabel.h"
#include "engine/data/Description.h"
#include "engine/data/Templates.h"
#include "engine/services/PlayerNotice.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"

namespace qh {
namespace {

std::string HintFor(const PlayingAd& ad) {
    if (ad.format == AdFormat::Skippable) {
        return NoticeWords({"adHintSkippable", "Close it whenever you like.", ""});
    }
    if (ad.IsWatched()) {
        return NoticeWords({"adHintCollect", "Close it to collect your reward.", ""});
    }
    return NoticeWords({"adHintWait", "Wait for the end to earn your reward.", ""});
}

}  // namespace

REGISTER_COMPONENT(PlaceholderAdCard);

void PlaceholderAdCard::Describe(Description<PlaceholderAdCard>& card) {
    card.Field("countdown", &PlaceholderAdCard::countdown)
        .Field("ring", &PlaceholderAdCard::ring)
        .Field("watchedMark", &PlaceholderAdCard::watchedMark)
        .Field("hint", &PlaceholderAdCard::hint)
        .Method("Close", &PlaceholderAdCard::Close);
}

Ref<PlaceholderAdCard> PlaceholderAdCard::Open(LocalAdNetwork& playingNetwork) {
    const auto card = Copy(*LoadTemplate("templates/placeholder-ad.yaml"))->Get<PlaceholderAdCard>();
    // Has to be set before the first `Frame`, which destroys a card without a network.
    card->network = &playingNetwork;
    TranslateLabel(card->Object(), "Title", "adPlaceholder");
    TranslateLabel(card->Object(), "Explanation", "adPlaceholderVideo");
    card->Object().KeepAcrossLoads();
    return card;
}

void PlaceholderAdCard::Frame() {
    if (network == nullptr || !network->Playing()) {
        Destroy(Object());
        return;
    }
    const PlayingAd& ad = *network->Playing();
    // Rounded up, so 4.2 seconds left shows 5 and the count does not show 0 while the video still
    // runs. Past the end the time left would turn negative, so the text is blank.
    countdown->text = ad.IsWatched() ? "" : std::to_string(static_cast<int>(std::ceil(ad.SecondsLeft())));
    ring->SetFill(ad.played / ad.length);
    watchedMark->SetActive(ad.IsWatched());
    hint->text = HintFor(ad);
}

// Only ends the video in the network, which may report a reward. The card itself goes in its next
// `Frame`, when nothing is playing.
void PlaceholderAdCard::Close() {
    if (network != nullptr) {
        network->Close();
    }
}

}  // namespace qh
