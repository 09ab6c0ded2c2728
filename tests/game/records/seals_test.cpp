/*
 * Checks the seals of an item: adding, removing, replacing, ordering and counting the ids in its
 * 16 slots, and rebuilding the effect bits and flags derived from them. Most of this runs on
 * record buffers built in the test; the SealsInGame tests go through the simulated game, where a
 * change is read, made and written back as a whole record. The stored count and the slots can
 * disagree, and operations differ in which of them they follow, so many cases set the two apart on
 * purpose. Random removals are made repeatable by seeding the generator first.
 */
#include "game/records/seals.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "support/attached_game.h"

using namespace game;

namespace {

using Slots = std::array<std::uint8_t, 16>;

// Builds an item of type 6 and kind 5. Without a count, the number of listed slots is stored,
// zeros included; an explicit count lets a case contradict its slots. At most 16 slots may be
// given, as they are copied into the 16-byte id field. Slots not listed stay 0.
ObjRecordBuffer Sealed(std::uint8_t capacity, std::initializer_list<std::uint8_t> slots, int count = -1) {
    ObjRecordBuffer r{};
    const ObjView item(r);
    item.Set(ItemRecord::kType, 6);
    item.Set(ItemRecord::kKind, 5);
    item.Set(ItemRecord::kSealCapacity, capacity);
    std::copy(slots.begin(), slots.end(), item[ItemRecord::kSealIds].begin());
    item.Set(ItemRecord::kSealCount, count >= 0 ? count : static_cast<int>(slots.size()));
    return r;
}

// Takes the 16 slot bytes whatever the count says, so leftovers past the count show in a
// comparison.
Slots SlotsOf(ConstObjView item) {
    Slots s{};
    std::copy_n(item[ItemRecord::kSealIds].begin(), 16, s.begin());
    return s;
}

// One operation with the outcome it must have. The operation is held as a function taking a view,
// so calls with different arguments fit one table.
struct SealCase {
    const char* what;
    ObjRecordBuffer record;
    std::function<bool(ObjView)> op;
    bool result;
    Slots slots;
    std::uint8_t count;
};

// AddSeal accepts 1 to 95 and fills the first empty slot, so {3, 0, 7} becomes {3, 95, 7};
// AddSealIfRoom also takes 200. RemoveSeal clears slots in place without closing the gaps: one of
// {4, 9, 4, 4} for an amount of 0, two for an amount of 2. It refuses id 96 even when a slot holds
// it.
TEST(Seals, OperationsOnTheSlots) {
    // Replacing looks only at the slots within the count, and at 16 of them at most. Compacting
    // moves the ids forward in their order and recounts them; with capacity 1, {0, 0, 7, 0, 9}
    // keeps just 7. Sorting drops ids above 23, so {23, 24, 5, 5} ends as {5, 5, 23} with a count
    // of 3.
    const SealCase cases[] = {
        {"add 0", Sealed(4, {3}), [](ObjView r) { return AddSeal(r, 0); }, false, {3}, 1},
        {"add 96", Sealed(4, {3}), [](ObjView r) { return AddSeal(r, 96); }, false, {3}, 1},
        {"add 95 into the first empty slot", Sealed(4, {3, 0, 7}, 2), [](ObjView r) { return AddSeal(r, 95); }, true,
         {3, 95, 7}, 3},
        {"add to a full item", Sealed(2, {3, 7}), [](ObjView r) { return AddSeal(r, 9); }, false, {3, 7}, 2},
        {"add any id if room", Sealed(2, {3}), [](ObjView r) { return AddSealIfRoom(r, 200); }, true, {3, 200}, 2},
        {"remove one of three", Sealed(8, {4, 9, 4, 4}), [](ObjView r) { return RemoveSeal(r, 4, 0); }, true,
         {0, 9, 4, 4}, 3},
        {"remove two", Sealed(8, {4, 9, 4, 4}), [](ObjView r) { return RemoveSeal(r, 4, 2); }, true, {0, 9, 0, 4}, 2},
        {"remove all of an id", Sealed(8, {4, 9, 4, 4}), [](ObjView r) { return RemoveSealAll(r, 4); }, true,
         {0, 9}, 1},
        {"remove an id not there", Sealed(8, {4}), [](ObjView r) { return RemoveSeal(r, 5, 1); }, false, {4}, 1},
        {"remove id 96", Sealed(8, {96}), [](ObjView r) { return RemoveSeal(r, 96, 1); }, false, {96}, 1},
        {"replace the first of two", Sealed(8, {4, 9, 9}), [](ObjView r) { return ReplaceFirstSeal(r, 9, 2); }, true,
         {4, 2, 9}, 3},
        {"replace only within the count", Sealed(8, {4, 0, 9}, 2),
         [](ObjView r) { return ReplaceFirstSeal(r, 9, 2); }, false, {4, 0, 9}, 2},
        {"replace within 16 of a count of 200", Sealed(16, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9}, 200),
         [](ObjView r) { return ReplaceFirstSeal(r, 9, 2); }, true,
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}, 200},
        {"remove every seal", Sealed(8, {4, 9}), [](ObjView r) { return RemoveSeal(r, kAllSeals, 1); }, true, {}, 0},
        {"remove every seal of none", Sealed(8, {}), [](ObjView r) { return RemoveSeal(r, kAllSeals, 1); }, false, {},
         0},
        {"compact with capacity 1", Sealed(1, {0, 0, 7, 0, 9}, 2),
         [](ObjView r) { return CompactSeals(r), true; }, true, {7}, 1},
        {"compact keeps the order", Sealed(16, {0, 5, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8}, 1),
         [](ObjView r) { return CompactSeals(r), true; }, true, {5, 3, 8}, 3},
        {"sort keeps 1-23", Sealed(16, {23, 24, 5, 5}), [](ObjView r) { return SortSealsById(r), true; }, true,
         {5, 5, 23}, 3},
        {"own seal set", Sealed(4, {}), [](ObjView r) { return SetOwnSeal(r, 12); }, true, {}, 0},
    };
    for (const SealCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Works on a copy, since the operation changes the record and the table of cases is const.
        ObjRecordBuffer r = c.record;
        EXPECT_EQ(c.op(r), c.result);
        EXPECT_EQ(SlotsOf(r), c.slots);
        EXPECT_EQ(ConstObjView(r)[ItemRecord::kSealCount], c.count);
    }
}

