// Plus and NoGuard against the simulated game through the driver: the hero's
// caps and the floor-start limits, the kind changes of new items at their
// boundaries with the charges, 風魔の盾's seal, the monster statuses,
// shields at -99 and NoGuard's item tables.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "hacks/item/no_guard.h"
#include "hacks/item/plus.h"
#include "plus_keep_fixture.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::ItemRecord;

// Checks the Plus and NoGuard hacks by what they leave in the simulated game's memory. PlayOn
// selects a hack, starts the floor and ticks once; a test then places its item or monster, ticks
// again with scripted random draws and reads the record back. The order matters, since an object
// placed earlier would already have been met by that first tick. Most tables pair the last draw
// that causes a change with the first that does not, and a final count of zero draws left shows
// that the hack took as many as were scripted.
class PlusNoGuardTest : public ItemSwapHackTest {};

// ---- Plus.

TEST_F(PlusNoGuardTest, PlusFloorStartLimitsTheGameToHp250AndStrength12) {
    // The hack is already selected on floor 29, so floor 30 starts with it in place, and the
    // limits are read straight after that start with no tick between.
    PlayOn<hacks::VeyraHackPlus>(29);
    StartFloor(30);
    // The two bytes are one 16-bit value with the high byte first: 0x00FA is 250, the same number
    // read as a whole from the object table below.
    EXPECT_EQ(Data(0xC72D4, 2), (Bytes{0x00, 0xFA}));
    EXPECT_EQ(Data(0xC72E4, 2), (Bytes{0x00, 0xFA}));
    EXPECT_EQ(Mem().U16(game.ObjTable() + 0x405EC), 250);
    // Each of these sites is a single byte holding the strength limit; the hex output makes a
    // failure name the offset as it is written here.
    for (const std::uint32_t site : {0x2BBC1u, 0x30A1Cu, 0x30A25u, 0x30A2Bu, 0x30A34u}) {
        EXPECT_EQ(Data(site), Bytes{12}) << std::hex << site;
    }
}

