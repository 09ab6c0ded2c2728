/*
 * Rewrites monster entries inside the game's master data block: level slots, header fields, the
 * level record and its name. Both record patches first load the pristine status, turn its
 * table-relative offsets into block offsets, and then write to the game's block. Positions and
 * copied contents therefore come from pristine data, so neither earlier patches nor a redirected
 * table word move where these writes land. The redirect is separate: it changes only the family's
 * word in the table and needs no level record.
 */
#include "game/patches/monster_status_patches.h"

#include <string>
#include <vector>

#include "game/memory/game_memory.h"
#include "game/memory/patch_writers.h"
#include "game/records/monster_status.h"

namespace game {

namespace {

constexpr char kHackName[] = "Hack";
constexpr std::uint32_t kLevelSlots = MonsterHeaderLayout::kSize;
constexpr std::uint32_t kLevelSlotsSize = 8;
constexpr StatusWord kPatchedRoutine{18};
// The name starts right behind the fixed-size record, so the record's size is also the name's
// offset.
constexpr std::uint32_t kNameAfterRecord = MonsterStatusLayout::kSize;

// The pristine status of a type, when it has a level record and the game's
// block is known.
bool LoadPatchable(int monsterId, MonsterStatusAll& status) {
    if (!ResolveDataOffset(kMonsterStatusTable)) return false;
    status = MonsterStatusAll(Monster(monsterId), DataSource::kPristine);
    // An offset of 0 means the type has no such part; adding it to the table would address the
    // table's own start.
    return status.entryOffset != 0 && status.levelRecordOffset != 0;
}

DataOffset EntryOf(const MonsterStatusAll& status) {
    return kMonsterStatusTable + static_cast<std::uint32_t>(status.entryOffset);
}
DataOffset LevelRecordOf(const MonsterStatusAll& status) {
    return kMonsterStatusTable + static_cast<std::uint32_t>(status.levelRecordOffset);
}

// Slots 2 up to `lastShared` (at most 4) point at level 1's record: each
// slot is relative to itself, so slot k takes slot 1 - 2 (k - 1). The other
// slots are written back pristine, so no call builds on an earlier one.
void ShareLevelSlots(const MonsterStatusAll& status, int lastShared) {
    const DataOffset slots = EntryOf(status) + kLevelSlots;
    std::vector<std::uint8_t> bytes = GetOriginalDataBytes(slots, kLevelSlotsSize);
    if (bytes.size() != kLevelSlotsSize) return;
    const auto slot1 = static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
    for (int k = 2; k <= lastShared && k <= 4; ++k) {
        // The distance shrinks by 2 per slot because each slot lies 2 bytes further on: a slot 1
        // of 0x0100 gives 0x00FE, 0x00FC and 0x00FA for slots 2 to 4.
        const auto value = static_cast<std::uint16_t>(slot1 - 2 * (k - 1));
        bytes[2 * (k - 1)] = static_cast<std::uint8_t>(value & 0xFF);
        bytes[2 * (k - 1) + 1] = static_cast<std::uint8_t>(value >> 8);
    }
    WriteGameByteList(DataOffsets{slots}, Data::Array<std::uint8_t>(bytes));
}

// Any other routine gives 1, so the loop in ShareLevelSlots changes nothing and the pristine slots
// are written back.
int LastSharedLevelOf(std::uint16_t routine) {
    switch (routine) {
        case kShareLevel2Routine: return 2;
        case kShareLevels2To3Routine: return 3;
        case kShareLevels2To4Routine: return 4;
        default: return 1;
    }
}

void WriteHackName(const MonsterStatusAll& status) {
    WriteGameStrings(DataOffsets{LevelRecordOf(status) + kNameAfterRecord}, {std::string(kHackName)}, NulByte::kWrite);
}

}  // namespace

bool ReplaceMonsterData(int targetId, std::uint16_t look, std::uint8_t headerByte8, std::uint16_t routine,
                        int sourceId) {
    MonsterStatusAll target;
    MonsterStatusAll source;
    // Both types are checked before the first write, so a refused source leaves the target
    // untouched.
    if (!LoadPatchable(targetId, target) || !LoadPatchable(sourceId, source)) return false;
    const DataOffset record = LevelRecordOf(target);
    // The copied record is the source's pristine one, so two types can be exchanged by two calls
    // in either order.
    if (targetId != sourceId) {
        WriteGameByteList(DataOffsets{record}, Data::Array<std::uint8_t>(std::vector<std::uint8_t>(
                                                   source.statusRecord.begin(), source.statusRecord.end())));
    }
    ShareLevelSlots(target, LastSharedLevelOf(routine));
    WriteDataValues(DataOffsets{EntryOf(target) + MonsterStatusHeader::kLook.Offset()}, {look}, 2,
                    ByteOrder::kLittleEndian);
    WriteDataValues(DataOffsets{EntryOf(target) + MonsterStatusHeader::kLevelCount.Offset()}, {headerByte8}, 1,
                    ByteOrder::kLittleEndian);
    // Must follow the record copy, which covers this word and would replace the routine with the
    // source's.
    WriteDataValues(DataOffsets{record + kPatchedRoutine.Offset()}, {routine}, 2, ByteOrder::kLittleEndian);
    WriteHackName(target);
    return true;
}

bool ShareMonsterLevel1Block(int monsterId, std::uint16_t levels) {
    MonsterStatusAll status;
    if (!LoadPatchable(monsterId, status)) return false;
    ShareLevelSlots(status, levels);
    WriteHackName(status);
    return true;
}

void RedirectMonsterEntry(int monsterId, std::uint32_t dataOffset) {
    // The stored word is relative to its own position, not to the table's start. Family 3 has its
    // word at table + 6, and a target 0x200 bytes past that word is stored as 0x0200. Only the low
    // 16 bits are kept.
    const DataOffset word = kMonsterStatusTable + 2u * Monster(monsterId).kind;
    WriteDataValues(DataOffsets{word}, {static_cast<std::uint16_t>(dataOffset - word.Value())}, 2,
                    ByteOrder::kLittleEndian);
}

}  // namespace game
