// MonsterPlusAllstar's special synthesis through the per-object pass: the
// magic staff's rules, the eye-drop grass on seals and the seal rows in a
// synthesis monster, none of them in a synthesis pot; and the numbers of new
// staffs by kind.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "allstar_pass.h"
#include "game/records/chara_record.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/util/random.h"
#include "hacks/monster/monster_plus_allstar/allstar_synthesis.h"

namespace {

using game::CharaRecord;
using game::GameAddress;
using game::ItemRecord;
using game::ObjRecord;

constexpr std::uint16_t kSynthesisMonster = 123;
constexpr std::uint16_t kMagicStaff = 385;
constexpr std::uint16_t kEyeDrops = 159;
constexpr std::uint16_t kWeapon = 2;
constexpr std::uint16_t kShield = 50;
// Seal ids, one byte each as in the record's list, unlike the 16-bit kinds above.
constexpr std::uint8_t kHit = 92;
constexpr std::uint8_t kSight = 54;

// Describes an item to place. The defaults let a case name the kind alone, but the order is fixed,
// so {357, 0, {}, 0, 4} is a staff of number 4 with no capacity, seals or flags.
struct Held {
    std::uint16_t kind;
    std::uint16_t capacity = 0;
    std::vector<std::uint8_t> seals = {};
    std::uint8_t flags = 0;
    std::int32_t number = 0;
};

// Every draw 169: a staff's new number is the last of 3..7.
const std::vector<int> kDrawsOf169(16, 169);
constexpr std::int32_t kNewStaffNumber = 7;

// What synthesis may change in an item record (the pass also gives custom
// items their texts and prices).
struct State {
    // The first halfword of the record, which reads 0xFFFF once the item is freed. Comparing two
    // states therefore also notices an item that has gone.
    std::uint16_t typeWord;
    std::uint16_t kind;
    std::int32_t number;
    std::uint8_t flags;
    std::uint16_t capacity;
    std::vector<std::uint8_t> seals;
    bool operator==(const State&) const = default;
};

// Places items in records from 310 on, puts them in a monster or a pot at kRecord, runs the pass,
// and reads the records back from memory. The addresses returned by Put stay the handles for all
// later checks.
class AllstarSynthesis : public sim::AllstarDeepPass {
protected:
    static constexpr std::uint32_t kFirstItem = 310;

    AllstarSynthesis() {
        Hack();
        OnFloor(5);
    }

