// Nigeki through the real driver and per-object pass: the hero and the
// ordinary monsters held at maximum HP 2 and attack 0, thrown items in tens,
// seals taken off arms one id per pass, the floor-start patches, the monster
// statuses as the game's table holds them, and the item and monster tables.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/chara_record.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/patches/chr_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/records/seals.h"
#include "nigeki_fixture.h"
#include "support/section_rows.h"
#include "support/status_in_game.h"
#include "../monster/written_pop_rows.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::Monster;
using Rec = game::MonsterStatusRecord;
using Bytes = std::vector<std::uint8_t>;
using Words = std::vector<std::uint16_t>;

// The base classes select and drive the hack; this adds the seals of the placed item. PlaceArm
// sets up an arm for a case, and Seals reads back what the passes left on it.
class NigekiHooks : public sim::NigekiTest {
protected:
    // An arm with room for five seals, holding `ids`.
    void PlaceArm(std::uint16_t kind, const std::vector<std::uint8_t>& ids) {
        PlaceKnownItem(kind).Set(ItemRecord::kSealCapacity, 5);
        SetSeals(ids);
    }
    Bytes Seals() {
        // Reads no further than the record's own count, so ids lying after a shortened list stay
        // out of the comparison: once {37, 5, 37, 9} has lost both 37s, two bytes are read.
        const std::uint8_t count = ItemValue(ItemRecord::kSealCount);
        return Mem().Bytes(Item() + ItemRecord::kSealIds.Offset(), count);
    }
};

// ---- Hero.

TEST_F(NigekiHooks, HeroMaxHpHeldAtTwo) {
    Play();
    // Far above the maximum of 2 that the tick sets, to show that holding the maximum leaves the
    // current HP alone.
    SetHeroU16(CharaRecord::kHp.Offset(), 30);
    SetHeroU16(CharaRecord::kMaxHp.Offset(), 40);
    DriverTick();
    EXPECT_EQ(HeroU16(CharaRecord::kMaxHp.Offset()), 2);
    EXPECT_EQ(HeroU16(CharaRecord::kHp.Offset()), 30);
    EXPECT_TRUE(RecordWritten(game::ObjTable::kHeroRecord));
    // Already at 2: nothing is written.
    DriverTick();
    EXPECT_FALSE(RecordWritten(game::ObjTable::kHeroRecord));
    // Raised again by the game: back to 2 on the next tick.
    SetHeroU16(CharaRecord::kMaxHp.Offset(), 3);
    DriverTick();
    EXPECT_EQ(HeroU16(CharaRecord::kMaxHp.Offset()), 2);
}

// ---- Monsters.

TEST_F(NigekiHooks, MonstersOfFamilies73To132AtTwoHpAndNoAttack) {
    struct Case {
        std::uint16_t family;
        std::uint16_t hp, maxHp, attack;
        std::uint16_t wantedHp, wantedMaxHp, wantedAttack;
    };
    // Families 72 and 73, 132 and 133 stand on either side of the two limits. A maximum HP above 2
    // comes down, but a lower one is not raised: {132, 1, 1} keeps both values.
    const Case cases[] = {
        // Outside the families: only the bit of +103.
        {60, 15, 20, 7, 15, 20, 7},
        {72, 15, 20, 7, 15, 20, 7},
        {133, 15, 20, 7, 15, 20, 7},
        {150, 15, 20, 7, 15, 20, 7},
        // Maximum HP 2 keeps the HP; a larger one sets both.
        {73, 1, 2, 7, 1, 2, 0},
        {100, 15, 20, 7, 2, 2, 0},
        {132, 3, 3, 0, 2, 2, 0},
        {132, 1, 1, 0, 1, 1, 0},
    };
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE("family " + std::to_string(c.family) + " max HP " + std::to_string(c.maxHp));
        PlaceMonster(c.family, 1, c.hp, c.maxHp).Set(CharaRecord::kStrength, c.attack).Set(CharaRecord::kAttack2, 9)
            .Set(CharaRecord::kFlagByte103, 0x40);
        Pass();
        // 0x40 with bit 0x01 added. The bit is set for families outside 73-132 too, and the one
        // already there survives.
        EXPECT_EQ(ItemValue(CharaRecord::kFlagByte103), 0x41);
        EXPECT_EQ(ItemValue(CharaRecord::kHp), c.wantedHp);
        EXPECT_EQ(ItemValue(CharaRecord::kMaxHp), c.wantedMaxHp);
        EXPECT_EQ(ItemValue(CharaRecord::kStrength), c.wantedAttack);
        // The second attack is cleared together with a first attack above 0. In {132, 3, 3, 0} the
        // first is 0 from the start, so the second keeps its 9.
        const bool attackCleared = c.attack != 0 && c.wantedAttack == 0;
        EXPECT_EQ(ItemValue(CharaRecord::kAttack2), attackCleared ? 0 : 9);
        // Once held, a second pass writes nothing.
        Pass();
        EXPECT_FALSE(RecordWritten());
    }
}