TEST_F(PlusNoGuardTest, PlusHoldsTheHeroToItsCaps) {
    // A value of 0 does not mean zero strength or HP: it puts each field exactly at its own cap. A
    // strength of 0 in the expected part marks the row whose values are not compared.
    struct Case {
        std::string what;
        std::uint16_t value;  // strength, HP and fullness and their maximums
        std::uint32_t gitan;
        std::uint16_t strength, hp, fullness;
        std::uint32_t gitanAfter;
    };
    const Case cases[] = {
        {"above every cap", 300, 30000, 12, 250, 120, 20000},
        {"at every cap", 0, 20000, 0, 0, 0, 20000},
        {"below every cap", 10, 19999, 10, 10, 10, 19999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayOn<hacks::VeyraHackPlus>();
        // One value serves six fields with three different caps. 300 is above all of 12, 250 and
        // 120, and 10 is below them all; 0 picks the cap passed in by the caller.
        const auto set = [&](game::ObjField<std::uint16_t> field, std::uint16_t atCap) {
            SetHeroU16(field.Offset(), c.value == 0 ? atCap : c.value);
        };
        for (const auto field : {CharaRecord::kStrength, CharaRecord::kMaxStrength}) set(field, 12);
        for (const auto field : {CharaRecord::kHp, CharaRecord::kMaxHp}) set(field, 250);
        for (const auto field : {CharaRecord::kFullness, CharaRecord::kMaxFullness}) set(field, 120);
        Mem().Set(HeroAt(0) + CharaRecord::kGitan, c.gitan);
        DriverTick();
        // True only for the first row, where 12 differs from the 300 put in. The row at the caps
        // has 0 here and the row below them has 10 on both sides, so for those two the hero's
        // record must not be written.
        const bool capped = c.strength != 0 && c.strength != c.value;
        EXPECT_EQ(RecordWritten(game::ObjTable::kHeroRecord), capped);
        // The row at the caps ends here: a record that was not written still holds what was put
        // in.
        if (c.strength == 0) continue;
        EXPECT_EQ(HeroU16(CharaRecord::kStrength.Offset()), c.strength);
        EXPECT_EQ(HeroU16(CharaRecord::kMaxStrength.Offset()), c.strength);
        EXPECT_EQ(HeroU16(CharaRecord::kHp.Offset()), c.hp);
        EXPECT_EQ(HeroU16(CharaRecord::kMaxHp.Offset()), c.hp);
        EXPECT_EQ(HeroU16(CharaRecord::kFullness.Offset()), c.fullness);
        EXPECT_EQ(HeroU16(CharaRecord::kMaxFullness.Offset()), c.fullness);
        EXPECT_EQ(Mem().Get(HeroAt(0) + CharaRecord::kGitan), c.gitanAfter);
    }
}

TEST_F(PlusNoGuardTest, PlusChangesNewItemsAtTheirOddsAndChargesStaffsAndPots) {
    // Lies far from any charge number in the table, so a row can leave its number out. Durability
    // uses 0 for the same purpose, which means that no row can expect a durability of 0.
    constexpr std::int32_t kUnchecked = -1000;
    struct Case {
        std::uint16_t kind;
        std::vector<int> draws;
        std::uint16_t becomes;
        std::int32_t number = kUnchecked;
        std::uint16_t durability = 0;  // 0: unchecked
    };
    // The first draw decides the change and the next one sets the charges of the resulting kind.
    // Kind 355 with draws 8191 and 0 becomes 363 with 2 charges, and 373 with 1024 and 1 stays 373
    // with 3, so the charges are the draw plus 2. Bracelets that stay get a durability of the draw
    // plus 5: 10 gives 15 and 0 gives 5.
    const Case cases[] = {
        {17, {}, 3},
        {36, {}, 3},
        {73, {}, 69},
        {32, {32767}, 2},
        {32, {32768}, 32},
        {67, {32767}, 59},
        {89, {21853}, 94},
        {106, {21854, 10}, 106, kUnchecked, 15},
        {105, {32767}, 94},
        {103, {32768, 0}, 103, kUnchecked, 5},
        {157, {16383}, 168},
        {157, {16384}, 157},
        {171, {4095}, 179},
        {171, {4096}, 171},
        // A staff made by the change takes its charges.
        {355, {8191, 0}, 363, 2},
        {373, {1023, 2}, 374, 4},
        {373, {1024, 1}, 373, 3},
        {352, {32768, 0}, 352, 2},
        // 転ばぬ先の杖 keeps its charges and draws nothing.
        {371, {}, 371, 7},
        {390, {32767, 2}, 393, 4},
        {401, {32768, 1}, 401, 3},
        {397, {16384, 0}, 397, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " first draw "
                                        << (c.draws.empty() ? -1 : c.draws.front()));
        PlayOn<hacks::VeyraHackPlus>();
        // 7 and 30 differ from the charges and durabilities the hack hands out in these rows, so a
        // field it skipped is not mistaken for one it set.
        NewItem(c.kind, 7).Set(ItemRecord::kDurability, 30);
        DriverTick(c.draws);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.becomes);
        if (c.number != kUnchecked) {
            EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.number);
        }
        if (c.durability != 0) {
            EXPECT_EQ(ItemValue(ItemRecord::kDurability), c.durability);
        }
        EXPECT_EQ(drawsLeft, 0u);
    }
    // An item met before is left alone.
    PlayOn<hacks::VeyraHackPlus>();
    // Kind 17 changes without a draw when it is new, so only the stamp can keep it as it is here.
    PlaceKnownItem(17, 3);
    DriverTick();
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 17);
    EXPECT_FALSE(RecordWritten());
}

