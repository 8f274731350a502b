/*
 * Answers questions about the machine from the C clock, SDL and the network interfaces.
 * `TellPlayer` prints a notice and queues it; `TakeNotices` first reports the links whose opener
 * has failed, then hands over the queue and leaves it empty. The frame rate is only stored here,
 * for the window's loop to pace itself by.
 */
#include "desktop/window/DesktopDevice.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <memory>
#include <utility>

#include <SDL.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>

namespace qh {
namespace {

using LanguageName = std::pair<std::string_view, const char*>;

constexpr std::array<LanguageName, 14> kLanguageNames{{
    {"ar", "Arabic"},
    {"de", "German"},
    {"en", "English"},
    {"es", "Spanish"},
    {"fr", "French"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"pl", "Polish"},
    {"pt", "Portuguese"},
    {"ru", "Russian"},
    {"tr", "Turkish"},
    {"uk", "Ukrainian"},
    {"zh", "Chinese"},
}};

}  // namespace

DateTime DesktopDevice::UtcNow() const {
    return {std::time(nullptr)};
}

DateTime DesktopDevice::LocalNow() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The offset is added to the seconds themselves: two hours east of UTC, `tm_gmtoff` is 7200.
    return {.seconds = now + local.tm_gmtoff, .isLocal = true};
}

double DesktopDevice::StopwatchSeconds() {
    // The counter starts at an arbitrary point, so only the difference of two readings means
    // anything.
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

std::string DesktopDevice::Language() const {
    // One allocation in order of preference, ended by an entry without a language, or null when
    // SDL knows none. The first language in the table wins: Dutch before German gives German.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    for (const SDL_Locale* locale = locales.get(); locale != nullptr && locale->language != nullptr; ++locale) {
        const auto* known = std::ranges::find(kLanguageNames, std::string_view(locale->language), &LanguageName::first);
        if (known != kLanguageNames.end()) {
            return known->second;
        }
    }
    return "English";
}

bool DesktopDevice::IsOnline() const {
    // A live link is taken for the internet, as on a phone: nothing is sent to find out more.
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        return false;
    }
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> links(first, freeifaddrs);
    for (const ifaddrs* link = first; link != nullptr; link = link->ifa_next) {
        // The loopback interface runs without any network, so it must not count.
        if ((link->ifa_flags & IFF_RUNNING) != 0 && (link->ifa_flags & IFF_LOOPBACK) == 0) {
            return true;
        }
    }
    return false;
}

int DesktopDevice::MemoryMegabytes() const {
    return SDL_GetSystemRAM();
}

void DesktopDevice::SetKeepAwake(bool keepAwake) {
    if (keepAwake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void DesktopDevice::SetTargetFrameRate(int framesPerSecond) {
    // The result is always from 1 to the maximum: 30 stays 30, 120 becomes 60, and so does 0.
    // `FramePacer` divides by it, so it must not be zero.
    frameRate = framesPerSecond > 0 ? std::min(framesPerSecond, kMaxFrameRate) : kMaxFrameRate;
}

void DesktopDevice::TellPlayer(const PlayerNotice& notice) {
    fmt::print(stderr, "{}\n", notice.English());
    unshownNotices.push_back(notice);
}

std::vector<PlayerNotice> DesktopDevice::TakeNotices() {
    for (const std::string& address : opener.TakeFailures()) {
        TellCannotOpen(address);
    }
    return std::exchange(unshownNotices, {});
}

bool DesktopDevice::OpenCheckedLink(const std::string& address) {
    return opener.Open(address);
}

}  // namespace qh
