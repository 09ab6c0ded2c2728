// The Crossing hacks' hooks against the simulated game through the real
// selection, driver and per-object pass: custom items, seal evolution, item
// texts, the monster of id 383, and the floor-start map, monster, status and
// house rows of each class.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "crossing_fixture.h"
#include "game/data/dungeon_block_format.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "game/snapshot/game_snapshot.h"
#include "support/section_rows.h"
#include "support/synthetic_resource.h"

namespace {

using game::CharaRecord;
using game::GameAddress;
using game::ItemRecord;
using game::Monster;
using game::ObjTable;
using Bytes = std::vector<std::uint8_t>;
using Words = std::vector<std::uint16_t>;
using CM = hacks::VeyraHackCrossingMonsters;
using CM2 = hacks::VeyraHackCrossingMonsters2;
using CG = hacks::VeyraHackCrossingGhosts;

// Filler for the eight state words. A word that still reads 0x7777 after a floor start counts as
// one the hack left alone, so no expected value of its own may equal it.
constexpr std::uint16_t kMarkerWord = 0x7777;

// Runtime names for the three classes, so that one case table can mix them; PlayClass turns a
// value back into the template argument that Play needs.
enum class Cls : std::uint8_t { kCm, kCm2, kCg };
std::string NameOf(Cls cls) {
    switch (cls) {
    case Cls::kCm: return "CrossingMonsters";
    case Cls::kCm2: return "CrossingMonsters2";
    // CrossingGhosts leaves the switch and takes the return below it, which gives the function a
    // result on every path. A new enumerator without its own case would get this name too.
    case Cls::kCg: break;
    }
    return "CrossingGhosts";
}
// Has to agree with kTypeOf in the fixture: Play picks the dungeon by that one, while OwnRow
// builds its expected rows from this one.
std::uint8_t TypeOf(Cls cls) { return cls == Cls::kCg ? game::kDungeonMumyouJigoku : game::kDungeonUraHakuja; }

class CrossingHooks : public sim::CrossingTest {
protected:
    // Selects the class anew on each call and hands it back as the common base, which is enough
    // for OriginalItems(); most tests drop the result and look at game memory instead.
    hack::VeyraHack& PlayClass(Cls cls, std::uint16_t floor) {
        switch (cls) {
        case Cls::kCm: return Play<CM>(floor);
        case Cls::kCm2: return Play<CM2>(floor);
        case Cls::kCg: break;
        }
        return Play<CG>(floor);
    }

    GameAddress State() { return game.Record(ObjTable::kDungeonStateRecord); }
    // Looked up in the current snapshot at each call instead of being kept, so a test can enter
    // another floor and go on using it.
    GameAddress Section(std::size_t section) { return game::TheGameSnapshot().dungeonSections[section]; }
    // The eight words at +350, each set to the marker first by MarkStateWords.
    void MarkStateWords() {
        for (std::uint32_t k = 0; k < 8; ++k) Mem().SetU16(State() + 350 + 2 * k, kMarkerWord);
    }
    // Word k lies at +350 + 2k, so the words 6 and 7 that the count-word cases name are those at
    // +362 and +364.
    Words StateWords() {
        Words words;
        for (std::uint32_t k = 0; k < 8; ++k) words.push_back(Mem().U16(State() + 350 + 2 * k));
        return words;
    }
    // Byte 0 of floor records 1 to 99.
    Bytes FloorKinds() { return sim::FloorRecordKinds(Mem(), 99); }
    // These eight bytes end where the section-14 list begins, which is why Section14Id starts from
    // the same section address plus 8.
    Bytes Section9Head() { return Mem().Bytes(Section(game::kMapVariantSection), 8); }
    // The one id of the section-14 list that follows the section-9 head.
    std::uint16_t Section14Id() { return Mem().U16(Section(game::kMapVariantSection) + 8 + 6); }
    // 0A 00 value 0B at section 9 + 22.
    Bytes Section9Variant() { return Mem().Bytes(Section(game::kMapVariantSection) + 22, 4); }

    // The floor's own pristine row of a section (rows of the deep dungeon
    // spec, indexed by the floor's record).
    static Words OwnRow(Cls cls, std::uint16_t floor, game::DungeonSection section) {
        // The expected row comes from a freshly built spec and not from the block in memory, where
        // an earlier floor start of the same selection may have overwritten it. Pass section 7 or
        // section 3: any other section would get the section-3 row. The at() calls throw on a
        // floor or row index the spec lacks.
        const sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(TypeOf(cls));
        const sim::DungeonFloorSpec& record = spec.floors.at(floor);
        if (section == game::kSection7) return spec.section7Rows.at(record.section7Row);
        return spec.section3Rows.at(record.section3Row);
    }

