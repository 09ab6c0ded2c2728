// OomedamaFC's custom items, item rules, floor-start item patches and item tables.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "game/data/dungeon_data.h"
#include "game/memory/game_memory.h"
#include "game/memory/patch_writers.h"
#include "game/patches/chr_patches.h"
#include "game/patches/item_text_patches.h"
#include "game/patches/patch_family.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_data.h"
#include "game/records/item_definition.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/obj_classify.h"
#include "game/records/obj_table.h"
#include "game/records/seals.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/tsubo_contents.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/item_properties.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/registration_bodies.h"
#include "hacks/reproduce/oomedama_fc.h"
#include "items/original_item_shield.h"
#include "items/original_item_weapon.h"

namespace hacks {

namespace oomedama_fc_items {
namespace {

using game::DataOffset;
using game::ItemRecord;
using game::WriteBack;
using game::WriteBackMask;
using Kaifuku = VeyraHackOomedamaFC::OriginalItemStaffKaifuku;

// ---- Custom items, in registration order.

constexpr ItemRegistrationRow kOomedamaFCItems[] = {
    {MakeItem<items::OriginalItemWeaponHaja>, 5},
    {MakeItem<items::OriginalItemWeaponKiseki>, 30},
    {MakeItem<items::OriginalItemWeaponMadoromi>, 13},
    {MakeItem<items::OriginalItemWeaponMajin_kanaduchi>, 42},
    {MakeItem<items::OriginalItemWeaponHaguremetal>, 6},
    {MakeItem<items::OriginalItemShieldTenkuu>, 53},
    {MakeItem<Kaifuku>, 375},
};

constexpr std::uint16_t kKaifukuRoutine = 4009;
constexpr std::uint16_t kKaifukuPriceStep = 10;
constexpr std::uint32_t kKaifukuBuyPrice = 800;
constexpr std::uint32_t kKaifukuSellPrice = 400;
// The number ObjConvert puts back whenever the staff holds another one.
constexpr std::int32_t kKaifukuCharges = 1;

// ---- The hero.

constexpr std::uint16_t kLastHeroMarkFloor = 20;
// ObjConvertVeyra sets this bit up to and including floor 20.
constexpr std::uint8_t kHeroMarkBit = 0x20;

// ---- Starting items.

constexpr IdentifiedItem kStartingItems[] = {{5}, {541}};
// The shield is kept apart from the list above because it also needs a capacity and a seal, which
// AddHaveItem sets through its own item data.
constexpr std::uint16_t kStartingShieldKind = 45;
constexpr std::uint16_t kStartingShieldCapacity = 5;
constexpr std::uint8_t kStartingShieldSeal = 73;

// ---- Floor-start item patches.

// Per item category {blessing chance out of 256, curse chance in percent}; the last four bytes 0.
constexpr std::array<std::uint8_t, 30> kOomedamaFCBlessCurse{
    10, 10, 10, 10, 5, 5, 0, 5, 5, 5, 5, 5, 5, 5, 5, 5, 0, 0, 5, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
};

// An ITEM routine's two command parameters and byte operand: the deep floors' and the pristine bytes.
constexpr std::array<game::FloorRange, 3> kDeepScriptFloors{{{11, 18}, {22, 46}, {50, 99}}};
// Both byte lists must name the same sites. The pristine list is what takes the deep bytes back,
// so a site found only here would keep its deep value after leaving those floors.
constexpr game::FixedBytesSite kDeepScriptBytes[] = {
    {DataOffset{0x882CA}, {0x41}}, {DataOffset{0x882E0}, {0x42}}, {DataOffset{0x882E4}, {0x0A}}};
constexpr game::FixedBytesSite kPristineScriptBytes[] = {
    {DataOffset{0x882CA}, {0x55}}, {DataOffset{0x882E0}, {0x56}}, {DataOffset{0x882E4}, {0x32}}};

// Another ITEM routine's command parameters and their byte operands, at every floor start.
constexpr game::FixedBytesSite kCommandBytes[] = {
    {DataOffset{0x8868F}, {0x53}}, {DataOffset{0x886C5}, {0xC5}}, {DataOffset{0x886C9}, {0xE2}},
    {DataOffset{0x886D0}, {0x54}}, {DataOffset{0x886D4}, {0x00}}, {DataOffset{0x886E5}, {0x54}},
    {DataOffset{0x886E9}, {0x00}},
};

// ---- Floor-start CHR patches.

constexpr int kKeep = game::KeepValue;
constexpr game::FixedBytesSite kChrBytes[] = {{DataOffset{0x43442}, {0xC5}}, {DataOffset{0x43446}, {0x1E}}};
constexpr int kChr20CCEKind = 134;
// Floor 14 gets 30 and floor 15 gets 50, because the ranges leave gaps between them.
constexpr std::array<game::FloorRange, 5> kChr4C0A0Floors{{{12, 14}, {26, 30}, {36, 38}, {53, 67}, {71, 72}}};
constexpr int kChr4C0A0OnFloors = 30;
constexpr int kChr4C0A0Elsewhere = 50;
// The stone word of two messages reads "grass".
constexpr game::FixedBytesSite kStoneWordByte[] = {{DataOffset{0x1EE5B}, {175}}};
constexpr const char* kStoneWord = "草";
constexpr std::array<int, 3> kChr26199Values{30, 40, 50};
// The first place is kept as the game has it; only the other two are given kinds.
constexpr std::array<int, 3> kChr27525Kinds{kKeep, 362, 365};
constexpr int kChr3AB95Value = 155;
constexpr int kChr3AB99Value = 40;
constexpr const char* kParalysisMessage = "のかなしばり攻撃";
constexpr std::uint16_t kLastShallowFloor = 20;
constexpr int k1F413Shallow = 7;
constexpr int k1F413Deep = 20;

// ---- Circuits: the byte-10 value of the circuit table and the prices of the records.

constexpr int kKairoValueOffset = 10;
// The columns serve two methods: Cds1Equip writes the value into the circuit table, while
// ApplyNewTurnRules puts the prices into the item records.
struct OomedamaFCKairoRow {
    std::uint16_t kind;
    std::uint16_t value;
    std::int64_t buy;
    std::int64_t sell;
};
// 626 and 630 keep the prices of their kind.
constexpr std::int64_t kKindPrice = game::kKeepPrice;
// A kind may stand here only once, since the lookup stops at the first match. Kind 629, for
// example, gets 10 in the table, a buying price of 10 and a selling price of 5.
constexpr OomedamaFCKairoRow kOomedamaFCKairoRows[] = {
    {607, 500, 500, 250},   {608, 30000, 30000, 250}, {609, 500, 500, 250},   {610, 500, 500, 250},
    {611, 500, 500, 250},   {612, 1000, 1000, 500},   {613, 700, 700, 350},   {614, 450, 450, 225},
    {615, 400, 400, 200},   {616, 600, 600, 300},     {617, 600, 600, 300},   {618, 700, 700, 350},
    {619, 500, 500, 250},   {620, 500, 500, 250},     {621, 800, 800, 400},   {622, 800, 800, 400},
    {623, 700, 700, 350},   {624, 700, 700, 350},     {625, 500, 500, 250},   {626, 500, kKindPrice, kKindPrice},
    {627, 450, 450, 225},   {628, 1000, 1000, 500},   {629, 10, 10, 5},       {630, 1000, kKindPrice, kKindPrice},
};

// ---- New items.

constexpr std::uint32_t kKairoChanceOutOf = 321;
// 21 of 321 is about 6.5 percent for each item that is eligible.
constexpr std::uint32_t kKairoChance = 21;
// Applied only to numbers from 2 to 15, so the results run from 8 to 60.
constexpr std::int32_t kThrownNumberFactor = 4;
constexpr std::uint16_t kHolyWaterKind = 399;
constexpr std::uint16_t kOneOrTwoKind = 401;
constexpr std::uint16_t kQuadrupledKinds[] = {129, 130, 131, 132, 133, 142, 145};

// ---- Texts given on a new turn.

using item_properties::KindProperties;
constexpr std::uint16_t kHoiminKind = 541;
constexpr KindProperties kOomedamaFCTexts[] = {
    {2, {.texts = {"銅の剣", "どうのつるぎ", {}}}},
    {3, {.texts = {"はがねの剣", "はがねのつるぎ", {}}}},
    {7, {.texts = {"ゾンビキラー", "ぞんびきらー", {}}}},
    {11, {.texts = {"サイおとこの斧", "さいおとこのおの", {}}}},
    {20, {.texts = {"おおかなづち", "おおかなづち", {}}}},
    {22, {.texts = {"鉄のヤリ", "てつのやり", {}}}},
    {23, {.texts = {"魔人の鉄球", "まじんのてっきゅう", {}}}},
    {31, {.texts = {"さざなみの剣", "さざなみのけん", {}}}},
    {37, {.texts = {"鉄のおうぎ", "てつのおうぎ", {}}}},
    {38, {.texts = {"破壊の鉄球", "はかいのてっきゅう", {}}}},
    {39, {.texts = {"おおきづち", "おおきづち", {}}}},
    {46, {.texts = {"青銅の盾", "せいどうのたて", {}}}},
    {48, {.texts = {"鉄の盾", "てつのたて", {}}}},
    {50, {.texts = {"はぐれメタルの盾", "はぐれめたるのたて", {}}}},
    {55, {.texts = {"水鏡の盾", "みかがみのたて", {}}}},
    {56, {.texts = {"風神の盾", "ふうじんのたて", {}}}},
    {105, {.texts = {"空飛ぶ靴", "そらとぶくつ", "こっちへ　おいでよ……。"}}},
    {399, {.texts = {"聖水", "せいすい", {}}}},
    {kHoiminKind, {.texts = {"ホイミン", "ほいみん", "ねえ　ぼくを　なかまにしてよっ。"}, .buy = 0, .sell = 0}},
};

// ---- Paired equipment: the kind's +444 unless worn with its partner.

struct OomedamaFCPairRow {
    // The kind that is looked at; it is also the lookup key, so one row per kind.
    std::uint16_t kind;
    // The slot in which this very item must be worn for the pair to count.
    game::EquipSlot slot;
    // The kind that must be worn along with it.
    std::uint16_t partner;
    // The value the item has when the pair is not complete.
    std::uint8_t ownSeal;
};
// The two rows mirror each other, because each half is handled on its own when its record is
// visited. Worn together both get 0; apart, 19 goes back to 16 and 57 to 57.
constexpr OomedamaFCPairRow kOomedamaFCPairs[] = {
    {19, game::EquipSlot::kWeapon, 57, 16},
    {57, game::EquipSlot::kShield, 19, 57},
};
constexpr std::uint8_t kPairedOwnSeal = 0;

// ---- Pot transformation: the kind inside a pot of the kind becomes another.

struct OomedamaFCPotRow {
    std::uint16_t kind;
    std::uint16_t potKind;
    std::uint16_t becomes;
};
// The lookup stops at the first row of a kind, so a second row for the same kind with another pot
// would not be reached. A change also settles at once: 129 in pot 390 becomes 132, and 132 has a
// row for pot 393 only. The way back need not lead to the start, since 130 also becomes 132 but
// 132 returns as 129.
constexpr OomedamaFCPotRow kOomedamaFCPotRows[] = {
    {129, 390, 132}, {130, 390, 132}, {131, 390, 133}, {132, 393, 129}, {133, 393, 131},
    {147, 390, 151}, {150, 390, 151}, {154, 390, 151}, {148, 390, 149}, {149, 393, 148},
    {151, 393, 150}, {166, 390, 167}, {167, 393, 166}, {177, 390, 614}, {614, 393, 177},
};

// ---- Weapon evolution, first matching row.

struct OomedamaFCEvolutionRow {
    std::uint16_t kind;
    std::uint8_t sealId;
    // The least number of such seals; more also qualify.
    std::uint16_t seals;
    std::uint16_t becomes;
};
// A weapon of kind 5 with two seals of id 35 becomes kind 6, with one it stays. No result is
// itself a starting kind in this table, so a weapon evolves once.
constexpr OomedamaFCEvolutionRow kOomedamaFCEvolutions[] = {
    {5, 35, 2, 6},
    {39, 52, 1, 20},
    {25, 46, 1, 13},
};

// ---- Item tables: the dungeon's own, then the edits in order.

namespace pop = item_pop_rows;
// Kinds 6 and 13 are replaced by 4 in the item tables, while the evolution rows above can still
// produce both.
constexpr ItemPopRow kOomedamaFCItemEdits[] = {
    pop::ChangeKind(kAllItemTables, 6, 4),       pop::ChangeKind(kAllItemTables, 13, 4),
    pop::PopNumber<38>(kFloorItemTables, 61),    pop::PopNumber<22>(kShopItemTables, 61),
    pop::ChangeKind(kAllItemTables, 99, 109),    pop::ChangeKind(kAllItemTables, 105, 109),
    pop::ChangeKind(kAllItemTables, 103, 109),   pop::Remove(kAllItemTables, 157),
    pop::Remove(kAllItemTables, 176),            pop::Remove(kAllItemTables, 161),
    pop::Remove(kAllItemTables, 362),
};

// ---- Ereki box 541.

constexpr std::uint16_t kHoiminGaugeFloorStep = 10;
constexpr std::uint16_t kHoiminGaugeLow = 1;

// Returns a pointer into the table itself, or null when the kind has no row. Callers name the row
// type explicitly because it cannot be deduced from a plain array passed as a span.
template <typename Row>
const Row* OomedamaFCRowOfKind(std::span<const Row> rows, std::uint16_t kind) {
    for (const Row& row : rows) {
        if (row.kind == kind) return &row;
    }
    return nullptr;
}

bool IsOomedamaFCKindOf(std::span<const std::uint16_t> kinds, std::uint16_t kind) {
    for (const std::uint16_t k : kinds) {
        if (k == kind) return true;
    }
    return false;
}

// The ranges may leave gaps; a floor in a gap is simply not found.
bool IsOomedamaFCFloorIn(std::span<const game::FloorRange> ranges, std::uint16_t floor) {
    for (const game::FloorRange& range : ranges) {
        if (range.Holds(floor)) return true;
    }
    return false;
}

// The new item's kind by chance, then its number by its kind.
bool SetUpNewItem(game::ObjView item) {
    // Must run once per new item, not on every pass: a stack of 2 becomes 8, which is still within
    // 2-15, so a second run would make it 32. ObjConvertItem guards this with its test for new or
    // changed items.
    bool changed = false;
    // The draw stands last, so no random number is used for an item that is in another place state
    // or appears after the floor start.
    if (item[ItemRecord::kPlaceState] == ItemRecord::kPlaceState80 && hack::IsFloorStart() &&
        game::GetRandomBelow(kKairoChanceOutOf) < kKairoChance) {
        changed |= game::ChangeItemKind(item, game::RandomKairoKind(game::KairoMode::kMode2));
    }
    // Read after the possible change into a circuit, so that the number rules below judge the new
    // kind and not the old one.
    const std::uint16_t kind = item[ItemRecord::kKind];
    const std::int32_t number = game::GetItemNumber(item);
    // Starts equal to the present number, so a kind without a rule is left alone.
    std::int32_t wanted = number;
    if (IsOomedamaFCKindOf(kQuadrupledKinds, kind)) {
        // Single items stay single, and numbers above 15 are not multiplied.
        if (game::IsItemNumber2To15(item)) wanted = number * kThrownNumberFactor;
    } else if (kind == kHolyWaterKind) {
        wanted = 1;
    } else if (kind == kOneOrTwoKind) {
        // The draw gives 0 or 1, so the number becomes 1 or 2 with equal chance.
        wanted = static_cast<std::int32_t>(game::GetRandomBelow(2)) + 1;
    }
    if (wanted != number) {
        game::SetItemNumber(item, wanted);
        changed = true;
    }
    return changed;
}

bool ApplyPairRule(game::ObjView item, game::GameAddress address) {
    const OomedamaFCPairRow* row = OomedamaFCRowOfKind<OomedamaFCPairRow>(kOomedamaFCPairs, item[ItemRecord::kKind]);
    if (row == nullptr) return false;
    const game::GameSnapshot& s = game::TheGameSnapshot();
    // The item is compared by address, so a second copy in the bag does not count as worn. The
    // partner is only counted by kind, in whatever slot it is.
    const bool paired = s.equippedItems[static_cast<std::size_t>(row->slot)] == address &&
                        game::CountEquippedKind(row->partner, game::EquipSlots::kAll) != 0;
    const std::uint8_t wanted = paired ? kPairedOwnSeal : row->ownSeal;
    // This is the usual case on most turns; returning false avoids a needless write-back.
    if (item[ItemRecord::kOwnSealId] == wanted) return false;
    item.Set(ItemRecord::kOwnSealId, wanted);
    return true;
}

bool ApplyPotRule(game::ObjView item, game::GameAddress address) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    const OomedamaFCPotRow* row = OomedamaFCRowOfKind<OomedamaFCPotRow>(kOomedamaFCPotRows, kind);
    // The item's own row names the pot, so the item has to lie inside a pot of exactly that kind.
    if (row == nullptr || !hack::IsTsuboContentOf(row->potKind, address)) return false;
    // When the kind cannot be changed the item is not identified either.
    if (!game::ChangeItemKind(item, row->becomes)) return false;
    game::SetIdentified(item);
    return true;
}

bool MarkHoimin(game::ObjView item) {
    bool changed = false;
    const std::uint16_t flags2 = item[ItemRecord::kFlags2];
    // The bit is set only when it is missing, so an item already marked does not report a change.
    if ((flags2 & ItemRecord::kFlags2Marked) == 0) {
        item.Set(ItemRecord::kFlags2, static_cast<std::uint16_t>(flags2 | ItemRecord::kFlags2Marked));
        changed = true;
    }
    const std::uint8_t flags = item[ItemRecord::kFlags];
    std::uint8_t wanted = flags;
    if ((flags & ItemRecord::kFlagBlessed) != 0) {
        wanted = static_cast<std::uint8_t>(flags & ~ItemRecord::kFlagBlessed);
    } else if ((flags & ItemRecord::kFlagCursed) != 0) {
        wanted = static_cast<std::uint8_t>(flags & ~ItemRecord::kFlagCursed);
    }
    if (wanted != flags) {
        item.Set(ItemRecord::kFlags, wanted);
        changed = true;
    }
    return changed;
}

bool ApplyEvolution(game::ObjView item, game::GameAddress address) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    // A worn weapon waits: it evolves on a new turn after it has been taken off.
    if (!game::IsWeaponKind(kind) || game::IsEquippedWeaponOrShield(address)) return false;
    // A weapon whose first seal place is empty is skipped before the seals are counted.
    if (item[ItemRecord::kSealIds][0] == 0) return false;
    game::SealCounts counts{};
    game::CountSealsById(item, counts);
    for (const OomedamaFCEvolutionRow& row : kOomedamaFCEvolutions) {
        // Both the kind and the number of seals must fit. A weapon of kind 39 needs a single seal
        // of id 52, so a count of 0 passes on to the next row.
        if (row.kind != kind || counts[row.sealId] < row.seals) continue;
        if (!game::ChangeItemKind(item, row.becomes)) return false;
        // The number is cleared and the seals are put in order only after the kind has changed, so
        // both follow the new weapon. A failed change returns above and leaves the record as it
        // was.
        game::SetItemNumber(item, 0);
        game::NormaliseSeals(item);
        game::SetIdentified(item);
        return true;
    }
    return false;
}

bool ApplyNewTurnRules(game::ObjView item, game::GameAddress address) {
    // The order of the steps decides what a converted item gets on the same turn. Texts and prices
    // are set before the pot and evolution rules, so a 177 that becomes 614 in a pot receives the
    // circuit price on the next new turn. The joined flags let each step run even when an earlier
    // one has already changed the item.
    bool changed = item_properties::ApplyKindProperties(item, address, kOomedamaFCTexts) != 0;
    if (item[ItemRecord::kKind] == kHoiminKind) changed |= MarkHoimin(item);
    if (const OomedamaFCKairoRow* row =
            OomedamaFCRowOfKind<OomedamaFCKairoRow>(kOomedamaFCKairoRows, item[ItemRecord::kKind])) {
        changed |= game::SetItemPrices(item, row->buy, row->sell, game::kKeepPrice);
    }
    changed |= ApplyPairRule(item, address);
    changed |= ApplyPotRule(item, address);
    // Runs last and reads the kind anew, so it works on what the pot rule left.
    changed |= ApplyEvolution(item, address);
    return changed;
}

bool ApplyHoiminGauge(game::ObjView item) {
    if (item[ItemRecord::kKind] != kHoiminKind) return false;
    const game::GameSnapshot& s = game::TheGameSnapshot();
    // Applies when the hero's fullness is 0 and the gauge is above 1. A gauge already at 0 does
    // not count here.
    const bool hungry = item[ItemRecord::kGauge] > kHoiminGaugeLow && s.hero.fullness == 0;
    // Any floor number divisible by 10, at its start. This case also lifts a gauge of 0 to 1.
    const bool tenthFloorStart = s.currentFloor % kHoiminGaugeFloorStep == 0 && hack::IsFloorStart();
    // With the gauge at 1 there is nothing to do, which stops repeated writes while fullness
    // remains 0.
    if ((!hungry && !tenthFloorStart) || item[ItemRecord::kGauge] == kHoiminGaugeLow) return false;
    item.Set(ItemRecord::kGauge, kHoiminGaugeLow);
    return true;
}

}  // namespace
}  // namespace oomedama_fc_items

