#pragma once

// A check on the per-object pass, switched on by the tests: once the hooks of
// a record have answered its final mask, every byte they changed in the
// record buffers must be held by the game already or be written back by that
// mask (or be one its bits keep in the buffer on purpose, kBufferOnlyRanges). A byte that would be lost is reported with the hack, the record, the
// buffer, the offset and the bits whose ranges would write it. The program
// runs without a guard: the pass then pays one null check per record.

#include <cstdint>
#include <functional>
#include <string>

#include "game/memory/game_address.h"
#include "game/records/record_field.h"
#include "game/records/write_back.h"

namespace hack {

class VeyraHack;

class WriteBackGuard {
public:
    using Report = std::function<void(const std::string& message)>;

    explicit WriteBackGuard(Report report);

    // Runs `hooks`, which change the record buffers and answer the record's
    // final mask, and checks their changes against that mask; answers the mask.
    template <typename Hooks>
    game::WriteBackMask Watch(const VeyraHack& hack, std::uint32_t index, game::ObjView obj, game::ObjExtView ext,
                              game::GameAddress objAddress, game::GameAddress extAddress, Hooks&& hooks) {
        Before(obj, ext);
        const game::WriteBackMask mask = hooks();
        Check(hack, index, mask, obj, ext, objAddress, extAddress);
        return mask;
    }

private:
    void Before(game::ConstObjView obj, game::ConstObjExtView ext);
    void Check(const VeyraHack& hack, std::uint32_t index, game::WriteBackMask mask, game::ConstObjView obj,
               game::ConstObjExtView ext, game::GameAddress objAddress, game::GameAddress extAddress) const;

    Report report_;
    game::ObjRecordBuffer objBefore_{};
    game::ObjExtBuffer extBefore_{};
};

// The guard the pass reports to; null (the program's state) for none.
WriteBackGuard* TheWriteBackGuard();
// A guard that hands each report to `report` from now on; an empty `report`
// removes it. Resetting the program-wide state removes it too.
void SetWriteBackGuard(WriteBackGuard::Report report);

}  // namespace hack