    // The key's status record as the game's table holds it.
    Bytes StatusInGame(const Monster& key) {
        // The pristine record supplies just the offset and the length; the bytes returned are read
        // from the running game's table, so they show what a hack wrote there.
        const game::MonsterStatusAll pristine(key, game::DataSource::kPristine);
        return Mem().Bytes(Block() + game::kMonsterStatusTable.Value() +
                               static_cast<std::uint32_t>(pristine.levelRecordOffset),
                           pristine.statusRecord.size());
    }
    // Picks bytes 44, 46 and 47 and skips 45, so a change to byte 45 goes unnoticed by the tests
    // that compare these.
    static Bytes SleepBytes(std::span<const std::uint8_t> status) { return {status[44], status[46], status[47]}; }

    // An item the pass has stamped before, so that only the hack changes it.
    void Stamp(std::uint32_t record) {
        // Reads the kind from the record and copies it into both stamp fields, so it has to run
        // after the kind is set. Without it the pass's own stamping would break the comparisons of
        // whole records before and after a tick.
        const std::uint16_t kind = Mem().U16(game.Record(record) + ItemRecord::kKind.Offset());
        game.Item(record).Set(ItemRecord::kKindStamp, kind).Set(ItemRecord::kKindStampCopy, kind);
    }
};

// A section-3 row of 17 words with all the weight on one entry: Single(9) holds 200 at word 9 and
// 0 in the other sixteen.
Words Single(std::uint16_t index) {
    Words row(17, 0);
    row[index] = 200;
    return row;
}

// ---- Custom items.

TEST_F(CrossingHooks, CustomItemsOfCrossingMonstersAndGhosts) {
    // For CrossingMonsters2 the list is empty, so the floor-range checks in the loop do not run
    // and the final comparison alone covers it. The kinds 38 and 74 are also results of the seal
    // evolution tested below.
    for (const Cls cls : {Cls::kCm, Cls::kCm2, Cls::kCg}) {
        SCOPED_TRACE(NameOf(cls));
        const hack::VeyraHack& hack = PlayClass(cls, 5);
        std::vector<std::uint16_t> kinds;
        for (const auto& entry : hack.OriginalItems()) {
            kinds.push_back(entry.itemKind);
            EXPECT_EQ(entry.firstFloor, 1);
            EXPECT_EQ(entry.lastFloor, hack::kToLastFloor);
        }
        EXPECT_EQ(kinds, cls == Cls::kCm2 ? std::vector<std::uint16_t>{} : (std::vector<std::uint16_t>{38, 74}));
    }
}

// ---- Seal evolution.

struct Evolution {
    std::string what;
    std::uint16_t kind;
    // Written from slot 0 on, at most 16 of them. A 0 stands for an empty slot but still adds to
    // the seal count, which is the length of this list.
    std::vector<std::uint8_t> seals;
    std::uint16_t kindAfter;  // the kind itself: unchanged
};

class CrossingSeals : public CrossingHooks {
protected:
    // The record that WearKinds uses for a worn shield in the test of worn items; a test has to
    // clear the worn gear before it treats this record as a pack item.
    static constexpr std::uint32_t kPackRecord = 401;