TEST(Seals, AddingSeal1Or17RenewsTheDurability) {
    for (const std::uint16_t id : {1, 17}) {
        // The new durability is drawn at random, so the range is tried with 40 seeds for each id.
        for (std::uint32_t seed = 0; seed < 40; ++seed) {
            SeedRandom(seed);
            ObjRecordBuffer r = Sealed(4, {});
            ASSERT_TRUE(AddSeal(r, id));
            const std::uint16_t durability = ConstObjView(r)[ItemRecord::kDurability];
            EXPECT_GE(durability, 60);
            EXPECT_LE(durability, 100);
        }
    }
    // Any other id must leave the durability alone; it is still the 0 of a new buffer.
    ObjRecordBuffer r = Sealed(4, {});
    AddSeal(r, 2);
    EXPECT_EQ(ConstObjView(r)[ItemRecord::kDurability], 0);
}

TEST(Seals, RebuildSealBits) {
    struct Case {
        const char* what;
        ObjRecordBuffer record;
        std::uint8_t flagsBefore;
        std::uint8_t flags;
        // Pairs of a record offset and the byte expected there. The bits start at offset 98.
        std::vector<std::pair<std::uint32_t, std::uint8_t>> bits;  // effect bytes not 0
        Slots slots;
    };
    // In these cases seal n has bit n + 2, counted from the low bit of byte 98: seal 62 gives bit
    // 64, which is 0x01 in byte 106, and seal 1 gives bit 3, 0x08 in byte 98. A seal also sets
    // flags 0x01 and 0x10, and seal 62 adds 0x08, so 0x40 becomes 0x59.
    const Case cases[] = {
        {"seal 62: corrosion proof", Sealed(4, {62}), 0x40, 0x59, {{106, 0x01}}, {62}},
        {"seal 1", Sealed(4, {1}), 0x00, 0x11, {{98, 0x08}}, {1}},
        {"seal 95", Sealed(4, {95}), 0x00, 0x11, {{110, 0x02}}, {95}},
        {"no seals clears 0x08 and 0x10", Sealed(4, {}), 0x19, 0x01, {}, {}},
        // A slot past the count marks the item before it is emptied.
        {"slot past the count", Sealed(4, {3, 9}, 1), 0x00, 0x11, {{98, 0x20}}, {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ObjRecordBuffer r = c.record;
        const ObjView item(r);
        item.Set(ItemRecord::kFlags, c.flagsBefore);
        // A stale byte at the end of the bits, which the rebuild has to clear since no case
        // expects a bit there.
        item[ItemRecord::kSealBits][15] = 0xFF;
        RebuildSealBits(item);
        EXPECT_EQ(item[ItemRecord::kFlags], c.flags);
        std::array<std::uint8_t, 16> bits{};
        for (const auto& [offset, value] : c.bits) bits[offset - 98] = value;
        const auto effect = item[ItemRecord::kSealBits];
        EXPECT_TRUE(std::equal(effect.begin(), effect.end(), bits.begin()));
        EXPECT_EQ(SlotsOf(r), c.slots);
    }
}

TEST(Seals, RebuildSealBitsAndSortOfAnErekiBox) {
    ObjRecordBuffer r = Sealed(16, {24, 5, 0, 2, 5});
    const ObjView box(r);
    // 0x40 and 0x08 are set beforehand and must survive; the rebuild adds 0x01 and 0x10, which
    // makes 0x59.
    box.Set(ItemRecord::kFlags, 0x48);
    RebuildSealBitsAndSort(box);
    EXPECT_EQ(box[ItemRecord::kFlags], 0x59);
    const auto bits = box[ItemRecord::kSealBits];
    EXPECT_EQ(bits[0], 0x10 | 0x80);  // abilities 2 and 5; 24 takes no bit
    // The empty slot and 24 drop out, the rest is sorted and the repeated 5 stays, so the count
    // falls from 5 to 3.
    EXPECT_EQ(SlotsOf(r), (Slots{2, 5, 5}));
    EXPECT_EQ(box[ItemRecord::kSealCount], 3);
}

TEST(Seals, CountsAndTests) {
    ObjRecordBuffer r = Sealed(6, {4, 96, 4, 97, 7}, 4);
    ObjView item(r);
    // The item's own seal counts as well: two slots of 4 within the count and this one make 3.
    item.Set(ItemRecord::kOwnSealId, 4);
    SealCounts counts{};
    CountSealsWithOwnSeal(item, counts);
    EXPECT_EQ(counts[4], 3);
    EXPECT_EQ(counts[96], 1);
    EXPECT_EQ(counts[7], 0);  // past the count
    // Unlike the count above, this test looks past the stored count of 4 and finds 7 in the fifth
    // slot.
    EXPECT_TRUE(HasSeal(item, 7));
    EXPECT_TRUE(HasFreeSealSlot(item));
    EXPECT_FALSE(HasFreeSealSlot(Sealed(2, {1, 2})));

    ErekiAbilityCounts abilities{};
    const Slots slots{25, 26, 1, 0};
    CountErekiAbilities(slots, abilities);
    EXPECT_EQ(abilities[25], 1);
    EXPECT_EQ(abilities[1], 1);
    // Empty slots are counted under 0: 16 slots less the three used ones.
    EXPECT_EQ(abilities[0], 13);
}

TEST(Seals, MatchSealSequence) {
    using Set = Data::Array<std::uint8_t>;
    const Slots slots{3, 5, 0};
    const Slots full{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2};
    // One set more than there are slots, so it cannot match even though most slots hold 1.
    SealPattern seventeen(17);
    for (Set& set : seventeen) set = {1};
    struct Case {
        const char* what;
        // A reference, so the slot arrays above have to outlive the cases.
        const Slots& slots;
        SealPattern pattern;
        bool matches;
    };
    // Each set names the ids allowed in one slot, and the sets must match neighbouring slots in
    // order. A run may not start at an empty slot but may go on into one, so {5}, {0} matches
    // slots 1 and 2 of {3, 5, 0}. In the full array {1}, {2} matches the last two slots, while
    // {2}, {0} would need a slot after the last.
    const Case cases[] = {
        {"3 then 5", slots, {{3}, {5}}, true},
        {"5 then 3", slots, {{5}, {3}}, false},
        {"5 alone", slots, {{5}}, true},
        {"no run starts at an empty slot", slots, {{0}}, false},
        {"a run into an empty slot", slots, {{5}, {0}}, true},
        {"a set of several ids", slots, {{9, 3}, {4, 5}}, true},
        {"no sets", slots, {}, false},
        {"17 sets", full, seventeen, false},
        {"at the last slot", full, {{1}, {2}}, true},
        {"past the last slot", full, {{2}, {0}}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(MatchSealSequence(c.slots, c.pattern), c.matches) << c.what;
}

TEST(Seals, ErekiBoxBoost) {
    ObjRecordBuffer r = Sealed(0, {});
    ObjView box(r);
    box.Set(ItemRecord::kKind, 448);
    box.Set(ItemRecord::kGauge, 10);
    // One below the 16-bit limit, so the boost has to stop at 0xFFFF and not wrap round to a small
    // value.
    box.Set(ItemRecord::kGaugeMax, 0xFFFE);
    EXPECT_TRUE(BoostErekiBoxStats(box));
    EXPECT_EQ(box[ItemRecord::kGauge], 15);
    EXPECT_EQ(box[ItemRecord::kGaugeMax], 0xFFFF);
    // The size of the boost depends on the kind: 448 added 5 to the gauge, from 10 to 15, and 450
    // adds 50, from 15 to 65.
    box.Set(ItemRecord::kKind, 450);
    BoostErekiBoxStats(box);
    EXPECT_EQ(box[ItemRecord::kGauge], 65);
}

TEST(Seals, ACountOf200StaysInTheSlots) {
    // The record in a larger buffer: nothing past its 512 bytes may change.
    std::array<std::uint8_t, 1024> bytes{};
    std::fill(bytes.begin() + 512, bytes.end(), std::uint8_t{0xA5});
    const ObjView item(bytes.data());
    // Sets both capacity and count far above the 16 slots and fills the slots with 1 to 16, so a
    // loop that trusts either number leaves the slots.
    const auto reset = [&] {
        std::fill(bytes.begin(), bytes.begin() + 512, std::uint8_t{0});
        item.Set(ItemRecord::kSealCapacity, 200);
        item.Set(ItemRecord::kSealCount, 200);
        for (std::uint8_t k = 0; k < 16; ++k) item[ItemRecord::kSealIds][k] = static_cast<std::uint8_t>(k + 1);
    };
    // Checks the guard bytes behind the record and also bytes 428 to 443 inside it, which the
    // reset has set to 0.
    const auto untouched = [&] {
        return std::all_of(bytes.begin() + 512, bytes.end(), [](std::uint8_t b) { return b == 0xA5; }) &&
               std::all_of(bytes.begin() + 428, bytes.begin() + 444, [](std::uint8_t b) { return b == 0; });
    };
    SeedRandom(3);
    for (int k = 0; k < 50; ++k) {
        reset();
        EXPECT_TRUE(RemoveRandomSeal(item));
        // The count comes from the slots still in use, 16 - 1, and not from 200 - 1.
        EXPECT_EQ(item[ItemRecord::kSealCount], 15);
        ASSERT_TRUE(untouched());
    }
    reset();
    SealCounts counts{};
    CountSealsById(item, counts);
    EXPECT_EQ(counts[16], 1);
    // The capacity of 200 would leave room, but no slot is empty, so the seal is refused.
    EXPECT_FALSE(AddSeal(item, 3));
    CompactSeals(item);
    EXPECT_EQ(item[ItemRecord::kSealCount], 16);
    reset();
    RebuildSealBits(item);
    // The last slot lies within the count once that is limited to 16, so the rebuild must not
    // empty it.
    EXPECT_EQ(SlotsOf(item)[15], 16);
    EXPECT_TRUE(untouched());
}

TEST(Seals, Labels) {
    EXPECT_EQ(SealLabel(0), "\x81\x40");
    // Ids outside 1 to 95 share one fallback label with 0. Ereki labels end sooner: 24 has its own
    // and 25 already gets the fallback.
    EXPECT_EQ(SealLabel(96), "\x81\x40");
    EXPECT_EQ(SealLabel(255), "\x81\x40");
    EXPECT_EQ(SealLabel(1), "堀");
    EXPECT_EQ(SealLabel(9), "\x81\x99");  // ☆
    EXPECT_EQ(SealLabel(41), "不");
    EXPECT_EQ(SealLabel(95), "消");
    EXPECT_EQ(ErekiSealLabel(0), "\x81\x40");
    EXPECT_EQ(ErekiSealLabel(25), "\x81\x40");
    EXPECT_EQ(ErekiSealLabel(1), "竜");
    EXPECT_EQ(ErekiSealLabel(24), "命");
}

class SealsInGame : public sim::AttachedGameTest {
protected:
    // Sets the equipped addresses in the snapshot, weapon first and shield second. Game memory is
    // not touched.
    void Equip(GameAddress weapon, GameAddress shield) {
        TheGameSnapshot().equippedItems[0] = weapon;
        TheGameSnapshot().equippedItems[1] = shield;
    }
    // Copies a record out of simulated memory, so that a test can build the expected bytes from
    // it.
    ObjRecordBuffer RecordAt(GameAddress address) {
        ObjRecordBuffer r{};
        const std::vector<std::uint8_t> bytes = Mem().Bytes(address, 512);
        std::copy(bytes.begin(), bytes.end(), r.begin());
        return r;
    }
};

TEST_F(SealsInGame, CountEquippedSealTakesTheOwnSealAndAllSlots) {
    const GameAddress weapon = game.Item(300).Kind(5).Seals({40, 40}).Address();
    // The count is lowered to 1 while both slots stay filled. The expected 3 is the own seal plus
    // two slots, so the stored count is not what limits the search.
    game.Item(300).Set(ItemRecord::kOwnSealId, 40).Set(ItemRecord::kSealCount, 1);
    const GameAddress shield = game.Item(301).Kind(50).Seals({40, 72}).Address();
    Equip(weapon, shield);
    EXPECT_EQ(CountEquippedWeaponSeal(40), 3);
    EXPECT_EQ(CountEquippedShieldSeal(40), 1);
    EXPECT_EQ(CountEquippedSealBoth(40), 4);
    // An address that is not a record of the table is not followed.
    Equip(weapon + 2, shield);
    // The shifted weapon address adds nothing, which leaves the one seal of the shield.
    EXPECT_EQ(CountEquippedSealBoth(40), 1);
    EXPECT_TRUE(game.WriteLog().empty());
}

TEST_F(SealsInGame, RemoveRandomSealWritesTheWholeRecordOrNothing) {
    const GameAddress bare = game.Item(300).Kind(5).Set(ItemRecord::kSealCapacity, 4).Address();
    const GameAddress sealed =
        game.Item(301).Kind(5).Set(ItemRecord::kSealCapacity, 4).Seals({62, 7}).Set(ItemRecord::kFlags, 0x01).Address();
    EXPECT_EQ(RemoveRandomSealInGame(bare), "しかし、何ともなかった");
    // An address 4 bytes into a record gives the same message as an item without seals, and
    // nothing is written.
    EXPECT_EQ(RemoveRandomSealInGame(sealed + 4), "しかし、何ともなかった");
    EXPECT_TRUE(game.WriteLog().empty());

    // The draw that the removal makes, to know which seal goes.
    SeedRandom(5);
    const bool firstGoes = GetRandom() % 2 == 0;
    // Seeding again rewinds the generator, so the removal makes the same draw as the line above.
    SeedRandom(5);
    ObjRecordBuffer expected = RecordAt(sealed);
    const ObjView e(expected);
    // The remaining seal moves to the first slot, whichever of the two was removed.
    e[ItemRecord::kSealIds][0] = firstGoes ? 7 : 62;
    e[ItemRecord::kSealIds][1] = 0;
    e.Set(ItemRecord::kSealCount, 1);
    // If 62 stays, its flag 0x08 joins 0x01 and 0x10 to make 0x19; if 7 stays, the result is 0x11.
    e.Set(ItemRecord::kFlags, firstGoes ? 0x11 : 0x19);
    // Seal 7 has bit 9, which is 0x02 in byte 1; seal 62 has bit 64, which is 0x01 in byte 8.
    e[ItemRecord::kSealBits][firstGoes ? 1 : 8] = firstGoes ? 0x02 : 0x01;
    EXPECT_EQ(RemoveRandomSealInGame(sealed), "印が消えてしまった");
    EXPECT_EQ(Writes(), (std::vector<Write>{{sealed.Value(), std::vector<std::uint8_t>(expected.begin(), expected.end())}}));

    game.ClearWriteLog();
    CloseHandle();
    // The item still has one seal, so it is the closed handle that makes this removal fail.
    EXPECT_EQ(RemoveRandomSealInGame(sealed), "しかし、何ともなかった");
    EXPECT_TRUE(game.WriteLog().empty());
}

TEST_F(SealsInGame, RemoveRandomSealFromTheInventory) {
    // Nothing has been put into the inventory mirror yet, so there is no shield to pick.
    EXPECT_EQ(RemoveRandomSealFromShields(), "しかし、何ともなかった");
    const GameAddress shield = game.Item(300).Kind(50).Set(ItemRecord::kSealCapacity, 2).Seals({84}).Address();
    game.Item(301).Kind(5).Set(ItemRecord::kSealCapacity, 2).Seals({40});
    // Candidates come from this mirror. With one shield and one weapon of one seal each, the
    // outcome does not depend on the random draw.
    TheGameSnapshot().inventoryMirror[0].item = shield;
    TheGameSnapshot().inventoryMirror[1].item = game.Record(301);
    EXPECT_EQ(RemoveRandomSealFromShields(), "印が消えてしまった");
    ASSERT_EQ(Writes().size(), 1u);
    // The weapon in the next inventory place is left alone, and its seal is still there for the
    // weapon call below.
    EXPECT_EQ(Writes()[0].first, shield.Value());
    EXPECT_EQ(Mem().Bytes(shield + ItemRecord::kSealCount.Offset(), 1)[0], 0);
    game.ClearWriteLog();
    EXPECT_EQ(RemoveRandomSealFromWeapons(), "印が消えてしまった");
    ASSERT_EQ(Writes().size(), 1u);
    EXPECT_EQ(Writes()[0].first, game.Record(301).Value());
}

TEST_F(SealsInGame, HasSealSequenceReadsTheSlots) {
    const GameAddress item = game.Item(300).Kind(5).Seals({3, 5}).Address();
    EXPECT_TRUE(HasSealSequence(item, {{3}, {5}}));
    EXPECT_FALSE(HasSealSequence(item, {{5}, {3}}));
    EXPECT_FALSE(HasSealSequence(GameAddress{}, {{3}}));
    CloseHandle();
    // {3} would match the first slot if the record could be read, so the false result comes from
    // the closed handle.
    EXPECT_FALSE(HasSealSequence(item, {{3}}));
}

}  // namespace