namespace ofc_items = oomedama_fc_items;

void VeyraHackOomedamaFC::OriginalItemStaffKaifuku::SetItemInfo() {
    using items::TextId;
    // Comes first, so the staff's own values below replace common ones where both set the same
    // entry.
    SetCommonInfo();
    recordFields[items::RecordKey(game::ItemRecord::kScriptRoutine)] = ofc_items::kKaifukuRoutine;
    recordFields[items::RecordKey(game::ItemRecord::kPriceStep)] = ofc_items::kKaifukuPriceStep;
    values[items::ItemValue::kBuyPrice] = ofc_items::kKaifukuBuyPrice;
    values[items::ItemValue::kSellPrice] = ofc_items::kKaifukuSellPrice;
    texts[TextId::kName] = "回復の杖";
    texts[TextId::kReading] = "かいふくのつえ";
    texts[TextId::kDescription] = "振った相手のHPが、\n１００ポイントほど回復する。";
    texts[TextId::kTableName] = "回復の杖";
}

game::WriteBackMask VeyraHackOomedamaFC::OriginalItemStaffKaifuku::ObjConvert(std::uint16_t kind,
                                                                             game::ObjView record, game::ObjExtView,
                                                                             game::GameAddress) {
    // The hook checks the record itself, as it may be handed other objects or items of another
    // kind.
    if (!game::IsItemObject(record) || record[game::ItemRecord::kKind] != kind) return 0;
    // A staff used down to 0 is refilled to 1 on the next pass; one that already holds 1 is not
    // written again.
    if (game::GetItemNumber(record) == ofc_items::kKaifukuCharges) return 0;
    game::SetItemNumber(record, ofc_items::kKaifukuCharges);
    game::SetIdentified(record);
    return game::WriteBack::kWholeRecord;
}

