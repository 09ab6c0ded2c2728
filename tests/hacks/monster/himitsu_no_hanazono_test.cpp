// HimitsuNoHanazono against the simulated game: the question at selection,
// the item and monster hooks through the per-object pass and the driver, the
// floor words, staff sites and pop tables of a floor start, the staff drawn
// on each new turn and the starting pots.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/fixed_records.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "hack/current_hack.h"
#include "hack/hack_context.h"
#include "hack/hack_factory.h"
#include "himitsu_no_hanazono_fixture.h"
#include "items/original_item_staff.h"
#include "support/section_rows.h"

namespace {

using game::CharaRecord;
using game::GameAddress;
using game::ItemRecord;
using game::ObjRecordBuffer;

constexpr std::uint8_t kIdentified = ItemRecord::kFlagIdentified;
constexpr std::uint8_t kCursed = ItemRecord::kFlagCursed;
constexpr std::uint8_t kBlessed = ItemRecord::kFlagBlessed;
constexpr std::uint8_t kFlag08 = ItemRecord::kFlagCorrosionProof;
// The bits of +97 the conversions set or clear.
constexpr std::uint8_t kConvertedBits = kCursed | kBlessed | kFlag08;

// The helpers read the record and the dungeon block afresh from simulated memory on each call, so
// a value fetched after a tick shows what that tick left behind. The tests follow one order:
// select the hack, place an object, run a tick or floor start with scripted draws, then compare.
class HimitsuNoHanazono : public sim::HimitsuNoHanazonoTest {
protected:
    template <game::GameScalar T>
    T Field(game::ObjField<T> field, std::uint32_t record = kRecord) {
        // The local copy must outlive the view laid over it. The field is returned by value, so
        // nothing refers to the buffer after the return.
        const ObjRecordBuffer buffer = ReadRecord(record);
        return game::ConstObjView(buffer)[field];
    }
    // Reads two bytes of the dungeon block with the high byte first: 0x01 0x7E gives 1 * 256 + 126
    // = 382.
    std::uint16_t BigEndianAt(std::uint32_t offset) {
        const std::vector<std::uint8_t> bytes = Mem().Bytes(Block() + offset, 2);
        return static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]);
    }
    // The hack on a floor that started, at its fifth turn.
    void PlaySettled() {
        // The order matters: the floor start has to be over before a test places its item, because
        // some kinds are converted at a floor start and left alone later.
        Play();
        StartFloor(6);
        NewTurn(5);
    }
    // The record as the driver stamped it: only the every-tick rules apply.
    sim::ItemBuilder PlaceKnown(std::uint16_t kind, std::int32_t number = 0, std::uint8_t flags = 0) {
        // Both stamps are set to the item's own kind, so the pass does not take it for a new item
        // and spends no conversion draw on it.
        return PlaceItem(kind, number, flags).Set(ItemRecord::kKindStamp, kind).Set(ItemRecord::kKindStampCopy, kind);
    }
    std::vector<std::uint8_t> Seals() {
        const ObjRecordBuffer buffer = ReadRecord();
        const auto slots = game::ConstObjView(buffer)[ItemRecord::kSealIds];
        // The count comes from the record itself, so it is capped at 16 to keep a wrong count from
        // stretching the copy beyond sixteen seals.
        return {slots.begin(), slots.begin() + std::min<std::size_t>(Field(ItemRecord::kSealCount), 16)};
    }
};

// ---- Selection.

TEST_F(HimitsuNoHanazono, DecliningTheQuestionCancelsTheSelectionAndRegistersNothing) {
    answerYes = false;
    EXPECT_FALSE(hack::MakeCurrentHack(hack::TheHackContext(), hack::MakeFactory<Hack>(), 0));
    EXPECT_EQ(hack::TheHackContext().hack, nullptr);
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(questionText, "持ち込んだアイテムがおかしくなる可能性があります。\n本当にこのHackをプレイしますか？");
    EXPECT_EQ(questionCaption, "HimitsuNoHanazono");

    // A second instance is initialised directly, since the cancelled selection leaves no current
    // hack to inspect. With the answer still no, Init returns 1 and the item list stays empty.
    Hack declined;
    EXPECT_EQ(declined.Init(), 1);
    EXPECT_TRUE(declined.OriginalItems().empty());
}

