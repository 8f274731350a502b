#pragma once

#include "engine/scene/Callback.h"

namespace qh {

/// The five clipboard actions of a piece of scene data. Each does nothing until its callback is set.
struct CopyPaster {
    void Copy() const { onCopy(); }
    void Paste() const { onPaste(); }
    void LCopy() const { onLCopy(); }
    void LPaste() const { onLPaste(); }
    void Undo() const { onUndo(); }

    Callback<> onCopy;
    Callback<> onPaste;
    Callback<> onLCopy;
    Callback<> onLPaste;
    Callback<> onUndo;
};

}  // namespace qh