    // The item in the hero's pack (record 401, not worn) with the seals,
    // number 3, unidentified.
    void PutInPack(std::uint16_t kind, const std::vector<std::uint8_t>& seals) {
        // Clearing comes first so that nothing of the previous case, such as an evolved kind or
        // the identified flag, carries over. Number 3 is there to be reset: an evolved item must
        // come out with 0. The stamp goes last because it copies the kind set here.
        ClearRecord(kPackRecord);
        game.Item(kPackRecord).Kind(kind).Number(3).InInventory(1).Set(ItemRecord::kSealCapacity, 8);
        SetSeals(kPackRecord, seals);
        Stamp(kPackRecord);
    }
    void SetSeals(std::uint32_t record, const std::vector<std::uint8_t>& seals) {
        // All 16 slots are written, the unused ones as 0, so a shorter list also wipes the seals
        // that a longer one left behind.
        std::array<std::uint8_t, 16> slots{};
        std::copy(seals.begin(), seals.end(), slots.begin());
        Mem().SetBytes(game.Record(record) + ItemRecord::kSealIds.Offset(), slots);
        Mem().SetU8(game.Record(record) + ItemRecord::kSealCount.Offset(), static_cast<std::uint8_t>(seals.size()));
    }
};

TEST_F(CrossingSeals, UnequippedItemsEvolveBySeals) {
    // Each evolving case has a near miss beside it. Kind 3 becomes 15 with five seals of 37, also
    // when a 4 comes before them; four and a 23 are too few, and a 0 in the first slot stops it
    // although five follow. Kind 6 becomes 38 with the 23 in its second slot, so that seal need
    // not come first.
    const std::vector<Evolution> cases = {
        {"five fire seals on a katana", 3, {37, 37, 37, 37, 37}, 15},
        {"six seals, five of fire", 3, {4, 37, 37, 37, 37, 37}, 15},
        {"four fire seals and a moon seal", 3, {37, 37, 37, 37, 23}, 3},
        {"first slot empty", 3, {0, 37, 37, 37, 37, 37}, 3},
        {"moon seal on kind 6", 6, {5, 23}, 38},
        {"moon seal on another sword", 7, {23}, 7},
        {"seal 76 on shield 50", 50, {76}, 74},
        {"seal 76 on another shield", 51, {76}, 51},
        {"fire seals on shield 50", 50, {37, 37, 37, 37, 37}, 50},
    };
    for (const Cls cls : {Cls::kCm, Cls::kCg}) {
        PlayClass(cls, 5);
        // An empty list takes the worn gear off, so the item in record 401 counts as lying in the
        // pack. One call per class is enough, since the cases put nothing on.
        sim::WearKinds(game, {});
        for (const Evolution& c : cases) {
            SCOPED_TRACE(NameOf(cls) + ": " + c.what);
            PutInPack(c.kind, c.seals);
            const game::ObjRecordBuffer before = ReadRecord(kPackRecord);
            DriverTick();
            const game::ObjRecordBuffer after = ReadRecord(kPackRecord);
            const game::ConstObjView view(after);
            // Equal kinds mark a case that must not evolve. There the whole record has to stay
            // byte for byte the same, not just its kind.
            if (c.kindAfter == c.kind) {
                EXPECT_EQ(after, before);
                continue;
            }
            EXPECT_EQ(view[ItemRecord::kKind], c.kindAfter);
            // Evolution changes more than the kind: the number 3 from PutInPack falls to 0, the
            // seals are gone from both the count and the first slot, and the item becomes
            // identified.
            EXPECT_EQ(view[ItemRecord::kNumber], 0);
            EXPECT_EQ(view[ItemRecord::kSealCount], 0);
            EXPECT_EQ(view[ItemRecord::kSealIds][0], 0);
            EXPECT_EQ(view[ItemRecord::kFlags] & ItemRecord::kFlagIdentified, ItemRecord::kFlagIdentified);
            // Once evolved, the item stays as it is.
            DriverTick();
            // The full record is compared, so a second evolution or a repeated reset of any field
            // would show here.
            EXPECT_EQ(ReadRecord(kPackRecord), after);
        }
    }
}

// The worn weapon and shield keep their seals; the same weapon in the pack
// evolves at the next tick. CrossingMonsters2 has no evolution.
TEST_F(CrossingSeals, WornItemsAndCrossingMonsters2Keep) {
    for (const Cls cls : {Cls::kCm, Cls::kCm2}) {
        SCOPED_TRACE(NameOf(cls));
        PlayClass(cls, 5);
        sim::WearKinds(game, {3, 50});
        // The same seals that evolve kinds 3 and 50 in the pack, so being worn is the one thing
        // that can hold them back in CrossingMonsters.
        SetSeals(400, {37, 37, 37, 37, 37});
        SetSeals(401, {76});
        Stamp(400);
        Stamp(401);
        // Both records are copied after seals and stamps are in place; taken earlier, the copies
        // would differ from the later state through the test's own writes.
        const game::ObjRecordBuffer weapon = ReadRecord(400);
        const game::ObjRecordBuffer shield = ReadRecord(401);
        DriverTick();
        EXPECT_EQ(ReadRecord(400), weapon);
        EXPECT_EQ(ReadRecord(401), shield);

        // Taken off: no longer the equipped weapon.
        const GameAddress inventory = game.Record(ObjTable::kHeroInventoryRecord);
        // Empties the first equipment slot alone. The shield's slot keeps its entry, so record 401
        // must stay unchanged for both classes while the weapon in record 400 turns from 3 into 15
        // under CrossingMonsters.
        Mem().Set(inventory + game::HeroInventoryRecord::kEquipment[0], std::uint32_t{0});
        DriverTick();
        EXPECT_EQ(game::ConstObjView(ReadRecord(400))[ItemRecord::kKind], cls == Cls::kCm ? 15 : 3);
        EXPECT_EQ(ReadRecord(401), shield);
    }
}

// ---- Item texts on a new turn.

TEST_F(CrossingHooks, ItemTextsOnlyOnNewTurns) {
    struct Case {
        std::uint16_t kind;
        std::string text;
    };
    // The last entry is the control: kind 21 has no text of its own, and an empty string here
    // tells the loop to expect an untouched record even on a new turn.
    const Case cases[] = {
        {20, "敵をぶっ叩くと、\n相手を弾き飛ばすことができる。"},
        {22, "2マス分、攻撃がつらぬける。"},
        {23, "3マスはなれた敵まで攻撃できる。"},
        {25, "まわり8方向のすべての敵を\n1度に攻撃できる。"},
        {26, "相手に当たると勝手に伸びて、\n自分は1歩あとずさる。"},
        {61, "防御力だけでなく　攻撃力も増える。"},
        {21, ""},
    };
    // Counts on through all classes, although each selection puts the game's counter back to 10.
    // The seven cases of CrossingMonsters use turns 11 to 17, so CrossingMonsters2 starts with a
    // step from 10 to 18, which is a new turn all the same.
    std::uint16_t turns = 10;
    for (const Cls cls : {Cls::kCm, Cls::kCm2, Cls::kCg}) {
        PlayClass(cls, 5);
        for (const Case& c : cases) {
            SCOPED_TRACE(NameOf(cls) + " kind " + std::to_string(c.kind));
            // Worn items are rewritten too.
            sim::WearKinds(game, {c.kind});
            // Both bits are set beforehand so that the check after the new turn can tell them
            // apart: Bit20 has to be cleared and Bit04 kept.
            game.Item(400).Set(ItemRecord::kFlags2, ItemRecord::kFlags2Bit20 | ItemRecord::kFlags2Bit04);
            Stamp(400);
            const game::ObjRecordBuffer before = ReadRecord(400);
            DriverTick();
            // A tick with the turn counter unchanged must not write; this separates the new-turn
            // hook from work done at every tick.
            EXPECT_EQ(ReadRecord(400), before) << "no new turn";

            NewTurn(++turns);
            const game::ObjRecordBuffer after = ReadRecord(400);
            const game::ConstObjView view(after);
            if (c.text.empty() || cls == Cls::kCm2) {
                EXPECT_EQ(after, before);
                continue;
            }
            EXPECT_EQ(view[ItemRecord::kFlags2], ItemRecord::kFlags2Bit04);
            // The text address has to point into the item's own record, at the area that holds the
            // text. Checking the text alone would miss a record that still shows the old one.
            EXPECT_EQ(view[ItemRecord::kThirdTextAddress],
                      game.Record(400).Value() + ItemRecord::kOwnThirdText.Offset());
            const auto area = view[ItemRecord::kOwnThirdText];
            const std::string third(area.begin(), area.end());
            // The area has a fixed size, so the text is cut at its first zero byte. If there were
            // none, the whole area would be compared and the check would fail.
            EXPECT_EQ(third.substr(0, third.find('\0')), c.text);
            // The name and the second text are left alone.
            EXPECT_EQ(view[ItemRecord::kNameTextAddress], game::ConstObjView(before)[ItemRecord::kNameTextAddress]);
            EXPECT_EQ(view[ItemRecord::kSecondTextAddress],
                      game::ConstObjView(before)[ItemRecord::kSecondTextAddress]);
        }
    }
}

// ---- The monster of id 383 (family 189, level 1).

TEST_F(CrossingHooks, Id383TakesTheRoutinesOf171WhenChanged) {
    // The expected routines are read from the pristine record of monster 171 instead of being
    // written out here, so they follow the game data.
    const game::MonsterStatusAll giver(Monster(171), game::DataSource::kPristine);
    const std::uint16_t routine14 = giver.Status()[game::MonsterStatusRecord::kRoutine14];
    const std::uint16_t routine16 = giver.Status()[game::MonsterStatusRecord::kRoutine16];
    // Two zero routines would make the later comparisons weak, since a record with nothing written
    // to it could match them.
    ASSERT_NE(routine14, 0);
    ASSERT_NE(routine16, 0);
    struct Case {
        Cls cls;
        std::uint16_t species, level;
        bool changed;
        bool takes;
    };
    // The first two cases take the routines. Each of the others alters one condition of the first:
    // no change since creation, another species, or CrossingGhosts as the class.
    const Case cases[] = {
        {Cls::kCm, 189, 1, true, true},    {Cls::kCm2, 189, 1, true, true}, {Cls::kCm, 189, 1, false, false},
        {Cls::kCm, 190, 1, true, false},   {Cls::kCm, 76, 1, true, false},  {Cls::kCg, 189, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.cls) + " species " + std::to_string(c.species) + " level " + std::to_string(c.level) +
                     (c.changed ? " changed" : " unchanged"));
        PlayClass(c.cls, 5);
        auto monster = PlaceMonster(c.species, c.level);
        // Made as another monster: changed since its creation.
        if (c.changed) monster.Set(CharaRecord::kSpeciesAtCreation, 100);
        // Copied after the creation species is set to 100, which is none of the species in the
        // cases and so differs from the monster's own each time.
        const game::ObjRecordBuffer before = ReadRecord();
        Pass();
        const game::ObjRecordBuffer after = ReadRecord();
        const game::ConstObjView view(after);
        if (!c.takes) {
            // The three counters and the two routines are compared as byte pairs. The record as a
            // whole is not, because the pass writes other fields too, such as the creation stamp
            // checked at the end.
            for (const std::uint32_t offset : {422u, 436u, 440u, 474u, 476u}) {
                EXPECT_EQ(after[offset], before[offset]) << offset;
                EXPECT_EQ(after[offset + 1], before[offset + 1]) << offset;
            }
            continue;
        }
        for (const std::uint32_t offset : {422u, 436u, 440u}) {
            EXPECT_EQ(view[CharaRecord::StatusCounterAt(offset)], 1) << offset;
        }
        // Offsets 474 and 476 take routine 14 and routine 16 of monster 171, in that order;
        // exchanging them would fail unless the two were equal.
        EXPECT_EQ(view[game::ObjField<std::uint16_t>{474}], routine14);
        EXPECT_EQ(view[game::ObjField<std::uint16_t>{476}], routine16);
        // Stamped by the pass: left alone from now on.
        EXPECT_EQ(view[CharaRecord::kSpeciesAtCreation], c.species);
    }
}