// ---- Items.

TEST_F(NigekiHooks, ThrownItemsInTens) {
    struct Case {
        std::uint16_t kind;
        std::int32_t number, wanted;
    };
    // Kind 129 at 15 drops to 10 and at 16 stays, which marks the upper limit; kind 145 at 2 is
    // raised to 10.
    const Case cases[] = {
        {129, 16, 16}, {129, 15, 10}, {145, 2, 10}, {128, 1, 1}, {137, 10, 10}, {140, 99, 99},
    };
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " number " + std::to_string(c.number));
        PlaceKnownItem(c.kind, c.number);
        Pass();
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.wanted);
        // A write is expected exactly when the number changes: kind 137 at 10 already has the
        // wanted number and must not be written again.
        EXPECT_EQ(RecordWritten(), c.number != c.wanted);
    }
}

TEST_F(NigekiHooks, ArmsLoseTheirSeals) {
    Play();
    // Every seal 37 of a weapon at once, the others kept in order.
    PlaceArm(5, {37, 5, 37, 9});
    Pass();
    EXPECT_EQ(Seals(), (Bytes{5, 9}));
    Pass();
    EXPECT_FALSE(RecordWritten());

    // A shield loses seal 83 on one pass, seal 82 on the next.
    PlaceArm(50, {82, 4, 83});
    Pass();
    // Seal 83 goes first though it stands last in the list, so the order follows the id and not
    // the position.
    EXPECT_EQ(Seals(), (Bytes{82, 4}));
    Pass();
    EXPECT_EQ(Seals(), (Bytes{4}));
    Pass();
    EXPECT_FALSE(RecordWritten());

    // Seal 37 stays on a shield, 83 on a weapon.
    PlaceArm(50, {37});
    Pass();
    EXPECT_EQ(Seals(), (Bytes{37}));
    PlaceArm(5, {83, 82});
    Pass();
    EXPECT_EQ(Seals(), (Bytes{83, 82}));
    EXPECT_FALSE(RecordWritten());
}

// ---- Floor start.

TEST_F(NigekiHooks, FloorStartPatches) {
    Play();
    // Both tables are read before the floor start, since the expected rows are these copies with
    // some words cleared. Comparing whole rows also shows that the other words kept their values.
    const auto weightsBefore = sim::SectionRows(Mem(), game::kItemWeightSection, 0, 15);
    const auto section5Before = sim::SectionRows(Mem(), game::kSection5, 4, 13);
    StartFloor(6);
    EXPECT_EQ(Mem().Bytes(Block() + 0x731F, 3), (Bytes{0x1E, 0x00, 0x01}));
    EXPECT_EQ(Mem().Bytes(Block() + 0x2BFAA, 10), Bytes(10, 0x06));
    EXPECT_EQ(Mem().Bytes(Block() + 0x8B666, 1), Bytes{1});
    EXPECT_EQ(Mem().Bytes(Block() + 0x8B66B, 1), Bytes{1});
    auto weights = weightsBefore;
    for (Words& row : weights) row[3] = row[4] = 0;
    EXPECT_EQ(sim::SectionRows(Mem(), game::kItemWeightSection, 0, 15), weights);
    auto section5 = section5Before;
    for (Words& row : section5) row[8] = 0;
    EXPECT_EQ(sim::SectionRows(Mem(), game::kSection5, 4, 13), section5);
    // The rows had other values there.
    EXPECT_NE(weights, weightsBefore);
    EXPECT_NE(section5, section5Before);
    // High byte first, 0x0178 is 376, the value handed to PatchChr27A9E below.
    EXPECT_EQ(Mem().Bytes(Block() + 0x27A9E, 2), (Bytes{0x01, 0x78}));
    EXPECT_EQ(Mem().Bytes(Block() + 0x26199, 1), Bytes{1});
    // The shared patches are in place already: making them again changes no byte.
    const Bytes patched = Mem().Bytes(Block(), sim::kMasterBlockSize);
    Run([] {
        game::PatchGameSeqC72D4(2);
        game::PatchChr27A9E(376, 376, 376);
        game::PatchChr26199(1, 1, 1);
    });
    EXPECT_EQ(Mem().Bytes(Block(), sim::kMasterBlockSize), patched);
}

