// LevelDown through the driver and the per-object pass against the simulated game: later finds kept to the
// allowed kinds, the floor's own items converted, staff charges, the pots, the ninjas, the kangaroos, the kit and
// the floor-start tables.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "game/data/dungeon_data.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/fixed_records.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_index_table.h"
#include "game/records/monster_status.h"
#include "game/records/obj_table.h"
#include "hack/monster_pop_control.h"
#include "hack/pop_control.h"
#include "hack/trap_pop_control.h"
#include "level_down_fixture.h"
#include "support/section_rows.h"
#include "support/status_in_game.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::ItemRecord;

// The allowed kinds of the compared categories, from the rule set's table.
const std::set<std::uint16_t> kAllowed = {
    9,   16,  21,  30,                                                                      // weapons
    60,  62,                                                                                // shields
    83,  84,  85,  86,  87,  88,  90,  91,  92,  98,  100, 101, 104, 105, 107, 108, 109,    // bracelets
    164, 166, 167, 170, 173, 174, 175, 179, 181,                                            // grass
    191, 192, 193, 196, 199, 201, 208, 209, 210, 211, 219, 220, 221, 222, 223, 224,         // scrolls
};

// The kind a new item of `kind` has after the pass.
std::uint16_t KindAfter(std::uint16_t kind) {
    // The kinds compared with the allowed list are those up to 127, 156 to 254, and 387 upwards;
    // staffs are left out even if they fall in a range. Anything else keeps its kind: 140 and 300
    // come back as they are, while 61 is compared, is not in kAllowed and becomes 631.
    const bool compared = kind <= 127 || (kind >= 156 && kind <= 254) || kind >= 387;
    if (!compared || game::IsStaffKind(kind)) return kind;
    // This has to come before the lookup: 389 is not in kAllowed, so it would otherwise be
    // expected to turn into 631. 393 ends as 389 as well.
    if (kind == 389 || kind == 393) return 389;
    return kAllowed.contains(kind) ? kind : 631;
}

// Builds expected records for whole-record comparison. Edited works on what the game holds at the
// moment of the call, so it has to be called after the item is placed and before the pass runs;
// afterwards it would start from a record already converted.
class LevelDownItemsTest : public LevelDownTest {
protected:
    // The record as it is, with `edit` made in a tick and the kind stamped as the pass stamps it.
    game::ObjRecordBuffer Edited(const std::function<void(game::ObjView)>& edit) {
        // The edit goes to this local copy through the view, so the record the pass is about to
        // work on stays as placed.
        game::ObjRecordBuffer record = ReadRecord();
        const game::ObjView view(record);
        Run([&] { edit(view); });
        // Stamping comes after the edit so that the stamp belongs to the new kind. The pass stamps
        // the kind it leaves, not the one it found: a 61 turned into 631 is stamped 631.
        game::StampItemKind(view, game::KindStamp::kFirst);
        return record;
    }
};

// Runs every defined kind from 1 to 412 through one pass on two turns and checks kind, stamp,
// flags and staff charges against KindAfter. Both turns must give the same result, because
// conversion of the floor's own items needs place state 80 as well as the first turn.
TEST_F(LevelDownItemsTest, EveryKindFoundLaterOrLyingOutsideTheFloorsOwnItemsKeepsToTheAllowedKinds) {
    // Turn 10 is later; on turn 1 the floor starts, but an item not generated with it (state 16) is compared too.
    for (const std::uint16_t turns : {10, 1}) {
        for (std::uint16_t kind = 1; kind <= 412; ++kind) {
            // Numbers in the range without an item definition cannot be placed as real items, so
            // they are skipped.
            if (!game::HasItemDefinition(kind)) continue;
            SCOPED_TRACE("turns " + std::to_string(turns) + " kind " + std::to_string(kind));
            SetTurns(turns);
            PlaceItem(kind, 3);
            // The single scripted draw matters for staff 365 alone, whose charges are 4 plus the
            // draw: 4 + 2 = 6, the number checked below.
            Pass({2});
            const std::uint16_t want = KindAfter(kind);
            ASSERT_EQ(ItemValue(ItemRecord::kKind), want);
            EXPECT_EQ(ItemValue(ItemRecord::kKindStamp), want);
            const std::uint8_t flags = ItemValue(ItemRecord::kFlags);
            // For 389 the whole flag byte is fixed, so it is compared exactly. For other kinds
            // only the identified bit is checked, including those whose kind is not compared, such
            // as 129.
            if (want == 389) {
                EXPECT_EQ(flags, 0x09);
            } else {
                EXPECT_NE(flags & ItemRecord::kFlagIdentified, 0);
            }
            if (game::IsStaffKind(kind)) {
                EXPECT_EQ(ItemValue(ItemRecord::kNumber), kind == 365 ? 6 : 0);
            }
        }
    }
}

