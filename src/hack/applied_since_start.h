#pragma once

// What a per-tick hook last applied since the floor start. A hook whose
// patches follow from their arguments alone, at sites nothing else writes,
// skips them while the arguments stay those it applied: a steady tick then
// costs no call to the game. The floor start writes the sites afresh, so the
// hack forgets at each one.
//
//   if (patchesApplied_.Changed(arguments)) ApplyPatches(arguments);
//   void OnFloorStart() override { patchesApplied_.Forget(); ... }

#include <optional>

namespace hack {

template <class Arguments>
class AppliedSinceStart {
public:
    // True, remembering them, when the arguments differ from those applied
    // last (or none were since the floor start): the hook applies them.
    bool Changed(const Arguments& arguments) {
        if (applied_ && *applied_ == arguments) return false;
        applied_ = arguments;
        return true;
    }
    void Forget() { applied_.reset(); }

private:
    std::optional<Arguments> applied_;
};

}  // namespace hack
