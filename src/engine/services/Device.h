#pragma once

#include <string>
#include <string_view>

#include "engine/services/DateTime.h"
#include "engine/services/PlayerNotice.h"
#include "engine/services/Service.h"

namespace qh {

/// The clock and the operating system's small services.
class Device : public Service {
public:
    virtual DateTime UtcNow() const = 0;
    virtual DateTime LocalNow() const = 0;
    /// Seconds from some fixed moment, finely divided and never running backwards.
    virtual double StopwatchSeconds() = 0;

    /// The English name of the system's language, such as "Russian".
    virtual std::string Language() const = 0;
    virtual bool IsOnline() const = 0;
    virtual int MemoryMegabytes() const = 0;
    virtual std::string AppId() const = 0;

    /// Stops the screen from dimming and sleeping.
    virtual void SetKeepAwake(bool keepAwake) = 0;
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    virtual void TellPlayer(const PlayerNotice& notice) = 0;

    /// Opens a web or store address in the browser or the store. Anything else is refused with false. When it gives
    /// false, the player has been told.
    bool OpenLink(const std::string& address);

protected:
    /// For an address that could not be opened after all.
    void TellCannotOpen(const std::string& address);

private:
    virtual bool OpenCheckedLink(const std::string& address) = 0;
};

/// An http or https address with a host and without blanks or control characters.
bool IsWebAddress(std::string_view address);

}  // namespace qh
