// Fish's custom items, its floor-start rows, statuses and item tables, and
// its monster and item hooks.

#include "hacks/monster/fish.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "game/data/dungeon_edits.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/item_properties.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/registration_bodies.h"
#include "items/original_item_ring.h"
#include "items/original_item_weapon.h"

namespace hacks {

namespace fish {
namespace {

using game::CharaChangeMode;
using game::CharaRecord;
using game::ItemRecord;
using game::WriteBack;
using game::WriteBackMask;

// Stands in a row for a word that is to be left as it is, so that the few words really written
// stand out.
constexpr std::uint16_t K = game::kKeepRowWord;

// The size is a template parameter so that lists of different lengths share one search. Any zeros
// that pad a list are compared like real entries.
template <std::size_t N>
bool IsAnyOf(const std::array<std::uint16_t, N>& list, std::uint16_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// ---- Floor start.

constexpr std::uint16_t kSpearKind = 15;
constexpr std::uint16_t kWaterBraceletKind = 111;

// Rows of section 4: room words 2, 5 and 7, the rest kept.
constexpr std::array<std::uint16_t, 17> kSection4Row{K, K, 4, K, K, 2, K, 32, K, K, K, K, K, K, K, K, K};

// The fish family, levels 1 to 4, drops the spear.
constexpr std::uint8_t kSpearDropRate = 8;
constexpr RatedDrop kSpearDrops[] = {
    {278, kSpearKind, kSpearDropRate},
    {279, kSpearKind, kSpearDropRate},
    {280, kSpearKind, kSpearDropRate},
    {281, kSpearKind, kSpearDropRate},
};

constexpr std::uint16_t kMarineSlasher = 31;
constexpr std::uint16_t kThroughBracelet = 81;
constexpr std::uint16_t kPakorepuBracelet = 103;
constexpr std::uint16_t kPickaxe = 8;
constexpr std::uint16_t kTunnelStaff = 368;

// Kind 103 gives way to kind 111, the one Init registers the water bracelet on. The kinds named
// first in these rows are also the ones kRefusedPileKinds lists, so a new row of this sort may
// need an entry there too.
constexpr ItemPopRow kItemEdits[] = {
    item_pop_rows::Remove(kFloorItemTables, kMarineSlasher),
    item_pop_rows::PopNumber<2>(kShopItemTables, kMarineSlasher),
    item_pop_rows::PopNumber<3>(kAllItemTables, kThroughBracelet),
    item_pop_rows::ChangeKind(kAllItemTables, kPakorepuBracelet, kWaterBraceletKind),
    item_pop_rows::Remove(kAllItemTables, kPickaxe),
    item_pop_rows::Remove(kAllItemTables, kTunnelStaff),
};

// ---- Monsters.

constexpr std::uint16_t kFirstWaterFamily = 73;
// The last family is included; ObjConvertMonster leaves everything outside 73 to 132 untouched,
// whatever the two family lists below say.
constexpr std::uint16_t kLastWaterFamily = 132;
// Bit "水" of +343 and bit "浮" of +342, as the monster window labels them.
constexpr std::uint8_t kSwimBit = 0x01;
constexpr std::uint8_t kFloatBit = 0x80;

// Families that, when they first learn to swim at this level or above, take
// the fish soldier's routines.
constexpr std::array<std::uint16_t, 9> kBorrowingFamilies{88, 89, 91, 94, 96, 100, 103, 104, 117};
// Level 1 monsters of the borrowing families gain the swim bit but keep their own routines.
constexpr std::uint16_t kBorrowingLevel = 2;
constexpr int kFishSoldierType = 278;
constexpr CharaChangeMode kBorrowedRoutines[] = {
    CharaChangeMode::kRoutine466,
    CharaChangeMode::kRoutine468,
    CharaChangeMode::kRoutine470,
    CharaChangeMode::kRoutine474From14,
};
// Families kept from floating.
constexpr std::array<std::uint16_t, 7> kGroundedFamilies{84, 92, 116, 119, 121, 130, 132};

// ---- Items.

constexpr std::uint8_t kMarineSlasherCapacity = 6;
constexpr item_properties::Properties kMarineSlasherProperties{.strength = 10, .buy = 20000, .sell = 10000};

// Gitan piles of a new floor: table draws, refusing these kinds.
constexpr int kPileDraws = 500;
constexpr int kAnyTableEntry = -1;
// Keeps gitan piles from bringing back kinds that kItemEdits removes, replaces or restricts. Kind
// 0 must stay in the list, because DrawPileKind returns 0 to report that it found nothing.
constexpr std::array<std::uint16_t, 6> kRefusedPileKinds{0, kPickaxe, kMarineSlasher, kThroughBracelet,
                                                         kPakorepuBracelet, kTunnelStaff};
// No kind drawn: the pile stays.
constexpr std::uint16_t kNoKind = 0;

// A converted kind: r(256) < chance on the floor start, then the kind.
constexpr std::uint32_t kConversionDrawOf = 256;
// 8 of 256 is one grass in 32; the scroll chance below, 6 of 256, is about one in 43.
constexpr std::uint32_t kGrassChance = 8;
constexpr std::uint32_t kScrollChance = 6;
// Grass becomes one of two technique books: r(256) >= half gives the first.
constexpr std::uint32_t kBookHalf = 128;
constexpr std::uint16_t kUpperBook = 307;
constexpr std::uint16_t kLowerBook = 269;
// A scroll lying for sale becomes an Ereki box drawn from the list.
constexpr std::uint16_t kScrollBoxes[] = {497, 497, 497, 498, 499};

// Thrown items of 2 to 15 get base + r(spread).
constexpr std::int32_t kFewestRecounted = 2;
constexpr std::int32_t kMostRecounted = 15;
struct Recount {
    std::array<std::uint16_t, 5> kinds;  // 0 fills the rest
    std::int32_t base;
    std::uint32_t spread;
};
// With r(spread) running from 0 to spread - 1, the first row gives 12 to 17 and the second 8 to
// 14.
constexpr Recount kRecounts[] = {
    {{129, 142}, 12, 6},
    {{130, 131, 132, 133, 145}, 8, 7},
};

bool DrawsBelow(std::uint32_t chance) { return game::GetRandomBelow(kConversionDrawOf) < chance; }

// Chosen: when every draw is refused the pile stays gitan (kNoKind).
std::uint16_t DrawPileKind() {
    // The number of draws is capped so that a table holding nothing but refused kinds cannot loop
    // forever.
    for (int draw = 0; draw < kPileDraws; ++draw) {
        const std::uint16_t kind = game::RandomItemKindFromTable(kAnyTableEntry);
        if (!IsAnyOf(kRefusedPileKinds, kind)) return kind;
    }
    return kNoKind;
}

// Handles two unrelated kinds: a marlin-slot weapon, kMarineSlasher, gets its seal capacity at any
// time, while a gitan pile is replaced only at the floor start. Other kinds return 0, meaning
// nothing to write back.
WriteBackMask FirstKindRule(game::ObjView item) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    if (kind == kMarineSlasher) {
        game::SetSealCapacity(item, kMarineSlasherCapacity);
        return WriteBack::kWholeRecord;
    }
    if (kind != game::ItemKind::kGitanPile || !hack::IsFloorStart()) return 0;
    const std::uint16_t drawn = DrawPileKind();
    if (drawn == kNoKind) return 0;
    game::ChangeItemKind(item, drawn);
    // The reroll follows the kind change so that it works on the drawn kind and not on the gitan
    // pile.
    game::RerollItemState(item);
    return WriteBack::kWholeRecord;
}

WriteBackMask GrassRule(game::ObjView item) {
    if (!game::IsGrassKind(item[ItemRecord::kKind])) return 0;
    // The chance is drawn before the floor start is tested, so grass that appears later also uses
    // up a random number. Swapping the two tests would shift the random sequence.
    if (!DrawsBelow(kGrassChance) || !hack::IsFloorStart()) return 0;
    game::ChangeItemKind(item, game::GetRandomBelow(kConversionDrawOf) >= kBookHalf ? kUpperBook : kLowerBook);
    return WriteBack::kWholeRecord;
}

WriteBackMask ScrollRule(game::ObjView item) {
    if (!game::IsScrollKind(item[ItemRecord::kKind])) return 0;
    if (!DrawsBelow(kScrollChance) || !hack::IsFloorStart()) return 0;
    // Only an item in this place state changes kind. The list holds five entries, three of them
    // 497, so that box comes three times in five and the other two once in five each.
    if (item[ItemRecord::kPlaceState] == ItemRecord::kPlaceState80) {
        game::ChangeItemKind(item, kScrollBoxes[game::GetRandomBelow(std::size(kScrollBoxes))]);
    }
    return WriteBack::kWholeRecord;
}

// Rerolls the number only when it lies between 2 and 15: a single item or a stack of 16 keeps its
// count. A thrown kind found in neither row of kRecounts also keeps its number.
WriteBackMask RecountRule(game::ObjView item) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    if (!game::IsToutekiKind(kind)) return 0;
    const std::int32_t number = game::GetItemNumber(item);
    if (number < kFewestRecounted || number > kMostRecounted) return 0;
    for (const Recount& recount : kRecounts) {
        if (!IsAnyOf(recount.kinds, kind)) continue;
        game::SetItemNumber(item, recount.base + static_cast<std::int32_t>(game::GetRandomBelow(recount.spread)));
        // The kinds of the two rows do not overlap, so the first match settles the number.
        break;
    }
    return WriteBack::kWholeRecord;
}

}  // namespace
}  // namespace fish

