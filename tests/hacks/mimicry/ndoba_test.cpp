// Ndoba against the simulated game through the real selection, driver and
// per-object pass: the hero as ンドゥバ, the growing sword and shield, the
// item and monster rules, the floor-start edits, statuses, pop tables and the
// special synthesis.
//
// The synthetic resource gives ンドゥバ at level L maximum HP 100 + L, attack
// 2L and defence L; speed 4 on levels 60-76.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_definition.h"
#include "game/records/fixed_records.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "game/records/tokushu_gousei.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/pop_control.h"
#include "hacks/mimicry/ndoba.h"
#include "items/original_item.h"
#include "hacks/monster/planted_status.h"
#include "hacks/monster/written_pop_rows.h"
#include "support/monster_hacks.h"
#include "support/section_rows.h"
#include "support/synthesis_monster.h"
#include "support/synthetic_chrdata.h"
#include "support/synthetic_resource.h"

namespace {

using game::CharaRecord;
using game::GameAddress;
using game::ItemRecord;
using game::ObjRecord;
using game::ObjTable;
using hacks::VeyraHackNdoba;
using Bytes = std::vector<std::uint8_t>;
using Words = std::vector<std::uint16_t>;
using Offsets = std::set<std::size_t>;

// Checks a hack that ties the hero and two arms to one monster's level table, and that also edits
// items, monsters and floor data. A test selects the hack with Play, or with PlayRoomy when pop
// tables are written, plants records, then moves time with DriverTick, NewTurn or StartFloor. Many
// checks snapshot a whole record first and compare the set of changed offsets, so an unwanted
// write shows as clearly as a wanted one. Two floors matter: the current one drives the per-object
// hooks, and the floor index drives the rows written at a floor start. Rules tied to a new turn
// need the turn number to move, so loops count it up.
constexpr std::uint16_t kMarker = 0x7777;
constexpr std::uint16_t kSword = VeyraHackNdoba::kSwordKind;
constexpr std::uint16_t kShield = VeyraHackNdoba::kShieldKind;
// What kLetPassCounter must read on the monsters whose counter the hack sets; the others in the
// table are expected to keep 0.
constexpr std::uint16_t kHeld = 0xFFFF;

// ンドゥバ of the synthetic resource.
constexpr std::uint16_t NdobaMaxHp(std::uint16_t level) { return 100 + level; }
constexpr std::uint16_t NdobaAttack(std::uint16_t level) { return 2 * level; }
constexpr std::uint16_t NdobaDefence(std::uint16_t level) { return level; }

// The offsets of the bytes that differ.
Offsets Changed(const Bytes& before, const Bytes& after) {
    // Walks the length of `before`, so `after` must be at least as long. The tests pass two reads
    // of the same record, which have equal length.
    Offsets offsets;
    for (std::size_t k = 0; k < before.size(); ++k) {
        if (before[k] != after[k]) offsets.insert(k);
    }
    return offsets;
}
// The offsets of u16 fields.
Offsets Words16(std::initializer_list<std::size_t> fields) {
    // A 16-bit field covers its own offset and the next, so {384} gives {384, 385}.
    Offsets offsets;
    for (const std::size_t field : fields) offsets.insert({field, field + 1});
    return offsets;
}

// A block with room for every row the hack writes, so that the floor starts
// and new turns draw nothing: its own item lists, then fillers.
constexpr std::size_t kMonsterRows = 250;
constexpr std::size_t kTrapRows = 70;
// Above the floors the tests enter, the highest being 100, so a row for floor 150 takes up space
// in the table without putting anything on a tested floor.
constexpr std::uint8_t kUnlistedFloor = 150;
constexpr int kListRows = 40;
constexpr int kNormalShopRows = 70;
// A kind the tests don't ask about, so the padding can't add to a weight they check.
constexpr std::uint16_t kFillerKind = 1000;
// Passed to ItemWeights by each item check as the pop type that has no list in this block.
constexpr int kPopTypeWithoutList = 13;
// Keyed by pop type, each entry being a weight and then an item kind. Nearly all weights are 10,
// so a different weight after a floor start is the hack's doing. Kinds the hack takes out are
// included here too, since their absence later would otherwise mean nothing.
const std::map<int, std::vector<sim::PopEntrySpec>> kNdobaOwnItems = {
    {0, {{10, 1}, {10, 4}, {10, 12}, {10, 3}, {10, 5}, {10, 6}, {10, 20}, {10, 22}, {10, 25}, {10, 26}, {10, 29},
         {10, 39}, {10, 37}}},
    {1, {{10, 46}, {10, 53}, {10, 65}, {10, 47}, {10, 48}, {10, 50}, {10, 55}, {10, 56}, {10, 61}, {10, 72},
         {10, 73}, {10, 74}, {10, 75}}},
    {6, {{10, 163}, {10, 166}, {10, 167}, {10, 168}, {10, 169}, {10, 170}}},
    {7, {{10, 197}, {10, 213}, {10, 192}, {10, 196}, {10, 199}, {10, 225}}},
    {15, {{10, 213}, {10, 88}, {10, 2}, {10, 225}, {10, 197}, {10, 192}, {10, 196}, {10, 199}}},
    {16, {{30, 12}}},
    {17, {{30, 54}}},
    {20, {{10, 172}, {10, 163}}},
    {21, {{10, 99}, {10, 103}, {10, 105}}},
    {22, {{10, 388}, {10, 401}, {10, 390}, {10, 389}, {10, 391}, {10, 402}}},
};
sim::DungeonBlockSpec NdobaRoomyBlock() {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(16);
    // Each row is first floor, last floor, weight, family, level. Family 91 is there to be taken
    // out, family 123 at level 1 has a weight below the least of 5, and at level 2 it already has
    // 9 and must keep it.
    spec.monsters = {{1, 99, 7, 73, 1}, {1, 99, 6, 91, 1}, {1, 99, 2, 123, 1}, {1, 99, 9, 123, 2}};
    // resize keeps the four real rows in front and fills up with copies of the unlisted one, so
    // the table reaches its full size and later rows have room.
    spec.monsters.resize(kMonsterRows, {kUnlistedFloor, 1, 1, 1, 1});
    spec.traps = {{1, 99, 5, 1}};
    spec.traps.resize(kTrapRows, {kUnlistedFloor, 1, 1, 1});
    // Comes last because it pads the lists of this same spec to a fixed length; the normal shop
    // has a length of its own.
    sim::AddPaddedItemLists(spec, kNdobaOwnItems, kListRows, kNormalShopRows, kFillerKind);
    return spec;
}

// Holds the ways to start the hack and to read or plant raw bytes of the hero, an item record and
// the dungeon state. Raw reads let a test compare whole records and not just the fields it thought
// of.
class NdobaTest : public sim::MonsterHackTest {
protected:
    NdobaTest() : MonsterHackTest(16, 5) {}

    // Uses the plain deep dungeon. The defaults put the hero on floor 5 at turn 10, past the floor
    // start.
    VeyraHackNdoba& Play(std::uint16_t floor = 5, std::uint16_t turns = 10) {
        return SelectIn<VeyraHackNdoba>(sim::DeepDungeonSpec(16), floor, turns);
    }