// ---- Floor start: item categories.

TEST_F(CrossingHooks, ItemCategoryWeights) {
    for (const Cls cls : {Cls::kCm, Cls::kCm2, Cls::kCg}) {
        SCOPED_TRACE(NameOf(cls));
        PlayClass(cls, 5);
        Dungeon().Enter(12);
        // Read after floor 12 is entered and before its floor start runs the hack, so these are
        // the rows that CrossingMonsters2 has to leave as they are.
        const auto pristine = sim::SectionRows(Mem(), game::kItemWeightSection, 0, 15);
        StartFloor(12);
        const Words weights{15, 15, 5, 5, 6, 20, 50, 50, 0, 30, 20, 0, 10, 0, 0};
        const auto rows = sim::SectionRows(Mem(), game::kItemWeightSection, 0, 15);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i], cls == Cls::kCm2 ? pristine[i] : weights) << "row " << i;
        }
    }
}

// ---- Floor start: map rows.

enum class Section3 : std::uint8_t { kOwn, kSingle9, kSingle1 };

// Sections 3 and 4 on the floors that tell the classes' bands apart.
TEST_F(CrossingHooks, Section3And4RowsByFloor) {
    struct Case {
        Cls cls;
        std::uint16_t floor;
        Section3 section3;
        bool open;  // section 4: words 7 and 11 are 31 and 0, else 2 and 16
    };
    // Traced for CrossingMonsters on floor 29: every section-3 row becomes zeros with 200 at word
    // 9, and the section-4 rows get 9 at word 0, 31 at word 7 and 0 at word 11. On floor 34
    // section 3 is the same, but words 7 and 11 are 2 and 16.
    const Case cases[] = {
        {Cls::kCm, 25, Section3::kOwn, true},       {Cls::kCm, 29, Section3::kSingle9, true},
        {Cls::kCm, 34, Section3::kSingle9, false},  {Cls::kCm, 38, Section3::kSingle1, false},
        {Cls::kCm, 61, Section3::kOwn, false},      {Cls::kCm, 80, Section3::kOwn, true},
        {Cls::kCm, 85, Section3::kSingle9, false},  {Cls::kCm, 99, Section3::kOwn, false},
        {Cls::kCm2, 29, Section3::kOwn, true},      {Cls::kCm2, 38, Section3::kSingle1, false},
        {Cls::kCm2, 80, Section3::kOwn, false},     {Cls::kCm2, 90, Section3::kSingle1, false},
        {Cls::kCg, 31, Section3::kSingle9, false},  {Cls::kCg, 38, Section3::kSingle9, true},
        {Cls::kCg, 40, Section3::kSingle9, true},   {Cls::kCg, 41, Section3::kSingle1, false},
        {Cls::kCg, 42, Section3::kSingle1, false},  {Cls::kCg, 72, Section3::kSingle1, false},
        {Cls::kCg, 79, Section3::kSingle9, true},   {Cls::kCg, 82, Section3::kSingle9, true},
        {Cls::kCg, 86, Section3::kOwn, false},      {Cls::kCg, 96, Section3::kSingle1, false},
        {Cls::kCg, 99, Section3::kSingle1, false},  {Cls::kCg, 71, Section3::kOwn, false},
    };
    // Empty at first, so the first case selects its class; after that a class is selected only
    // when it differs from the case before. The cases are grouped by class, and the floors of a
    // group therefore follow one another in one selection, where rows written for one floor must
    // not linger on the next.
    std::optional<Cls> playing;
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.cls) + " floor " + std::to_string(c.floor));
        if (playing != c.cls) PlayClass(c.cls, 5);
        playing = c.cls;
        Dungeon().Enter(c.floor);
        // The section-4 baseline is taken between entering the floor and its start. Of its 17
        // words only 0, 7 and 11 are replaced in the expected row, so a write to any other word
        // fails.
        const auto section4 = sim::SectionRows(Mem(), game::kSection4, 2, 17);
        StartFloor(c.floor);

        Words expected3 = OwnRow(c.cls, c.floor, game::kSection3);
        if (c.section3 == Section3::kSingle9) expected3 = Single(9);
        if (c.section3 == Section3::kSingle1) expected3 = Single(1);
        for (const Words& row : sim::SectionRows(Mem(), game::kSection3, 3, 17)) EXPECT_EQ(row, expected3);

        const auto rows4 = sim::SectionRows(Mem(), game::kSection4, 2, 17);
        // Has to be an ASSERT: the loop indexes the baseline by the new rows' count and would run
        // past its end if the counts differed.
        ASSERT_EQ(rows4.size(), section4.size());
        for (std::size_t i = 0; i < rows4.size(); ++i) {
            Words expected = section4[i];
            if (c.cls != Cls::kCm2) expected[0] = 9;
            expected[7] = c.open ? 31 : 2;
            expected[11] = c.open ? 0 : 16;
            EXPECT_EQ(rows4[i], expected) << "section 4 row " << i;
        }
    }
}