TEST_F(HimitsuNoHanazono, AcceptingRegistersTheThreeStaffsOnEveryFloor) {
    Hack& hack = Play();
    EXPECT_EQ(questions, 1);
    const auto& items = hack.OriginalItems();
    // Stops the test on a wrong count, because the loop below indexes the three-entry kinds array
    // by the same k.
    ASSERT_EQ(items.size(), 3u);
    const std::uint16_t kinds[] = {382, 381, 383};
    for (std::size_t k = 0; k < items.size(); ++k) {
        EXPECT_EQ(items[k].itemKind, kinds[k]);
        EXPECT_EQ(items[k].firstFloor, 1);
        EXPECT_EQ(items[k].lastFloor, 9999);
    }
    // The casts tie each list position to its staff class: 382 is first, 381 second and 383 third.
    // The third pointer is kept because its fields are read next, hence the assertion that it is
    // not null.
    EXPECT_NE(dynamic_cast<const items::OriginalItemStaffKiguni*>(items[0].item.get()), nullptr);
    EXPECT_NE(dynamic_cast<const items::OriginalItemStaffTakatobi*>(items[1].item.get()), nullptr);
    const auto* damage = dynamic_cast<const items::OriginalItemStaffDamage*>(items[2].item.get());
    ASSERT_NE(damage, nullptr);
    EXPECT_EQ(damage->routineId, 4076);
    EXPECT_EQ(damage->damage, 1000);
}

// ---- Items.

struct Converted {
    std::uint16_t kind;
    // An empty number means the number is not compared, unlike an explicit 0, which is.
    std::optional<std::int32_t> number = std::nullopt;
    // Compared in each case, so the default 0 demands that the item ends neither cursed nor
    // blessed and without bit 0x08.
    std::uint8_t bits = 0;  // of kConvertedBits
    // When given, the item must have capacity 16 and sixteen seals, all of this one id.
    std::optional<std::uint8_t> sealFill = std::nullopt;
};

// A new item lying on the floor after the floor's start, by its draws.
TEST_F(HimitsuNoHanazono, NewItemsConvertedByTheDraws) {
    struct Case {
        std::uint16_t kind;
        std::int32_t number;
        std::uint8_t flags;
        std::vector<int> draws;
        Converted expect;
    };
    // The draws are read in order. With {230, 16, 0} the first is not below 230 and the second not
    // below 16, so the third picks entry 0 of the uncursed results, 365. With {230, 15, 0} the
    // second is below 16, and the same third draw gives the cursed 389 with number 6. The blessed
    // inputs show that an old blessing is removed: 178 ends cursed and no longer blessed.
    const Case cases[] = {
        // r(256) < 230: ンドゥバ.
        {5, 0, 0, {229}, {569}},
        {50, 0, 0, {0}, {569}},
        {360, 3, 0, {0}, {569}},
        {200, 0, 0, {0}, {569}},
        {390, 3, 0, {0}, {569}},
        {160, 0, 0, {0}, {569}},
        // Then r(256) >= 16 and r(3).
        {5, 0, 0, {230, 16, 0}, {365, 0}},
        {5, 0, 0, {255, 255, 1}, {182}},
        {5, 0, kBlessed, {230, 16, 2}, {178, std::nullopt, kCursed}},
        // r(256) < 16 and r(3): all cursed.
        {5, 0, kBlessed, {230, 15, 0}, {389, 6, kCursed | kFlag08}},
        {5, 0, 0, {230, 0, 1}, {19, 0, kCursed, 42}},
        {60, 0, 0, {230, 15, 2}, {57, 0, kCursed, 86}},
        // Thrown piles of two or more.
        {130, 2, 0, {0}, {569}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " draws " + std::to_string(c.draws.size()) + " last " +
                     std::to_string(c.draws.back()));
        // Selecting the hack and starting the floor again for each case keeps one conversion from
        // affecting the next.
        PlaySettled();
        PlaceItem(c.kind, c.number, c.flags);
        DriverTick(c.draws);
        // A leftover draw would mean that the conversion stopped at an earlier branch than the
        // case describes.
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(Field(ItemRecord::kKind), c.expect.kind);
        // The stamp has to follow the new kind. If it kept the old one, the converted item would
        // look new again on the next pass.
        EXPECT_EQ(Field(ItemRecord::kKindStamp), c.expect.kind);
        if (c.expect.number) {
            EXPECT_EQ(Field(ItemRecord::kNumber), *c.expect.number);
        }
        EXPECT_EQ(Field(ItemRecord::kFlags) & kConvertedBits, c.expect.bits);
        if (c.expect.sealFill) {
            EXPECT_EQ(Field(ItemRecord::kSealCapacity), 16);
            EXPECT_EQ(Seals(), std::vector<std::uint8_t>(16, *c.expect.sealFill));
        }
    }
}

