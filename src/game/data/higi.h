#pragma once

// The hero's techniques (Higi): the bit set of the techniques held, the
// technique table of the ITEMDATA module (96 records of 20 bytes; texts by
// self-relative offsets at +0 name, +2 reading and +16 help; the u16 at +4),
// and the game variables 0xF107-0xF112 with the script sites that test or
// set them. Technique ids 0-254 name records directly, 255 and above record
// id - 255; ids past record 95 have none.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "game/memory/game_address.h"
#include "game/data/game_data_block.h"
#include "game/patches/patch_family.h"

namespace game {

// Ids 256-333 own a bit each, id - 255 counted from bit 0 of byte 0.
using HigiFlags = std::array<std::uint8_t, 12>;
inline constexpr std::uint16_t kFirstFlaggedHigi = 256;
inline constexpr std::uint16_t kLastFlaggedHigi = 333;

struct HigiBit {
    std::uint16_t byteIndex;
    std::uint8_t mask;
    friend constexpr bool operator==(HigiBit, HigiBit) = default;
};
// The id's bit; nothing for an id without one.
std::optional<HigiBit> HigiBitOf(std::uint16_t id);

enum class HigiFlagOp : std::uint8_t { kSet, kClear, kTest };
// Sets or clears the id's bit (true), or tests it (true when set). False for
// an id without a bit.
bool ChangeHigiFlag(HigiFlags& flags, std::uint16_t id, HigiFlagOp op);
// The id's bit is set; false for an id without a bit.
bool HasHigiFlag(const HigiFlags& flags, std::uint16_t id);
// Ids 256-333 whose bit is set.
int CountHigiFlags(const HigiFlags& flags);
// The snapshot's copy to the game.
void WriteHigiFlags();

struct HigiTable {
    static constexpr DataOffset kStart{0x67FF3};
    static constexpr std::uint32_t kRecordSize = 20;
    static constexpr std::uint16_t kRecordCount = 96;
    static constexpr std::uint16_t kField4 = 4;
    // Texts the game reads of a record.
    static constexpr std::uint32_t kGameTextBytes = 32;
};
// The id's record number; nothing past record 95.
std::optional<std::uint16_t> HigiRecordOf(std::uint16_t id);

// The text fields of a record.
enum class HigiText : std::uint16_t { kName = 0, kReading = 2, kHelp = 16 };
// The text of the id's record; empty past record 95. From the game: at most
// its first 32 bytes, at the place the pristine record gives.
std::string HigiTextOf(std::uint16_t id, DataSource source, HigiText field);
inline std::string HigiNameOf(std::uint16_t id, DataSource source) { return HigiTextOf(id, source, HigiText::kName); }
inline std::string HigiReadingOf(std::uint16_t id, DataSource source) { return HigiTextOf(id, source, HigiText::kReading); }
inline std::string HigiHelpOf(std::uint16_t id, DataSource source) { return HigiTextOf(id, source, HigiText::kHelp); }

// `size` bytes (1, 2 or 4) of the id's record: from the game's block at
// `base` + the record offset, or from a copy of the block at the record
// offset + `fieldOffset`. 0 past record 95, for another size, or outside the
// copy.
int HigiValueAt(std::uint16_t id, DataOffset base, int size);
int HigiValueAt(std::uint16_t id, std::span<const std::uint8_t> block, std::uint16_t fieldOffset, int size);
// The u16 at +4 of the id's record (from the game: one read of its two
// bytes); 0 past record 95.
std::uint16_t HigiField4Of(std::uint16_t id, DataSource source);

struct HigiFieldValue {
    std::uint16_t id;
    std::uint16_t byteOffset;
    std::uint16_t value;
};
// The u16 into the game's record, for ids of records 1-95 (ids 1-95 and
// 256-350); other ids write nothing.
void SetHigiField(const HigiFieldValue& field);

// The technique variable of an id; 0 for an id without one.
std::uint16_t HigiVarOf(std::uint16_t id);
// 0 for other values.
int BubbleLevelOfVar(std::uint16_t variable);
// On: the variable's 5-byte MAIN site becomes script no-ops; off: its
// pristine bytes. Other variables do nothing.
void NopMainSiteOfVar(std::uint16_t variable, Switch state);

// The CAMP module's values of the technique variables, one byte each.
void SetCampVarF107(std::uint8_t value);
void SetCampVarF109(std::uint8_t value);
void SetCampVarF10A(std::uint8_t value);
void SetCampVarF10B(std::uint8_t value);
void SetCampVarF10D(std::uint8_t value);
void SetCampByteB840E(std::uint8_t value);
// What SetCampVarF112 does besides the value.
enum class F112Test : std::uint8_t {
    kKeep,
    // The MAIN jump at 0xE4D0 shortened to 8 and the CHR test of the
    // variable at 0x2C785 made no-ops.
    kSkip,
};
void SetCampVarF112(std::uint8_t value, F112Test test);

}  // namespace game