// Compares the complete record, so a stray write to any other field would fail. Items start out
// cursed to show what becomes of an existing flag: 389 and 393 get the whole byte replaced by
// 0x09, while 61 and 62 go through SetIdentified.
TEST_F(LevelDownItemsTest, FoundItemsAreWrittenByteForByteOnceAndThenLeftAlone) {
    struct Case {
        std::uint16_t kind;
        std::function<void(game::ObjView)> edit;
    };
    const Case cases[] = {
        {61, [](game::ObjView v) { game::ChangeItemKind(v, 631); game::SetIdentified(v); }},
        {62, [](game::ObjView v) { game::SetIdentified(v); }},
        {393, [](game::ObjView v) { game::ChangeItemKind(v, 389); v.Set(ItemRecord::kFlags, 0x09); }},
        {389, [](game::ObjView v) { v.Set(ItemRecord::kFlags, 0x09); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        PlaceItem(c.kind, 3, ItemRecord::kFlagCursed);
        // Taken before the pass, while the record still holds the item as placed.
        const game::ObjRecordBuffer want = Edited(c.edit);
        Pass();
        EXPECT_EQ(ReadRecord(), want);
        // Stamped: a found item is compared once.
        NewTurn(11);
        // The check for no write is stronger than comparing bytes, since writing the same values
        // again would leave the record equal.
        EXPECT_FALSE(RecordWritten());
        EXPECT_EQ(ReadRecord(), want);
    }
}

TEST_F(LevelDownItemsTest, Staff365GetsFourToSevenChargesAndEveryOtherStaffNone) {
    struct Case {
        std::uint16_t kind;
        int draw;
        std::int32_t want;
    };
    // The charges are 4 + draw % 4: draw 3 gives 7, and draw 4 wraps round to 4. The other staffs
    // get 0 whatever the draw is.
    const Case cases[] = {{365, 0, 4}, {365, 3, 7}, {365, 4, 4}, {352, 3, 0}, {386, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " draw " + std::to_string(c.draw));
        PlaceItem(c.kind, 5);
        Pass({c.draw});
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.want);
        // Only 365 may consume the draw. A draw used up for another staff would shift the results
        // of every later item in the same pass.
        EXPECT_EQ(drawsLeft, c.kind == 365 ? 0u : 1u);
    }
}

TEST_F(LevelDownItemsTest, TheFloorsOwnItemsBecomePaperOrGrassAtAMillionMore) {
    struct Case {
        std::uint16_t kind;
        int draw;
        std::uint16_t want;
    };
    // Draw % 4 picks from 200, 214, 259 and 307, so draw 7 gives 7 % 4 = 3 and thus 307. Draw % 2
    // picks 161 or 162, so draw 3 gives 162. Allowed kinds such as 192 and 30 are converted too,
    // as the allowed list plays no part for the floor's own items.
    const Case cases[] = {
        {2, 0, 200},   {50, 1, 214},  {99, 2, 259},  {192, 3, 307}, {30, 7, 307},  // equipment and scrolls by % 4
        {160, 0, 161}, {352, 1, 162}, {388, 0, 161}, {393, 3, 162},                // grass, staffs, pots by % 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " draw " + std::to_string(c.draw));
        PlaceFloorItem(c.kind);
        // The price base is the definition of the new kind, not the price the item had before
        // conversion.
        const std::uint32_t price = GameItemDefinition(c.want).buyPrice;
        const game::ObjRecordBuffer want = Edited([&](game::ObjView v) {
            game::ChangeItemKind(v, c.want);
            v.Set(ItemRecord::kBuyPrice, price + 1000000);
            game::SetIdentified(v);
        });
        Pass({c.draw});
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(ItemValue(ItemRecord::kBuyPrice), price + 1000000);
        EXPECT_EQ(ReadRecord(), want);
    }
    // Kinds of no converted category are compared instead (a thrown item, a book); the same kinds lying in place
    // state 80 on a later turn are compared too.
    for (const std::uint16_t kind : {129, 300}) {
        PlaceFloorItem(kind);
        Pass({0});
        EXPECT_EQ(ItemValue(ItemRecord::kKind), kind);
        // The draw is still there: an item outside the converted categories must not use one up.
        EXPECT_EQ(drawsLeft, 1u);
    }
    // PlaceFloorItem sets turn 1, and NewTurn then moves to turn 10 before the pass sees the item.
    // It is therefore treated as a later find, and 2, which is not allowed, becomes 631 instead of
    // 200.
    PlaceFloorItem(2);
    NewTurn(10, {0});
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 631);
}