    // Same selection over the padded block. Tests that list their random draws exactly need it on
    // floors where the hack adds monsters, since writing rows there then takes no draw.
    VeyraHackNdoba& PlayRoomy(std::uint16_t floor, std::uint16_t turns = 10) {
        return SelectIn<VeyraHackNdoba>(NdobaRoomyBlock(), floor, turns);
    }

    GameAddress Hero() { return game.Record(ObjTable::kHeroRecord); }
    std::uint16_t HeroU16(game::ObjField<std::uint16_t> field) { return Mem().U16(Hero() + field.Offset()); }
    void SetHeroU16(game::ObjField<std::uint16_t> field, std::uint16_t value) {
        Mem().SetU16(Hero() + field.Offset(), value);
    }
    Bytes HeroBytes() { return Mem().Bytes(Hero(), game::ObjLayout::kSize); }
    Bytes RecordBytes(std::uint32_t index = kRecord) { return Mem().Bytes(game.Record(index), game::ObjLayout::kSize); }
    void SetHeroHp(std::uint16_t hp, std::uint16_t maxHp) {
        SetHeroU16(CharaRecord::kHp, hp);
        SetHeroU16(CharaRecord::kMaxHp, maxHp);
    }
    // The hero well into the adventure: speed 2, level 1, byte +482 34, routine +476 0.
    void SetPlainHero() {
        // A total of 100 turns keeps the first-turn strength rule out of the way. The other values
        // are chosen so that a change can be seen: level 1 and routine 0 must move, while byte
        // +482 already has its final 34 and so stays out of the changed set.
        SetTotalTurns(100);
        for (std::size_t k = 0; k < 3; ++k) SetHeroU16(CharaRecord::kSpeeds[k], 2);
        SetHeroU16(CharaRecord::kLevel, 1);
        SetHeroU16(kRoutine476, 0);
        Mem().SetU8(Hero() + CharaRecord::kByte482.Offset(), 34);
    }
    static constexpr game::ObjField<std::uint16_t> kRoutine476{476};
    // The hook's routine word: word +16 of monster 55's record.
    static std::uint16_t Monster55Routine16() {
        // Read from the synthetic resource itself, so the test follows that data and doesn't
        // repeat a number.
        const game::Monster monster(55);
        const std::array<std::uint8_t, 52> record = sim::SyntheticStatusRecord(monster.kind, monster.level);
        // Low byte first, then the high byte shifted by 8; the operands are promoted to int, hence
        // the cast back to 16 bits.
        return static_cast<std::uint16_t>(record[16] | record[17] << 8);
    }
    GameAddress State() { return game.Record(ObjTable::kDungeonStateRecord); }
    // Reads `count` consecutive 16-bit words. The byte offset advances by 2, so StateWords(358, 2)
    // covers +358 and +360.
    Words StateWords(std::uint32_t offset, std::uint32_t count) {
        Words words;
        for (std::uint32_t k = 0; k < count; ++k) words.push_back(Mem().U16(State() + offset + 2 * k));
        return words;
    }
};

// ---- The hero.

// The speed goes to the game as the character block writes it: +384 alone.
TEST_F(NdobaTest, HeroTakesNdobasLevelMaximumHpAndSpeedOnANewTurn) {
    constexpr std::size_t kRoutine = kRoutine476.Offset();
    // `changed` is the complete set of offsets that may differ in the hero's record after the
    // turn, so a row states what stays as well as what moves.
    struct Case {
        std::uint16_t floor;
        std::uint16_t hp, maxHp;
        std::uint16_t wantedHp;
        std::uint16_t speed;
        Offsets changed;
    };
    const Offsets level = Words16({CharaRecord::kLevel.Offset()});
    const Offsets hp = Words16({CharaRecord::kHp.Offset()});
    const Offsets maxHp = Words16({CharaRecord::kMaxHp.Offset()});
    // Given as a bare offset because the point is that one of the three speeds moves and its
    // neighbours don't.
    const Offsets speed = Words16({384});
    const Offsets routine = Words16({kRoutine});
    // Joins the fields and drops the odd offsets, which are the high bytes. Maximum HP going from
    // 150 to 137 changes the low byte alone. The routine word is the exception: it leaves 0 for a
    // value with both bytes set.
    const auto all = [](std::initializer_list<Offsets> parts) {
        Offsets offsets;
        for (const Offsets& part : parts) offsets.insert(part.begin(), part.end());
        // Only the low byte of each value moves here.
        std::erase_if(offsets, [](std::size_t k) { return k % 2 == 1 && k != kRoutine + 1; });
        return offsets;
    };
    // On floor 37 the maximum is 100 + 37 = 137. HP of 150 comes down to it, while HP of 100 stays
    // and so drops out of the changed set. On floor 60 the maximum is 160 and the speed class of
    // that level, 4, adds +384.
    const Case cases[] = {
        {37, 150, 150, NdobaMaxHp(37), 2, all({level, hp, maxHp, routine})},
        {37, 100, 150, 100, 2, all({level, maxHp, routine})},
        {60, 170, 170, NdobaMaxHp(60), 4, all({level, hp, maxHp, speed, routine})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.floor) + " HP " + std::to_string(c.hp));
        Play(c.floor);
        SetPlainHero();
        SetHeroHp(c.hp, c.maxHp);
        // Taken after the hero is prepared and just before the turn, so the preparation doesn't
        // count as a change.
        const Bytes before = HeroBytes();
        NewTurn(11);
        EXPECT_EQ(HeroU16(CharaRecord::kLevel), c.floor);
        EXPECT_EQ(HeroU16(CharaRecord::kMaxHp), NdobaMaxHp(c.floor));
        EXPECT_EQ(HeroU16(CharaRecord::kHp), c.wantedHp);
        EXPECT_EQ(HeroU16(CharaRecord::kSpeeds[1]), c.speed);
        EXPECT_EQ(HeroU16(kRoutine476), Monster55Routine16());
        EXPECT_EQ(Changed(before, HeroBytes()), c.changed);
        // Within the turn nothing is written again.
        DriverTick();
        // The rule answers to the change of turn. A second pass in the same turn may not write the
        // hero's record, not even with equal values.
        EXPECT_FALSE(RecordWritten(ObjTable::kHeroRecord));
    }
}

// Sets the byte that SetPlainHero leaves at 34 back to 0, so the new turn has something to
// restore.
TEST_F(NdobaTest, Byte482BecomesThirtyFour) {
    Play(37);
    SetPlainHero();
    Mem().SetU8(Hero() + CharaRecord::kByte482.Offset(), 0);
    NewTurn(11);
    EXPECT_EQ(Mem().U8(Hero() + CharaRecord::kByte482.Offset()), 34);
}

// The speed waits for the floor's first turn.
TEST_F(NdobaTest, SpeedFromTheFirstTurnOfTheFloor) {
    // Level 60 is one of those with speed 4, so the hero's planted 2 makes the change visible.
    Play(60);
    SetPlainHero();
    // At turn 0 the hook already runs, but the speed must still be 2; turn 1 is the first that
    // brings 4.
    NewTurn(0);
    EXPECT_EQ(HeroU16(CharaRecord::kSpeeds[1]), 2);
    NewTurn(1);
    EXPECT_EQ(HeroU16(CharaRecord::kSpeeds[1]), 4);
}