TEST_F(PlusNoGuardTest, PlusFumaShieldTakesASealOnlyBelowItsCapacity) {
    struct Case {
        std::string what;
        std::uint16_t capacity;
        Bytes seals;
        std::uint8_t count;
        int draw;
        Bytes slotsAfter;
    };
    // The seal is drawn even when it cannot be added: each row scripts one draw and all must be
    // used up. 32767 gives seal 93 and 32768 gives 86. The count byte is compared as unsigned: 200
    // is over the capacity of 5, while as a signed byte it would be -56 and let a seal in.
    const Case cases[] = {
        {"empty, 飯", 3, {}, 0, 32767, Slots({93})},
        {"one seal, 超", 3, {5}, 1, 32768, Slots({5, 86})},
        {"at its capacity", 2, {5, 6}, 2, 0, Slots({5, 6})},
        {"a count byte of 200", 5, {5, 6}, 200, 0, Slots({5, 6})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayOn<hacks::VeyraHackPlus>();
        NewItem(50).Set(ItemRecord::kSealCapacity, c.capacity);
        SetSeals(c.seals);
        // Written after the seals, so that the count can disagree with the slots actually filled.
        Mem().Set(Item() + ItemRecord::kSealCount, c.count);
        DriverTick({c.draw});
        EXPECT_EQ(SealSlots(), c.slotsAfter);
        // The seal bits are rebuilt even when no seal fits.
        EXPECT_NE(ItemValue(ItemRecord::kFlags) & ItemRecord::kFlagSealEffects, 0);
        EXPECT_EQ(drawsLeft, 0u);
    }
}

TEST_F(PlusNoGuardTest, PlusMonsterStatusesBySpeciesLevelAndDraw) {
    struct Case {
        std::uint16_t species;
        std::uint16_t level;
        std::vector<int> draws;
        game::CharaStatusValues status;
    };
    // Species 75 changes only its fourth value between draws 21853 and 21854, while 97 changes
    // three values between 8191 and 8192. The same draw can also mean different things by level:
    // 16384 gives species 89 one outcome at level 1 and another at level 2.
    const Case cases[] = {
        {73, 2, {}, {700, 300, 70, 4, 0}},
        {74, 3, {}, {200, 80, 40, 4, 0}},
        {75, 1, {21853}, {200, 150, 50, 4, 0}},
        {75, 1, {21854}, {200, 150, 50, 2, 0}},
        {89, 1, {16383}, {10, 50, 99, 4, 5656}},
        {89, 1, {16384}, {10, 50, 99, 2, 5000}},
        {89, 2, {16384}, {10, 70, 99, 4, 7777}},
        {97, 1, {8191}, {5, 20, 99, 4, 500}},
        {97, 1, {8192}, {4, 20, 10, 4, 50}},
        {98, 3, {}, {110, 40, 30, 2, 500}},
        {102, 4, {}, {145, 50, 30, 2, 400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "species " << c.species << " level " << c.level);
        PlayOn<hacks::VeyraHackPlus>();
        PlaceMonster(c.species, c.level);
        DriverTick(c.draws);
        EXPECT_EQ(Chara(CharaRecord::kMaxHp), c.status.maxHp);
        // Current HP is set together with the maximum, so a changed monster starts at full health.
        EXPECT_EQ(Chara(CharaRecord::kHp), c.status.maxHp);
        EXPECT_EQ(Chara(CharaRecord::kStrength), c.status.attack);
        EXPECT_EQ(Chara(CharaRecord::kDefence), c.status.defence);
        EXPECT_EQ(Chara(CharaRecord::kSpeeds[0]), c.status.speed);
        EXPECT_EQ(Chara(CharaRecord::kExperienceGiven), c.status.exp);
        EXPECT_EQ(Name(), "ケルナ+");
        EXPECT_EQ(drawsLeft, 0u);
    }
    // A species without a row is only marked, a level without one too; a
    // marked monster is left alone.
    for (const std::uint16_t level : {1, 4}) {
        PlayOn<hacks::VeyraHackPlus>();
        // Level 1 goes with species 80, which has no row, and level 4 with species 89, which has
        // rows for other levels. Both keep the 20 HP they were placed with.
        PlaceMonster(level == 1 ? 80 : 89, level);
        DriverTick();
        EXPECT_EQ(Chara(CharaRecord::kMaxHp), 20);
        EXPECT_EQ(Name(), "ケルナ+");
    }
    PlayOn<hacks::VeyraHackPlus>();
    // The trailing plus sign in the name is the mark, so no separate field is needed to tell a
    // handled monster, and the record must stay unwritten.
    PlaceMonster(73, 1, 20, 20, "ケルナ+");
    DriverTick();
    EXPECT_EQ(Chara(CharaRecord::kMaxHp), 20);
    EXPECT_FALSE(RecordWritten());
}

// ---- NoGuard.

TEST_F(PlusNoGuardTest, NoGuardShieldsAreAtMinus99OnTheFirstTickTheyAreSeen) {
    PlayOn<hacks::VeyraHackNoGuard>();
    // Carried from an earlier floor: not new, still set.
    PlaceKnownItem(45, 5);
    DriverTick();
    EXPECT_EQ(ItemValue(ItemRecord::kNumber), -99);
    // Already at -99: not written again.
    DriverTick();
    EXPECT_FALSE(RecordWritten());
    // A new shield whose change is not drawn.
    NewItem(46, 3);
    // The draw decides only the kind; the number goes to -99 in the same tick whether or not the
    // shield changes.
    DriverTick({128});
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 46);
    EXPECT_EQ(ItemValue(ItemRecord::kNumber), -99);
    // One that changes is the new kind at -99.
    NewItem(49, 3);
    DriverTick({191});
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 51);
    EXPECT_EQ(ItemValue(ItemRecord::kNumber), -99);
    // A weapon keeps its number.
    PlaceKnownItem(3, 5);
    DriverTick();
    EXPECT_EQ(ItemValue(ItemRecord::kNumber), 5);
}

