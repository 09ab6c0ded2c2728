// LevelDown through the driver and the per-object pass against the simulated game: later finds kept to the
// allowed kinds, the floor's own items converted, staff charges, the pots, the ninjas, the kangaroos, the kit and
// the floor-start tables.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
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
#include "level_down_fixture.h"
#include "support/section_rows.h"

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
    const bool compared = kind <= 127 || (kind >= 156 && kind <= 254) || kind >= 387;
    if (!compared || game::IsStaffKind(kind)) return kind;
    if (kind == 389 || kind == 393) return 389;
    return kAllowed.contains(kind) ? kind : 631;
}

class LevelDownItemsTest : public LevelDownTest {
protected:
    // The record as it is, with `edit` made in a tick and the kind stamped as the pass stamps it.
    game::ObjRecordBuffer Edited(const std::function<void(game::ObjView)>& edit) {
        game::ObjRecordBuffer record = ReadRecord();
        const game::ObjView view(record);
        Run([&] { edit(view); });
        game::StampItemKind(view, game::KindStamp::kFirst);
        return record;
    }
};

TEST_F(LevelDownItemsTest, EveryKindFoundLaterOrLyingOutsideTheFloorsOwnItemsKeepsToTheAllowedKinds) {
    // Turn 10 is later; on turn 1 the floor starts, but an item not generated with it (state 16) is compared too.
    for (const std::uint16_t turns : {10, 1}) {
        for (std::uint16_t kind = 1; kind <= 412; ++kind) {
            if (!game::HasItemDefinition(kind)) continue;
            SCOPED_TRACE("turns " + std::to_string(turns) + " kind " + std::to_string(kind));
            SetTurns(turns);
            PlaceItem(kind, 3);
            Pass({2});
            const std::uint16_t want = KindAfter(kind);
            ASSERT_EQ(ItemValue(ItemRecord::kKind), want);
            EXPECT_EQ(ItemValue(ItemRecord::kKindStamp), want);
            const std::uint8_t flags = ItemValue(ItemRecord::kFlags);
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
        const game::ObjRecordBuffer want = Edited(c.edit);
        Pass();
        EXPECT_EQ(ReadRecord(), want);
        // Stamped: a found item is compared once.
        NewTurn(11);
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
    const Case cases[] = {{365, 0, 4}, {365, 3, 7}, {365, 4, 4}, {352, 3, 0}, {386, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " draw " + std::to_string(c.draw));
        PlaceItem(c.kind, 5);
        Pass({c.draw});
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.want);
        EXPECT_EQ(drawsLeft, c.kind == 365 ? 0u : 1u);
    }
}

TEST_F(LevelDownItemsTest, TheFloorsOwnItemsBecomePaperOrGrassAtAMillionMore) {
    struct Case {
        std::uint16_t kind;
        int draw;
        std::uint16_t want;
    };
    const Case cases[] = {
        {2, 0, 200},   {50, 1, 214},  {99, 2, 259},  {192, 3, 307}, {30, 7, 307},  // equipment and scrolls by % 4
        {160, 0, 161}, {352, 1, 162}, {388, 0, 161}, {393, 3, 162},                // grass, staffs, pots by % 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " draw " + std::to_string(c.draw));
        PlaceFloorItem(c.kind);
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
        EXPECT_EQ(drawsLeft, 1u);
    }
    PlaceFloorItem(2);
    NewTurn(10, {0});
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 631);
}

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
static_assert(game::MonsterIdOfFamilyLevel(110, 3) == 264);

TEST_F(LevelDownTest, NinjasTakeTheGuardsNameOnce) {
    const std::vector<std::uint8_t> guard = [] {
        const std::string text = "炎を吐く盗賊番+";
        std::vector<std::uint8_t> bytes(text.begin(), text.end());
        bytes.push_back(0);
        return bytes;
    }();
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
        std::vector<std::uint8_t> want = Mem().Bytes(Item() + CharaRecord::kName.Offset(), CharaRecord::kName.kCount);
        if (c.renamed) std::copy(guard.begin(), guard.end(), want.begin());
        NewTurn(20);
        EXPECT_EQ(Mem().Bytes(Item() + CharaRecord::kName.Offset(), CharaRecord::kName.kCount), want);
        NewTurn(21);
        EXPECT_EQ(Mem().Bytes(Item() + CharaRecord::kName.Offset(), CharaRecord::kName.kCount), want);
    }
}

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
        const std::uint32_t held = Mem().U32(Item() + CharaRecord::kHeldItems[0].Offset());
        if (c.wantKind == 0) {
            EXPECT_EQ(held, 0u);
            continue;
        }
        ASSERT_NE(held, 0u);
        EXPECT_EQ(Mem().U16(game::GameAddress(held) + ItemRecord::kKind.Offset()), c.wantKind);
        EXPECT_EQ(Mem().Get(game::GameAddress(held) + ItemRecord::kNumber), c.wantNumber);
        // The level is stamped as seen: no second draw.
        NewTurn(31, {0, 0, 0});
        EXPECT_EQ(drawsLeft, 3u);
        Mem().Set(Item() + CharaRecord::kHeldItems[0], 0);
    }
    // A kangaroo holding something keeps it.
    const game::GameAddress stone = game.Item(200).Kind(140).Address();
    PlaceMonster(110, 3).Set(CharaRecord::kLevelAtCreation, 2).Holding(std::vector<game::GameAddress>{stone});
    NewTurn(40, {0, 0, 0});
    EXPECT_EQ(drawsLeft, 2u);
    EXPECT_EQ(Mem().U32(Item() + CharaRecord::kHeldItems[0].Offset()), stone.Value());
}

}  // namespace
}  // namespace sim