// The count words, the section-9 head and the section-14 id of the two
// classes of type 16; CrossingGhosts writes none of them but section 9's
// switch.
TEST_F(CrossingHooks, CountWordsAndMapVariants) {
    // One draw for each of the eleven floors that FloorRecordKinds lists as marked for
    // CrossingMonsters2. They are used up before the head is drawn, so a change to that list moves
    // every later draw.
    const std::vector<int> floorRecordDraws(11, 0);
    struct Case {
        Cls cls;
        std::uint16_t floor;
        std::vector<int> draws;
        std::uint16_t word6, word7;  // the marker: kept
        std::uint8_t head;
        std::uint16_t section14;
    };
    // Puts the eleven zeros in front of a case's own draws: cm2Draws({3, 5}) is a script of
    // thirteen, with the head's draw in twelfth place.
    const auto cm2Draws = [&](std::initializer_list<int> more) {
        std::vector<int> draws = floorRecordDraws;
        draws.insert(draws.end(), more);
        return draws;
    };
    // On floor 38 draw 3 gives head 27 and draw 11 gives the id 24 + 11 = 35. Floor 25 is open, so
    // its head is 24 without a draw and its single draw goes to the id: 24 + 4 = 28. The head is
    // not a plain sum over its whole range: draw 7 gives 32 and draw 10 gives 31.
    const Case cases[] = {
        // CrossingMonsters: the head drawn off the open floors, then the
        // section-14 id as a drawn byte.
        {Cls::kCm, 25, {4}, kMarkerWord, kMarkerWord, 24, 28},
        {Cls::kCm, 38, {3, 11}, kMarkerWord, kMarkerWord, 27, 35},
        {Cls::kCm, 61, {10, 0}, 40, 22, 31, 24},
        {Cls::kCm, 70, {7, 0}, 40, 22, 32, 24},
        {Cls::kCm, 99, {0, 1}, 51, 20, 24, 25},
        // CrossingMonsters2: eleven draws for the marked floors first; the
        // id of the floor's group, or the default id.
        {Cls::kCm2, 40, cm2Draws({3, 5}), kMarkerWord, kMarkerWord, 27, 3760},
        {Cls::kCm2, 50, cm2Draws({0}), kMarkerWord, kMarkerWord, 24, 3416},
        {Cls::kCm2, 61, cm2Draws({0}), kMarkerWord, kMarkerWord, 24, 3416},
        {Cls::kCm2, 65, cm2Draws({2}), 20, 21, 26, 3416},
        {Cls::kCm2, 80, cm2Draws({0}), kMarkerWord, kMarkerWord, 24, 3464},
        {Cls::kCm2, 99, cm2Draws({1}), kMarkerWord, kMarkerWord, 25, 3416},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.cls) + " floor " + std::to_string(c.floor));
        PlayClass(c.cls, 5);
        Dungeon().Enter(c.floor);
        // Marked after the floor is entered and before it starts, so any word that loses the
        // marker was written during the floor start.
        MarkStateWords();
        StartFloor(c.floor, c.draws);
        // Words 2 and 3 become 4 and 3 in every case of both classes, words 0, 1, 4 and 5 stay
        // marked, and words 6 and 7 change on certain floors only.
        EXPECT_EQ(StateWords(), (Words{kMarkerWord, kMarkerWord, 4, 3, kMarkerWord, kMarkerWord, c.word6, c.word7}));
        EXPECT_EQ(Section9Head(), (Bytes{0x02, 0x00, 0x0A, 0x00, c.head, 0x0B, 0xFF, 0xFF}));
        EXPECT_EQ(Section14Id(), c.section14);
    }

    // One floor from each side of the switch: for CrossingGhosts floor 38 has the open section-4
    // rows and floor 41 the others, and the byte written at section 9 + 24 is 35 or 29 to match.
    for (const std::uint16_t floor : {38, 41}) {
        SCOPED_TRACE("CrossingGhosts floor " + std::to_string(floor));
        PlayClass(Cls::kCg, 5);
        Dungeon().Enter(floor);
        MarkStateWords();
        const Bytes head = Section9Head();
        const Bytes kinds = FloorKinds();
        StartFloor(floor);
        EXPECT_EQ(StateWords(), Words(8, kMarkerWord));
        EXPECT_EQ(Section9Head(), head);
        EXPECT_EQ(FloorKinds(), kinds);
        EXPECT_EQ(Section9Variant(), (Bytes{0x0A, 0x00, static_cast<std::uint8_t>(floor == 38 ? 35 : 29), 0x0B}));
    }
}