// Goes through all defined kinds with one fixed draw to pin down which category each belongs to: 2
// % 4 selects 259 for paper and 2 % 2 selects 161 for grass.
TEST_F(LevelDownItemsTest, EveryKindGeneratedWithTheFloorIsConvertedByCategoryOrLeftAlone) {
    // Draw 2: paper 259, grass 161.
    for (std::uint16_t kind = 1; kind <= 412; ++kind) {
        if (!game::HasItemDefinition(kind)) continue;
        SCOPED_TRACE("kind " + std::to_string(kind));
        PlaceFloorItem(kind);
        // Read before the pass, because the wet scroll and the unconverted kinds are checked
        // against the price the record had at the start.
        const std::uint32_t price = ItemValue(ItemRecord::kBuyPrice);
        Pass({2});
        const bool paper = kind <= 127 || game::IsScrollKind(kind);
        const bool grass = game::IsGrassKind(kind) || game::IsStaffKind(kind) || game::IsTsuboKind(kind);
        // A wet scroll keeps its record and takes the new kind at +406.
        const bool wet = kind == game::ItemKind::kWetScroll;
        // The wet scroll is tested first, since it would otherwise be expected to change kind like
        // the other scrolls.
        const std::uint16_t want = wet ? kind : paper ? 259 : grass ? 161 : kind;
        ASSERT_EQ(ItemValue(ItemRecord::kKind), want);
        EXPECT_NE(ItemValue(ItemRecord::kFlags) & ItemRecord::kFlagIdentified, 0);
        if (wet) {
            EXPECT_EQ(ItemValue(ItemRecord::kAuxValue), 259);
            // The million is added to the record's own price here, whereas a converted kind below
            // starts from the price in its new definition.
            EXPECT_EQ(ItemValue(ItemRecord::kBuyPrice), price + 1000000);
        } else if (paper || grass) {
            EXPECT_EQ(ItemValue(ItemRecord::kBuyPrice), GameItemDefinition(want).buyPrice + 1000000);
        } else {
            EXPECT_EQ(ItemValue(ItemRecord::kBuyPrice), price);
        }
    }
}

