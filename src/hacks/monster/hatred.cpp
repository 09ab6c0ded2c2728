// Hatred's values in the scroll name-slot table, the defeat and scroll hooks,
// the attack and special-attack rules, the item table, the starting items,
// the identification and the information text.

#include "hacks/monster/hatred.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "game/data/game_data_resource.h"
#include "game/memory/game_memory.h"
#include "game/memory/staged_writes.h"
#include "game/patches/chr_patches.h"
#include "game/records/chara_record.h"
#include "game/records/identification.h"
#include "game/records/item_data.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_scans.h"
#include "game/records/monster_status.h"
#include "game/snapshot/game_snapshot.h"
#include "game/snapshot/snapshot_reader.h"
#include "game/util/brace_format.h"
#include "game/util/random.h"
#include "game/util/sjis_text.h"
#include "hack/floor_queries.h"
#include "hack/hack_context.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/pop_data_bodies.h"
#include "items/original_item_scroll.h"

namespace hacks {

namespace hatred {
namespace {

using game::CharaRecord;
using game::MonsterStatusAll;
using game::MonsterStatusRecord;
using game::WriteBack;

// ---- The hatred values: byte 0 of each slot of the scroll name-slot table.

using SlotTable = decltype(game::GameSnapshot::scrollNameSlots);
constexpr std::size_t kSlotTableSize = std::tuple_size_v<SlotTable>;
constexpr std::size_t kSlotCount = kSlotTableSize / game::kNameSlotSize;
constexpr std::uint8_t kMaxHatred = 100;

// The families of a row share its slot, or take one slot each from it on.
enum class SlotSharing : std::uint8_t { kShared, kOnePerFamily };
struct SlotRow {
    std::uint16_t firstFamily;
    std::uint16_t lastFamily;
    std::uint8_t slot;
    SlotSharing sharing;
};
constexpr SlotRow Shared(std::uint16_t first, std::uint16_t last, std::uint8_t slot) {
    return {first, last, slot, SlotSharing::kShared};
}
constexpr SlotRow Own(std::uint16_t family, std::uint8_t slot) { return Shared(family, family, slot); }
constexpr SlotRow OnePerFamily(std::uint16_t first, std::uint16_t last, std::uint8_t firstSlot) {
    return {first, last, firstSlot, SlotSharing::kOnePerFamily};
}
// Family 127 has none; slots 1 to 8 and 58 to 63 belong to no family.
constexpr SlotRow kSlotRows[] = {
    Shared(73, 75, 0),         Own(77, 9),           Own(76, 10),          OnePerFamily(78, 84, 11),
    Shared(85, 87, 18),        Shared(88, 89, 19),   OnePerFamily(90, 95, 20), Shared(96, 97, 26),
    OnePerFamily(98, 123, 27), Shared(124, 125, 53), Own(126, 54),         Own(128, 55),
    Shared(129, 130, 56),      Shared(131, 132, 57),
};

constexpr int kNoSlot = -1;
constexpr std::uint16_t kLastSlottedFamily = 132;
// The slot offsets (10 times the slot) by family, from the rows.
constexpr std::array<int, kLastSlottedFamily + 1> kSlotOffsets = [] {
    std::array<int, kLastSlottedFamily + 1> offsets{};
    offsets.fill(kNoSlot);
    for (const SlotRow& row : kSlotRows) {
        for (int family = row.firstFamily; family <= row.lastFamily; ++family) {
            const int step = row.sharing == SlotSharing::kShared ? 0 : family - row.firstFamily;
            offsets[family] = static_cast<int>(game::kNameSlotSize) * (row.slot + step);
        }
    }
    return offsets;
}();
static_assert(std::ranges::all_of(kSlotOffsets, [](int offset) { return offset < int{kSlotTableSize}; }));

int HatredSlotOffsetOf_(int family) {
    return family >= 0 && family <= kLastSlottedFamily ? kSlotOffsets[family] : kNoSlot;
}

// A family's hatred in a table read from the game; 0 without a slot.
std::uint8_t ReadHatred_(const SlotTable& table, int family) {
    const int offset = HatredSlotOffsetOf_(family);
    return offset == kNoSlot ? 0 : table[static_cast<std::size_t>(offset)];
}

// The table as the game holds it; false, with zeros, when it cannot be read.
bool ReadSlotTable(SlotTable& table) {
    table.fill(0);
    return game::ReadGameBytes(game::kScrollNameSlots, table);
}
SlotTable ReadSlotTable() {
    SlotTable table;
    ReadSlotTable(table);
    return table;
}

// `wanted` where the game holds other bytes; all of it when the game's
// bytes cannot be read.
template <std::size_t N>
void WriteWhereDiffers(game::GameBytesAt<N> at, std::span<const std::uint8_t, N> wanted) {
    std::array<std::uint8_t, N> held;
    if (!game::ReadGameBytes(at, held)) {
        game::WriteGameMemory(at.address, wanted.data(), static_cast<std::uint32_t>(N));
        return;
    }
    game::WriteDifferingRuns(at.address, held, wanted);
}

// ---- Defeats and the scroll.

// Where the game puts the family of a monster the hero defeated (0: none);
// the level is the byte before it, both cleared as CharaRecord::kWord398.
constexpr game::ObjField<std::uint8_t> kDefeatedFamily{399};

// One more for a defeat of the slot's families, up to the most; the byte is
// written back even when it stays.
void RaiseHatred(int offset) {
    const game::GameValueAt<std::uint8_t> at{game::kScrollNameSlots.address + static_cast<std::uint32_t>(offset)};
    std::uint8_t value = 0;
    if (!game::ReadGameValue(at, value)) return;
    if (value < kMaxHatred) ++value;
    game::WriteGameValue(at, value);
}

// The scroll lowers every slot's value by 3 plus a draw of 0 to 5.
constexpr int kLeastReduction = 3;
constexpr std::uint32_t kReductionDraws = 6;

void LowerHatred(int amount) {
    SlotTable table;
    if (!ReadSlotTable(table)) return;
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        std::uint8_t& value = table[slot * game::kNameSlotSize];
        value = static_cast<std::uint8_t>(std::clamp(value - amount, 0, int{kMaxHatred}));
    }
    WriteWhereDiffers(game::kScrollNameSlots, std::span<const std::uint8_t, kSlotTableSize>(table));
}

// ---- Attack values.

// The bonus of a hatred value: c times the factor of the first row it
// reaches; 0 below them all.
struct BonusStep {
    std::uint8_t from;
    std::uint8_t factor;
};
constexpr BonusStep kBonusSteps[] = {{31, 3}, {16, 2}, {6, 1}};

int HatredBonus(std::uint8_t hatred) {
    for (const BonusStep& step : kBonusSteps) {
        if (hatred >= step.from) return hatred * step.factor;
    }
    return 0;
}

// Up to this value the attack values are halved instead.
constexpr std::uint8_t kWeakHatred = 5;
constexpr std::uint16_t kAttackCap = 1000;

void ApplyHatred(MonsterStatusAll& status, std::uint8_t hatred) {
    const game::MonsterStatusView record = status.Status();
    for (const game::StatusWord word : {MonsterStatusRecord::kAttack, MonsterStatusRecord::kAttack2}) {
        const int value = record[word];
        const int changed = hatred <= kWeakHatred ? value >> 1 : value + HatredBonus(hatred);
        record.Set(word, std::min(changed, int{kAttackCap}));
    }
}

// The enemy types, then every level of families 91, 94 and 95.
constexpr game::EnemyFamilies kLevelledFamilies{.withNdoba = true, .withKaen = true, .withKiguni = true};

// ---- Special attacks: the patch's own values plus the family's bonus (the
// patches cap each value at 127).

using ChrPatch = void (*)(int, int, int);
struct SpecialAttackRow {
    std::uint16_t family;
    ChrPatch patch;
    std::array<int, 3> values;
};
constexpr SpecialAttackRow kSpecialAttacks[] = {
    {121, game::PatchChr4C8B1, {20, 30, 40}},
    {119, game::PatchChr39061, {10, 20, 30}},
    {82, game::PatchChr1F413, {20, 30, 35}},
};

// ---- Items.

constexpr std::uint16_t kZangeScrollKind = 228;

constexpr std::uint16_t kPakorepuBracelet = 103;
constexpr std::uint16_t kForgettingGrass = 182;
constexpr std::uint16_t kTrapScroll = 206;
constexpr ItemPopRow kItemEdits[] = {
    item_pop_rows::Remove(kAllItemTables, kPakorepuBracelet),
    item_pop_rows::Remove(kAllItemTables, kForgettingGrass),
    item_pop_rows::ChangeKind(kAllItemTables, kTrapScroll, kZangeScrollKind),
};

// Identified starting items: a sword +20 and two strength seeds.
constexpr IdentifiedItem kStartingItems[] = {{6, 20}, {172}, {172}};

// The scroll kinds 191 to 225 the game has, of the table's 64.
constexpr std::size_t kRealScrollKinds = 35;
constexpr game::GameBytesAt<kRealScrollKinds> kRealScrollIdentification{game::kScrollIdentification.address};
// The hatred is cleared while the floor's turns are at most this.
constexpr std::uint16_t kLastClearingTurn = 1;

// ---- The information text.

// The families with a line, in order.
struct FamilyRange {
    std::uint16_t first;
    std::uint16_t last;
};
constexpr FamilyRange kListedRanges[] = {{76, 85}, {88, 88}, {90, 96}, {98, 123}, {128, 129}, {131, 131}};
constexpr std::size_t kListedCount = [] {
    std::size_t count = 0;
    for (const FamilyRange& range : kListedRanges) count += range.last - range.first + 1u;
    return count;
}();
static_assert(kListedCount == VeyraHackHatred::kProfile.subWindow.rows);

constexpr std::string_view kLineFormat = "{:3d}:{:s}{:s}\n";
constexpr std::string_view kFamilySuffix = "系";

// The raw name bytes that follow the family's level-1 status record in the
// pristine block: at most their 20 bytes, up to a zero, cut on a character
// boundary; empty when they cannot be read.
std::string PristineRawName(std::uint16_t family) {
    const MonsterStatusAll status(game::Monster(family, 1), game::DataSource::kPristine);
    const game::GameDataResource* resource = game::TheGameDataResource();
    if (status.kind == 0 || status.levelRecordOffset == 0 || resource == nullptr) return {};
    const std::span<const std::uint8_t> block = resource->MasterBlock();
    const std::size_t at = std::size_t{game::kMonsterStatusTable.Value()} +
                           static_cast<std::size_t>(status.levelRecordOffset) + game::MonsterStatusLayout::kSize;
    if (at > block.size() || block.size() - at < MonsterStatusAll::kRawNameSize) return {};
    const std::string_view bytes(reinterpret_cast<const char*>(block.data() + at), MonsterStatusAll::kRawNameSize);
    return game::CutSjisBytes(bytes.substr(0, bytes.find('\0')), MonsterStatusAll::kRawNameSize);
}

}  // namespace
}  // namespace hatred

