// VeyraLoid's monster hook through the real per-object pass on a type-16
// floor, each record compared byte for byte with the values its row names;
// its floor-start and new-turn patches against the game's bytes.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/data/dungeon_data.h"
#include "game/data/dungeon_edits.h"
#include "game/data/trap_data.h"
#include "game/memory/patch_writers.h"
#include "game/patches/chr_patches.h"
#include "game/patches/item_text_patches.h"
#include "game/patches/rmap_patches.h"
#include "game/patches/script_operand_patches.h"
#include "game/patches/work_area_routines.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_record.h"
#include "game/records/item_tables.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "game/records/write_back.h"
#include "game/script/chr_range_money_routines.h"
#include "game/snapshot/game_snapshot.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "hacks/skill/veyra_loid.h"
#include "support/section_rows.h"

namespace sim {
namespace {

using game::CharaChangeMode;
using game::CharaRecord;
using game::ObjExtRecord;
using Hack = hacks::VeyraHackVeyraLoid;
using Bytes = std::vector<std::uint8_t>;

// Name given to each monster that Monster places, and the one Expected writes back unless a
// Renamed edit replaces it. Edit::kName and CharaRecord::kName are different things: an edit kind
// and a record field. Tests that need a monster the hook has already handled spell out the same
// name with a '+' behind it.
const std::string kName = "ケルナ";

// One change a row makes besides the five values, applied to the expected record in order.
struct Edit {
    // The kind decides which of the other members count. The byte kinds use offset and value,
    // kRoutines uses value as the type together with mode, kEnhance uses value as flags, kName
    // uses text alone, and kPakorepu uses none. A new kind needs its own case in the switch in
    // Expected, or it changes nothing there.
    enum Kind { kWord, kByte, kSetBits, kClearBits, kRoutines, kName, kEnhance, kPakorepu } kind;
    std::uint32_t offset = 0;
    std::uint32_t value = 0;
    CharaChangeMode mode = CharaChangeMode::kFull;
    std::string text{};
};
// Word and Byte keep only the field's offset, so a field's width lives on in the kind alone.
// Taking the typed ObjField makes the compiler refuse a byte field for a word edit, which would
// otherwise overwrite the neighbouring byte.
Edit Word(game::ObjField<std::uint16_t> field, std::uint16_t value) { return {Edit::kWord, field.Offset(), value}; }
Edit Byte(game::ObjField<std::uint8_t> field, std::uint8_t value) { return {Edit::kByte, field.Offset(), value}; }
Edit SetBits(game::ObjField<std::uint8_t> field, std::uint8_t bits) {
    return {Edit::kSetBits, field.Offset(), bits};
}
Edit ClearBits(game::ObjField<std::uint8_t> field, std::uint8_t bits) {
    return {Edit::kClearBits, field.Offset(), bits};
}
// The type travels in value and the mode is cast from the plain number in the table, so
// Routines(232, 2) ends as ApplyMonsterToChara(r, 232, mode 2). The expected bytes therefore come
// from the game library's own function, not from numbers written in the test.
Edit Routines(int type, int mode) { return {Edit::kRoutines, 0, static_cast<std::uint32_t>(type),
                                            static_cast<CharaChangeMode>(mode)}; }
Edit Renamed(std::string name) { return {Edit::kName, 0, 0, CharaChangeMode::kFull, std::move(name)}; }
Edit Enhanced(std::uint32_t flags) { return {Edit::kEnhance, 0, flags}; }
Edit Pakorepu() { return {Edit::kPakorepu}; }

// Maximum HP, attack, defence, speed, experience; a second attack when not -1.
struct Values {
    std::uint16_t hp, attack, defence, speed, exp;
    int attack2 = -1;
};
constexpr Values kNoValues{0, 0, 0, 0, 0};
// Defence and experience are left out of the test because real rows have zero there, such as
// species 132 with defence 0 and species 79 with experience 0. A row with zero HP, attack and
// speed at once counts as having no values, and Expected then leaves those fields alone.
bool HasValues(const Values& v) { return v.hp != 0 || v.attack != 0 || v.speed != 0; }

// The indices follow the numbers in the names at two bytes a word: from index 6 to 8 is 476 to
// 480, and from 8 to 11 is 480 to 486.
constexpr auto kWord476 = CharaRecord::kRoutineWords[6];
constexpr auto kWord480 = CharaRecord::kRoutineWords[8];
constexpr auto kWord486 = CharaRecord::kRoutineWords[11];
constexpr std::uint8_t k482 = 0x2C;

// Shared steps for the monster tests. A test calls Play for a floor, places a monster, keeps a
// copy of its record, runs the pass with a fixed list of draws, and compares the record with
// Expected built from that copy. The copy has to be taken after the last Set on the monster and
// before the pass, since every byte that Expected does not change must still match it.
class VeyraLoidMonstersTest : public UraHakujaHackTest<Hack> {
protected:
    // Cds1MonsterStatus runs at the floor start; the pass alone is the hook's.
    CharaBuilder Monster(std::uint16_t species, std::uint16_t level, std::uint16_t hp = 20) {
        // The maximum HP is fixed at 20, so the default hp of 20 means full health and a smaller
        // hp a wounded monster. Expected treats the two differently when it raises the maximum.
        return PlaceMonster(species, level, hp, 20, kName);
    }
    // The record `before` with the row's values, edits and mark, as the
    // game should hold it.
    static game::ObjRecordBuffer Expected(game::ObjRecordBuffer before, const Values& v,
                                          const std::vector<Edit>& edits) {
        // The view and the by-value buffer are the same bytes, so edits made through r and through
        // before[...] build on each other, and returning before returns both. Values go in first
        // and edits follow in list order, so an edit can overwrite a value and a later edit an
        // earlier one.
        game::ObjView r(before);
        if (HasValues(v)) {
            // This comparison must come before the maximum is replaced. A monster at 20 of 20 HP
            // rises to the new maximum, while one at 5 of 20 keeps its 5 HP: the species 115 test
            // ends at 5 of 200 and relies on that to be below half.
            if (r[CharaRecord::kHp] == r[CharaRecord::kMaxHp]) r.Set(CharaRecord::kHp, v.hp);
            r.Set(CharaRecord::kMaxHp, v.hp);
            r.Set(CharaRecord::kStrength, v.attack);
            r.Set(CharaRecord::kMaxStrength, v.attack);
            r.Set(CharaRecord::kDefence, v.defence);
            // Experience is capped at 32767, so a row that named 40000 would still be expected as
            // 32767.
            r.Set(CharaRecord::kExperienceGiven, std::min<std::uint16_t>(v.exp, 0x7FFF));
            for (std::size_t k = 0; k < 3; ++k) r.Set(CharaRecord::kSpeeds[k], v.speed);
            if (v.attack2 >= 0) r.Set(CharaRecord::kAttack2, v.attack2);
        }
        std::string name = kName;
        for (const Edit& e : edits) {
            switch (e.kind) {
            case Edit::kWord:
                // Words are stored low byte first: 2933 is 0x0B75, so 0x75 goes to the offset and
                // 0x0B to the byte after it.
                before[e.offset] = static_cast<std::uint8_t>(e.value & 0xFF);
                before[e.offset + 1] = static_cast<std::uint8_t>(e.value >> 8);
                break;
            case Edit::kByte: before[e.offset] = static_cast<std::uint8_t>(e.value); break;
            case Edit::kSetBits: before[e.offset] |= static_cast<std::uint8_t>(e.value); break;
            case Edit::kClearBits: before[e.offset] &= static_cast<std::uint8_t>(~e.value); break;
            case Edit::kRoutines: game::ApplyMonsterToChara(r, static_cast<int>(e.value), e.mode); break;
            case Edit::kName: name = e.text; break;
            case Edit::kEnhance:
                // The mark is taken off again here because the name field is rewritten with its
                // single '+' at the end, whatever the enhancement did to it.
                game::EnhanceCharaByFlags(r, e.value);
                game::RemoveCharaNameMark(r);
                break;
            case Edit::kPakorepu: game::SetCharaMovePakorepu(r); break;
            }
        }
        // The pass notes a changed level as the one at creation.
        if (r[CharaRecord::kLevelAtCreation] != (r[CharaRecord::kLevel] & 0xFF)) {
            // This runs after the edits because some of them change the level. The species 115
            // boss is placed at level 4 and edited to level 1, so its level at creation is
            // expected to be 1 as well.
            r.Set(CharaRecord::kLevelAtCreation, r[CharaRecord::kLevel] & 0xFF);
        }
        const auto field = r[CharaRecord::kName];
        // The whole field is cleared first so that no tail of a longer earlier name remains behind
        // a shorter one. It also means a name set by a Routines edit does not survive: without
        // Renamed the monster keeps the name it was placed with.
        std::fill(field.begin(), field.end(), std::uint8_t{0});
        std::copy(name.begin(), name.end(), field.begin());
        // The mark sits directly behind the name, so a new name must leave at least one byte of
        // the field free for it. With this mark the hook counts the monster as handled, which is
        // why Expected fits only a monster handled in that pass; tests of marked monsters compare
        // with their own copy instead.
        field[name.size()] = '+';
        return before;
    }
    // The bytes where the record differs from `want`: offset, held, wanted.
    static std::string Differences(const game::ObjRecordBuffer& held, const game::ObjRecordBuffer& want) {
        // An empty result means equal records. Comparing the text with "" makes a failure list all
        // wrong bytes at once, for example "+476: 0 not 117; ", where the number after the plus
        // sign is the offset to look up in CharaRecord.
        std::string text;
        for (std::size_t k = 0; k < held.size(); ++k) {
            if (held[k] == want[k]) continue;
            text += "+" + std::to_string(k) + ": " + std::to_string(held[k]) + " not " + std::to_string(want[k]) + "; ";
        }
        return text;
    }
    void ExpectRecord(const game::ObjRecordBuffer& want) { EXPECT_EQ(Differences(ReadRecord(), want), ""); }
    // The monster's first pass on the floor without a turn change.
    void ExpectFirstPass(const std::vector<int>& draws, const Values& v, const std::vector<Edit>& edits = {}) {
        // The draws are checked as well as the record: one left over fails the test, so a row also
        // fixes how many numbers the hook takes. An empty list stands for a monster whose handling
        // draws nothing.
        const game::ObjRecordBuffer before = ReadRecord();
        Pass(draws);
        ExpectRecord(Expected(before, v, edits));
        EXPECT_EQ(drawsLeft, 0u);
    }
    // Raising the turn count by one before the pass is what makes that pass a turn change; Pass on
    // its own leaves the count as it is. Unlike ExpectFirstPass, this checks neither the record
    // nor leftover draws, so the caller has to.
    void NextTurn(const std::vector<int>& draws = {}) {
        SetTurns(static_cast<std::uint16_t>(game::TheGameSnapshot().floorTurns + 1));
        Pass(draws);
    }
    std::uint16_t U16(game::ObjField<std::uint16_t> field) { return Mem().U16(game.Record(kRecord) + field.Offset()); }
};

// ---- The table.

struct Row {
    std::uint16_t species;
    std::uint16_t level;
    std::uint16_t floor;
    std::vector<int> draws;
    Values values;
    std::vector<Edit> edits;
};

// Rows with the same species, level and floor but neighbouring draws pin a limit from both sides:
// species 78 takes its first row at 95 and its second at 96, so the limit is 96. Neighbouring
// floors do the same, as for species 88 on 93 and 94. Species 89 at level 2 takes a second draw
// only when the first misses: 63 stands alone, while 64 is followed by 127 or 128.
TEST_F(VeyraLoidMonstersTest, TableRowsGiveTheirValuesEditsAndTheMark) {
    const std::vector<Row> rows{
        {74, 4, 30, {}, {100, 100, 40, 6, 200}, {}},
        {76, 3, 30, {}, {100, 300, 15, 4, 500}, {}},
        {77, 2, 30, {}, {250, 100, 20, 8, 32767}, {Routines(232, 2), Word(CharaRecord::kAngerCounter, 0xFFFF)}},
        {78, 3, 30, {95}, {800, 68, 30, 2, 4000}, {SetBits(CharaRecord::kMove2, 0x08)}},
        {78, 3, 30, {96}, {600, 72, 25, 2, 2800}, {}},
        {79, 3, 89, {}, {300, 50, 15, 3, 0}, {Word(kWord476, 2933)}},
        {79, 1, 90, {}, {88, 22, 12, 3, 0}, {Byte(CharaRecord::kByte482, k482)}},
        {80, 3, 30, {63}, {800, 135, 10, 2, 7000}, {}},
        {80, 3, 30, {64}, {350, 130, 10, 2, 5000}, {}},
        {81, 3, 30, {95}, {130, 80, 15, 4, 2150, 75}, {SetBits(CharaRecord::kMove1, 0x10)}},
        {81, 3, 30, {96}, {180, 65, 15, 2, 1450, 65}, {SetBits(CharaRecord::kMove1, 0x10)}},
        {82, 3, 30, {}, {999, 270, 30, 2, 9999}, {}},
        {87, 2, 30, {}, {81, 120, 20, 6, 801}, {}},
        {88, 3, 93, {}, {6, 60, 99, 6, 1000}, {}},
        {88, 3, 94, {}, {397, 120, 99, 2, 9999}, {}},
        {89, 1, 30, {95}, {10, 60, 99, 4, 2500}, {}},
        {89, 1, 30, {96}, {10, 70, 99, 2, 2500}, {}},
        {89, 2, 30, {63}, {500, 150, 99, 2, 25000}, {Renamed("ゴッドマムル")}},
        {89, 2, 30, {64, 128}, {7, 100, 99, 6, 5000}, {}},
        {89, 2, 30, {64, 127}, {10, 100, 99, 4, 5000}, {}},
        {90, 1, 30, {}, {11, 7, 6, 2, 9}, {}},
        {90, 3, 30, {}, {77, 40, 15, 2, 108}, {SetBits(CharaRecord::kMove1, 0x01)}},
        {90, 4, 30, {}, {200, 55, 15, 2, 2400}, {Pakorepu(), SetBits(CharaRecord::kMove1, 0x01)}},
        {92, 3, 30, {95}, {150, 76, 30, 8, 3600}, {Routines(200, 2)}},
        {92, 3, 30, {96}, {150, 76, 30, 8, 3600}, {}},
        {93, 3, 30, {}, {250, 55, 10, 2, 1500}, {SetBits(CharaRecord::kFlagByte101, 0x01)}},
        {94, 2, 30, {}, kNoValues, {Enhanced(game::EnhanceFlag::kAttack15), Byte(CharaRecord::kByte482, k482)}},
        {97, 7, 30, {8191}, {5, 20, 99, 6, 600}, {}},
        {97, 1, 30, {8192}, {4, 20, 10, 4, 250}, {}},
        {101, 1, 30, {95}, {16, 10, 9, 4, 18}, {Routines(200, 2)}},
        {101, 1, 30, {96}, {18, 13, 9, 2, 18}, {}},
        {101, 3, 67, {}, {62, 40, 24, 4, 115}, {}},
        {101, 3, 68, {}, {444, 75, 24, 6, 4444}, {Renamed("さけぶポリゴン")}},
        {101, 4, 30, {63}, {444, 55, 44, 2, 4444}, {Word(CharaRecord::kRoutineWord478, 3129)}},
        {101, 4, 30, {64}, {200, 65, 44, 2, 2800}, {Word(CharaRecord::kRoutineWord478, 3129)}},
        {102, 3, 30, {63}, {150, 75, 25, 2, 200}, {}},
        {102, 3, 30, {64}, {170, 35, 25, 2, 200}, {}},
        {102, 4, 30, {63}, {145, 145, 30, 2, 4000}, {}},
        {102, 4, 30, {64}, {170, 115, 30, 2, 2400}, {}},
        {104, 3, 30, {0}, {140, 60, 20, 2, 300}, {}},
        {104, 3, 30, {7}, {140, 60, 20, 6, 900}, {}},
        {105, 3, 30, {}, {450, 50, 25, 2, 32767}, {Byte(CharaRecord::kByte482, k482)}},
        {108, 3, 30, {}, {68, 35, 22, 6, 195, 35}, {SetBits(CharaRecord::kMove1, 0x10)}},
        {108, 4, 30, {}, {200, 150, 12, 2, 3100, 160}, {Routines(310, 13), SetBits(CharaRecord::kMove1, 0x10)}},
        {109, 3, 99, {}, {150, 55, 18, 4, 3500}, {Byte(CharaRecord::kByte482, k482)}},
        {112, 4, 30, {95}, {120, 90, 15, 2, 1200}, {}},
        {112, 4, 30, {96}, {200, 70, 15, 2, 1200}, {}},
        {113, 3, 90, {63}, {420, 95, 30, 2, 5000}, {SetBits(CharaRecord::kMove1, 0x02)}},
        {113, 3, 90, {64}, {230, 90, 30, 2, 3800}, {SetBits(CharaRecord::kMove1, 0x02)}},
        {113, 3, 91, {64}, {420, 105, 30, 2, 3800}, {SetBits(CharaRecord::kMove1, 0x02)}},
        {113, 3, 91, {63}, {930, 120, 15, 2, 8800}, {SetBits(CharaRecord::kMove1, 0x02)}},
        {115, 4, 89, {}, {130, 60, 21, 2, 1800}, {}},
        {116, 1, 90, {}, {7, 25, 99, 4, 777}, {}},
        {116, 2, 91, {}, {999, 77, 99, 1, 7777}, {}},
        {116, 3, 99, {}, {999, 77, 99, 1, 7777}, {}},
        {117, 3, 30, {63}, {101, 105, 70, 2, 4001}, {SetBits(CharaRecord::kMove1, 0x1E)}},
        {117, 3, 30, {64}, {101, 95, 60, 2, 3001}, {SetBits(CharaRecord::kMove1, 0x1E)}},
        {118, 1, 30, {}, {80, 32, 12, 2, 200}, {Word(kWord480, 2563)}},
        {118, 3, 30, {63}, {320, 120, 45, 2, 6500}, {Word(kWord480, 2563)}},
        {118, 3, 30, {64}, {270, 115, 30, 2, 4500}, {Word(kWord480, 2563)}},
        {121, 2, 30, {}, {43, 45, 11, 4, 93}, {Routines(311, 4)}},
        {122, 3, 67, {}, {90, 33, 15, 2, 90}, {}},
        {122, 3, 68, {}, {90, 33, 15, 8, 90},
         {Word(CharaRecord::kAngerCounter, 0xFFFF), ClearBits(CharaRecord::kMove2, 0x06)}},
        {123, 1, 30, {63}, {40, 8, 11, 4, 15}, {}},
        {123, 1, 30, {64}, {40, 10, 11, 2, 15}, {}},
        {123, 3, 30, {63}, {100, 40, 15, 6, 70}, {}},
        {123, 3, 30, {64}, {300, 65, 15, 2, 70}, {}},
        {123, 4, 30, {31}, {999, 45, 18, 8, 9000}, {}},
        {123, 4, 30, {32}, {500, 85, 18, 2, 900}, {}},
        {129, 2, 30, {}, {60, 33, 15, 6, 120}, {SetBits(CharaRecord::kMove1, 0x01)}},
        {129, 3, 30, {}, {150, 66, 18, 8, 1800}, {Pakorepu(), SetBits(CharaRecord::kMove1, 0x01)}},
        {130, 3, 30, {}, {150, 50, 18, 2, 1800}, {SetBits(CharaRecord::kMove1, 0x01)}},
        {132, 3, 30, {}, {300, 55, 0, 2, 2080}, {}},
        // A dash, a species without rows and one outside the table: the mark alone.
        {76, 4, 30, {}, kNoValues, {}},
        {124, 1, 30, {}, kNoValues, {}},
        {60, 1, 30, {}, kNoValues, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "species " << row.species << " level " << row.level << " floor "
                                        << row.floor << " draw " << (row.draws.empty() ? -1 : row.draws[0]));
        Play(row.floor);
        // The start value 0x07 lets both kinds of bit edit show in this byte. Species 78 adds 0x08
        // and ends at 0x0F, and species 122 on floor 68 clears 0x06 and ends at 0x01. From zero
        // the clearing would leave no trace.
        Monster(row.species, row.level).Set(CharaRecord::kMove2, 0x07);
        ExpectFirstPass(row.draws, row.values, row.edits);
    }
}

// Floor 100 lies past the block's last floor, where the pass runs no hook:
// the hook alone on a current floor of 100 gives species 116 its other row.
TEST_F(VeyraLoidMonstersTest, Species116OnFloor100TakesTheOtherFloorsRow) {
    Play(99);
    Monster(116, 1);
    // The hook gets local copies of the record and the extension, so its result is compared in
    // record itself and not read back from the game's memory.
    game::ObjRecordBuffer record = ReadRecord();
    const game::ObjRecordBuffer before = record;
    game::ObjExtBuffer ext{};
    hack::VeyraHack::Mask mask = 0;
    Run([&] {
        game::TheGameSnapshot().currentFloor = 100;
        mask = Current().ObjConvertMonster(game::ObjView(record), game::ObjExtView(ext), game.Record(kRecord));
    });
    EXPECT_EQ(mask, game::WriteBack::kMainFields);
    // In the table this species has the 7 HP row on floor 90 and the 999 HP row on floors 91 and
    // 99. Floor 100 is expected to give the 7 HP row again, so the other row has an upper bound
    // too.
    EXPECT_EQ(Differences(record, Expected(before, {7, 25, 99, 4, 777}, {})), "");
}

// The held circuit of species 73: a draw below the level's chance, always
// at level 3, never for a monster that holds something.
TEST_F(VeyraLoidMonstersTest, Species73HoldsACircuitBelowItsLevelsChance) {
    struct Case {
        std::uint16_t level;
        std::vector<int> draws;
        std::uint16_t held;
    };
    // The first draw is the chance and the second picks the item. Level 1 hits at 50 and misses at
    // 51, level 2 hits at 127 and misses at 128, and level 3 goes straight to the pick. The pick
    // is not a plain sum: draw 0 gives 607, but 15 gives 623 and 18 gives 628. A held value of 0
    // stands for no item.
    const Case cases[] = {{1, {50, 15}, 623}, {1, {51}, 0}, {2, {127, 0}, 607}, {2, {128}, 0}, {3, {18}, 628}};
    const Values levelValues[] = {{500, 300, 50, 4, 10000}, {700, 500, 70, 6, 20000}, {900, 900, 90, 8, 32767}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " draw " << c.draws[0]);
        Play(30);
        // The template of new held items.
        game.Item(400).Kind(2).InInventory(0).Set(game::ItemRecord::kKindStamp, 2).Set(
            game::ItemRecord::kKindStampCopy, 2);
        Monster(73, c.level);
        const game::ObjRecordBuffer before = ReadRecord();
        Pass(c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        const std::uint32_t held = Mem().U32(game.Record(kRecord) + CharaRecord::kHeldItems[0].Offset());
        // Only the misses are compared byte for byte. On a hit the record holds the address of a
        // new item, which the test does not know beforehand, so it checks that the address is set
        // and that the item there has the wanted kind.
        if (c.held == 0) {
            ExpectRecord(Expected(before, levelValues[c.level - 1], {}));
            continue;
        }
        // ASSERT ends the test here on a zero address, before the next line would use it to read
        // an item.
        ASSERT_NE(held, 0u);
        EXPECT_EQ(Mem().U16(game::GameAddress(held) + game::ItemRecord::kKind.Offset()), c.held);
    }

    // A monster holding an item draws nothing and keeps it as it was.
    for (const std::uint16_t level : {1, 3}) {
        SCOPED_TRACE(testing::Message() << "holding, level " << level);
        Play(30);
        game.Item(401).Kind(2);
        Monster(73, level).Set(CharaRecord::kHeldItems[0], game.Record(401).Value());
        ExpectFirstPass({}, levelValues[level - 1]);
        EXPECT_EQ(Mem().U16(game.Record(401) + game::ItemRecord::kKind.Offset()), 2);
    }
}

// ---- The species rules.

TEST_F(VeyraLoidMonstersTest, Species84Level3TakesTheLookAndStateUnlessAShallowDrawMisses) {
    struct Case {
        std::uint16_t floor;
        int draw;
        Values values;
        bool disguised;
        bool routines232;
    };
    // On floor 90 the draw decides about the disguise: 95 gives it and 96 does not. On floor 95
    // the disguise comes with either draw, and the draw decides the rest: 95 brings speed 5, 3600
    // experience and the extra routines, 200 leaves speed 3 and 950 experience.
    const Case cases[] = {
        {90, 95, {120, 90, 12, 3, 3600}, true, false},
        {90, 96, {120, 90, 12, 3, 950}, false, false},
        {95, 95, {120, 99, 12, 5, 3600}, true, true},
        {95, 200, {120, 99, 12, 3, 950}, true, false},
    };
    for (const Case& c : cases) {
        for (const bool withExt : {true, false}) {
            SCOPED_TRACE(testing::Message() << "floor " << c.floor << " draw " << c.draw << " ext " << withExt);
            Play(c.floor);
            // Flag byte 100 starts at 0x05 so that clearing 0x04 must leave 0x01 standing. In the
            // same way the extension byte starts at 0x01 and has to become 0x11, which shows that
            // the bit is added and the byte not replaced.
            CharaBuilder monster = Monster(84, 3).Set(CharaRecord::kFlagByte100, 0x05);
            if (withExt) {
                monster.WithExtRecord();
                Mem().SetU8(game.ExtRecord(kRecord) + ObjExtRecord::kByte0.Offset(), 0x01);
            }
            std::vector<Edit> edits;
            if (c.disguised) {
                edits = {Routines(213, 9), SetBits(CharaRecord::kState, 0x20), Byte(CharaRecord::kSubState, 9),
                         ClearBits(CharaRecord::kFlagByte100, 0x04)};
            }
            if (c.routines232) edits.push_back(Routines(232, 2));
            ExpectFirstPass({c.draw}, c.values, edits);
            const std::uint8_t ext0 = withExt ? Mem().U8(game.ExtRecord(kRecord) + ObjExtRecord::kByte0.Offset()) : 0;
            // The extension is a separate record that ExpectRecord does not cover, so it is
            // checked here. Without one the comparison is 0 with 0, and the case rests on the main
            // record getting the same changes as with an extension.
            EXPECT_EQ(ext0, withExt ? (c.disguised ? 0x11 : 0x01) : 0);
        }
    }
}

TEST_F(VeyraLoidMonstersTest, Species91ByFloorAndItsOneIn16Routine) {
    struct Case {
        std::uint16_t floor;
        std::vector<int> draws;
        std::vector<Edit> edits;
    };
    // The extra routine word comes with draws 16 and 32 and stays away with 1, 3 and 15, so it
    // depends on the remainder by 16 being zero. Floor 4 is expected to change nothing but the
    // mark and to draw nothing. Floors 90 and 91 lie on either side of the change from doubled HP
    // to the speed-up with its routines and level 1.
    const std::vector<Case> cases{
        {4, {}, {}},
        {5, {1}, {Enhanced(game::EnhanceFlag::kHpDouble)}},
        {5, {16}, {Enhanced(game::EnhanceFlag::kHpDouble), Word(kWord486, 2362)}},
        {90, {15}, {Enhanced(game::EnhanceFlag::kHpDouble)}},
        {91, {32},
         {Enhanced(game::EnhanceFlag::kSpeedUp), Routines(190, 13), Routines(190, 2), Routines(190, 3),
          Word(CharaRecord::kLevel, 1), Word(kWord486, 2362)}},
        {91, {3},
         {Enhanced(game::EnhanceFlag::kSpeedUp), Routines(190, 13), Routines(190, 2), Routines(190, 3),
          Word(CharaRecord::kLevel, 1)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor);
        Play(c.floor);
        // A level other than the one at creation, so that HP doubling shows.
        Monster(91, 2).Set(CharaRecord::kLevelAtCreation, 1);
        ExpectFirstPass(c.draws, kNoValues, c.edits);
    }
}

TEST_F(VeyraLoidMonstersTest, Species92Level4ByItsFourDrawsOnBothFloorGroups) {
    struct Case {
        std::uint16_t floor;
        int d;
        Values values;
        std::vector<Edit> edits;
    };
    const std::vector<Case> cases{
        {90, 0, {150, 76, 30, 8, 3600},
         {Renamed("ミラージュデビル"), Word(CharaRecord::kLevel, 3), ClearBits(CharaRecord::kMove2, 0x80)}},
        {90, 1, {250, 200, 0, 2, 9999}, {Routines(200, 2)}},
        {90, 2, {200, 86, 10, 7, 7000}, {Routines(232, 2)}},
        {90, 3, {200, 86, 10, 7, 7000}, {}},
        {91, 0, {250, 206, 0, 2, 9999}, {Routines(232, 2)}},
        {91, 1, {500, 116, 0, 5, 9999}, {Routines(232, 2)}},
        {91, 2, {250, 106, 10, 7, 7000}, {Routines(200, 2)}},
        {91, 3, {250, 96, 10, 9, 7000}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " d " << c.d);
        Play(c.floor);
        // Bit 0x80 is set so that the case which clears it has something to clear, and bit 0x01 so
        // that a cleared byte must end at 0x01 and not at 0.
        Monster(92, 4).Set(CharaRecord::kMove2, 0x81);
        // The draw is d + 4, so the draws 4 to 7 must act as 0 to 3. This shows that the hook uses
        // the remainder by 4 and not the number itself.
        ExpectFirstPass({c.d + 4}, c.values, c.edits);
    }
}

// The level edit matters beyond the first pass. At level 1 the boss no longer falls under the half
// HP rule, which the test shows by leaving a handled boss with 5 of 200 HP unchanged at the next
// turn.
const std::vector<Edit> kMarshal{Routines(259, 2),       Routines(259, 3),
                                 Routines(259, 13),      Renamed("オトト大元帥"),
                                 Word(CharaRecord::kLevel, 1), Byte(CharaRecord::kByte482, k482),
                                 Byte(CharaRecord::kByte497, 160)};

// The boss of floors 90-99 doubles its speed below half HP only in the tick
// it was handled, and only when that tick changes the turn.
TEST_F(VeyraLoidMonstersTest, Species115BossAndItsHalfHpSpeedRule) {
    Play(95);
    Monster(115, 4, 5);
    ExpectFirstPass({}, {200, 70, 30, 2, 5000}, kMarshal);
    const game::ObjRecordBuffer handled = ReadRecord();
    NextTurn();
    ExpectRecord(handled);

    Play(95);
    Monster(115, 4, 5);
    const game::ObjRecordBuffer before = ReadRecord();
    NextTurn();
    // The row's speed of 2 is doubled to 4 in the same tick, as 5 HP is below half of the new
    // maximum of 200. The two pair bytes change along with the speed, to 1 and 2.
    game::ObjRecordBuffer expected = Expected(before, {200, 70, 30, 4, 5000}, kMarshal);
    expected[CharaRecord::kPairByte148.Offset()] = 1;
    expected[CharaRecord::kPairByte504.Offset()] = 2;
    ExpectRecord(expected);

    // A handled boss still at level 4 (its name marked) follows its HP at
    // every turn change.
    for (const bool weak : {true, false}) {
        SCOPED_TRACE(weak ? "below half HP" : "at full HP");
        Play(95);
        // 99 and 100 of 200 HP lie on either side of the limit: exactly half no longer counts as
        // weak. The weak boss starts at speed 2 with both pair bytes at 0, the other one at speed
        // 4 with the bytes at 1 and 2, so each has to change over completely.
        CharaBuilder boss = PlaceMonster(115, 4, weak ? 99 : 100, 200, "ケルナ+");
        const std::uint16_t speed = weak ? 2 : 4;
        for (std::size_t k = 0; k < 3; ++k) boss.Set(CharaRecord::kSpeeds[k], speed);
        boss.Set(CharaRecord::kPairByte148, weak ? 0 : 1).Set(CharaRecord::kPairByte504, weak ? 0 : 2);
        game::ObjRecordBuffer want = ReadRecord();
        NextTurn();
        game::ObjView r(want);
        for (std::size_t k = 0; k < 3; ++k) r.Set(CharaRecord::kSpeeds[k], weak ? 4 : 2);
        r.Set(CharaRecord::kPairByte148, weak ? 1 : 0);
        r.Set(CharaRecord::kPairByte504, weak ? 2 : 0);
        ExpectRecord(want);
        // A second turn change with the same HP must alter nothing. A rule that doubled the
        // current speed each time would reach 8 here.
        NextTurn();
        ExpectRecord(want);
    }

    // Below the floors of the boss the rule leaves a weak marked one alone.
    Play(89);
    CharaBuilder boss = PlaceMonster(115, 4, 99, 200, "ケルナ+");
    for (std::size_t k = 0; k < 3; ++k) boss.Set(CharaRecord::kSpeeds[k], 2);
    const game::ObjRecordBuffer shallow = ReadRecord();
    NextTurn();
    ExpectRecord(shallow);
}

TEST_F(VeyraLoidMonstersTest, MarkedMonstersKeepTheirValuesAndLoseTheTrapCounterAtEachTurnChange) {
    Play(30);
    // An unmarked monster of this species and level would take a draw and new values. With the
    // mark the pass leaves even the counter at 3, and only the turn change sets it to 0.
    PlaceMonster(80, 3, 20, 20, "ケルナ+").Set(CharaRecord::kTrappedCounter, 3);
    const game::ObjRecordBuffer before = ReadRecord();
    Pass();
    ExpectRecord(before);
    NextTurn();
    EXPECT_EQ(U16(CharaRecord::kTrappedCounter), 0);
    game::ObjRecordBuffer expected = before;
    game::ObjView(expected).Set(CharaRecord::kTrappedCounter, 0);
    ExpectRecord(expected);

    // A fresh one is handled and cleared in the same turn-change tick.
    Play(30);
    Monster(82, 1).Set(CharaRecord::kTrappedCounter, 9);
    const game::ObjRecordBuffer fresh = ReadRecord();
    NextTurn();
    ExpectRecord(Expected(fresh, {70, 40, 15, 2, 450}, {Word(CharaRecord::kTrappedCounter, 0)}));
}

TEST_F(VeyraLoidMonstersTest, SealedSpecies105GivesOneExperienceFromTheNextTurnChange) {
    Play(30);
    // Only the counter value 0xFFFF triggers the rule here. The second half repeats the turn
    // change with a counter of 5, and the experience stays at 9.
    PlaceMonster(105, 2, 20, 20, "ケルナ+").Set(CharaRecord::kSealedCounter, 0xFFFF);
    Pass();
    EXPECT_EQ(U16(CharaRecord::kExperienceGiven), 9);
    NextTurn();
    EXPECT_EQ(U16(CharaRecord::kExperienceGiven), 1);

    Play(30);
    PlaceMonster(105, 2, 20, 20, "ケルナ+").Set(CharaRecord::kSealedCounter, 5);
    NextTurn();
    EXPECT_EQ(U16(CharaRecord::kExperienceGiven), 9);
}

// ---- The floor patches.

class VeyraLoidPatchesTest : public VeyraLoidMonstersTest {
protected:
    // The step alone on `floor` of dungeon type `type`; its writes.
    std::vector<Write> RunOn(std::uint16_t floor, Step step, std::uint8_t type = 16) {
        Play(floor);
        // Play sets up the floor in the block of type 16, so another type is entered afterwards
        // and the step then sees that type.
        if (type != 16) game.EnterDungeon(type, floor);
        return Run(step);
    }
    // The writes the given writers make, as the expected log.
    std::vector<Write> WritesOf(const std::function<void()>& writers) {
        Run(writers);
        return Writes();
    }
    Bytes BlockBytes(std::uint32_t offset, std::uint32_t count) { return Mem().Bytes(Block() + offset, count); }
    game::GameAddress StateAt(std::uint32_t offset) {
        return game.Record(game::ObjTable::kDungeonStateRecord) + offset;
    }
};

TEST_F(VeyraLoidPatchesTest, ItemWeightsStateBytesAndCircuitWords) {
    const std::array<std::uint16_t, 15> weights{15, 15, 5, 5, 6, 20, 50, 50, 0, 30, 20, 0, 20, 0, 0};
    const Bytes stateBytes{0, 10, 0, 10, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 0, 0, 5, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    struct Case {
        std::uint16_t floor;
        std::uint8_t type;
        std::uint16_t firstWeights;
        bool stateBytesWritten;
    };
    for (const Case c : {Case{10, 16, 22, true}, Case{11, 16, 15, true}, Case{11, 27, 15, false},
                         Case{10, 28, 22, false}}) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " type " << +c.type);
        // 0xEE does not occur among the wanted bytes, while 0 does many times, so a leftover of
        // this filling cannot pass for a wanted value.
        Mem().Fill(StateAt(398), 30, 0xEE);
        const std::vector<Write> writes = RunOn(c.floor, &hack::VeyraHack::Cds1Item, c.type);
        EXPECT_EQ(WritesTouch(writes, StateAt(398), 30), c.stateBytesWritten);
        if (c.type != 16) continue;
        for (const auto& row : SectionRows(Mem(), game::kItemWeightSection, 0, 15)) {
            std::vector<std::uint16_t> want(weights.begin(), weights.end());
            // The first two weights depend on the floor: 22 on floor 10 and 15 on floor 11. The
            // other thirteen are the same on both.
            want[0] = want[1] = c.firstWeights;
            EXPECT_EQ(row, want);
        }
        EXPECT_EQ(Mem().Bytes(StateAt(398), 30), stateBytes);
        for (std::uint16_t kind = 606; kind <= 630; ++kind) {
            const std::uint32_t at = game::CircuitRows::kStart.Value() + 12 * (kind - 606) + 3;
            // Rows are 12 bytes long and the changed pair lies 3 bytes in, so kind 607 is checked
            // at 15 bytes from the start. Kinds 606 and 630 are included as neighbours that must
            // keep their pristine bytes.
            const Bytes want = kind >= 607 && kind <= 629 ? Bytes{0x02, 0x01} : Pristine(at, 2);
            EXPECT_EQ(BlockBytes(at, 2), want) << "circuit " << kind;
        }
    }
}

// The step ends with the script operand 5 at site 630A.
TEST_F(VeyraLoidPatchesTest, ItemStepEndsWithTheScriptOperand) {
    const std::vector<Write> writes = RunOn(30, &hack::VeyraHack::Cds1Item);
    const std::vector<Write> operand = WritesOf([] { game::PatchScript630A(5); });
    // These two checks guard the comparison of the tail: an empty operand log would match
    // anything, and a step log shorter than it would put the start iterator before the beginning.
    ASSERT_FALSE(operand.empty());
    ASSERT_GE(writes.size(), operand.size());
    EXPECT_EQ(std::vector<Write>(writes.end() - static_cast<std::ptrdiff_t>(operand.size()), writes.end()), operand);
}

TEST_F(VeyraLoidPatchesTest, MapRowsAndTheDeepCountWords) {
    const std::vector<std::uint16_t> counts{1, 2, 3, 4, 5, 6, 7, 8};
    for (const std::uint16_t floor : {10, 11, 79, 80, 99}) {
        SCOPED_TRACE(testing::Message() << "floor " << floor);
        Play(floor);
        // Eight different numbers let a word that was moved or left alone be told apart. From
        // floor 80 the last four must become 15, and the first four keep 1 to 4.
        SetCountWords(counts);
        const std::vector<std::vector<std::uint16_t>> rowsBefore = SectionRows(Mem(), game::kSection4, 2, 17);
        Run(&hack::VeyraHack::Cds1Map);
        const std::uint16_t word = floor <= 10 ? 10 : 5;
        std::vector<std::vector<std::uint16_t>> rows = rowsBefore;
        // Building on the rows read before the step means that all columns other than 0 and 12
        // must stay as they were. Floor 10 still gets 10, and floor 11 is the first here to get 5.
        for (auto& row : rows) row[0] = row[12] = word;
        EXPECT_EQ(SectionRows(Mem(), game::kSection4, 2, 17), rows);
        const std::vector<std::uint16_t> deep{1, 2, 3, 4, 15, 15, 15, 15};
        EXPECT_EQ(CountWords(), floor >= 80 ? deep : counts);
    }
}

TEST_F(VeyraLoidPatchesTest, EquipTextsNoOpsAndMapCosts) {
    const std::vector<Write> writes = RunOn(30, &hack::VeyraHack::Cds1Equip);
    EXPECT_EQ(BlockBytes(547277, 8), Bytes(8, 0x06));
    EXPECT_EQ(BlockBytes(547795, 11), Bytes(11, 0x06));
    const std::string text = "不思議な力で変身できない！";
    Bytes textBytes(text.begin(), text.end());
    textBytes.push_back(0);
    EXPECT_EQ(BlockBytes(547343, static_cast<std::uint32_t>(textBytes.size())), textBytes);
    EXPECT_EQ(BlockBytes(593894, 15), Bytes(15, 0x06));
    for (const std::uint32_t at : {795904u, 795926u, 810144u, 810166u}) {
        // Low byte first, 0x88 0x13 is 0x1388, or 5000.
        EXPECT_EQ(BlockBytes(at, 2), (Bytes{0x88, 0x13})) << at;
    }
    // Playing the same floor again gives the expected writers the same start as the step had, so
    // the two logs can be compared entry by entry.
    Play(30);
    const std::vector<Write> expected = WritesOf([] {
        game::PatchItemEquipRefusal(1);
        game::PatchItemTransformRefusal(1);
        game::PatchRmapBFF3E(4, true);
        game::NopDataBytes(game::DataOffset(593894), 15, true);
        for (const std::uint32_t at : {795904u, 795926u, 810144u, 810166u}) {
            game::WriteGameByteList(game::DataOffsets{at}, {0x88, 0x13});
        }
    });
    EXPECT_EQ(writes, expected);
}

TEST_F(VeyraLoidPatchesTest, MonsterAttackSitesTextAndTheDeepValues) {
    for (const std::uint16_t floor : {89, 90, 99, 100}) {
        SCOPED_TRACE(testing::Message() << "floor " << floor);
        const std::vector<Write> writes = RunOn(floor, &hack::VeyraHack::Cds1MonsterAttack);
        EXPECT_EQ(BlockBytes(128050, 1), Bytes{50});
        EXPECT_EQ(BlockBytes(233595, 1), Bytes{80});
        for (const std::uint32_t kept : {128019u, 128042u, 233569u, 233587u}) {
            EXPECT_FALSE(WritesTouch(writes, Block() + kept, 1)) << kept;
        }
        const std::string text = "最大HPが減ってしまった！ 　　　　　";
        // The length of 35 assumes a two-byte encoding of the literal: 16 full-width characters
        // make 32 bytes, and H, P and the plain space add 3. In an encoding with other widths this
        // fails before the bytes are compared.
        ASSERT_EQ(text.size(), 35u);
        EXPECT_EQ(BlockBytes(148539, 36), [&] {
            Bytes b(text.begin(), text.end());
            // The 36th byte must still be the pristine one, because the text is written without a
            // closing zero.
            b.push_back(Pristine(148539 + 35, 1)[0]);
            return b;
        }());
        // Floors 89 and 100 are the neighbours outside the range. They expect 50 and 20 in the
        // last patch, where floors 90 to 99 get 90 and 80.
        const bool deep = floor >= 90 && floor <= 99;
        Play(floor);
        const std::vector<Write> expected = WritesOf([&] {
            game::WriteChrRoutineRange(2933, 4, 3, 3);
            game::WriteGameByteList(game::DataOffsets{128050}, {50});
            game::PatchChr243D3(game::KeepValue, 198);
            game::WriteGameByteList(game::DataOffsets{233595}, {80});
            game::WriteGameStrings(game::DataOffsets{148539}, {text}, game::NulByte::kOmit);
            game::PatchChr1DFDA(game::KeepValue, game::KeepValue, 50);
            game::PatchChr1EA29(game::KeepValue, game::KeepValue, 50);
            game::PatchChr3AA81(13);
            game::PatchChr272F9(deep ? 90 : 50, deep ? 80 : 20, game::KeepValue, game::KeepValue, game::KeepValue,
                                game::KeepValue);
        });
        EXPECT_EQ(writes, expected);
    }
}

TEST_F(VeyraLoidPatchesTest, TrapFieldsAndHouseRows) {
    const std::vector<Write> traps = RunOn(30, &hack::VeyraHack::Cds1Trap);
    for (const std::uint16_t kind : {17, 30, 31}) {
        int field10 = 0;
        Run([&] { field10 = game::TrapDataValueAt(kind, game::DataOffset{10}, 2); });
        EXPECT_EQ(field10, 100) << "trap " << kind;
    }
    Play(30);
    EXPECT_EQ(traps, WritesOf([] { hacks::SetTrapsField10To100(std::array<std::uint16_t, 3>{17, 30, 31}); }));
    for (const std::uint16_t floor : {20, 21}) {
        SCOPED_TRACE(testing::Message() << "floor " << floor);
        const std::vector<Write> houses = RunOn(floor, &hack::VeyraHack::Cds1House);
        Play(floor);
        EXPECT_EQ(houses, WritesOf([&] {
            // Floor 20 still takes the default rows and floor 21 is the first with the floor's
            // own. The two house writes are the same on both floors, and the log comparison also
            // requires them to come after the rows.
            game::SetSection7Rows(floor <= 20 ? game::RowSource::kDefault : game::RowSource::kFloorsOwn);
            Current().housePop.WriteHouse(1, 1, hack::HouseLastFloor::kDeepRunsToTheEnd);
            Current().housePop.WriteHouse(8, 8, hack::HouseLastFloor::kDeepRunsToTheEnd);
        }));
    }
}

// Each new turn draws one staff of each list; the first list is the hack's
// own staff on floors 90-99.
TEST_F(VeyraLoidPatchesTest, NewTurnStaffsByFloor) {
    for (const std::uint16_t floor : {89, 90, 99, 100}) {
        SCOPED_TRACE(testing::Message() << "floor " << floor);
        Play(floor);
        // The same three draws are used on each floor, so a different first staff can come only
        // from the list: draw 4 gives 375 on floors 90 and 99 but 371 on 89 and 100. The second
        // and third staffs stay 369 and 356. The expected writers run with no draws because their
        // staffs are named outright.
        const std::vector<Write> writes = RunDrawing({4, 3, 2}, &hack::VeyraHack::Cds3MonsterAttack);
        const bool deep = floor >= 90 && floor <= 99;
        const std::vector<Write> expected = RunDrawing({}, [&] {
            game::PatchChr27525Level1({deep ? 375 : 371});
            game::PatchChr27540Level2({369});
            game::PatchChr27551Level3({356});
        });
        EXPECT_EQ(writes, expected);
    }
}

}  // namespace
}  // namespace sim