// The rule looks at the turns of the whole adventure, not those of the floor, and runs in each
// pass while that total is below 2.
TEST_F(NdobaTest, StrengthAtLeastTenDuringTheFirstTurn) {
    struct Case {
        std::uint32_t totalTurns;
        std::uint16_t strength, maximum;
        std::uint16_t wantedStrength, wantedMaximum;
    };
    // Strength and its maximum are raised separately: 12 of 9 becomes 12 of 10, so the value
    // already high enough isn't lowered. At a total of 2 turns 8 of 8 stays.
    const Case cases[] = {
        {1, 8, 8, 10, 10}, {0, 8, 8, 10, 10}, {1, 12, 9, 12, 10}, {1, 10, 10, 10, 10}, {2, 8, 8, 8, 8},
    };
    // One selection serves the whole table, since each row writes again the three values the rule
    // reads.
    Play(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.totalTurns) + " turns, " + std::to_string(c.strength));
        SetTotalTurns(c.totalTurns);
        SetHeroU16(CharaRecord::kStrength, c.strength);
        SetHeroU16(CharaRecord::kMaxStrength, c.maximum);
        // Within a turn: only this rule runs.
        DriverTick();
        EXPECT_EQ(HeroU16(CharaRecord::kStrength), c.wantedStrength);
        EXPECT_EQ(HeroU16(CharaRecord::kMaxStrength), c.wantedMaximum);
    }
}

// ---- The sword and the shield.

TEST_F(NdobaTest, SwordAndShieldFollowNdobaAsTheFloorChanges) {
    // The first new turn brings both arms to floor 37: attack 2 * 37 = 74 and defence 37. The
    // snapshots are taken after it, so the comparison further down shows the step to floor 38
    // alone.
    Play(37);
    PlaceKnownItem(kSword, 0, 300);
    PlaceKnownItem(kShield, 0, 301).Set(ItemRecord::kFlags, ItemRecord::kFlagCursed);
    // A look other than the one the identification rule gives, 19, so that rule would be noticed
    // if it touched the sword.
    Mem().SetU8(game.Record(300) + ItemRecord::kLook.Offset(), 7);
    NewTurn(11);
    EXPECT_EQ(ItemValue(ItemRecord::kBaseStrength, 300), NdobaAttack(37));
    EXPECT_EQ(ItemValue(ItemRecord::kBaseStrength, 301), NdobaDefence(37));
    const Bytes sword = RecordBytes(300);
    const Bytes shield = RecordBytes(301);
    StartFloor(38);
    // 74 becomes 76 and 37 becomes 38. Both stay below 256, so one byte of the record differs and
    // not two.
    EXPECT_EQ(Changed(sword, RecordBytes(300)), (Offsets{ItemRecord::kBaseStrength.Offset()}));
    EXPECT_EQ(ItemValue(ItemRecord::kBaseStrength, 300), NdobaAttack(38));
    EXPECT_EQ(Changed(shield, RecordBytes(301)), (Offsets{ItemRecord::kBaseStrength.Offset()}));
    EXPECT_EQ(ItemValue(ItemRecord::kBaseStrength, 301), NdobaDefence(38));
    // Their own look and curse stay: the identification rule passes them by.
    EXPECT_EQ(ItemValue(ItemRecord::kFlags, 301) & ItemRecord::kFlagCursed, ItemRecord::kFlagCursed);
    DriverTick();
    // With the strengths already right, another pass must leave both records unwritten.
    EXPECT_FALSE(RecordWritten(300));
    EXPECT_FALSE(RecordWritten(301));
}

// Floor 100 of a block that reaches it: ンドゥバ has no status there, so
// neither the hero nor the sword and shield change, while the pass runs (the
// other sword is marked).
TEST_F(NdobaTest, FloorWithoutNdobaChangesNothing) {
    // The deep spec with the floor count of another one, so that floor 100 can be entered at all.
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(16);
    spec.floors = sim::SyntheticDungeonSpec(5).floors;
    SelectIn<VeyraHackNdoba>(spec, 98);
    PlaceKnownItem(kSword, 0, 300);
    PlaceKnownItem(kShield, 0, 301);
    NewTurn(11);
    // First shows that the rule works on floor 98, where the attack is 2 * 98 = 196. Without this,
    // arms that keep their strength on floor 100 would prove nothing.
    ASSERT_EQ(ItemValue(ItemRecord::kBaseStrength, 300), NdobaAttack(98));
    const Bytes sword = RecordBytes(300);
    const Bytes shield = RecordBytes(301);
    StartFloor(100);
    // This arm isn't the hack's own, so its look becoming 19 is the sign that the pass ran on
    // floor 100.
    PlaceKnownItem(2, 0, 302).Set(ItemRecord::kFlags, ItemRecord::kFlagCursed);
    // Sets 100 total turns, so it has to come before SetTotalTurns(1). Together they make a hero
    // whose level, HP and strength of 8 would each be changed on a floor where the monster has a
    // status.
    SetPlainHero();
    SetHeroHp(30, 30);
    SetHeroU16(CharaRecord::kStrength, 8);
    SetTotalTurns(1);
    const Bytes hero = HeroBytes();
    NewTurn(1);
    // Confirms the floor really is 100 before the unchanged records are taken as evidence.
    ASSERT_EQ(game::TheGameSnapshot().currentFloor, 100);
    EXPECT_EQ(ItemValue(ItemRecord::kLook, 302), 19);
    EXPECT_EQ(Changed(hero, HeroBytes()), Offsets{});
    EXPECT_EQ(Changed(sword, RecordBytes(300)), Offsets{});
    EXPECT_EQ(Changed(shield, RecordBytes(301)), Offsets{});
}

// While the next floor is prepared the hooks read the current floor, not the
// floor being generated.
TEST_F(NdobaTest, HooksReadTheCurrentFloor) {
    // Floor 93 is the last before the scroll fades, so reading 94 by mistake would show in the
    // scroll as well as in the numbers.
    Play(93);
    SetPlainHero();
    PlaceKnownItem(kSword, 0, 300);
    PlaceKnownItem(197, 0, 301).Set(ItemRecord::kDefinitionWords[5], 100);
    const Bytes scroll = RecordBytes(301);
    // Moves the floor index alone, leaving the current floor at 93, which is how the state looks
    // during preparation.
    Mem().SetU16(State() + game::DungeonStateRecord::kFloorIndex.Offset(), 94);
    NewTurn(11);
    // Checks that the snapshot took the changed index; otherwise the two floors would be equal and
    // the test empty.
    ASSERT_EQ(game::TheGameSnapshot().floorIndex, 94);
    EXPECT_EQ(HeroU16(CharaRecord::kLevel), 93);
    EXPECT_EQ(HeroU16(CharaRecord::kMaxHp), NdobaMaxHp(93));
    EXPECT_EQ(ItemValue(ItemRecord::kBaseStrength, 300), NdobaAttack(93));
    EXPECT_EQ(Changed(scroll, RecordBytes(301)), Offsets{});
}