// Status grass and rice balls only at a floor start, a single thrown item
// never, other classes never: such an item is stamped and left as it was.
TEST_F(HimitsuNoHanazono, ItemsConvertedOnlyAtAFloorStartOrNever) {
    struct Case {
        std::uint16_t kind;
        std::int32_t number;
        bool atFloorStart;
        bool converted;
    };
    // Kind 147 appears twice to show that timing alone decides: converted at the floor start, left
    // alone later. Kind 130 with number 1 stays in both situations, whereas a pile of 2 is
    // converted in the test above.
    const Case cases[] = {
        {173, 0, true, true},  {175, 0, false, false}, {147, 0, true, true},  {147, 0, false, false},
        {130, 1, true, false}, {130, 1, false, false}, {260, 0, true, false}, {566, 30, false, false},
        {413, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + (c.atFloorStart ? " at the floor start" : " later"));
        PlaySettled();
        PlaceItem(c.kind, c.number);
        // Taken after the item is placed and before the pass runs, so the later comparison covers
        // whatever the pass changed.
        const ObjRecordBuffer before = ReadRecord();
        if (c.atFloorStart) {
            StartFloor(6, {0});
        } else {
            DriverTick({0});
        }
        // One draw of 0 is offered each time, a value that would convert an eligible item. It must
        // still be there when the item is exempt, so exempt items do not shift the random
        // sequence.
        EXPECT_EQ(drawsLeft, c.converted ? 0u : 1u);
        if (c.converted) {
            EXPECT_EQ(Field(ItemRecord::kKind), 569);
            continue;
        }
        // The expected record is the original plus the stamp. Comparing the whole buffer also
        // catches a stray write to a field the test does not name.
        ObjRecordBuffer stamped = before;
        game::StampItemKind(game::ObjView(stamped), game::KindStamp::kFirst);
        EXPECT_EQ(ReadRecord(), stamped);
    }
}

// Known items: a bracelet but 109 gets bit 0x08, the one byte; a blank
// scroll written as 216 or 207 is rebuilt blank on every tick it is so.
TEST_F(HimitsuNoHanazono, EveryTickRulesOfKnownItems) {
    Play();
    for (const std::uint16_t kind : {80, 100, 127}) {
        PlaceKnown(kind);
        DriverTick();
        // The write list must hold one entry, a single byte at offset 97. A wider write that
        // happened to leave the same values would fail here.
        EXPECT_EQ(RecordWrites(), (std::vector<std::pair<std::uint32_t, std::size_t>>{{97, 1}})) << kind;
        EXPECT_EQ(Field(ItemRecord::kFlags), kFlag08) << kind;
    }
    // The exempt bracelet is already stamped, so the tick has nothing at all to write to its
    // record.
    PlaceKnown(109);
    DriverTick();
    EXPECT_FALSE(RecordWritten());

    // 208 is the control: a blank scroll with that written kind keeps it, while 216 and 207
    // trigger the rebuild.
    for (const std::uint16_t written : {216, 207, 208}) {
        SCOPED_TRACE(written);
        PlaceKnown(215).Set(ItemRecord::kWrittenKind, written);
        ObjRecordBuffer expected = ReadRecord();
        // Rebuilt, and stamped by the pass.
        if (written != 208) {
            // The expectation comes from the game's own kind change, run on a copy inside the
            // simulation, so the test does not have to list the fields a rebuild resets.
            Run([&] { game::ChangeItemKind(game::ObjView(expected), 215); });
            game::StampItemKind(game::ObjView(expected), game::KindStamp::kFirst);
        }
        DriverTick();
        EXPECT_EQ(ReadRecord(), expected);
        // Written again later: rebuilt again.
        Mem().Set(game.Record(kRecord) + ItemRecord::kWrittenKind, written);
        DriverTick();
        EXPECT_EQ(ReadRecord(), expected);
    }
}

TEST_F(HimitsuNoHanazono, TaggedStaff377BecomesABlessedSeedOrGrass) {
    struct Case {
        std::uint16_t kind;
        std::uint8_t flags;
        std::vector<int> draws;
        std::uint16_t expectKind;
    };
    // One draw picks the result: 0 gives 179, 1 gives 161 and 5 gives 177. Staff 360 is tagged in
    // the same way but takes no draw and keeps its kind.
    const Case cases[] = {
        {377, 0, {0}, 179}, {377, kCursed, {1}, 161}, {377, kBlessed, {5}, 177}, {360, kCursed, {}, 360},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expectKind);
        Play();
        PlaceItem(c.kind, 3, c.flags).PlaceState(ItemRecord::kPlaceState0).SubState(game::ObjRecord::kSubStateTagged);
        Pass(c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(Field(ItemRecord::kKind), c.expectKind);
        // A staff 377 must end blessed and not cursed whatever flags it had, as the cursed and
        // unflagged inputs show. The 360 must still carry the curse it was placed with.
        EXPECT_EQ(Field(ItemRecord::kFlags) & (kCursed | kBlessed), c.kind == 377 ? kBlessed : kCursed);
    }
}