int VeyraHackOomedamaFC::Init() {
    RegisterItems(*this, ofc_items::kOomedamaFCItems);
    return 0;
}

VeyraHackOomedamaFC::Mask VeyraHackOomedamaFC::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    // Above floor 20 the bit is no longer set, but it is not cleared here either.
    if (game::TheGameSnapshot().currentFloor > ofc_items::kLastHeroMarkFloor) return 0;
    const std::uint8_t flags = obj[game::CharaRecord::kFlagByte102];
    if ((flags & ofc_items::kHeroMarkBit) != 0) return 0;
    // The other bits of the byte are kept.
    obj.Set(game::CharaRecord::kFlagByte102, static_cast<std::uint8_t>(flags | ofc_items::kHeroMarkBit));
    return game::WriteBack::kCharaBlock;
}

int VeyraHackOomedamaFC::AddHaveItem() {
    AddIdentifiedItems(ofc_items::kStartingItems);
    game::ItemData shield;
    shield.SetEquip(ofc_items::kStartingShieldKind, game::ItemRecord::kFlagIdentified, 0,
                    ofc_items::kStartingShieldCapacity,
                    Data::Array<std::uint8_t>(std::vector<std::uint8_t>{ofc_items::kStartingShieldSeal}));
    game::AddItemToInventory(shield);
    return 1;
}