int VeyraHackHatred::Init() {
    zangeRead = 0;
    AddOriginalItem(items::MakeTechniqueScroll<items::OriginalItemScrollZange>(&zangeRead),
                    hatred::kZangeScrollKind, 1, hack::kToLastFloor);
    return 0;
}

VeyraHackHatred::Mask VeyraHackHatred::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    using namespace hatred;
    if (hack::TurnCounterChanged() && zangeRead != 0) {
        zangeRead = 0;
        LowerHatred(kLeastReduction + static_cast<int>(game::GetRandomBelow(kReductionDraws)));
        UpdateHatredText_();
    }
    const std::uint8_t family = obj[kDefeatedFamily];
    if (family == 0) return 0;
    const int offset = HatredSlotOffsetOf_(family);
    if (offset != kNoSlot) {
        RaiseHatred(offset);
        UpdateHatredText_();
    }
    obj.Set(CharaRecord::kWord398, 0);
    return WriteBack::kWord398;
}

VeyraHackHatred::Mask VeyraHackHatred::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    if (!game::IsScrollKind(obj[game::ObjRecord::kKind])) return 0;
    return game::SetIdentified(obj) ? game::WriteBack::kWholeRecord : 0;
}

void VeyraHackHatred::Cds3MonsterStatus() {
    using namespace hatred;
    const SlotTable table = ReadSlotTable();
    MonsterStatusAll status;
    game::ForEachEnemyMonster(kLevelledFamilies, [&](game::Monster key) {
        status.Load(key, game::DataSource::kPristine);
        ApplyHatred(status, ReadHatred_(table, key.kind));
        ChangeMonsterStatusAll(key, status);
    });
}