// ---- Monster statuses.

bool KeepsOwnStatus(int id) { return (id >= 210 && id <= 213) || (id >= 305 && id <= 313); }
// These nine ids get values of their own or more than the common change, so the general loop
// passes over them and the last two loops of the status test check them.
bool SetOnItsOwn(int id) {
    return id == 199 || id == 257 || id == 258 || (id >= 275 && id <= 277) || (id >= 298 && id <= 300);
}

// The record expected for an ordinary id. Everything but the maximum HP and the two attacks stays
// pristine, so comparing with it also catches a change to another byte.
game::MonsterStatusBuffer HeldAtTwo(int id) {
    game::MonsterStatusAll status = sim::PristineStatus(Monster(id));
    status.Status().Set(Rec::kMaxHp, 2);
    status.Status().Set(Rec::kAttack, 0);
    status.Status().Set(Rec::kAttack2, 0);
    return status.statusRecord;
}

// Ids 166 to 328 fall into three groups: held at two, left alone, or set on their own. The
// expected records are built from pristine statuses, not from the table the hack has written.
TEST_F(NigekiHooks, StatusTableAfterTheFloorStart) {
    Nigeki& hack = Play();
    StartFloor(6);
    DriverTick();
    int listed = 0;
    for (int id = 166; id <= 328; ++id) {
        if (KeepsOwnStatus(id) || SetOnItsOwn(id)) continue;
        ++listed;
        SCOPED_TRACE(id);
        // A fatal check: the first id missing from the hack's list ends the test, and the later
        // groups are not compared.
        ASSERT_TRUE(hack.monsterStatus.Statuses().contains(Monster(id)));
        EXPECT_EQ(sim::StatusRecordInGame(game, Monster(id)), HeldAtTwo(id));
    }
    // 166 to 328 is 163 ids; 13 keep their status and 9 are set on their own, which leaves 141.
    // The count catches a predicate that grows and silently skips ids.
    EXPECT_EQ(listed, 141);
    for (int id = 166; id <= 328; ++id) {
        if (!KeepsOwnStatus(id)) continue;
        SCOPED_TRACE(id);
        EXPECT_FALSE(hack.monsterStatus.Statuses().contains(Monster(id)));
        EXPECT_EQ(sim::StatusRecordInGame(game, Monster(id)), sim::PristineStatus(Monster(id)).statusRecord);
    }

    // Their own values.
    struct Own {
        int id;
        std::uint16_t defence, exp;
    };
    for (const Own& own : {Own{199, 11, 800}, Own{257, 15, 165}, Own{258, 12, 3100}}) {
        SCOPED_TRACE(own.id);
        game::MonsterStatusAll status = sim::PristineStatus(Monster(own.id));
        status.SetStatus(2, 0, own.defence, 2, own.exp);
        status.Status().Set(Rec::kAttack2, 0);
        EXPECT_EQ(sim::StatusRecordInGame(game, Monster(own.id)), status.statusRecord);
        EXPECT_EQ(hack.monsterStatus.Statuses().at(Monster(own.id)).speed, 2);
    }
    // Routine words of type 200, byte +29 of 275-277 at 8.
    const game::MonsterStatusAll source = sim::PristineStatus(Monster(200));
    for (const int id : {298, 299, 300, 275, 276, 277}) {
        SCOPED_TRACE(id);
        game::MonsterStatusBuffer wanted = HeldAtTwo(id);
        // The view writes into wanted itself, so the words set through it are part of the buffer
        // compared below.
        const game::MonsterStatusView view(wanted);
        const auto words = id >= 298 ? std::vector<game::StatusWord>{Rec::kRoutine2, Rec::kRoutine8, Rec::kRoutine10,
                                                                      Rec::kRoutine12}
                                     : std::vector<game::StatusWord>{Rec::kRoutine14, Rec::kRoutine16};
        // Type 200 is itself held at two in the game's table, so its words come from the pristine
        // status.
        for (const game::StatusWord word : words) view.Set(word, source.Status()[word]);
        if (id < 298) view.Set(Rec::kByte29, 8);
        EXPECT_EQ(sim::StatusRecordInGame(game, Monster(id)), wanted);
    }
}