void VeyraHackOomedamaFC::Cds1Item() {
    const game::GameAddress state = game::ObjRecordAddress(game::ObjTable::kDungeonStateRecord);
    // The pairs use different scales: the first category's 10 and 10 mean a blessing chance of 10
    // in 256, about 4 percent, and a curse chance of 10 percent.
    const std::vector<std::uint8_t> chances(ofc_items::kOomedamaFCBlessCurse.begin(),
                                            ofc_items::kOomedamaFCBlessCurse.end());
    game::WriteGameByteList(game::GameAddresses{state + game::DungeonStateRecord::kBlessCurseChances.Offset()},
                            Data::Array<std::uint8_t>(chances));
    const bool deep = ofc_items::IsOomedamaFCFloorIn(ofc_items::kDeepScriptFloors, game::TheGameSnapshot().floorIndex);
    // One of the two lists is written on each call, so leaving floor 18 for 19 puts the pristine
    // bytes back.
    game::ApplySwitch(deep ? std::span<const game::FixedBytesSite>(ofc_items::kDeepScriptBytes)
                           : std::span<const game::FixedBytesSite>(ofc_items::kPristineScriptBytes),
                      game::Switch::kOn);
    game::ApplySwitch(ofc_items::kCommandBytes, game::Switch::kOn);
}