// ンドゥバ's values are read again from a new resource, on the same floor.
TEST_F(NdobaTest, NewResourceGivesNewValues) {
    Play(37);
    SetPlainHero();
    PlaceKnownItem(kSword, 0, 300);
    PlaceKnownItem(kShield, 0, 301);
    NewTurn(11);
    // Pins the value from the first resource, 137, so the 300 further down must come from the
    // planted one.
    ASSERT_EQ(HeroU16(CharaRecord::kMaxHp), NdobaMaxHp(37));
    // Of the planted values the second is maximum HP, the third attack and the fifth defence. It
    // is a named local because the planted row must still stand when NewTurn runs.
    const sim::PlantedStatus planted(game::kNdobaLevelRows, 37, {1000, 300, 90, 0, 45});
    // The floor stays at 37 and just the turn moves on, so values kept per floor from the earlier
    // turn would fail here.
    NewTurn(12);
    EXPECT_EQ(HeroU16(CharaRecord::kMaxHp), 300);
    EXPECT_EQ(ItemValue(ItemRecord::kBaseStrength, 300), 90);
    EXPECT_EQ(ItemValue(ItemRecord::kBaseStrength, 301), 45);
}

// ---- Items.

TEST_F(NdobaTest, NewItemsOnTheirFirstPass) {
    // Gives the number and the bless and curse bits before and after the item's first pass.
    struct Case {
        std::uint16_t kind;
        std::int32_t number;
        std::uint8_t flags;
        std::int32_t wantedNumber;
        std::uint8_t wantedFlags;
    };
    constexpr std::uint8_t kCursed = ItemRecord::kFlagCursed;
    constexpr std::uint8_t kBlessed = ItemRecord::kFlagBlessed;
    // Kind 210 becomes blessed whether or not it was cursed, and a curse goes away. Kind 381 ends
    // with number 1 from either 5 or 0. Kind 211, next to 210, is the control and keeps its curse.
    const Case cases[] = {
        {210, 0, kCursed, 0, kBlessed}, {210, 0, 0, 0, kBlessed}, {381, 5, 0, 1, 0}, {381, 0, 0, 1, 0},
        {211, 0, kCursed, 0, kCursed},
    };
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        PlaceItem(c.kind, c.number, c.flags);
        Pass();
        EXPECT_EQ(game::GetItemNumber(game::ConstObjView(ReadRecord())), c.wantedNumber);
        EXPECT_EQ(ItemValue(ItemRecord::kFlags) & (kCursed | kBlessed), c.wantedFlags);
        // A seen item is left as it is.
        Mem().Set(Item() + ItemRecord::kFlags, std::int64_t{0});
        Pass();
        // The flags were just cleared, so a rule that ran again would have to write to kind 210.
        // The record must stay untouched.
        EXPECT_FALSE(RecordWritten());
    }
}

// The seals taken out differ by arm: 40, 41 and 84 on the sword, 73 and 85 on the shield. Those
// that remain move up to the front.
TEST_F(NdobaTest, ArmsLoseTheirForbiddenSealsOnANewTurn) {
    struct Case {
        std::uint16_t kind;
        std::vector<std::uint8_t> seals;
        std::vector<std::uint8_t> wanted;
    };
    // {40, 5, 84, 41, 40} leaves {5}, so a seal held twice goes both times and those behind a
    // removed one are still examined. An empty first slot ends the matter, and {0, 40} keeps its
    // 40.
    const Case cases[] = {
        {kSword, {40, 5, 84, 41, 40}, {5}},
        {kShield, {73, 85, 60}, {60}},
        {kSword, {5, 6}, {5, 6}},
        // The first slot empty: nothing is looked at.
        {kSword, {0, 40}, {0, 40}},
        // Not an arm.
        {160, {40, 41}, {40, 41}},
    };
    Play(37);
    // The rule runs when the turn changes, so each row needs a number of its own: 11, 12, 13 and
    // on.
    std::uint16_t turn = 11;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        PlaceKnownItem(c.kind).Set(ItemRecord::kSealCapacity, 6).Set(ItemRecord::kBaseStrength, 0);
        SetSeals(c.seals);
        NewTurn(turn++);
        EXPECT_EQ(HeldSeals(), c.wanted);
    }
}

// Covers arms other than the hack's pair, the pair itself and an item that is no arm.
TEST_F(NdobaTest, OtherArmsIdentifiedUncursedWithLook19) {
    struct Case {
        std::uint16_t kind;
        bool marked;
        std::uint8_t look;
    };
    // The sword and shield take the look of their definition.
    const Case cases[] = {{2, true, 19}, {50, true, 19}, {kSword, false, 1}, {kShield, false, 1}, {160, false, 3}};
    Play(37);
    std::uint16_t turn = 11;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The curse and look 3 are planted so that each outcome can be told apart: 19 for a marked
        // arm, 1 for the pair, and 3 where nothing happened.
        PlaceKnownItem(c.kind).Set(ItemRecord::kFlags, ItemRecord::kFlagCursed).Set(ItemRecord::kLook, 3);
        NewTurn(turn++);
        const std::uint8_t flags = ItemValue(ItemRecord::kFlags);
        // Identified and uncursed go together, so one column answers for both bits; an unmarked
        // item must be unidentified and still cursed.
        EXPECT_EQ((flags & ItemRecord::kFlagIdentified) != 0, c.marked);
        EXPECT_EQ((flags & ItemRecord::kFlagCursed) == 0, c.marked);
        EXPECT_EQ(ItemValue(ItemRecord::kLook), c.look);
    }
}

// Runs the floors on both sides of the boundary and builds the exact set of bytes that may change
// in the scroll's record.
TEST_F(NdobaTest, BigRoomScrollFadesFromFloor94) {
    const std::string faded = "文字が消えている。";
    for (const std::uint16_t floor : {95, 94, 93}) {
        SCOPED_TRACE(floor);
        Play(floor);
        // A value that differs from 3949 in both bytes, so the changed set has to contain +458 and
        // +459.
        PlaceKnownItem(197).Set(ItemRecord::kDefinitionWords[5], 100);
        const Bytes before = RecordBytes();
        NewTurn(11);
        const bool fades = floor >= 94;
        const Bytes after = RecordBytes();
        const std::size_t text = ItemRecord::kOwnThirdText.Offset();
        // Compares one byte more than the text has, so the closing NUL is checked too. On floor 93
        // the same stretch must be zeros.
        EXPECT_EQ(std::string(after.begin() + text, after.begin() + text + faded.size() + 1),
                  fades ? faded + '\0' : std::string(faded.size() + 1, '\0'));
        EXPECT_EQ(ItemValue(ItemRecord::kDefinitionWords[5]), fades ? 3949 : 100);
        // The address must point into this very record, where the text was written, and stays 0
        // when nothing fades.
        EXPECT_EQ(ItemValue(ItemRecord::kThirdTextAddress), fades ? (Item() + text).Value() : 0u);
        Offsets wanted;
        if (fades) {
            // The text area was zero before, so just the nonzero bytes of the new text count as
            // changed; the NUL at the end is written over a zero.
            for (std::size_t k = 0; k <= faded.size(); ++k) {
                if (faded.c_str()[k] != 0) wanted.insert(text + k);
            }
            // The address depends on where the simulated record lies. Comparing it with four zero
            // bytes finds which of its bytes differ, with no fixed address in the test.
            for (const std::size_t k : Changed(Bytes(4, 0), Mem().Bytes(Item() + ItemRecord::kThirdTextAddress.Offset(),
                                                                        4))) {
                wanted.insert(ItemRecord::kThirdTextAddress.Offset() + k);
            }
            wanted.insert({458, 459});
        }
        EXPECT_EQ(Changed(before, after), wanted);
    }
}