// ---- Tables.

constexpr std::size_t kNigekiMonsterRows = 20;
// NigekiTablesBlock gives lists for 0, 1, 2, 5, 6, 7 and 15, but none for this number.
constexpr int kNigekiPopTypeWithoutList = 13;

// Puts removed, swapped and kept kinds side by side at weight 10 each, so a weight of 20 in the
// result means that two entries ended up as one kind.
sim::DungeonBlockSpec NigekiTablesBlock() {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(15);
    // {weight, kind}.
    const std::map<int, std::vector<sim::PopEntrySpec>> own = {
        {0, {{10, 36}, {10, 25}, {10, 10}}},
        {1, {{10, 51}, {10, 72}, {10, 54}, {10, 71}}},
        {2, {{10, 105}, {10, 99}, {10, 96}}},
        {5, {{10, 129}, {10, 130}, {10, 131}, {10, 132}, {10, 133}, {10, 134}}},
        {6, {{10, 163}}},
        {7, {{10, 223}, {10, 203}, {10, 204}}},
        {15, {{10, 36}, {10, 54}, {10, 163}}},
    };
    sim::AddOwnItemLists(spec, own);
    // {first floor, floors, weight, family, level}: family 92 and a kept one.
    spec.monsters = {{1, 99, 5, 92, 1}, {1, 99, 5, 92, 2}, {1, 99, 5, 92, 3}, {1, 99, 5, 92, 4}, {1, 99, 4, 76, 1}};
    // Fills the five rows up to 20 with rows that start at floor 150, out of reach of floor 5
    // where the test looks.
    spec.monsters.resize(kNigekiMonsterRows, {150, 1, 1, 1, 1});
    return spec;
}

// The shared constant keeps the row count given to the base equal to the length of the block's
// monster list.
class NigekiTables : public sim::WrittenPopRows<sim::NigekiTest, kNigekiMonsterRows, 1> {};

TEST_F(NigekiTables, ItemsRemovedAndSwapped) {
    using PerList = std::map<int, std::uint32_t>;
    PlayIn(NigekiTablesBlock());
    StartFloor(5);
    // Each kind with its weight per list; an empty map means that no list holds it. In list 1, 51
    // and 72 go and 54 turns into 71, which adds 10 to the 10 that 71 had. In list 15 the same
    // swap gives 71 its 10.
    const std::map<std::uint16_t, PerList> wanted = {
        {36, {}},           {51, {}},           {72, {}},           {25, {{0, 10}}},
        {71, {{1, 20}, {15, 10}}},              {54, {}},           {89, {{2, 10}}},
        {106, {{2, 10}}},   {101, {{2, 10}}},   {161, {{6, 10}, {15, 10}}},
        {212, {{7, 10}}},   {325, {{7, 10}}},   {328, {{7, 10}}},   {129, {}},
        {133, {}},          {134, {{5, 10}}},
    };
    for (const auto& [kind, weights] : wanted) {
        EXPECT_EQ(ItemWeights(kind, kNigekiPopTypeWithoutList), weights) << kind;
    }
}

TEST_F(NigekiTables, MonstersWithoutFamily92) {
    PlayIn(NigekiTablesBlock());
    StartFloor(5);
    // The four rows of family 92 at weight 5 are gone, leaving 4 of the 24. The whole result is
    // compared, so an entry put in their place would fail too.
    EXPECT_EQ(MonstersOn(5), (sim::PopWeights{{{76, 1}, 4}}));
}

}  // namespace