TEST_F(CrossingHooks, FloorRecordKinds) {
    // The floors whose record kind must be 84 instead of 83. CrossingMonsters2 adds 84, 85 and 86,
    // which makes eleven.
    const std::vector<std::uint16_t> cmMarked{40, 41, 44, 45, 80, 81, 87, 88};
    std::vector<std::uint16_t> cm2Marked = cmMarked;
    cm2Marked.insert(cm2Marked.end(), {84, 85, 86});
    for (const Cls cls : {Cls::kCm, Cls::kCm2}) {
        SCOPED_TRACE(NameOf(cls));
        PlayClass(cls, 5);
        // A single floor start on floor 12, itself unmarked, has to set the records of all 99
        // floors and not just its own.
        StartFloor(12);
        const std::vector<std::uint16_t>& marked = cls == Cls::kCm ? cmMarked : cm2Marked;
        const Bytes kinds = FloorKinds();
        for (std::uint16_t n = 1; n <= 99; ++n) {
            const bool isMarked = std::ranges::find(marked, n) != marked.end();
            // The list begins with floor 1, so floor n is found at index n - 1.
            EXPECT_EQ(kinds[n - 1], isMarked ? 84 : 83) << "floor " << n;
        }
    }
}

// ---- Floor start: the monster bytes a (+450) and b (+448).

