/*
 * Copies both record buffers before the hooks run, then compares the copies with the changed
 * buffers and with game memory to find bytes the mask would drop. `Before` has to run ahead of
 * `Check` for the same record, because the copies are members that the next record overwrites.
 * `CollectLost` joins the lost bytes of each buffer into runs, and `Describe` turns those into one
 * message per record for the report function. The guard sits in a program-wide slot.
 */
#include "hack/write_back_guard.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "game/memory/game_memory.h"
#include "game/util/program_wide.h"
#include "hack/object_write_back.h"
#include "hack/veyra_hack.h"

namespace hack {

namespace {

constexpr game::WriteBackMask kEveryBit = ~game::WriteBackMask{0};

struct WriteBackGuardSlot {
    std::unique_ptr<WriteBackGuard> guard;
};

// Neighbouring bytes of one buffer that would be lost, with the bits whose
// ranges would write them.
struct LostBytes {
    WriteBackTarget target;
    std::uint16_t first;
    std::uint16_t last;
    game::WriteBackMask bits;
};

// Eight hex digits hold any 32-bit value, so the conversion cannot run out of room; 255 gives
// "0xff".
std::string Hex(std::uint32_t value) {
    std::array<char, 8> digits{};
    char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value, 16).ptr;
    return "0x" + std::string(digits.data(), end);
}

// Bytes the hooks changed (`after` against `before`) that the game does not
// hold at `address` and that the mask does not write back.
void CollectLost(WriteBackTarget target, std::span<const std::uint8_t> before, std::span<const std::uint8_t> after,
                 game::GameAddress address, game::WriteBackMask mask, game::ConstObjView obj,
                 std::vector<LostBytes>& lost) {
    if (std::ranges::equal(before, after)) return;
    std::vector<std::uint8_t> held(after.size());
    // Without the held bytes there is nothing to compare against, so a failed read adds no entry
    // for this buffer.
    if (!game::ReadGameMemory(address, held.data(), static_cast<std::uint32_t>(held.size()))) return;
    for (std::uint16_t offset = 0; offset < after.size(); ++offset) {
        if (after[offset] == before[offset] || after[offset] == held[offset]) continue;
        if (BitsWritingByte(mask, target, offset, obj) != 0 || IsBufferOnlyByte(mask, target, offset)) continue;
        // The real mask missed this byte, so all bits are tried to learn which ones could have
        // written it; 0 means none.
        const game::WriteBackMask bits = BitsWritingByte(kEveryBit, target, offset, obj);
        // Lost bytes 4, 5 and 7 with equal bits become the runs 4 to 5 and 7. The target test
        // keeps an extension byte at 5 from joining a record run that ends at 4.
        if (!lost.empty() && lost.back().target == target && lost.back().last + 1 == offset &&
            lost.back().bits == bits) {
            lost.back().last = offset;
        } else {
            lost.push_back({target, offset, offset, bits});
        }
    }
}

std::string Describe(const LostBytes& run) {
    std::string text = run.target == WriteBackTarget::kRecord ? "  record +" : "  ext +";
    text += std::to_string(run.first);
    if (run.last != run.first) text += "..+" + std::to_string(run.last);
    if (run.bits == 0) return text + ": no bit writes it\n";
    text += ": needs bit";
    // Shifting past the top bit leaves 0, which ends the loop once each bit has been tried.
    for (game::WriteBackMask bit = 1; bit != 0; bit <<= 1) {
        if ((run.bits & bit) != 0) text += " " + Hex(bit);
    }
    return text + "\n";
}

}  // namespace

WriteBackGuard::WriteBackGuard(Report report) : report_(std::move(report)) {}

void WriteBackGuard::Before(game::ConstObjView obj, game::ConstObjExtView ext) {
    std::ranges::copy(obj.Bytes(), objBefore_.begin());
    std::ranges::copy(ext.Bytes(), extBefore_.begin());
}

void WriteBackGuard::Check(const VeyraHack& hack, std::uint32_t index, game::WriteBackMask mask,
                           game::ConstObjView obj, game::ConstObjExtView ext, game::GameAddress objAddress,
                           game::GameAddress extAddress) const {
    std::vector<LostBytes> lost;
    CollectLost(WriteBackTarget::kRecord, objBefore_, obj.Bytes(), objAddress, mask, obj, lost);
    // Without an extension record nothing of its buffer is written.
    if (!extAddress.IsZero()) CollectLost(WriteBackTarget::kExt, extBefore_, ext.Bytes(), extAddress, mask, obj, lost);
    if (lost.empty()) return;
    std::string message = "hack \"" + hack.GetHackName() + "\", record " + std::to_string(index) + ": mask " +
                          Hex(mask) + " loses bytes its hooks changed\n";
    for (const LostBytes& run : lost) message += Describe(run);
    report_(message);
}

WriteBackGuard* TheWriteBackGuard() { return game::ProgramWide<WriteBackGuardSlot>().guard.get(); }

// Replacing or removing the guard destroys the previous one, so a pointer from `TheWriteBackGuard`
// must not be kept across this call.
void SetWriteBackGuard(WriteBackGuard::Report report) {
    game::ProgramWide<WriteBackGuardSlot>().guard =
        report ? std::make_unique<WriteBackGuard>(std::move(report)) : nullptr;
}

}  // namespace hack
