#pragma once

#include <cstdint>

namespace game {

// The parts of an object that the per-object pass writes back: operations on
// record buffers answer the bits of what they changed (0 for nothing).
using WriteBackMask = std::uint32_t;

struct WriteBack {
    // The whole record but its type word and extension address.
    static constexpr WriteBackMask kWholeRecord = 0x01;
    // The four sprite addresses of the extension record (+196, 16 bytes).
    static constexpr WriteBackMask kSprites = 0x02;
    // The record's main fields.
    static constexpr WriteBackMask kMainFields = 0x10;
    // Extension record bytes +16..+18.
    static constexpr WriteBackMask kExtBytes = 0x20;
    // Record bytes +454..+455: a monster's target cell.
    static constexpr WriteBackMask kTargetCell = 0x40;
    // Record bytes +60..+61 and +96.
    static constexpr WriteBackMask kPlaceBytes = 0x80;
    // Record byte +2.
    static constexpr WriteBackMask kStateByte = 0x100;
    // Record bytes +148 and +504.
    static constexpr WriteBackMask kPairBytes = 0x200;
    // Extension record byte +0.
    static constexpr WriteBackMask kExtByte0 = 0x400;
    // A character's block: level, values, speed and status counters.
    static constexpr WriteBackMask kCharaBlock = 0x1000;
    // Extension record byte +14.
    static constexpr WriteBackMask kExtByte14 = 0x2000;
    // Record bytes +398..+399.
    static constexpr WriteBackMask kWord398 = 0x4000;
    // A character's look, routine words and +342..+343.
    static constexpr WriteBackMask kLookAndRoutines = 0x10000;
    // Record bytes +482..+483.
    static constexpr WriteBackMask kBytes482 = 0x20000;
    // A trap's fields: record +2, +38, +96..+99, +128..+131, +336..+339,
    // +344..+347; extension bytes 0, 17 and 18.
    static constexpr WriteBackMask kTrapObject = 0x40000;
    // No range: the pass leaves the record's kind, species and
    // identification sync out.
    static constexpr WriteBackMask kSkipKindSync = 0x1000000;
    // The dungeon state's floor values changed: the pass takes them over.
    static constexpr WriteBackMask kFloorChange = 0x2000000;
};

}  // namespace game