TEST_F(CrossingHooks, MonsterBytesByFloor) {
    struct Case {
        Cls cls;
        std::uint16_t floor;
        std::uint8_t a, b;
    };
    const Case cases[] = {
        {Cls::kCm, 93, 30, 40},  {Cls::kCm2, 93, 30, 40}, {Cls::kCm, 12, 1, 1},   {Cls::kCm, 29, 20, 1},
        {Cls::kCm, 57, 1, 20},   {Cls::kCm, 72, 60, 1},   {Cls::kCm, 89, 90, 90}, {Cls::kCm, 94, 1, 80},
        {Cls::kCm, 98, 90, 90},  {Cls::kCm, 99, 90, 1},   {Cls::kCg, 93, 1, 80},  {Cls::kCg, 31, 20, 1},
        {Cls::kCg, 35, 1, 20},   {Cls::kCg, 71, 70, 1},   {Cls::kCg, 84, 80, 70}, {Cls::kCg, 99, 90, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.cls) + " floor " + std::to_string(c.floor));
        PlayClass(c.cls, 5);
        // 0x55 is 85, a value no case expects, so a byte the hack failed to write cannot pass, not
        // even where the expected value is 1.
        Mem().SetU8(State() + 450, 0x55);
        Mem().SetU8(State() + 448, 0x55);
        StartFloor(c.floor);
        EXPECT_EQ(Mem().U8(State() + 450), c.a);
        EXPECT_EQ(Mem().U8(State() + 448), c.b);
    }
}