// ---- Monsters.

TEST_F(NdobaTest, MonstersByTypeOnANewTurn) {
    // placeholder
    struct Case {
        // `draws` lists the random numbers the rule takes for that type; an empty list means it
        // takes none.
        std::uint16_t type;
        std::vector<int> draws;
        std::uint8_t wantedByte103;
        std::uint16_t wanted412;
        std::uint16_t wantedLevelOrSame;  // 0: the level stays
        std::string wantedName;
    };
    // For types 305 to 307 a first draw below 128 leads to a second one, and the new level is 1
    // plus that: {127, 1} gives 2 and {0, 2} gives 3. A first draw of 128 ends the matter, though
    // the name changes all the same. Types 166, 167, 169 and 170 gain bit 0x01, and 168, between
    // them, does not.
    const Case cases[] = {
        {166, {}, 0x21, 0, 0, "マムル"},       {167, {}, 0x21, 0, 0, "マムル"},
        {169, {}, 0x21, 0, 0, "マムル"},       {170, {}, 0x21, 0, 0, "マムル"},
        {168, {}, 0x20, 0, 0, "マムル"},       {189, {}, 0x20, kHeld, 0, "マムル"},
        {305, {127, 1}, 0x20, kHeld, 2, "ケルナ"}, {306, {128}, 0x20, kHeld, 0, "ケルナ"},
        {307, {0, 2}, 0x20, kHeld, 3, "ケルナ"},
    };
    // The padded block keeps floor 95 from drawing for its pop rows, so the numbers listed per row
    // belong to the monster rule.
    PlayRoomy(95);
    std::uint16_t turn = 11;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const game::Monster monster(c.type);
        // The flag byte starts at 0x20, so 0x21 shows that a bit was added and the old one kept.
        PlaceMonster(monster.kind, monster.level, 20, 20, "マムル").Set(CharaRecord::kFlagByte103, 0x20);
        NewTurn(turn++, c.draws);
        // Shows that the rule used the whole list, which tells a redrawn level from a level that
        // happened to be equal.
        EXPECT_EQ(drawsLeft, 0u);
        const game::ObjRecordBuffer record = ReadRecord();
        const game::ConstObjView view(record);
        EXPECT_EQ(view[CharaRecord::kFlagByte103], c.wantedByte103);
        EXPECT_EQ(view[CharaRecord::kLetPassCounter], c.wanted412);
        EXPECT_EQ(view[CharaRecord::kLevel], c.wantedLevelOrSame == 0 ? monster.level : c.wantedLevelOrSame);
        EXPECT_EQ(game::CharaName(view), c.wantedName);
    }
}

// The ninja's name is written once; its level is drawn on every turn change.
TEST_F(NdobaTest, NinjaRenamedOnceAndRedrawnEachTurn) {
    PlayRoomy(95);
    const game::Monster ninja(305);
    // Longer than the new name, so that what is left of it behind the NUL can be checked.
    PlaceMonster(ninja.kind, ninja.level, 20, 20, "マムルマムル");
    const Bytes name = Mem().Bytes(Item() + CharaRecord::kName.Offset(), CharaRecord::kName.kCount);
    NewTurn(11, {0, 2});
    EXPECT_EQ(Mem().U16(Item() + CharaRecord::kLevel.Offset()), 3);
    // The name and its NUL; the rest of the field stays.
    Bytes renamed = name;
    const std::string kelna = "ケルナ";
    // Three characters in 6 bytes, two each. The assertion guards the byte arithmetic below, which
    // would differ under another encoding.
    ASSERT_EQ(kelna.size(), 6u);
    // Builds the wanted field from the old one: six new bytes, a NUL, and then the tail of the
    // longer name as it was.
    std::copy(kelna.begin(), kelna.end(), renamed.begin());
    renamed[kelna.size()] = 0;
    EXPECT_EQ(Mem().Bytes(Item() + CharaRecord::kName.Offset(), CharaRecord::kName.kCount), renamed);
    // Now a level-3 ninja of the family: 307.
    const Bytes before = RecordBytes();
    // 10 is below 128 and the second draw is 0, so the level becomes 1. The name isn't in the
    // changed set, since it was already right.
    NewTurn(12, {10, 0});
    // The level, and the level at creation that the pass keeps with it.
    EXPECT_EQ(Changed(before, RecordBytes()),
              (Offsets{CharaRecord::kLevel.Offset(), CharaRecord::kLevelAtCreation.Offset()}));
    EXPECT_EQ(Mem().U16(Item() + CharaRecord::kLevel.Offset()), 1);
    DriverTick();
    // Within the turn nothing is drawn or written again.
    EXPECT_FALSE(RecordWritten());
}

// ---- Custom items and starting items.

TEST_F(NdobaTest, InitRegistersTheArmsAndTheStaff) {
    // The order of registration matters to ArmDefinitions, which picks the sword as entry 0 and
    // the shield as entry 1.
    const VeyraHackNdoba& hack = Play();
    std::vector<std::uint16_t> kinds;
    for (const hack::OriginalItemEntry& entry : hack.OriginalItems()) {
        kinds.push_back(entry.itemKind);
        EXPECT_EQ(entry.firstFloor, 1);
        EXPECT_EQ(entry.lastFloor, hack::kToLastFloor);
    }
    EXPECT_EQ(kinds, (std::vector<std::uint16_t>{kSword, kShield, 381}));
}