// The addition must saturate at the top of 32 bits. Without that, 0xFFFFFFF0 + 1000000 would wrap
// to 999984 and make the item cheap. The wet scroll serves because its price base is the record,
// where the test can set it; other converted kinds take theirs from the definition.
TEST_F(LevelDownItemsTest, TheMillionMoreStopsAtTheTopPrice) {
    for (const std::uint32_t price : {0xFFFFFFF0u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(price);
        PlaceFloorItem(game::ItemKind::kWetScroll).Set(ItemRecord::kBuyPrice, price);
        Pass({0});
        EXPECT_EQ(ItemValue(ItemRecord::kAuxValue), 200);
        EXPECT_EQ(ItemValue(ItemRecord::kBuyPrice), 0xFFFFFFFFu);
    }
}

// 89 and 106 are the two bracelets of the starting kit and go from 20 back to 60 in a pass. 90 is
// an allowed bracelet outside the kit and keeps its 20.
TEST_F(LevelDownItemsTest, TheKitBraceletsAloneHaveTheirDurabilityRefreshed) {
    for (const std::uint16_t kind : {89, 106, 90}) {
        SCOPED_TRACE(kind);
        PlaceKnownItem(kind).Set(ItemRecord::kDurability, 20);
        Pass();
        EXPECT_EQ(ItemValue(ItemRecord::kDurability), kind == 90 ? 20 : 60);
    }
}

// --- Monsters.

static_assert(game::MonsterIdOfFamilyLevel(124, 1) == 305 && game::MonsterIdOfFamilyLevel(124, 3) == 307);
// Ties the family and level used to place kangaroos to type 264, which the floor-start test uses
// for its pop row.
static_assert(game::MonsterIdOfFamilyLevel(110, 3) == 264);

// Each case runs two turns and expects the same name bytes after both. Family 124 is renamed at
// the levels tried, 1, 2 and 4, unless the name already ends in +; family 75 keeps its name.
TEST_F(LevelDownTest, NinjasTakeTheGuardsNameOnce) {
    const std::vector<std::uint8_t> guard = [] {
        const std::string text = "炎を吐く盗賊番+";
        std::vector<std::uint8_t> bytes(text.begin(), text.end());
        bytes.push_back(0);
        return bytes;
    }();
    // Seven two-byte characters, the + and the closing zero make 16. This holds only if the
    // literal is compiled in a two-byte Japanese encoding; in UTF-8 the characters take three
    // bytes each and the size would be 23.
    ASSERT_EQ(guard.size(), 16u);
    struct Case {
        std::uint16_t family;
        std::uint16_t level;
        std::string name;
        bool renamed;
    };
    const Case cases[] = {
        {124, 2, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", true}, {124, 1, "ケルナ", true}, {124, 4, "ケルナ", true},
        {124, 2, "ケルナ+", false},                  {75, 1, "ケルナ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.family) + "/" + std::to_string(c.level) + " " + c.name);
        PlaceMonster(c.family, c.level, 20, 20, c.name);
        // The expectation starts from the whole name field as placed, since the rename overwrites
        // only the first 16 bytes. What a longer name holds behind the terminator must stay as it
        // was.
        std::vector<std::uint8_t> want = Mem().Bytes(Item() + CharaRecord::kName.Offset(), CharaRecord::kName.kCount);
        if (c.renamed) std::copy(guard.begin(), guard.end(), want.begin());
        NewTurn(20);
        EXPECT_EQ(Mem().Bytes(Item() + CharaRecord::kName.Offset(), CharaRecord::kName.kCount), want);
        NewTurn(21);
        EXPECT_EQ(Mem().Bytes(Item() + CharaRecord::kName.Offset(), CharaRecord::kName.kCount), want);
    }
}

// Growth is staged by giving the monster a level that differs from its level at creation. The
// cases vary both levels and the scripted draws, and count the draws left over to show how far the
// pass got before stopping.
TEST_F(LevelDownTest, AKangarooGrownToLevel3MayGetAHeldItem) {
    // An inventory item: the snapshot's template of new held items.
    game.Item(400).Kind(2).InInventory(0).Set(ItemRecord::kKindStamp, 2).Set(ItemRecord::kKindStampCopy, 2);
    Tick();
    struct Case {
        std::uint16_t level;
        std::uint16_t levelAtCreation;
        std::vector<int> draws;
        std::uint16_t wantKind;  // 0: none
        std::int32_t wantNumber;
        std::size_t drawsLeft;
    };
    // The first draw decides whether there is an item: 127 and 383 (127 after % 256) pass, 128
    // fails and leaves two draws. The second picks 215, 306, 388 or 401 for 0 to 3. Only 388 and
    // 401 take a third for their number, here 6 from draw 3 and 3 from draw 4. At level 2, or when
    // already created at level 3, nothing is drawn.
    const Case cases[] = {
        {3, 2, {127, 0, 9}, 215, 0, 1}, {3, 2, {127, 1, 9}, 306, 0, 1}, {3, 2, {383, 2, 3}, 388, 6, 0},
        {3, 1, {0, 3, 4}, 401, 3, 0},   {3, 2, {128, 0, 0}, 0, 0, 2},   {2, 1, {0, 0, 0}, 0, 0, 3},
        {3, 3, {0, 0, 0}, 0, 0, 3},  // not changed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " from " + std::to_string(c.levelAtCreation) + " draw " +
                     std::to_string(c.draws[0]));
        PlaceMonster(110, c.level).Set(CharaRecord::kLevelAtCreation, c.levelAtCreation);
        NewTurn(30, c.draws);
        EXPECT_EQ(drawsLeft, c.drawsLeft);
        // The slot holds the game address of the item record, with 0 for an empty slot.
        const std::uint32_t held = Mem().U32(Item() + CharaRecord::kHeldItems[0].Offset());
        if (c.wantKind == 0) {
            EXPECT_EQ(held, 0u);
            continue;
        }
        ASSERT_NE(held, 0u);
        EXPECT_EQ(Mem().U16(game::GameAddress(held) + ItemRecord::kKind.Offset()), c.wantKind);
        EXPECT_EQ(Mem().Get(game::GameAddress(held) + ItemRecord::kNumber), c.wantNumber);
        EXPECT_EQ(Mem().Get(game::GameAddress(held) + ItemRecord::kFlags), ItemRecord::kFlagIdentified);
        // The level is stamped as seen: no second draw.
        NewTurn(31, {0, 0, 0});
        EXPECT_EQ(drawsLeft, 3u);
        // Emptied for the next case, because a kangaroo that already holds something is not given
        // an item.
        Mem().Set(Item() + CharaRecord::kHeldItems[0], 0);
    }
    // A kangaroo holding something keeps it.
    const game::GameAddress stone = game.Item(200).Kind(140).Address();
    PlaceMonster(110, 3).Set(CharaRecord::kLevelAtCreation, 2).Holding(std::vector<game::GameAddress>{stone});
    NewTurn(40, {0, 0, 0});
    // One draw is gone: the chance is drawn before the held slot is looked at. The 0 would have
    // granted an item, so it is the occupied slot that prevents it.
    EXPECT_EQ(drawsLeft, 2u);
    EXPECT_EQ(Mem().U32(Item() + CharaRecord::kHeldItems[0].Offset()), stone.Value());
}

}  // namespace
}  // namespace sim