void VeyraHackOomedamaFC::Cds1Equip() {
    for (const ofc_items::OomedamaFCKairoRow& row : ofc_items::kOomedamaFCKairoRows) {
        // The offset is the same for each kind; only the value comes from the row.
        game::SetKairoTableWord(row.kind, ofc_items::kKairoValueOffset, row.value);
    }
    game::PatchItemEquipRefusal(1);
}

void VeyraHackOomedamaFC::Cds1MonsterAttack() {
    using namespace ofc_items;
    const std::uint16_t floor = game::TheGameSnapshot().floorIndex;
    game::ApplySwitch(kChrBytes, game::Switch::kOn);
    game::PatchChr20CCE(kKeep, kChr20CCEKind, kKeep);
    game::PatchChr4C0A0(IsOomedamaFCFloorIn(kChr4C0A0Floors, floor) ? kChr4C0A0OnFloors : kChr4C0A0Elsewhere);
    game::ApplySwitch(kStoneWordByte, game::Switch::kOn);
    // The word stands inside longer messages, so it is written without a closing zero byte, which
    // would cut the message off there.
    game::WriteGameStrings(game::DataOffsets{0x1EF9C, 0x1EFEB}, {std::string(kStoneWord), std::string(kStoneWord)},
                           game::NulByte::kOmit);
    game::PatchChr26199(kChr26199Values[0], kChr26199Values[1], kChr26199Values[2]);
    // The first two sites are kept; only 0x4C8CB receives 100, as a single byte.
    game::WriteDataValues(game::DataOffsets{0x4C8B1, 0x4C8C3, 0x4C8CB}, {kKeep, kKeep, 100}, 1,
                          game::ByteOrder::kLittleEndian);
    game::PatchChr27525(kChr27525Kinds[0], kChr27525Kinds[1], kChr27525Kinds[2]);
    game::PatchChr3AB95(kChr3AB95Value);
    game::PatchChr3AB99(kChr3AB99Value);
    // Here the text is the complete string, so the closing zero byte is written with it.
    game::WriteGameStrings(game::DataOffsets{0x3AB56}, {std::string(kParalysisMessage)}, game::NulByte::kWrite);
    // Floor 20 still gives 7 at the first site, floor 21 gives 20; the other two sites are kept.
    game::WriteDataValues(game::DataOffsets{0x1F413, 0x1F42A, 0x1F432},
                          {floor <= kLastShallowFloor ? k1F413Shallow : k1F413Deep, kKeep, kKeep}, 1,
                          game::ByteOrder::kLittleEndian);
}

void VeyraHackOomedamaFC::SetItemPopControlData() {
    SetItemPopDataEdited(itemPop, ofc_items::kOomedamaFCItemEdits);
}

VeyraHackOomedamaFC::Mask VeyraHackOomedamaFC::ObjConvertItem(ObjView obj, ObjExtView, GameAddress objAddress) {
    bool changed = false;
    // Setting up comes before the turn rules, so when both run in one pass a new circuit already
    // gets its price, and a new item's final kind is what the rules see.
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) changed |= ofc_items::SetUpNewItem(obj);
    if (hack::TurnCounterChanged()) changed |= ofc_items::ApplyNewTurnRules(obj, objAddress);
    // Checked on every pass rather than once a turn, since fullness can reach 0 or a floor can
    // start apart from the turn test.
    changed |= ofc_items::ApplyHoiminGauge(obj);
    // One changed field is enough to write back the whole record, so the rules need only report
    // whether they changed something.
    return changed ? game::WriteBack::kWholeRecord : 0;
}

}  // namespace hacks