TEST_F(PlusNoGuardTest, NoGuardChangesNewItemsAtTheirOdds) {
    struct Case {
        std::uint16_t kind;
        std::int32_t number;
        std::vector<int> draws;
        std::uint16_t becomes;
    };
    // Kind 1 changes at 63 and stays at 64; 373 changes at 3 and stays at 4. A stack of one of
    // kind 142 stays even at draw 0, yet its draw is still taken, so the sequence of draws does
    // not depend on the number.
    const Case cases[] = {
        {1, 0, {63}, 12},      {1, 0, {64}, 1},        {67, 0, {191}, 51},   {67, 0, {192}, 67},
        {142, 3, {63}, 567},   {142, 3, {64}, 142},    {142, 1, {0}, 142},   {181, 0, {127}, 172},
        {169, 0, {127}, 167},  {224, 0, {127}, 203},   {217, 0, {128}, 217}, {373, 5, {3}, 374},
        {373, 5, {4}, 373},    {398, 3, {127}, 392},   {400, 3, {127}, 388},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " number " << c.number << " draw "
                                        << c.draws.front());
        PlayOn<hacks::VeyraHackNoGuard>();
        NewItem(c.kind, c.number);
        DriverTick(c.draws);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.becomes);
        EXPECT_EQ(drawsLeft, 0u);
    }
}

TEST_F(PlusNoGuardTest, NoGuardWetScrollKeepsTheBlessingScrollInsteadOfTheOnesTheTablesLose) {
    struct Case {
        std::uint16_t kept;
        std::uint16_t keptAfter;
    };
    // 204 and 215 are among the kinds that NoGuard removes from the item tables, so a wet scroll
    // must not bring them back; 210 is still available and stays.
    for (const Case c : {Case{204, 203}, Case{215, 203}, Case{210, 210}}) {
        SCOPED_TRACE(c.kept);
        PlayOn<hacks::VeyraHackNoGuard>();
        NewItem(game::ItemKind::kWetScroll).Set(ItemRecord::kAuxValue, c.kept);
        DriverTick();
        EXPECT_EQ(ItemValue(ItemRecord::kKind), game::ItemKind::kWetScroll);
        EXPECT_EQ(ItemValue(ItemRecord::kAuxValue), c.keptAfter);
        EXPECT_EQ(drawsLeft, 0u);
    }
}

TEST_F(PlusNoGuardTest, NoGuardTablesLoseTheBlankScrollAndTwoKinds) {
    const Tables tables = ItemTablesOf(PlayOn<hacks::VeyraHackNoGuard>());
    const auto own = [&](std::uint16_t kind) { return CountOfKind(tables.own, kind); };
    // If the dungeon's own tables held none of these kinds, the zero counts below would pass
    // without the hack doing anything.
    ASSERT_GT(own(215) + own(204) + own(390), 0u);
    for (const std::uint16_t gone : {215, 204, 390}) EXPECT_EQ(CountOfKind(tables.hack, gone), 0u) << gone;
    // The sum shows that entries of 204 are turned into 203 and not dropped, and the next line
    // shows the same for 390 and 402. Entries are counted, not their odds.
    EXPECT_EQ(CountOfKind(tables.hack, 203), own(203) + own(204));
    EXPECT_EQ(CountOfKind(tables.hack, 402), own(402) + own(390));
    EXPECT_EQ(tables.hack.dungeonType, 15u);
}

}  // namespace
}  // namespace sim