namespace sim {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using Rec = game::MonsterStatusRecord;

class LevelDownFloorTest : public LevelDownTest {};

// Checks the first four inventory rows in order and that the fifth is empty, so a kit of another
// size or order fails. Seals are compared in sequence and with their repeats, such as 51 twice on
// the weapon.
TEST_F(LevelDownFloorTest, TheKitIsACursedWeaponAndShieldFullOfSealsAndTwoBracelets) {
    EXPECT_EQ(RunAddHaveItem(), 1);
    struct Want {
        std::uint16_t kind;
        std::uint8_t flags;
        std::int32_t number;
        std::vector<std::uint8_t> seals;
    };
    const Want wants[] = {
        {36, 0x05, 0, {19, 21, 2, 46, 4, 41, 16, 52, 27, 24, 29, 47, 51, 51, 30}},
        {73, 0x05, 99, {86, 74, 95, 71, 89, 65, 93, 93, 93, 58, 58, 58, 61, 61, 61, 80}},
        {89, 0x01, 0, {}},
        {106, 0x01, 0, {}},
    };
    const game::GameAddress inventory = game.Record(game::ObjTable::kHeroInventoryRecord);
    for (std::uint32_t row = 0; row < std::size(wants); ++row) {
        SCOPED_TRACE(row);
        const Want& want = wants[row];
        const game::GameAddress item(Mem().Get(inventory + game::HeroInventoryRecord::kItems[row]));
        ASSERT_FALSE(item.IsZero());
        EXPECT_EQ(Mem().Get(item + ItemRecord::kKind), want.kind);
        // Seal effects (0x10) follow the seals.
        EXPECT_EQ(Mem().Get(item + ItemRecord::kFlags) & ~ItemRecord::kFlagSealEffects, want.flags);
        EXPECT_EQ(Mem().Get(item + ItemRecord::kNumber), want.number);
        if (!want.seals.empty()) {
            EXPECT_EQ(Mem().Get(item + ItemRecord::kSealCapacity), 16);
            // All 16 slots are read and then cut to the stored seal count. The weapon has 15 seals
            // in a capacity of 16, so its last slot is not compared; the shield fills all 16.
            std::vector<std::uint8_t> seals = Mem().Bytes(item + ItemRecord::kSealIds.Offset(), 16);
            seals.resize(Mem().Get(item + ItemRecord::kSealCount));
            EXPECT_EQ(seals, want.seals);
        }
    }
    EXPECT_EQ(Mem().Get(inventory + game::HeroInventoryRecord::kItems[4]), 0u);
}

// Starts floor 12 and checks what the start writes: zeroed columns in two sections, monster status
// records, and the monster and trap pop tables. The section rows are read just before the start,
// so that columns outside the listed ones can be shown to be unchanged.
TEST_F(LevelDownFloorTest, FloorStartWeightsShopColumnsGuardStatusAndPopTables) {
    const auto section1Before = SectionRows(Mem(), game::kItemWeightSection, 0, 15);
    const auto section5Before = SectionRows(Mem(), game::kSection5, 4, 13);
    StartOn(12);
    const auto section1 = SectionRows(Mem(), game::kItemWeightSection, 0, 15);
    const auto section5 = SectionRows(Mem(), game::kSection5, 4, 13);
    // Without rows the loops below would check nothing and still pass.
    ASSERT_FALSE(section1.empty());
    ASSERT_FALSE(section5.empty());
    for (std::size_t row = 0; row < section1.size(); ++row) {
        auto want = section1Before[row];
        // Only these columns drop to zero; the rest of each row must equal what was read before
        // the start.
        for (const std::size_t k : {0, 1, 3, 4, 5, 12}) want[k] = 0;
        EXPECT_EQ(section1[row], want) << row;
    }
    for (std::size_t row = 0; row < section5.size(); ++row) {
        auto want = section5Before[row];
        for (const std::size_t k : {0, 1, 2, 4, 8}) want[k] = 0;
        EXPECT_EQ(section5[row], want) << row;
    }

    // The ninjas stand as the guard with routine words of types 189 and 289.
    const auto guard = ExpectedStatus(170)
                           .From({Rec::kRoutine2, Rec::kRoutine10, Rec::kRoutine12, Rec::kRoutine16}, 189)
                           .From({Rec::kRoutine8}, 289)
                           .B(Rec::kSleep, 0xFF)
                           .B(Rec::kWake46, 0xFF)
                           .B(Rec::kWake47, 0xFF)
                           .W(Rec::kRoutine18, 0x092C);
    // All three types share one expected record, built from type 170 and not from their own
    // status.
    for (const int type : {305, 306, 307}) EXPECT_EQ(InGame(game::Monster(type)), guard.record) << type;
    // These types keep their own status apart from the drop change.
    for (const int type : {181, 182, 183, 286, 287, 288}) {
        EXPECT_EQ(InGame(game::Monster(type)), ExpectedStatus(type).Drop(0, 3).record) << type;
    }

    // Pop tables: the dungeon's own less the kangaroos, with the rows appended.
    hack::MonsterPopControl monsters;
    // Separate controls hold the default rows of dungeon type 15, so the expectation is not built
    // from the hack's own tables that it is compared with.
    hack::TrapPopControl traps;
    Run([&] {
        monsters.LoadDefault(15);
        traps.LoadDefault(15);
    });
    std::vector<hack::PopData> wantMonsters;
    for (const hack::PopData& row : monsters.table) {
        // Only levels 1 to 3 of family 110 are taken out; a row for a higher level stays.
        if (row.id != 110 || row.level > 3) wantMonsters.push_back(row);
    }
    // The second number is a count of floors, not the last floor: first 80 with count 20 covers
    // floors 80 to 99. Family and level come from the type number.
    const auto monsterRow = [](std::uint16_t first, std::uint16_t count, std::uint16_t pop, int type) {
        const game::Monster monster(type);
        return hack::PopData{first, count, pop, monster.kind, static_cast<std::uint8_t>(monster.level)};
    };
    wantMonsters.push_back(monsterRow(80, 20, 5, 307));
    // The kangaroos return with their own ranges: type 262 on floors 10 to 90, 263 on 30 to 70,
    // and 264 on floor 50 alone.
    for (const auto& row : {monsterRow(10, 81, 3, 262), monsterRow(30, 41, 3, 263), monsterRow(50, 1, 3, 264)}) {
        wantMonsters.push_back(row);
    }
    // The same rows, whatever their order in the table.
    const auto sameRows = [](const std::vector<hack::PopData>& a, const std::vector<hack::PopData>& b) {
        using Key = std::tuple<std::uint16_t, std::uint8_t, std::uint16_t, std::uint16_t, std::uint16_t>;
        // A multiset keeps duplicates, so a row appended twice makes the tables differ; a plain
        // set would hide it.
        const auto keys = [](const std::vector<hack::PopData>& rows) {
            std::multiset<Key> set;
            for (const hack::PopData& r : rows) set.emplace(r.id, r.level, r.firstFloor, r.floorCount, r.popNumber);
            return set;
        };
        return keys(a) == keys(b);
    };
    EXPECT_TRUE(sameRows(Hack().monsterPop.table, wantMonsters));

    const std::set<std::uint16_t> removed = {6, 16, 34, 36, 28, 25, 26, 27, 17, 32, 18, 19, 11, 21, 33, 35};
    std::vector<hack::PopData> wantTraps;
    // The row is a copy, so changing its pop number leaves the loaded table as it was.
    for (hack::PopData row : traps.table) {
        if (removed.contains(row.id)) continue;
        if (row.id == 30 || row.id == 31) row.popNumber = 5;
        wantTraps.push_back(row);
    }
    // One added row puts trap 24 on floors 1 to 99 with pop number 150. Default rows for 24 remain
    // beside it, since 24 is not among the removed ids.
    wantTraps.push_back(hack::PopData{1, 99, 150, 24});
    EXPECT_TRUE(sameRows(Hack().trapPop.table, wantTraps));
}

}  // namespace
}  // namespace sim