    // The cases of a test reuse the same records, so each one is cleared first; otherwise the
    // changes of the previous case would carry over.
    GameAddress Put(std::uint32_t index, const Held& held) {
        ClearRecord(index);
        // Already seen by the hack's item rules.
        auto item = game.Item(index).Kind(held.kind).Number(held.number);
        item.Set(ItemRecord::kCategory, game::ItemCategoryOfKind(held.kind));
        item.Set(ItemRecord::kKindStamp, held.kind).Set(ItemRecord::kKindStamp2, held.kind);
        item.Set(ItemRecord::kSealCapacity, held.capacity).Set(ObjRecord::kFlags, held.flags);
        Mem().SetBytes(item.Address() + ItemRecord::kSealIds.Offset(), held.seals);
        // The count comes from the list, so the two always agree. The capacity is taken as given,
        // and the free slots are the difference: capacity 2 with one seal leaves one free.
        item.Set(ItemRecord::kSealCount, static_cast<std::int64_t>(held.seals.size()));
        return item.Address();
    }
    // Held by a synthesis monster at kRecord, in order.
    std::vector<GameAddress> Hold(const std::vector<Held>& held) {
        PlaceMonster(kSynthesisMonster, 1);
        std::vector<GameAddress> items;
        for (std::size_t k = 0; k < held.size(); ++k) {
            items.push_back(Put(kFirstItem + static_cast<std::uint32_t>(k), held[k]));
            // Slot k receives the address of record 310 + k as a 32-bit value, the form in which
            // HeldSlot reads it back.
            Mem().Set(game.Record(kRecord) + CharaRecord::kHeldItems[k], items.back().Value());
        }
        return items;
    }
    State StateAt(GameAddress at) {
        return {Mem().U16(at), KindAt(at), NumberAt(at), FlagsAt(at), CapacityAt(at), Seals(at)};
    }
    std::vector<State> States(const std::vector<GameAddress>& items) {
        std::vector<State> states;
        for (const GameAddress at : items) states.push_back(StateAt(at));
        return states;
    }
    std::uint16_t KindAt(GameAddress at) { return Mem().U16(at + ItemRecord::kKind.Offset()); }
    std::int32_t NumberAt(GameAddress at) {
        return static_cast<std::int32_t>(Mem().U32(at + ItemRecord::kNumber.Offset()));
    }
    std::uint8_t FlagsAt(GameAddress at) { return Mem().U8(at + ObjRecord::kFlags.Offset()); }
    std::uint16_t CapacityAt(GameAddress at) { return Mem().U16(at + ItemRecord::kSealCapacity.Offset()); }
    std::vector<std::uint8_t> Seals(GameAddress at) {
        const std::vector<std::uint8_t> bytes = Mem().Bytes(at + ItemRecord::kSealIds.Offset(), 16);
        // All 16 bytes of the list are read and cut to the stored count, so leftovers behind the
        // last seal are not reported. The count must not exceed 16.
        return {bytes.begin(), bytes.begin() + Mem().U8(at + ItemRecord::kSealCount.Offset())};
    }
    bool Freed(GameAddress at) { return Mem().U16(at) == 0xFFFF; }
    // Answers the raw address in the slot, which is 0 once the slot has been emptied.
    std::uint32_t HeldSlot(std::size_t k) {
        return Mem().U32((game.Record(kRecord) + CharaRecord::kHeldItems[k]).address);
    }
};

// The magic staff and its partner become the custom staff, identified and
// with a new staff's number; the partner goes. Any other order, or the pot
// without bit 0x08, matches nothing.
TEST_F(AllstarSynthesis, MagicStaffAndItsPartnerMakeACustomStaff) {
    struct Case {
        std::vector<Held> held;
        std::uint16_t made;  // 0: nothing happens
    };
    // Number 5 differs from the expected 7, so a staff that merely kept its old number would fail.
    const Held magic{kMagicStaff, 0, {}, 0, 5};
    // Kind 389 appears twice: with flag 0x08 it makes 386, without it nothing happens. The last
    // row has the pair of the 175 row in reverse order.
    const Case cases[] = {
        {{magic, {169}}, 381},
        {{magic, {176}}, 378},
        {{magic, {175}}, 380},
        {{magic, {174}}, 379},
        {{magic, {389, 0, {}, 0x08}}, 386},
        {{magic, {179}}, 382},
        {{magic, {161}}, 383},
        {{magic, {389}}, 0},
        {{{175}, magic}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.held[0].kind << ", " << c.held[1].kind);
        const std::vector<GameAddress> items = Hold(c.held);
        const std::vector<State> before = States(items);
        Pass(kDrawsOf169);
        if (c.made == 0) {
            // A pair that matches nothing must leave both records as they were, and the second
            // slot must still point at its item.
            EXPECT_EQ(States(items), before);
            EXPECT_EQ(HeldSlot(1), items[1].Value());
            continue;
        }
        // The result takes over the record of the first item, so its address stays valid while the
        // partner's record is freed and its slot cleared.
        EXPECT_EQ(KindAt(items[0]), c.made);
        EXPECT_EQ(NumberAt(items[0]), kNewStaffNumber);
        EXPECT_NE(FlagsAt(items[0]) & ItemRecord::kFlagIdentified, 0);
        EXPECT_TRUE(Freed(items[1]));
        EXPECT_EQ(HeldSlot(1), 0u);
    }
}

// Here the staff comes first and the magic staff is the one used up. The number goes from 4 to 4 +
// 3 = 7 and the kind stays 357, so this is a gain and not a newly made staff.
TEST_F(AllstarSynthesis, AStaffBeforeTheMagicStaffGainsThree) {
    const std::vector<GameAddress> items = Hold({{357, 0, {}, 0, 4}, {kMagicStaff}});
    Pass();
    EXPECT_EQ(KindAt(items[0]), 357);
    EXPECT_EQ(NumberAt(items[0]), 7);
    EXPECT_TRUE(Freed(items[1]));
}

// Eye-drop grass after a weapon or shield: every seal 92 becomes one 54
// (also without a free slot); a shield with a free slot and no 92 gains one.
TEST_F(AllstarSynthesis, EyeDropGrassOnHitSeals) {
    struct Case {
        const char* name;
        Held base;
        std::vector<std::uint8_t> seals;
        bool used;
    };
    // A replacement can shorten the list: three 92 in a full weapon end as a single 54, leaving
    // one seal where there were three. Among other seals the place is kept, so 7, 92, 8 becomes 7,
    // 54, 8.
    const Case cases[] = {
        {"weapon, three 92, full", {kWeapon, 3, {kHit, kHit, kHit}}, {kSight}, true},
        {"weapon, 92 among others", {kWeapon, 3, {7, kHit, 8}}, {7, kSight, 8}, true},
        {"shield, 92, full", {kShield, 1, {kHit}}, {kSight}, true},
        {"shield with a free slot", {kShield, 2, {7}}, {7, kHit}, true},
        {"shield without a free slot", {kShield, 1, {7}}, {7}, false},
        {"weapon without 92 nor a free slot", {kWeapon, 1, {7}}, {7}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<GameAddress> items = Hold({c.base, {kEyeDrops}});
        const State before = StateAt(items[0]);
        Pass();
        EXPECT_EQ(Seals(items[0]), c.seals);
        // The grass is used up exactly when it had an effect; otherwise it stays, and the check
        // below requires the base to be unchanged too.
        EXPECT_EQ(Freed(items[1]), c.used);
        if (!c.used) {
            EXPECT_EQ(StateAt(items[0]), before);
        }
    }
}

// A weapon and a shield with free slots, then each material: the seals of
// its row's column (the shield's eye-drop grass is the rule's 92).
TEST_F(AllstarSynthesis, SealRowsOnWeaponsAndShields) {
    struct Case {
        std::uint16_t material;
        std::vector<std::uint8_t> weapon;
        std::vector<std::uint8_t> shield;
    };
    // An empty column means the material does nothing on that base and is not consumed. Two equal
    // ids mean it adds the seal twice, as 108 does with 45 on a weapon and 84 on a shield.
    const Case cases[] = {
        {171, {8}, {}},
        {211, {19}, {}},
        {372, {23}, {}},
        {178, {6}, {}},
        {kEyeDrops, {5}, {kHit}},
        {175, {46}, {89}},
        {221, {17}, {}},
        {132, {3}, {}},
        {100, {35}, {84}},
        {108, {45, 45}, {84, 84}},
        {84, {3}, {}},
        {98, {39, 39}, {83, 83}},
        {569, {45}, {84}},
    };
    for (const Case& c : cases) {
        // Each material is tried on both bases, each starting with no seals and four free slots,
        // so a missing seal is never due to lack of room.
        for (const auto& [base, seals] : {std::pair{kWeapon, c.weapon}, std::pair{kShield, c.shield}}) {
            SCOPED_TRACE(testing::Message() << base << " with " << c.material);
            const std::vector<GameAddress> items = Hold({{base, 4}, {c.material}});
            Pass();
            EXPECT_EQ(Seals(items[0]), seals);
            EXPECT_EQ(Freed(items[1]), !seals.empty());
        }
    }
}

// The written scroll's row: one more slot, even when full, and its seal id
// is none.
TEST_F(AllstarSynthesis, WrittenScrollAddsASlotAndNoSeal) {
    // The base starts full, with capacity 1 and seal 7. Afterwards the capacity is 2 and the list
    // still holds just 7, so the new slot is left empty while the scroll is used up.
    for (const std::uint16_t base : {kWeapon, kShield}) {
        SCOPED_TRACE(base);
        const std::vector<GameAddress> items = Hold({{base, 1, {7}}, {215}});
        Pass();
        EXPECT_EQ(Seals(items[0]), std::vector<std::uint8_t>{7});
        EXPECT_EQ(CapacityAt(items[0]), 2);
        EXPECT_TRUE(Freed(items[1]));
    }
}

// Every rule and row is the synthesis monsters'.
TEST_F(AllstarSynthesis, SynthesisPotsKeepTheirItems) {
    // Each kind of rule tested above has a pair here, so one that also reached pots would change a
    // state or the contents.
    const std::vector<Held> pairs[] = {
        {{kMagicStaff}, {175}},
        {{357, 0, {}, 0, 4}, {kMagicStaff}},
        {{kWeapon, 3, {kHit, kHit, kHit}}, {kEyeDrops}},
        {{kShield, 4}, {kEyeDrops}},
        {{kWeapon, 4}, {171}},
        {{kWeapon, 1}, {215}},
    };
    for (const std::vector<Held>& pair : pairs) {
        SCOPED_TRACE(testing::Message() << pair[0].kind << ", " << pair[1].kind);
        ClearRecord();
        const GameAddress first = Put(kFirstItem, pair[0]);
        const GameAddress second = Put(kFirstItem + 1, pair[1]);
        // The pot takes the place the monster has in the other tests, at kRecord, with the items
        // in the same two records.
        game.Item(kRecord).Kind(game::ItemKind::kSynthesisPot).Number(2).At(5, 6).Contents({first, second});
        const std::vector<State> before = States({first, second});
        Pass(kDrawsOf169);
        EXPECT_EQ(States({first, second}), before);
        const GameAddress pot = game.Record(kRecord);
        // Besides the unchanged items, the pot itself must still count two and list them in their
        // old order.
        EXPECT_EQ(Mem().U16(pot + ItemRecord::kPotCount.Offset()), 2);
        EXPECT_EQ(Mem().U32((pot + ItemRecord::kPotContents[0]).address), first.Value());
        EXPECT_EQ(Mem().U32((pot + ItemRecord::kPotContents[1]).address), second.Value());
    }
}

// Calls the function directly on a record buffer, without a pass, so the draw and its result can
// be matched one to one.
TEST_F(AllstarSynthesis, NewStaffNumberByKind) {
    using hacks::NS_VeyraHackMonsterPlusAllstar::SetNewStaffNumber;
    struct Case {
        std::uint16_t kind;
        int draw;
        std::int32_t number;
        std::uint8_t flags;
    };
    // Each drawn result equals the lowest number plus the remainder of the draw by the size of the
    // range: 169 over the five values 3 to 7 leaves 4, and 3 + 4 is 7.
    const Case cases[] = {
        {370, 3, 9, 0},                                 // 6-9
        {371, 1, 1, 0},                                 // 0 or 1
        {kMagicStaff, 3, 0, ItemRecord::kFlagIdentified},  // no draw
        {380, 0, 3, 0},                                 // as kind 357: 3-7
        {380, 169, 7, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The buffer starts zeroed, so the flags compared below are exactly the ones the call has
        // set.
        game::ObjRecordBuffer buffer{};
        const game::ObjView item(buffer);
        item.Set(ItemRecord::kKind, c.kind);
        // 50 lies outside every expected result, so a number that was not rewritten would show.
        item.Set(ItemRecord::kNumber, 50);
        game::SeedRandom(1);
        game::ScriptRandom({c.draw});
        SetNewStaffNumber(item);
        EXPECT_EQ(game::GetItemNumber(item), c.number);
        EXPECT_EQ(item[ObjRecord::kFlags], c.flags);
        // One draw is scripted per case. The magic staff must leave it untouched, and the other
        // kinds must take exactly that one.
        EXPECT_EQ(game::ScriptedDrawsLeft(), c.kind == kMagicStaff ? 1u : 0u);
    }
    // The random state outlives the test, and it is left at a fixed seed for whatever runs next.
    game::SeedRandom(1);
}

}  // namespace
