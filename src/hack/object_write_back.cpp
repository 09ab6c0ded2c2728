#include "hack/object_write_back.h"

#include <algorithm>
#include <span>

#include "game/memory/game_memory.h"
#include "game/records/obj_record.h"

namespace hack {

namespace {

constexpr game::ObjField<std::uint32_t> kWord208{208};
constexpr game::ObjField<std::uint16_t> kWord444{444};

bool RangeApplies(WriteBackWhen when, game::ConstObjView obj) {
    switch (when) {
    case WriteBackWhen::kAlways:
        return true;
    case WriteBackWhen::kSubState2Or3Or9: {
        const std::uint8_t state = obj[game::ObjRecord::kSubState];
        return state == 2 || state == 3 || state == 9;
    }
    case WriteBackWhen::kWord208OrWord444:
        return obj[kWord208] != 0 || obj[kWord444] != 0;
    case WriteBackWhen::kWord208:
        return obj[kWord208] != 0;
    }
    return false;
}

// Whether WriteBackObject writes the range for that mask and record.
bool Writes(const WriteBackRange& range, game::WriteBackMask mask, game::ConstObjView obj) {
    return (mask & range.bit) != 0 && RangeApplies(range.when, obj);
}

}  // namespace

void WriteBackObject(game::WriteBackMask mask, game::ConstObjView obj, game::ConstObjExtView ext,
                     game::GameAddress objAddress, game::GameAddress extAddress) {
    if (mask == 0) return;
    for (const WriteBackRange& range : kWriteBackRanges) {
        if (!Writes(range, mask, obj)) continue;
        if (range.target == WriteBackTarget::kRecord) {
            game::WriteGameMemory(objAddress + range.offset, obj.data() + range.offset, range.size);
        } else if (!extAddress.IsZero()) {
            game::WriteGameMemory(extAddress + range.offset, ext.data() + range.offset, range.size);
        }
    }
}

game::WriteBackMask BitsWritingByte(game::WriteBackMask mask, WriteBackTarget target, std::uint16_t offset,
                                    game::ConstObjView obj) {
    game::WriteBackMask bits = 0;
    for (const WriteBackRange& range : kWriteBackRanges) {
        if (range.target == target && range.offset <= offset && offset < range.offset + range.size &&
            Writes(range, mask, obj)) {
            bits |= range.bit;
        }
    }
    return bits;
}

bool IsBufferOnlyByte(game::WriteBackMask mask, WriteBackTarget target, std::uint16_t offset) {
    return std::ranges::any_of(kBufferOnlyRanges, [&](const BufferOnlyRange& range) {
        return (mask & range.bit) != 0 && range.target == target && range.offset <= offset &&
               offset < range.offset + range.size;
    });
}

}  // namespace hack