// ---- Floor start: CrossingMonsters2's bosses neither sleep nor wait.

TEST_F(CrossingHooks, SleeplessBossesOfCrossingMonsters2) {
    const int bosses[] = {332, 334, 336, 338, 342, 344, 346, 348, 350, 352, 354, 356, 358, 359, 360, 362, 363, 365};
    // Ids that lie among the bosses but do not belong to them; they must keep their pristine bytes
    // under both classes, which catches a hack that writes the whole range from 332 to 365.
    const int others[] = {333, 340, 364};
    // CrossingMonsters first: the game keeps what a hack wrote.
    for (const Cls cls : {Cls::kCm, Cls::kCm2}) {
        SCOPED_TRACE(NameOf(cls));
        PlayClass(cls, 5);
        StartFloor(40);
        for (const int id : bosses) {
            const Bytes sleep = SleepBytes(StatusInGame(Monster(id)));
            if (cls == Cls::kCm2) {
                EXPECT_EQ(sleep, (Bytes{0xFF, 0xFF, 0xFF})) << id;
            } else {
                // CrossingMonsters must leave the bosses' bytes as the pristine data has them, so
                // the 0xFF values can be put down to CrossingMonsters2 alone.
                const game::MonsterStatusAll pristine(Monster(id), game::DataSource::kPristine);
                EXPECT_EQ(sleep, SleepBytes(pristine.statusRecord)) << id;
            }
        }
        for (const int id : others) {
            const game::MonsterStatusAll pristine(Monster(id), game::DataSource::kPristine);
            EXPECT_EQ(SleepBytes(StatusInGame(Monster(id))), SleepBytes(pristine.statusRecord)) << id;
        }
    }
}

// ---- Floor start: monster-house rows.

TEST_F(CrossingHooks, HouseRowsByFloor) {
    struct Case {
        std::uint16_t floor;
        bool cm, cm2;  // every row the all-monster house
    };
    // Floors 37 and 38 check where the houses begin for both classes; 90 and 91 check where they
    // end for CrossingMonsters, while CrossingMonsters2 keeps them up to floor 99.
    const Case cases[] = {{37, false, false}, {38, true, true},  {71, true, true}, {89, true, true},
                          {90, true, true},   {91, false, true}, {99, false, true}};
    // Nine words with all the weight on the first, so no other entry of the row can be chosen.
    const Words house{10, 0, 0, 0, 0, 0, 0, 0, 0};
    for (const Cls cls : {Cls::kCm, Cls::kCm2, Cls::kCg}) {
        PlayClass(cls, 5);
        for (const Case& c : cases) {
            SCOPED_TRACE(NameOf(cls) + " floor " + std::to_string(c.floor));
            Dungeon().Enter(c.floor);
            // The rows before the floor start serve as the expected ones for CrossingGhosts, which
            // writes none. The other two classes are held against the spec's row instead, since
            // rows from an earlier floor of the same selection could still be in memory.
            const auto pristine = sim::SectionRows(Mem(), game::kSection7, 6, 9);
            StartFloor(c.floor);
            const auto rows = sim::SectionRows(Mem(), game::kSection7, 6, 9);
            ASSERT_EQ(rows.size(), pristine.size());
            // Evaluates to false for CrossingGhosts; its rows take the separate branch in the
            // loop, so the value is not used there.
            const bool houses = cls == Cls::kCm ? c.cm : cls == Cls::kCm2 && c.cm2;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                if (cls == Cls::kCg) {
                    EXPECT_EQ(rows[i], pristine[i]) << "row " << i;
                } else {
                    EXPECT_EQ(rows[i], houses ? house : OwnRow(cls, c.floor, game::kSection7)) << "row " << i;
                }
            }
        }
    }
}

}  // namespace