// Compares the complete set of record fields each arm overrides, so a field added or dropped is
// noticed and not just a wrong value.
TEST_F(NdobaTest, ArmDefinitions) {
    const VeyraHackNdoba& hack = Play();
    struct Case {
        std::size_t entry;
        std::string name, reading;
        std::map<std::int32_t, std::uint16_t> fields;
    };
    // Two of the words are taken from existing kinds, 16 for the sword and 60 for the shield, and
    // are looked up here so the test follows that data.
    const std::uint16_t word354Of16 = game::ItemRecordWord354Of(16);
    const std::uint16_t word356Of16 = game::ItemRecordWord356Of(16);
    const std::uint16_t word354Of60 = game::ItemRecordWord354Of(60);
    // The sword also sets +352, +356 and +358, which the shield leaves out.
    const Case cases[] = {
        {0, "ンドゥバの剣", "んどぅばのけん",
         {{346, 5}, {348, 0}, {350, 6}, {352, 3}, {354, word354Of16}, {356, word356Of16}, {358, 0}, {444, 0},
          {448, 1}, {450, 0}, {458, 4051}, {462, 4070}}},
        {1, "ンドゥバの盾", "んどぅばのたて",
         {{346, 5}, {348, 0}, {350, 6}, {354, word354Of60}, {444, 0}, {448, 1}, {450, 0}, {458, 4051}, {462, 4070}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto* item = items::ItemOf(hack.OriginalItems()[c.entry]);
        // Stops before the pointer is used, since an entry without an item of its own would give
        // null.
        ASSERT_NE(item, nullptr);
        // Copied into a sorted map, so the order in which the item lists its fields has no effect
        // on the comparison.
        const std::map<std::int32_t, std::uint16_t> fields(item->recordFields.begin(), item->recordFields.end());
        EXPECT_EQ(fields, c.fields);
        EXPECT_EQ(item->sealCapacity, 6);
        EXPECT_EQ(item->values.at(items::ItemValue::kBuyPrice), 1000);
        EXPECT_EQ(item->values.at(items::ItemValue::kSellPrice), 500);
        EXPECT_EQ(item->texts.at(items::TextId::kName), c.name);
        EXPECT_EQ(item->texts.at(items::TextId::kReading), c.reading);
        EXPECT_EQ(item->texts.at(items::TextId::kDescription), "自分とともに成長していく");
    }
}

// Runs the hand-out of starting items and follows the hero's inventory list to the two records.
TEST_F(NdobaTest, StartingSwordAndShieldPlain) {
    Play();
    EXPECT_EQ(RunAddHaveItem(), 1);
    constexpr std::uint8_t kBlessCurse = ItemRecord::kFlagBlessed | ItemRecord::kFlagCursed;
    std::vector<std::pair<std::uint16_t, std::uint8_t>> held;
    const GameAddress list = game.Record(ObjTable::kHeroInventoryRecord);
    for (std::uint32_t row = 0; row < 2; ++row) {
        // The list holds 32-bit addresses of records, not kinds, so each row is followed to its
        // record. An empty row would be 0 and must stop the test before it is read.
        const std::uint32_t at = Mem().U32(list + game::HeroInventoryRecord::kItems[row].Offset());
        ASSERT_NE(at, 0u);
        // The other flag bits are masked off; what matters is that neither arm is blessed or
        // cursed, so 0 is wanted.
        held.emplace_back(Mem().U16(at + ItemRecord::kKind.Offset()),
                          Mem().U8(at + ItemRecord::kFlags.Offset()) & kBlessCurse);
    }
    EXPECT_EQ(held, (std::vector<std::pair<std::uint16_t, std::uint8_t>>{{kSword, 0}, {kShield, 0}}));
}

// ---- Floor start.

TEST_F(NdobaTest, FloorStartRowsByFloor) {
    // `countWords` are the eight words from +350 and `word442` the second of two from +440. A
    // marker in the row means that this floor start must not write the word.
    struct Case {
        std::uint16_t floor;
        Words countWords;
        std::uint16_t word442;
        std::array<std::uint16_t, 2> section4;  // words 0 and 12
    };
    // The floors stand in pairs around the boundaries 20/21, 50/51 and 93/94. Up to 20 the words
    // at +354 and +356 become 5 and 3; from 94 on those at +358 and +360 become 16 and 6, and +442
    // becomes 1. Word 12 of section 4 goes from 3 to 4 to 0 across them.
    const Case cases[] = {
        {1, {kMarker, kMarker, 5, 3, kMarker, kMarker, kMarker, kMarker}, kMarker, {9, 3}},
        {20, {kMarker, kMarker, 5, 3, kMarker, kMarker, kMarker, kMarker}, kMarker, {9, 3}},
        {21, {kMarker, kMarker, kMarker, kMarker, kMarker, kMarker, kMarker, kMarker}, kMarker, {6, 3}},
        {50, {kMarker, kMarker, kMarker, kMarker, kMarker, kMarker, kMarker, kMarker}, kMarker, {6, 3}},
        {51, {kMarker, kMarker, kMarker, kMarker, kMarker, kMarker, kMarker, kMarker}, kMarker, {6, 4}},
        {93, {kMarker, kMarker, kMarker, kMarker, kMarker, kMarker, kMarker, kMarker}, kMarker, {6, 4}},
        {94, {kMarker, kMarker, kMarker, kMarker, 16, 6, kMarker, kMarker}, 1, {6, 0}},
        {99, {kMarker, kMarker, kMarker, kMarker, 16, 6, kMarker, kMarker}, 1, {6, 0}},
    };
    const Words section3{200, 4, 4, 4, 10, 10, 10, 10, 3, 3, 3, 3, 3, 4, 10, 4, 4};
    // Differs from the list above in words 1 to 3 and 10 to 13, which drop to 0 on the last
    // floors.
    const Words lastSection3{200, 0, 0, 0, 10, 10, 10, 10, 3, 3, 0, 0, 0, 0, 10, 4, 4};
    const Words weights{15, 15, 5, 5, 6, 20, 50, 50, 0, 30, 20, 0, 0, 0, 0};
    // From floor 94 a single weight is left, the 30 at index 10.
    const Words lastWeights{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 30, 0, 0, 0, 0};
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.floor));
        Dungeon().Enter(c.floor);
        // Fills the words with a value the hack doesn't write, so an untouched word can be told
        // from a written one, and nothing carries over from the floor before.
        for (std::uint32_t k = 0; k < 8; ++k) Mem().SetU16(State() + 350 + 2 * k, kMarker);
        for (std::uint32_t k = 0; k < 2; ++k) Mem().SetU16(State() + 440 + 2 * k, kMarker);
        // Both bytes are cleared for each floor, so the 20 read at the end comes from this floor's
        // start.
        Mem().SetBytes(Block() + 0x843F5, Bytes{0});
        Mem().SetBytes(Block() + 0x84514, Bytes{0});
        // Read after the floor is entered and before the hack's floor start. Words other than 0, 5
        // and 12 are expected to match this copy.
        const auto section4 = sim::SectionRows(Mem(), game::kSection4, 2, 17);
        StartFloor(c.floor);
        EXPECT_EQ(StateWords(350, 8), c.countWords);
        EXPECT_EQ(StateWords(440, 2), (Words{kMarker, c.word442}));
        const auto rows4 = sim::SectionRows(Mem(), game::kSection4, 2, 17);
        // The loop below indexes both lists together, so their sizes must agree first.
        ASSERT_EQ(rows4.size(), section4.size());
        for (std::size_t i = 0; i < rows4.size(); ++i) {
            Words expected = section4[i];
            expected[0] = c.section4[0];
            expected[5] = 0;
            expected[12] = c.section4[1];
            EXPECT_EQ(rows4[i], expected) << "section 4 row " << i;
        }
        const bool last = c.floor >= 94;
        for (const Words& row : sim::SectionRows(Mem(), game::kSection3, 3, 17)) {
            EXPECT_EQ(row, last ? lastSection3 : section3);
        }
        for (const Words& row : sim::SectionRows(Mem(), game::kItemWeightSection, 0, 15)) {
            EXPECT_EQ(row, last ? lastWeights : weights);
        }
        EXPECT_EQ(Mem().Bytes(Block() + 0x843F5, 1), Bytes{20});
        EXPECT_EQ(Mem().Bytes(Block() + 0x84514, 1), Bytes{20});
    }
}