// ---- Monsters.

struct MonsterCase {
    std::uint16_t family;
    std::uint16_t level;
    std::string name;
    // Max HP, attack, defence, experience; unchanged when not given.
    std::optional<std::array<std::uint16_t, 4>> values = std::nullopt;
    // Extra 16-bit fields to compare, beside the four values that are checked for each monster.
    std::vector<std::pair<game::ObjField<std::uint16_t>, std::uint16_t>> words{};
    std::vector<std::pair<game::ObjField<std::uint8_t>, std::uint8_t>> bytes{};
    std::vector<int> draws{};
};

TEST_F(HimitsuNoHanazono, MonsterRowsByFamilyAndLevel) {
    const auto counter = [](std::uint32_t offset) { return CharaRecord::StatusCounterAt(offset); };
    // Shared by several rows below as the field whose expected value differs between them, such as
    // 3129 for 91/1 and 2830 for 110/3.
    const game::ObjField<std::uint16_t> kWord478 = CharaRecord::kRoutineWord478;
    const MonsterCase cases[] = {
        {91, 1, "ンドゥバ+", {{5000, 9999, 9999, 9999}}, {{kWord478, 3129}}, {{CharaRecord::kMove2, 0x5C}}},
        {91, 7, "ンドゥバ+", {{5000, 9999, 9999, 9999}}, {{kWord478, 3129}}},
        {78, 3, "ハイパーゲイズ+", {{200, 100, 120, 2000}}, {{counter(442), 0xFFFF}, {kWord478, 3129}}},
        {92, 4, "アルティメットデビル+", {{150, 28000, 20, 3600}}},
        {94, 2, "火炎入道99+", {{5000, 500, 999, 3333}}},
        {96, 1, "きめぇ武者+", {{1200, 1200, 150, 500}}, {{CharaRecord::kRoutineWords[8], 2561}}},
        {97, 3, "ぼうれい武者+", {{300, 9999, 999, 1212}}, {{counter(408), 0xFFFF}}},
        {107, 1, "どうしようもない河童+", {{10, 100, 500, 2000}}, {}, {{CharaRecord::kMove2, 0x5C}}},
        {110, 3, "カンガルー先生+", {{105, 37, 15, 1000}}, {{kWord478, 2830}}, {{CharaRecord::kMove2, 0x10}}},
        {120, 3, "ジャガリーヌ王女+", {{100, 200, 99, 6666}}, {{counter(442), 0xFFFF}}},
        {79, 3, "ドドドロ+", {{200, 0, 500, 1500}}, {{CharaRecord::kLevel, 4}}},
        // Without a row: the name and values stay.
        {109, 1, "ケルナ"},
        {109, 4, "ケルナ"},
        {88, 2, "ケルナ"},
    };
    for (const MonsterCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.family) + "/" + std::to_string(c.level));
        Play();
        // Cleared before the tick, so a 0x5C or 0x10 found afterwards must have come from the
        // hack.
        PlaceMonster(c.family, c.level).Set(CharaRecord::kMove2, 0);
        DriverTick(c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        const ObjRecordBuffer buffer = ReadRecord();
        const game::ConstObjView monster(buffer);
        EXPECT_EQ(game::CharaName(monster), c.name);
        // Without a row the four values must still be 20, 7, 5 and 9, the ones the monster was
        // placed with.
        const std::array<std::uint16_t, 4> values = c.values.value_or(std::array<std::uint16_t, 4>{20, 7, 5, 9});
        EXPECT_EQ(monster[CharaRecord::kMaxHp], values[0]);
        EXPECT_EQ(monster[CharaRecord::kStrength], values[1]);
        EXPECT_EQ(monster[CharaRecord::kDefence], values[2]);
        EXPECT_EQ(monster[CharaRecord::kExperienceGiven], values[3]);
        for (const auto& [field, value] : c.words) EXPECT_EQ(monster[field], value) << field.Offset();
        for (const auto& [field, value] : c.bytes) EXPECT_EQ(monster[field], value) << field.Offset();
        // Expected of each monster in the table, including those without a row.
        EXPECT_EQ(monster[CharaRecord::kByte482], 0x2C);
        if (!c.values) {
            // Proves that a monster without a row was not rewritten with equal values: byte 482 is
            // the sole write.
            EXPECT_EQ(RecordWrites(), (std::vector<std::pair<std::uint32_t, std::size_t>>{{482, 1}}));
        }
    }
}

