/*
 * Checks the form of an address before the platform's own opener sees it, and tells the player
 * when a link was not opened.
 */
#include "engine/services/Device.h"

#include <algorithm>

namespace qh {
namespace {

bool HasScheme(std::string_view address, std::string_view scheme) {
    // Unsigned, so that bytes above 127 do not compare as negative and count as control
    // characters.
    const auto isBlankOrControl = [](unsigned char character) { return character <= ' ' || character == '\x7f'; };
    return address.starts_with(scheme) && address.size() > scheme.size() && address[scheme.size()] != '/' &&
           std::ranges::none_of(address, isBlankOrControl);
}

}  // namespace

bool IsWebAddress(std::string_view address) {
    return HasScheme(address, "https://") || HasScheme(address, "http://");
}

bool Device::OpenLink(const std::string& address) {
    if ((IsWebAddress(address) || HasScheme(address, "market://")) && OpenCheckedLink(address)) {
        return true;
    }
    TellCannotOpen(address);
    return false;
}

void Device::TellCannotOpen(const std::string& address) {
    // Otherwise the tap would seem to have been lost.
    TellPlayer({"noticeLinkFailed", "This link cannot be opened here:\n%%", address});
}

}  // namespace qh