// The rows follow the floor being generated (the floor index), not the current floor.
TEST_F(NdobaTest, FloorStartRowsFollowTheFloorIndex) {
    const Words lastWeights{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 30, 0, 0, 0, 0};
    Play();
    Dungeon().Enter(93);
    // Puts the index one ahead of the current floor, across the boundary between 93 and 94, so the
    // two give different rows.
    Mem().SetU16(State() + game::DungeonStateRecord::kFloorIndex.Offset(), 94);
    for (std::uint32_t k = 0; k < 8; ++k) Mem().SetU16(State() + 350 + 2 * k, kMarker);
    // The turn counter goes to 0 by hand and the floor is not entered anew, so the index planted
    // above stays in force for the floor start.
    SetTurns(0);
    Tick();
    DriverTick();
    // Confirms that the current floor is still 93; the rows of floor 94 checked next can then come
    // from the index alone.
    ASSERT_EQ(game::TheGameSnapshot().currentFloor, 93);
    // Words 4 and 5 of the eight from +350.
    EXPECT_EQ(StateWords(358, 2), (Words{16, 6}));
    for (const Words& row : sim::SectionRows(Mem(), game::kItemWeightSection, 0, 15)) EXPECT_EQ(row, lastWeights);
}

// Reads the statuses back from the game's tables after a floor start, so it covers both the edits
// and their way into the game.
TEST_F(NdobaTest, FloorStartStatusesInTheGame) {
    Play();
    StartFloor(95);
    struct Case {
        int type;
        std::array<std::uint16_t, 4> values;  // maxHp, attack, defence, speed class
        int byte29;                           // -1: the resource's
    };
    // Type 168 has -1 because its byte 29 is left to the resource, while its four values are still
    // replaced. Type 169 is the one with speed class 3.
    const Case cases[] = {
        {166, {500, 200, 50, 2}, 0x40}, {167, {700, 300, 70, 2}, 0x42}, {168, {900, 400, 90, 2}, -1},
        {169, {100, 50, 40, 3}, 0x40},  {170, {150, 150, 40, 2}, 0x40},
    };
    using Rec = game::MonsterStatusRecord;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const game::Monster key(c.type);
        game::MonsterStatusAll status;
        Run([&] { status.Load(key, game::DataSource::kGame); });
        const game::ConstMonsterStatusView record = status.Status();
        EXPECT_EQ(record[Rec::kMaxHp], c.values[0]);
        EXPECT_EQ(record[Rec::kAttack], c.values[1]);
        EXPECT_EQ(record[Rec::kDefence], c.values[2]);
        EXPECT_EQ(record[Rec::kSpeedClass], c.values[3]);
        EXPECT_EQ(record[Rec::kExp], 0);
        const auto pristine = sim::SyntheticStatusRecord(key.kind, key.level);
        // Falls back to the synthetic record for -1, which makes an unwanted write to that byte
        // fail.
        EXPECT_EQ(record[Rec::kByte29], c.byte29 < 0 ? pristine[29] : c.byte29);
    }
    // Loads one type from the game's table. It returns the whole status by value, so the results
    // outlive the call.
    const auto bytesOf = [&](int type) {
        game::MonsterStatusAll status;
        Run([&] { status.Load(game::Monster(type), game::DataSource::kGame); });
        return status;
    };
    const game::MonsterStatusAll dragon = bytesOf(189);
    // Byte 45 lies between bytes that are edited and must itself stay, so its wanted value is
    // taken from the resource.
    const std::uint8_t dropRate = sim::SyntheticStatusRecord(game::Monster(189).kind, game::Monster(189).level)[45];
    EXPECT_EQ(Bytes(dragon.statusRecord.begin() + 44, dragon.statusRecord.begin() + 48),
              (Bytes{5, dropRate, 0x80, 0x40}));
    // From here on the types share a single edited byte or pair, so each group is checked for just
    // that.
    for (const int type : {178, 180, 272, 274}) EXPECT_EQ(bytesOf(type).statusRecord[28], 0x50) << type;
    for (const int type : {236, 239, 301, 304}) EXPECT_EQ(bytesOf(type).statusRecord[29], 0x01) << type;
    for (const int type : {286, 287, 288}) {
        const game::MonsterStatusAll head = bytesOf(type);
        EXPECT_EQ(head.Status()[Rec::kDropItem], 0) << type;
        EXPECT_EQ(head.Status()[Rec::kDropRate], 0) << type;
    }
}

// Checks a status composed from several sources: the look of monster 1, routine words of monster
// 259, and numbers of its own.
TEST_F(NdobaTest, NinjaStatusIsASecondHero) {
    VeyraHackNdoba& hack = Play();
    StartFloor(95);
    using Rec = game::MonsterStatusRecord;
    // Both models are loaded from the pristine data, because the game's table may already contain
    // edits made at the floor start.
    const game::MonsterStatusAll hero(game::Monster(1), game::DataSource::kPristine);
    const game::MonsterStatusAll paou(game::Monster(259), game::DataSource::kPristine);
    for (const int type : {305, 306, 307}) {
        SCOPED_TRACE(type);
        // Looks first at what the hack itself stores for the type; the end of the test then checks
        // one of them in the game's table.
        const auto stored = hack.monsterStatus.Statuses().find(game::Monster(type));
        // Must hold before the iterator is followed.
        ASSERT_NE(stored, hack.monsterStatus.Statuses().end());
        const game::MonsterStatusAll& ninja = stored->second;
        const game::ConstMonsterStatusView record = ninja.Status();
        EXPECT_EQ(ninja.Header()[game::MonsterStatusHeader::kLook], hero.Header()[game::MonsterStatusHeader::kLook]);
        EXPECT_EQ(ninja.Header()[game::MonsterStatusHeader::kLevelCount], 3);
        EXPECT_NE(ninja.headerChanged, 0);
        EXPECT_EQ(record[Rec::kMaxHp], 400);
        EXPECT_EQ(record[Rec::kAttack], 70);
        EXPECT_EQ(record[Rec::kDefence], 40);
        EXPECT_EQ(record[Rec::kExp], 7777);
        // Six routine words are compared with the model one by one, and the message gives the
        // offset of the one that differs.
        for (const game::StatusWord word : {Rec::kRoutine2, Rec::kRoutine8, Rec::kRoutine10, Rec::kRoutine12,
                                            Rec::kRoutine14, Rec::kRoutine16}) {
            EXPECT_EQ(record[word], paou.Status()[word]) << word.Offset();
        }
        EXPECT_EQ(record[Rec::kRoutine18], 0x092C);
        EXPECT_EQ(record[game::StatusWord{20}], 0x0936);
        EXPECT_EQ(record[game::StatusWord{22}], 0x0938);
        EXPECT_EQ(Bytes(ninja.statusRecord.begin() + 28, ninja.statusRecord.begin() + 30), (Bytes{0x40, 0}));
        EXPECT_EQ(Bytes(ninja.statusRecord.begin() + 44, ninja.statusRecord.begin() + 50),
                  (Bytes{0xFF, 0, 0xFF, 0xFF, 0, 0}));
    }
    // In the game's table too.
    game::MonsterStatusAll written;
    // One type is enough here: its experience and level count both differ from a plain copy of the
    // models.
    Run([&] { written.Load(game::Monster(305), game::DataSource::kGame); });
    EXPECT_EQ(written.Status()[Rec::kExp], 7777);
    EXPECT_EQ(written.Header()[game::MonsterStatusHeader::kLevelCount], 3);
}

// ---- Pop tables.

// The kinds' weights in each list that floor starts write, from the block's
// own lists.

class NdobaPop : public sim::WrittenPopRows<NdobaTest, kMonsterRows, kTrapRows> {
protected:
    // Starts on floor 5 over the block with the lists above; the tests then start the floors they
    // want to look at.
    VeyraHackNdoba& PlayOwn() { return PlayRoomy(5); }
};