// The routine words modes 2, 3, 11 and 13 take from other types' statuses;
// 112/4 draws its mode-11 type.
TEST_F(HimitsuNoHanazono, MonsterRowsThatTakeRoutinesFromOtherTypes) {
    using Mode = game::CharaChangeMode;
    // One application of another monster type to the record. The mode selects which routine words
    // are taken from it.
    struct Step {
        int type;
        Mode mode;
    };
    struct Case {
        std::uint16_t family;
        std::uint16_t level;
        std::vector<int> draws;
        std::vector<Step> steps;
    };
    // For 105/3 four steps build the expectation, taking words from types 228 and 251. For 112/4
    // the draw changes one source: 0 takes type 271, 1 takes 174 and 5 takes 336, while type 207
    // stays the same.
    const Case cases[] = {
        {79, 3, {}, {{239, Mode::kRoutine474From16}}},
        {105, 3, {}, {{228, Mode::kRoutine474From16}, {251, Mode::kRoutine476From16},
                      {228, Mode::kRoutine466}, {228, Mode::kRoutines468To472}}},
        {109, 3, {}, {{274, Mode::kRoutine474From16}}},
        {112, 4, {0}, {{207, Mode::kRoutine476From16}, {271, Mode::kRoutine474From16}}},
        {112, 4, {1}, {{207, Mode::kRoutine476From16}, {174, Mode::kRoutine474From16}}},
        {112, 4, {5}, {{207, Mode::kRoutine476From16}, {336, Mode::kRoutine474From16}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.family) + "/" + std::to_string(c.level) + " draws " +
                     std::to_string(c.draws.size()));
        Play();
        PlaceMonster(c.family, c.level);
        // The steps are applied to a copy taken before the tick, so both records start from the
        // same monster and differ just by who changed them.
        ObjRecordBuffer expected = ReadRecord();
        Run([&] {
            for (const Step& step : c.steps) game::ApplyMonsterToChara(game::ObjView(expected), step.type, step.mode);
        });
        DriverTick(c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        const ObjRecordBuffer buffer = ReadRecord();
        const game::ConstObjView monster(buffer);
        const game::ConstObjView want(expected);
        for (std::size_t w = 0; w < CharaRecord::kRoutineWords.kCount; ++w) {
            // Word 478 is a row's own; 482 every monster's.
            const std::uint32_t offset = CharaRecord::kRoutineWords[w].Offset();
            if (offset == 478 || offset == 482) continue;
            EXPECT_EQ(monster[CharaRecord::kRoutineWords[w]], want[CharaRecord::kRoutineWords[w]]) << w;
        }
    }
}

// 89/2: counter 438, sub-state 9 and, with an extension record, its byte 0.
TEST_F(HimitsuNoHanazono, Family89Level2WithAndWithoutAnExtensionRecord) {
    for (const bool withExt : {true, false}) {
        SCOPED_TRACE(withExt);
        Play();
        // Both rounds use the same record, so it is cleared before the monster is placed to start
        // the round without an extension from a clean slate.
        ClearRecord();
        sim::CharaBuilder monster = PlaceMonster(89, 2).SubState(2);
        const GameAddress ext = game.ExtRecord(kRecord);
        // 0x40 differs from the 0x11 the hack writes, so the byte tells a write from no write. It
        // is set in both rounds, and without an extension record it must survive.
        Mem().SetU8(ext.Value(), 0x40);
        if (withExt) monster.WithExtRecord();
        DriverTick();
        EXPECT_EQ(game::CharaName(game::ConstObjView(ReadRecord().data())), "アストラルマムル+");
        EXPECT_EQ(Field(CharaRecord::StatusCounterAt(438)), 0xFFFF);
        EXPECT_EQ(Field(CharaRecord::kSubState), 9);
        EXPECT_EQ(Mem().U8(ext.Value()), withExt ? 0x11 : 0x40);
    }
}

// A marked monster is left alone; a changed one is changed once.
TEST_F(HimitsuNoHanazono, MarkedMonstersAreLeftAlone) {
    Play();
    // The plus at the end of the name is the mark. Family 91 level 1 has a row, so the name alone
    // is what keeps this monster from being changed.
    PlaceMonster(91, 1, 20, 20, "ケルナ+");
    DriverTick();
    EXPECT_FALSE(RecordWritten());

    PlaceMonster(91, 1);
    DriverTick();
    EXPECT_TRUE(RecordWritten());
    // A value no row gives. Had the row been applied a second time, max HP would be back at 5000
    // instead of 30.
    Mem().Set(game.Record(kRecord) + CharaRecord::kMaxHp, 30);
    DriverTick();
    EXPECT_FALSE(RecordWritten());
    EXPECT_EQ(Field(CharaRecord::kMaxHp), 30);
}

// ---- Floor start and new turn.

sim::DungeonBlockSpec OwnBlock() {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(16);
    spec.monsters = {{1, 99, 7, 78, 1}};
    // Filler rows begin at floor 150, above the highest floor tested, so they fill the table
    // without counting on any of those floors.
    spec.monsters.resize(40, {150, 1, 1, 1, 1});
    // {first floor, floors, weight, kind}: 6 and 35 listed, 4 and 22 not.
    spec.traps = {{1, 99, 20, 6}, {1, 99, 8, 4}, {50, 50, 9, 35}, {1, 99, 3, 22}};
    spec.traps.resize(30, {150, 1, 1, 1});
    return spec;
}

using Weights = std::map<std::pair<int, int>, std::uint32_t>;

TEST_F(HimitsuNoHanazono, FloorStartWordsStaffSitesAndTables) {
    PlayIn(OwnBlock(), 1);
    // Adds up the weights by kind, so the order of the rows does not matter, but a type entered
    // twice would show 20 instead of 10. This also guards against rows piling up over the repeated
    // floor starts below.
    const auto rowsOn = [&](std::uint16_t floor, game::DungeonSection section, std::size_t width) {
        Weights weights;
        for (const std::vector<std::uint8_t>& row : sim::PopSectionRows(Mem(), section, width, 40)) {
            // A row covers its first floor and as many floors as its second byte says: {50, 50, 9,
            // 35} is valid from 50 to 99 and not on 100.
            if (row[0] > floor || floor >= row[0] + row[1]) continue;
            // Six-byte monster rows are keyed by kind and level. Four-byte trap rows have no
            // level, so the second half of their key is 0.
            weights[width == 6 ? std::pair<int, int>{row[4], row[5]} : std::pair<int, int>{row[3], 0}] += row[2];
        }
        return weights;
    };
    const auto key = [](int type) {
        const game::Monster monster(type);
        return std::pair<int, int>{monster.kind, monster.level};
    };
    const int everywhere[] = {177, 180, 189, 192, 199, 200, 204, 206, 209, 213,
                              217, 248, 252, 260, 261, 271, 288, 294};
    // 14 and 15 lie on either side of the floor where type 264 joins, 20 is where type 219 joins,
    // and 99 also reaches the trap that starts at floor 50.
    for (const std::uint16_t floor : {14, 15, 20, 99}) {
        SCOPED_TRACE(floor);
        StartFloor(floor);
        Weights monsters;
        // The block's own monster, 78/1 with weight 7, is not expected anywhere, so the hack's
        // list has to replace the block's rows and not add to them.
        for (const int type : everywhere) monsters[key(type)] = 10;
        if (floor >= 15) monsters[key(264)] = 10;
        if (floor >= 20) monsters[key(219)] = 10;
        EXPECT_EQ(rowsOn(floor, game::kMonsterRowSection, 6), monsters);
        // Listed traps are set to weight 4 whatever they had: 6 drops from 20, and 35 from 9. The
        // unlisted 4 and 22 keep their 8 and 3.
        Weights traps = {{{6, 0}, 4}, {{4, 0}, 8}, {{22, 0}, 3}};
        if (floor >= 50) traps[{35, 0}] = 4;
        EXPECT_EQ(rowsOn(floor, game::kTrapRowSection, 4), traps);

        const GameAddress state = game.Record(game::ObjTable::kDungeonStateRecord);
        std::vector<std::uint16_t> words;
        for (std::size_t k = 0; k < 8; ++k) words.push_back(Mem().Get(state + game::DungeonStateRecord::kWords350[k]));
        EXPECT_EQ(words, (std::vector<std::uint16_t>{2, 14, 10, 6, 15, 11, 20, 21}));
        // This site must match the pristine block, while the two below receive kinds 382 and 365.
        EXPECT_EQ(Mem().Bytes(Block() + 0x27525, 2), Pristine(0x27525, 2));
        EXPECT_EQ(BigEndianAt(0x27540), 382);
        EXPECT_EQ(BigEndianAt(0x27551), 365);
    }
}

TEST_F(HimitsuNoHanazono, StaffOfTheThirdLevelDrawnOnEveryNewTurn) {
    // Kind 377 fills four of the eight places, so half of the draw values lead to it.
    const std::uint16_t kinds[] = {370, 362, 381, 377, 377, 377, 377, 383};
    Play();
    StartFloor(6);
    // Read after the floor start and before the first drawn staff, so it includes what the start
    // itself wrote there.
    const std::uint16_t untouched = BigEndianAt(0x27AB9);
    // The ninth value, 8, wraps round to entry 0 and gives 370 again. The turn number rises from 2
    // to 10 along the way, so each pass counts as a new turn.
    for (int draw = 0; draw < 9; ++draw) {
        SCOPED_TRACE(draw);
        NewTurn(static_cast<std::uint16_t>(2 + draw), {draw});
        EXPECT_EQ(BigEndianAt(0x27ACA), kinds[draw % 8]);
        EXPECT_EQ(BigEndianAt(0x27AB9), untouched);
    }
}

// ---- The starting pots.

class HimitsuNoHanazonoPots : public HimitsuNoHanazono {
protected:
    static constexpr game::DataOffset kInventoryCapacity{0xCE6F3};

    GameAddress Inventory() { return game.Record(game::ObjTable::kHeroInventoryRecord); }
    // `held` items in the inventory, room for `capacity`.
    void PrepareInventory(std::uint8_t capacity, std::uint32_t held) {
        sim::WearKinds(game, {100});
        Tick();
        sim::WearKinds(game, {});
        Mem().SetU8(Block() + kInventoryCapacity.Value(), capacity);
        // The whole item list is rewritten, with 0 in the rows past the held ones, so pots from an
        // earlier case cannot be counted again.
        for (std::uint32_t row = 0; row < game::HeroInventoryRecord::kItems.kCount; ++row) {
            std::uint32_t entry = 0;
            if (row < held) {
                game.Item(400 + row).Kind(100).InInventory(row);
                // The list holds the address of the item's record, not its index.
                entry = game.Record(400 + row).Value();
            }
            Mem().Set(Inventory() + game::HeroInventoryRecord::kItems[row], entry);
        }
    }
    struct Content {
        std::uint16_t kind;
        std::uint8_t flags;
        std::int32_t number;
        bool operator==(const Content&) const = default;
    };
    struct Pot {
        Content pot;
        std::vector<Content> contents;
    };
    static Content Read(const std::vector<std::uint8_t>& bytes) {
        const game::ConstObjView item(bytes.data());
        return {item[ItemRecord::kKind], item[ItemRecord::kFlags], item[ItemRecord::kNumber]};
    }
    // Starts at the given row so that the items a test placed itself are passed over.
    std::vector<Pot> PotsFrom(std::uint32_t row) {
        std::vector<Pot> pots;
        for (; row < game::HeroInventoryRecord::kItems.kCount; ++row) {
            const std::uint32_t entry = Mem().U32(Inventory() + game::HeroInventoryRecord::kItems[row].Offset());
            // An empty row is skipped and does not end the search, so a pot after a gap is still
            // found.
            if (entry == 0) continue;
            const std::vector<std::uint8_t> bytes = Mem().Bytes(entry, game::ObjLayout::kSize);
            const game::ConstObjView item(bytes.data());
            Pot pot{Read(bytes), {}};
            // The pot's count limits how many content entries are followed. Each entry is the
            // address of a separate item record.
            for (std::size_t k = 0; k < item[ItemRecord::kPotCount]; ++k) {
                pot.contents.push_back(Read(Mem().Bytes(item[ItemRecord::kPotContents[k]], game::ObjLayout::kSize)));
            }
            pots.push_back(pot);
        }
        return pots;
    }
    // A new adventure on floor 1 of the type, its first new turn.
    std::vector<Pot> StartAdventure(std::uint8_t type, std::uint8_t capacity, std::uint32_t held) {
        Play(1, type);
        // Both marks that starting items were handed out are cleared, so this counts as a fresh
        // adventure even when the test has already run one.
        hack::TheHackContext().startingItemCounter = 0;
        Mem().Set(game.Record(kFloorStateRecord) + game::FloorStateRecord::kStartItemsGiven, 0);
        PrepareInventory(capacity, held);
        // Selection leaves the turn counter at 10, so 11 is the first new turn. It must come after
        // the inventory is prepared, because the pots are handed out here according to the room
        // left.
        NewTurn(11);
        return PotsFrom(held);
    }
};

constexpr std::uint8_t kBI = kBlessed | kIdentified;

// Each pot's kinds, every item blessed and identified with number 0 unless
// the pot's list says otherwise.
std::vector<std::uint16_t> Repeat(std::uint16_t kind, std::size_t n) { return std::vector<std::uint16_t>(n, kind); }

TEST_F(HimitsuNoHanazonoPots, NineteenFilledPotsInType16) {
    std::vector<std::vector<std::uint16_t>> kinds = {
        Repeat(162, 10), Repeat(162, 10), Repeat(215, 10), Repeat(215, 10), Repeat(215, 10), {}, Repeat(167, 10),
        Repeat(161, 10), Repeat(172, 10), Repeat(172, 10),
        {83, 86, 87, 89, 90, 91, 94, 97, 99, 101},
        {100, 100, 102, 103, 105, 104, 106, 107, 110, 108},
        {132, 133, 145, 145, 142, 142, 399, 108, 108, 108},
        {4, 7, 9, 10, 11, 12, 13, 14, 16, 17},
        {21, 28, 30, 31, 32, 35, 36, 37, 39, 40},
        {45, 49, 51, 53, 54, 58, 59, 60, 62, 63},
        {66, 67, 68, 69, 71, 73, 75, 72, 61, 65},
        {352, 355, 356, 357, 358, 360, 364, 368, 369, 371},
        {392, 392, 392, 392, 392, 397, 397, 397, 397, 397},
    };
    // Pot 5 is mixed, so its empty place in the list is filled here: five of kind 163, then 180 up
    // to ten.
    kinds[5] = Repeat(163, 5);
    kinds[5].resize(10, 180);
    // Numbers other than 0, by pot.
    const std::map<std::size_t, std::vector<std::int32_t>> numbers = {
        {12, {99, 99, 99, 99, 99, 99, 10, 0, 0, 0}}, {13, std::vector<std::int32_t>(10, 99)},
        {14, std::vector<std::int32_t>(10, 99)},     {15, std::vector<std::int32_t>(10, 99)},
        {16, std::vector<std::int32_t>(10, 99)},     {17, std::vector<std::int32_t>(10, 99)},
        {18, std::vector<std::int32_t>(10, 10)},
    };
    const std::vector<Pot> pots = StartAdventure(16, 20, 0);
    // Nineteen pots fit in a capacity of 20 with nothing held. The count is asserted because the
    // index into kinds below relies on it.
    ASSERT_EQ(pots.size(), kinds.size());
    for (std::size_t i = 0; i < pots.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pots[i].pot, (Content{388, kIdentified, 0}));
        std::vector<Content> expected;
        for (std::size_t k = 0; k < kinds[i].size(); ++k) {
            const auto found = numbers.find(i);
            const std::int32_t number = found == numbers.end() ? 0 : found->second[k];
            const std::uint16_t kind = kinds[i][k];
            // These three kinds are identified but not blessed, so a 392 in the last pot is
            // expected with the identified flag alone and number 10.
            const bool plain = kind == 399 || kind == 392 || kind == 397;
            // The pass that follows flags the bracelets.
            const std::uint8_t flagged = game::IsRingKind(kind) ? kFlag08 : 0;
            expected.push_back({kind, static_cast<std::uint8_t>((plain ? kIdentified : kBI) | flagged), number});
        }
        EXPECT_EQ(pots[i].contents, expected);
    }
}

