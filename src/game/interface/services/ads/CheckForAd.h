#pragma once

#include "engine/data/CallbackList.h"
#include "engine/scene/Component.h"

namespace qh {

class Button;
class FlyingText;

/// Lets a button's actions run only while a rewarded video is ready, and otherwise tells the player why not.
class CheckForAd : public Component {
public:
    static void Describe(Description<CheckForAd>& guard);

    void Enabled() override;
    void FirstFrame() override;

    Ref<FlyingText> lblInfo;  ///< Copied for every refused tap.
    Ref<Button> button;
    CallbackList<> onAdReady;
    CallbackList<> onAdNotReady;

private:
    Routine FollowStatus();
    void OnClick();
    void Explain() const;

    CallbackList<> events;    ///< What the scene wired to the button, which no longer runs it itself.
    bool skipInvoke = false;  ///< Keeps an action that clicks the button from running them all again.
};

}  // namespace qh