int VeyraHackFish::Init() {
    using namespace fish;
    static constexpr ItemRegistrationRow kItems[] = {
        {MakeItem<items::OriginalItemWeaponOtotospear2>, kSpearKind},
        {MakeItem<items::OriginalItemRingSuichu>, kWaterBraceletKind},
    };
    RegisterItems(*this, kItems);
    return 0;
}

void VeyraHackFish::Cds1Map() {
    game::FillSection4Rows(fish::kSection4Row);
    game::SetSection9Variant(true);
}

void VeyraHackFish::Cds1MonsterStatus() { ChangeDrops(monsterStatus, fish::kSpearDrops); }

void VeyraHackFish::SetItemPopControlData() { SetItemPopDataEdited(itemPop, fish::kItemEdits); }

// There is no test for a new monster here. The swim bit itself remembers that the work was done:
// once it is set, later passes skip both the bit and the borrowed routines.
VeyraHackFish::Mask VeyraHackFish::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    using namespace fish;
    const std::uint16_t family = obj[CharaRecord::kSpecies];
    if (family < kFirstWaterFamily || family > kLastWaterFamily) return 0;
    Mask mask = 0;
    // A monster that already has the bit never borrows. For example, family 88 at level 2 without
    // the bit gets it and the four routine groups, but with the bit it keeps its own.
    if ((obj[CharaRecord::kMove2] & kSwimBit) == 0) {
        obj.Set(CharaRecord::kMove2, static_cast<std::uint8_t>(obj[CharaRecord::kMove2] | kSwimBit));
        mask = WriteBack::kMainFields;
        if (IsAnyOf(kBorrowingFamilies, family) && obj[CharaRecord::kLevel] >= kBorrowingLevel) {
            for (const CharaChangeMode mode : kBorrowedRoutines) game::ApplyMonsterToChara(obj, kFishSoldierType, mode);
        }
    }
    // Tested apart from swimming, since a monster may need one change, both or neither. The mask
    // is set only when the call reports true.
    if (IsAnyOf(kGroundedFamilies, family) && game::ClearRecordByteBits(obj, CharaRecord::kMove1, kFloatBit)) {
        mask = WriteBack::kMainFields;
    }
    return mask;
}

VeyraHackFish::Mask VeyraHackFish::ObjConvertItem(ObjView obj, ObjExtView, GameAddress objAddress) {
    using namespace fish;
    Mask mask = 0;
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        // The rules run in this order and each reads the kind afresh, so a pile that has just
        // become grass, a scroll or a thrown item can still be converted or recounted by a later
        // rule in the same pass.
        mask |= FirstKindRule(obj);
        mask |= GrassRule(obj);
        mask |= ScrollRule(obj);
        mask |= RecountRule(obj);
    }
    // Stands outside the test for new items, so the fixed strength and prices are applied to this
    // kind on every pass, not just the first.
    if (obj[ItemRecord::kKind] == kMarineSlasher) {
        mask |= item_properties::ApplyProperties(obj, objAddress, kMarineSlasherProperties);
    }
    return mask;
}

}  // namespace hacks
