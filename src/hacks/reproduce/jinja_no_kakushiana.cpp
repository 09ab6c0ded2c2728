// JinjaNoKakushiana: the monster pot, monsters caught into their Ereki boxes,
// spent boxes into gitan, and tables without arms.

#include <array>
#include <cstddef>
#include <cstdint>

#include "game/data/dungeon_edits.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/ereki_box.h"
#include "game/records/item_data.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/item_texts.h"
#include "game/records/monster_index_table.h"
#include "game/records/write_back.h"
#include "hacks/common/object_hooks.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/reproduce/jinja_no_kakushiana.h"

namespace hacks {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::WriteBack;

// ---- The monster pot.

constexpr std::uint16_t kJinjaMonsterPot = 389;
constexpr game::ItemTexts kJinjaMonsterPotTexts{"モンスターの壺", "もんすたーのつぼ",
                                                "敵に投げるとそのモンスターを\n捕まえることができる。"};
// ObjConvertItem writes the prices, number and look below once to a pot, together with its texts.
constexpr std::int64_t kJinjaPotBuyPrice = 2000;
constexpr std::int64_t kJinjaPotSellPrice = 1000;
constexpr std::int32_t kJinjaPotNumber = 1;
constexpr std::uint8_t kJinjaPotLook = 19;

// ---- Ereki boxes.

constexpr std::int64_t kJinjaBoxBuyPrice = 2;
// Written to each Ereki box that ObjConvertItem sees, before it tests whether the box is spent.
constexpr std::int64_t kJinjaBoxSellPrice = 1;
constexpr std::uint16_t kJinjaGitan = 566;

// ---- Monsters.

constexpr std::uint16_t kJinjaChangedMark442 = 1;
// +412 from this value on, unless it equals +440, is a catch.
constexpr std::uint16_t kJinjaCaughtFrom = 2;

// ---- Floor start.

// Rice balls 10, grass 30, scrolls 30, staffs 40, pots 30, gitan 10.
constexpr std::array<std::uint16_t, 15> kJinjaCategoryWeights{0, 0, 0, 0, 0, 10, 30, 30, 0, 40, 30, 0, 10, 0, 0};
// Only the first entry is given; the other twelve are zero by initialization, not left as the game
// has them.
constexpr std::array<std::uint16_t, 13> kJinjaSection5Row{100};

// ---- Tables: kinds removed, in ascending kind order.

struct JinjaRemovedKinds {
    // Both ends belong to the run, so a single kind is written with first equal to last.
    std::uint16_t first;
    std::uint16_t last;
    int group;
};
constexpr int kJinjaAll = kAllItemTables;
constexpr int kJinjaShop = kShopItemTables;
constexpr JinjaRemovedKinds kJinjaRemovedKinds[] = {
    {1, 1, kJinjaShop},       {2, 14, kJinjaAll},     {17, 20, kJinjaAll},    {22, 29, kJinjaAll},
    {31, 32, kJinjaAll},      {34, 37, kJinjaAll},    {39, 40, kJinjaAll},    {45, 45, kJinjaShop},
    {46, 59, kJinjaAll},      {61, 61, kJinjaAll},    {63, 69, kJinjaAll},    {71, 73, kJinjaAll},
    {75, 75, kJinjaAll},      {81, 94, kJinjaAll},    {95, 95, kJinjaShop},   {96, 101, kJinjaAll},
    {103, 109, kJinjaAll},    {129, 133, kJinjaAll},  {142, 142, kJinjaAll},  {145, 145, kJinjaAll},
    {160, 160, kJinjaAll},    {162, 163, kJinjaAll},  {167, 167, kJinjaAll},  {170, 175, kJinjaAll},
    {179, 179, kJinjaAll},    {181, 182, kJinjaAll},  {193, 194, kJinjaAll},  {200, 201, kJinjaAll},
    {203, 208, kJinjaAll},    {210, 210, kJinjaAll},  {215, 216, kJinjaAll},  {218, 220, kJinjaAll},
    {224, 224, kJinjaAll},    {388, 388, kJinjaAll},  {390, 401, kJinjaAll},
};

// Both ends count, hence the + 1: the run 2-14 adds 13. It runs at compile time to size
// kJinjaRemovedRows and to check the totals.
constexpr std::size_t JinjaRemovedCount(int group) {
    std::size_t count = 0;
    for (const JinjaRemovedKinds& run : kJinjaRemovedKinds) {
        if (run.group == group) count += run.last - run.first + 1u;
    }
    return count;
}
// True only if each run starts after the previous one ends. That rules out overlaps, so no kind is
// counted or removed twice, not even once for all tables and once for the shops. As previous
// starts at 0, a run starting at kind 0 is refused.
constexpr bool JinjaRemovedAscending() {
    std::uint16_t previous = 0;
    for (const JinjaRemovedKinds& run : kJinjaRemovedKinds) {
        if (run.first <= previous || run.last < run.first) return false;
        previous = run.last;
    }
    return true;
}
// The totals are written out so that a mistyped bound fails the build. Anyone changing a run must
// change the matching total here.
static_assert(JinjaRemovedCount(kJinjaAll) == 136 && JinjaRemovedCount(kJinjaShop) == 3);
static_assert(JinjaRemovedAscending());

// Expands the runs into one removal row per kind: 136 for all tables and 3 for the shops, 139 in
// total. The array is sized by the same counts, so the loops fill it exactly. The loop variable is
// wider than the 16-bit bounds, so it can pass the last kind without wrapping.
constexpr auto kJinjaRemovedRows = [] {
    std::array<ItemPopRow, JinjaRemovedCount(kJinjaAll) + JinjaRemovedCount(kJinjaShop)> rows{};
    std::size_t at = 0;
    for (const JinjaRemovedKinds& run : kJinjaRemovedKinds) {
        for (unsigned kind = run.first; kind <= run.last; ++kind) {
            rows[at++] = item_pop_rows::Remove(run.group, static_cast<std::uint16_t>(kind));
        }
    }
    return rows;
}();

// ---- Starting items: 百発百中の腕輪 and the monster pot with 4 places.

struct JinjaStartingItem {
    std::uint16_t kind;
    std::uint8_t flags;
    std::int32_t number;
};
// Kind 95 is also one of the three kinds removed from the shop tables only, so the starting
// bracelet cannot be found for sale there.
constexpr JinjaStartingItem kJinjaStartingItems[] = {
    {95, ItemRecord::kFlagIdentified | ItemRecord::kFlagCorrosionProof, 0},
    {kJinjaMonsterPot, ItemRecord::kFlagIdentified, 4},
};

// True when the name pointer in the record leads to the text area inside this same record. The
// comparison uses the record's address in the game, because that is what the pointer field holds;
// the address of the local view would not match.
bool JinjaPotHasOwnName(game::ConstObjView item, game::GameAddress address) {
    return item[ItemRecord::kNameTextAddress] == (address + ItemRecord::kOwnNameText.Offset()).Value();
}

}  // namespace