void VeyraHackHatred::Cds3MonsterAttack() {
    using namespace hatred;
    const SlotTable table = ReadSlotTable();
    // Every new turn: only the values that differ reach the game.
    const game::StagedWrites staged;
    for (const SpecialAttackRow& row : kSpecialAttacks) {
        const int bonus = HatredBonus(ReadHatred_(table, row.family));
        row.patch(row.values[0] + bonus, row.values[1] + bonus, row.values[2] + bonus);
    }
}

void VeyraHackHatred::SetItemPopControlData() { SetItemPopDataEdited(itemPop, hatred::kItemEdits); }

int VeyraHackHatred::AddHaveItem() {
    return AddIdentifiedItemsOtherwiseZero(hatred::kStartingItems);
}

void VeyraHackHatred::ChangeShikibetsu() {
    using namespace hatred;
    const std::span<std::uint8_t, kRealScrollKinds> real =
        std::span(game::TheGameSnapshot().scrollIdentification).first<kRealScrollKinds>();
    std::fill(real.begin(), real.end(), game::kIdentified);
    WriteWhereDiffers(kRealScrollIdentification, std::span<const std::uint8_t, kRealScrollKinds>(real));
    if (game::TheGameSnapshot().floorTurns <= kLastClearingTurn) {
        static constexpr SlotTable kCleared{};
        WriteWhereDiffers(game::kScrollNameSlots, std::span<const std::uint8_t, kSlotTableSize>(kCleared));
    }
}

void VeyraHackHatred::UpdateHatredText_() {
    using namespace hatred;
    const SlotTable table = ReadSlotTable();
    std::string text;
    for (const FamilyRange& range : kListedRanges) {
        for (std::uint16_t family = range.first; family <= range.last; ++family) {
            game::AppendBraceFormat(text, kLineFormat,
                                    {ReadHatred_(table, family), PristineRawName(family), kFamilySuffix});
        }
    }
    hack::TheHackContext().SetInfoText(std::move(text));
}

}  // namespace hacks