TEST_F(HimitsuNoHanazonoPots, StopsAtTheFirstPotWithoutRoomAndGivesNoneOutsideType16) {
    struct Case {
        std::uint8_t type;
        std::uint8_t capacity;
        std::uint32_t held;
        std::size_t pots;
    };
    // Room is capacity minus held items: 5 - 2 leaves three pots, and 2 - 2 leaves none. Types 13
    // and 14 have room for 28 and still get nothing, so there the type decides.
    for (const Case c : {Case{16, 5, 2, 3}, Case{16, 2, 2, 0}, Case{13, 30, 2, 0}, Case{14, 30, 2, 0}}) {
        SCOPED_TRACE(std::to_string(c.type) + " room " + std::to_string(c.capacity - c.held));
        const std::vector<Pot> pots = StartAdventure(c.type, c.capacity, c.held);
        ASSERT_EQ(pots.size(), c.pots);
        // A shortage of room cuts the number of pots, not their filling: the last one given still
        // holds ten items.
        for (std::size_t i = 0; i < pots.size(); ++i) EXPECT_EQ(pots[i].contents.size(), 10u);
        if (c.pots == 3) {
            // The third pot must be the third of the full list, which begins with 215, so the pots
            // are given in order from the front.
            EXPECT_EQ(pots[2].contents.front().kind, 215);
        }
    }
}

}  // namespace