// A pot whose name is not yet its own gets the full set of changes and returns at once. The name
// test keeps a finished pot from having its number put back to 1 on every pass. Anything else goes
// on only if it is an Ereki box; other items return 0, which asks for no write-back.
VeyraHackJinjaNoKakushiana::Mask VeyraHackJinjaNoKakushiana::ObjConvertItem(ObjView obj, ObjExtView,
                                                                           GameAddress objAddress) {
    const std::uint16_t kind = obj[ItemRecord::kKind];
    if (kind == kJinjaMonsterPot && !JinjaPotHasOwnName(obj, objAddress)) {
        game::SetItemTexts(obj, objAddress, kJinjaMonsterPotTexts);
        game::SetItemPrices(obj, kJinjaPotBuyPrice, kJinjaPotSellPrice, game::kKeepPrice);
        game::SetItemNumber(obj, kJinjaPotNumber);
        obj.Set(ItemRecord::kLook, kJinjaPotLook);
        obj.Set(ItemRecord::kFlags, static_cast<std::uint8_t>(obj[ItemRecord::kFlags] | ItemRecord::kFlagIdentified));
        return WriteBack::kWholeRecord;
    }
    if (!game::IsErekiBoxKind(kind)) return 0;
    // Whether the price call reports a change decides the mask, so a box that already has these
    // prices does not cause a write on this account.
    Mask mask = game::SetItemPrices(obj, kJinjaBoxBuyPrice, kJinjaBoxSellPrice, game::kKeepPrice)
                    ? WriteBack::kWholeRecord
                    : 0;
    // An empty gauge means the box is spent. It turns into gitan with number 0, and the mark bit
    // below is then set on the changed item as well.
    if (obj[ItemRecord::kGauge] == 0) {
        game::ChangeItemKind(obj, kJinjaGitan);
        game::SetItemNumber(obj, 0);
        mask |= WriteBack::kWholeRecord;
    }
    if (game::SetItemMarkBitOf450(obj)) mask |= WriteBack::kWholeRecord;
    return mask;
}

// Two separate steps: the first may set the anger counter of a changed monster of the given
// species, the second looks for a catch. Without a catch, the mask of the first step is returned.
VeyraHackJinjaNoKakushiana::Mask VeyraHackJinjaNoKakushiana::ObjConvertMonster(ObjView obj, ObjExtView,
                                                                              GameAddress) {
    Mask mask = 0;
    if (game::IsCharaChanged(obj) && game::IsSpecies17To71(obj)) {
        obj.Set(CharaRecord::kAngerCounter, kJinjaChangedMark442);
        mask = WriteBack::kMainFields;
    }
    // Values 0 and 1 are no catch, and neither is a value equal to the stagger counter. So 2
    // against 0 is a catch, while 2 against 2 is not.
    const std::uint16_t caught = obj[CharaRecord::kLetPassCounter];
    if (caught < kJinjaCaughtFrom || caught == obj[CharaRecord::kStaggerCounter]) return mask;
    const std::uint32_t type = game::MonsterIdOfFamilyLevel(obj[CharaRecord::kSpecies], obj[CharaRecord::kLevel]);
    const std::int16_t box =
        game::ErekiBoxKindOfMonster(static_cast<std::uint16_t>(type), game::ErekiLookup::kBoxKindOfMonster);
    // Zero means the table has no box for this type; such a monster is left as it is and not
    // caught.
    if (box == 0) return mask;
    return LeaveErekiBox(obj, static_cast<std::uint16_t>(box));
}

void VeyraHackJinjaNoKakushiana::Cds1Item() {
    game::SetSection1WeightRows(kJinjaCategoryWeights);
    game::FillSection5Rows(kJinjaSection5Row);
}

void VeyraHackJinjaNoKakushiana::SetItemPopControlData() { SetItemPopDataEdited(itemPop, kJinjaRemovedRows); }

// Returns 1 without looking at whether the items were added.
int VeyraHackJinjaNoKakushiana::AddHaveItem() {
    for (const JinjaStartingItem& item : kJinjaStartingItems) {
        game::AddItemToInventory({.kind = item.kind,
                                  .flags = item.flags,
                                  .number = item.number,
                                  .secondGauge = game::ItemData::kKeep,
                                  .randomId = game::ItemData::kNoRandomId});
    }
    return 1;
}

}  // namespace hacks