// Without ンドゥバ of level 1, the pot monsters at 5 at least, the ninja on floors 94-99.
TEST_F(NdobaPop, FloorStartsWriteTheMonsters) {
    // Follows from the block's four rows: family 91 is gone, family 123 at level 1 rises from 2 to
    // 5, its level 2 keeps 9, and family 73 keeps 7.
    const sim::PopWeights shallow{{{73, 1}, 7}, {{123, 1}, 5}, {{123, 2}, 9}};
    sim::PopWeights deep = shallow;
    // The deeper floors have the same monsters plus type 305 at weight 5.
    deep[sim::TypeKey(305)] = 5;
    PlayOwn();
    // 93 and 94 lie on either side of the boundary; 5 and 99 are far from it on both sides.
    for (const auto& [floor, weights] : {std::pair{5, shallow}, std::pair{93, shallow}, std::pair{94, deep},
                                         std::pair{99, deep}}) {
        SCOPED_TRACE(floor);
        StartFloor(static_cast<std::uint16_t>(floor));
        EXPECT_EQ(MonstersOn(static_cast<std::uint16_t>(floor)), weights);
    }
    EXPECT_EQ(Selected<VeyraHackNdoba>().monsterPop.mode, 0u);
}

// Checks one kind at a time across the item lists, so a kind turning up in a list where it doesn't
// belong fails too.
TEST_F(NdobaPop, FloorStartsWriteTheEditedItems) {
    using PerList = std::map<int, std::uint32_t>;
    // The weights are keyed by pop type; an empty map says that the kind is in none of the lists.
    struct Case {
        std::uint16_t floor;
        std::uint16_t kind;
        PerList weights;
    };
    // Shared by floors 5 and 95, since this kind keeps its weights on the last floors while its
    // neighbours in list 22 go away.
    const PerList pot389{{0, 100}, {15, 100}, {16, 100}, {22, 10}};
    // Set against the block: kind 12 falls from 30 to 10 in list 16, kind 172 rises from 10 to 400
    // in list 20, and kind 53 stays at 10. Kind 203 isn't in the block's lists and appears in four
    // of them. On floor 95 kinds 388, 390, 401, 391 and 402 are gone.
    const Case cases[] = {
        {5, 1, {}}, {5, 2, {}}, {5, 4, {{0, 10}}},
        {5, 12, {{0, 10}, {16, 10}}},
        {5, 389, pot389}, {95, 389, pot389},
        {5, 49, {{0, 50}, {15, 40}, {16, 40}}},
        {5, 205, {{0, 50}, {15, 40}, {16, 40}}},
        {5, 99, {{21, 6}}}, {5, 103, {{21, 10}}}, {5, 105, {{21, 30}}},
        {5, 163, {{6, 22}, {15, 25}, {20, 75}}},
        {5, 46, {}}, {5, 53, {{1, 10}}}, {5, 54, {{17, 10}}}, {5, 172, {{20, 400}}},
        // 166, 167, 88, 65, 168, 169 and 170 replaced.
        {5, 203, {{1, 50}, {6, 10}, {15, 50}, {17, 50}}},
        {5, 204, {{1, 60}, {6, 10}, {15, 60}, {17, 50}}},
        {5, 166, {}}, {5, 167, {}}, {5, 88, {}}, {5, 65, {}}, {5, 168, {}}, {5, 169, {}}, {5, 170, {}},
        {5, 381, {{6, 30}}},
        {5, 197, {{7, 8}, {15, 10}}}, {5, 192, {{7, 37}, {15, 10}}}, {5, 213, {{7, 5}, {15, 15}}},
        {5, 196, {{7, 10}, {15, 15}}}, {5, 199, {{7, 13}, {15, 25}}}, {5, 225, {{7, 37}, {15, 105}}},
        {5, 388, {{22, 200}}}, {5, 390, {{22, 200}}}, {5, 401, {{22, 100}}},
        {5, 391, {{22, 10}}}, {5, 402, {{22, 10}}},
        {95, 388, {}}, {95, 390, {}}, {95, 401, {}}, {95, 391, {}}, {95, 402, {}},
    };
    PlayOwn();
    for (const Case& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.floor) + " kind " + std::to_string(c.kind));
        StartFloor(c.floor);
        EXPECT_EQ(ItemWeights(c.kind, kPopTypeWithoutList), c.weights);
    }
    // The weapons and shields taken out of every table.
    StartFloor(5);
    // Each of these has weight 10 in one of the block's own lists, so an empty result means it was
    // taken out. Kinds 4, 12 and 53 from those lists aren't named here, because they stay.
    for (const std::uint16_t kind : {1, 2, 3, 5, 6, 20, 22, 25, 26, 29, 39, 37,
                                     46, 47, 48, 50, 55, 56, 61, 72, 73, 74, 75}) {
        EXPECT_EQ(ItemWeights(kind, kPopTypeWithoutList), PerList{}) << kind;
    }
}

// ---- Special synthesis.

class NdobaSynthesis : public sim::SynthesisMonsterTest<NdobaTest> {};

// Puts a base item and a pot together, runs one pass, and reads the base's number and whether the
// pot was used up.
TEST_F(NdobaSynthesis, ArmsGrowWithTheYarisugoshiPot) {
    struct Case {
        std::uint16_t base;
        std::uint8_t potFlags;
        std::int32_t wanted;  // the base's number; 0: nothing happens
    };
    // The pot's flag doubles the gain: the sword gets 4 instead of 2 and the shield 2 instead of
    // 1. Kind 160 is no match, so its number stays 0 and the pot remains.
    const Case cases[] = {
        {kWeapon, ItemRecord::kFlagCorrosionProof, 4},
        {kShield, ItemRecord::kFlagCorrosionProof, 2},
        {kWeapon, 0, 2},
        {kShield, 0, 1},
        {160, 0, 0},
    };
    Play(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.base << " flags " << int{c.potFlags});
        const std::array<GameAddress, 2> items = Hold(c.base, 389);
        // The flag is written to the second item, the pot, after both are held and before the pass
        // that reads it.
        Mem().SetU8(items[1] + ItemRecord::kFlags.Offset(), c.potFlags);
        Pass();
        // Memory gives an unsigned value while the number of an item can be negative, hence the
        // cast.
        EXPECT_EQ(static_cast<std::int32_t>(Mem().U32(items[0] + ItemRecord::kNumber.Offset())), c.wanted);
        // Growth and the loss of the pot must go together: a base that gained nothing may not cost
        // the player the pot.
        EXPECT_EQ(Freed(items[1]), c.wanted != 0);
    }
    const VeyraHackNdoba& hack = Selected<VeyraHackNdoba>();
    // The two entries cover the four growing rows of the table, so the flag's doubling needs no
    // entry of its own.
    ASSERT_EQ(hack.TokushuGouseiEntries().size(), 2u);
    for (const game::TokushuGouseiEntry& entry : hack.TokushuGouseiEntries()) {
        EXPECT_EQ(entry.flags, game::TokushuGouseiEntry::kInMonsters);
        EXPECT_EQ(entry.ConditionCount(), 2u);
    }
}

}  // namespace
