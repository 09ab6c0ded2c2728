// Isekai's custom items, item hook, special synthesis and starting item, the
// hack selected as the menu selects it and run through the real per-object
// pass and driver against the simulated game.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/memory/game_address.h"
#include "game/memory/game_memory.h"
#include "game/records/fixed_records.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "game/records/tokushu_gousei.h"
#include "hack/original_item_base.h"
#include "hacks/common/isekai_synthesis_rules.h"
#include "isekai_fixture.h"
#include "items/original_item_tsubo.h"
#include "support/synthesis_monster.h"

namespace {

using game::ItemRecord;

class IsekaiItems : public sim::SynthesisMonsterTest<sim::IsekaiTest> {
protected:
    static constexpr std::uint32_t kPot = kRecord + 1;
    static constexpr std::uint16_t kGitan = game::ItemKind::kGitanPile;

    // Selected on the floor with one driver tick run: the floor's first
    // turns are over.
    Isekai& Settled(std::uint16_t floor) {
        Isekai& hack = Play(floor, 10);
        DriverTick();
        return hack;
    }
    std::uint16_t Kind(std::uint32_t index = kRecord) { return ItemValue(ItemRecord::kKind, index); }
    std::int32_t Number(std::uint32_t index = kRecord) { return ItemValue(ItemRecord::kNumber, index); }
    std::uint8_t Flags(std::uint32_t index = kRecord) { return ItemValue(ItemRecord::kFlags, index); }
    std::uint16_t Capacity(std::uint32_t index = kRecord) { return ItemValue(ItemRecord::kSealCapacity, index); }
    // A new gitan pile lying on the floor at the record.
    void PlaceGitan(std::uint32_t index, std::int32_t amount) {
        ClearRecord(index);
        game.Item(index).Kind(kGitan).Number(amount).At(4, 4).PlaceState(ItemRecord::kPlaceState16);
    }
    // An item that changed its kind since the pass stamped it as `was`.
    sim::ItemBuilder PlaceChangedItem(std::uint16_t kind, std::uint16_t was) {
        return PlaceKnownItem(kind).Set(ItemRecord::kKindStamp, was).Set(ItemRecord::kKindStampCopy, was);
    }
    // The item at the record inside a known pot of the kind.
    void PutIntoPot(std::uint16_t potKind) {
        PlaceKnownItem(potKind, 3, kPot).Contents({Item()});
        Mem().Set(Item() + ItemRecord::kPlaceState, ItemRecord::kPlaceState32);
    }
    game::GameValueAt<std::uint32_t> InventoryEntry(std::uint32_t row) {
        return game.Record(game::ObjTable::kHeroInventoryRecord) + game::HeroInventoryRecord::kItems[row];
    }
};

TEST_F(IsekaiItems, InitRegistersTheEightItemsInOrderOnEveryFloor) {
    const Isekai& hack = Play();
    std::vector<std::uint16_t> kinds;
    for (const hack::OriginalItemEntry& entry : hack.OriginalItems()) {
        kinds.push_back(entry.itemKind);
        EXPECT_EQ(entry.firstFloor, 1);
        EXPECT_EQ(entry.lastFloor, hack::kToLastFloor);
    }
    EXPECT_EQ(kinds, (std::vector<std::uint16_t>{112, 114, 403, 404, 405, 380, 381, 382}));
    const auto* pot = dynamic_cast<const items::OriginalItemTsuboTakara*>(hack.OriginalItems()[4].item.get());
    ASSERT_NE(pot, nullptr);
    EXPECT_TRUE(pot->contentFunction);
}

// A content becomes the prize of its draw (the list: 214, 198, 201, then the
// circuits from 607) on the pot's hook and stays one; a prize is kept.
TEST_F(IsekaiItems, TakaraPotTurnsWhatIsPutIntoItIntoAPrize) {
    Play();
    PlaceKnownItem(160);
    PutIntoPot(405);
    Pass({5});
    EXPECT_EQ(Kind(), 609);
    EXPECT_EQ(ItemValue(ItemRecord::kKindStamp), 609);
    Pass({1});
    EXPECT_EQ(Kind(), 609);

    PlaceKnownItem(198);
    PutIntoPot(405);
    Pass({0});
    EXPECT_EQ(Kind(), 198);
    EXPECT_FALSE(RecordWritten());
}

// Every draw 31: no circuit (31 of 256 is not below 30), the prize at 31 mod 9
// (151). Only the 15th pile of the pass on a prize floor becomes it; the
// others, and every pile on floor 31, are halved.
TEST_F(IsekaiItems, FifteenthGitanPileAtFloorStartOfAPrizeFloor) {
    for (const std::uint16_t floor : {30, 31}) {
        SCOPED_TRACE(floor);
        Isekai& hack = Play(floor, 1);
        for (std::uint32_t k = 0; k < 15; ++k) PlaceGitan(kRecord + k, 75);
        hack.gitanCounter = 0;
        Pass(std::vector<int>(40, 31));
        EXPECT_EQ(hack.gitanCounter, 15);
        for (std::uint32_t k = 0; k < 14; ++k) EXPECT_EQ(Number(kRecord + k), 37) << k;
        if (floor == 30) {
            EXPECT_EQ(Kind(kRecord + 14), 151);
        } else {
            EXPECT_EQ(Kind(kRecord + 14), kGitan);
            EXPECT_EQ(Number(kRecord + 14), 37);
        }
    }
}

// Later in the floor a new pile is counted but keeps its amount.
TEST_F(IsekaiItems, GitanKeepsItsAmountAfterTheFirstTurns) {
    Isekai& hack = Settled(30);
    PlaceGitan(kRecord, 75);
    hack.gitanCounter = 14;
    Pass({31});
    EXPECT_EQ(Kind(), kGitan);
    EXPECT_EQ(Number(), 75);
}

// 剛剣マンジカブラ for a new shop item at floor start, マリンスラッシャー for
// a changed item (gitan only inside a 変化の壺), both from floor 41 with
// seal capacity 2.
TEST_F(IsekaiItems, ArmsFromFloor41) {
    struct Case {
        const char* what;
        std::uint16_t floor;
        std::uint16_t kind;
        std::uint16_t pot;  // 0: lying on the floor
        std::uint16_t wanted;
    };
    const Case cases[] = {
        {"changed grass", 41, 160, 0, 31},  {"changed grass on 40", 40, 160, 0, 160},
        {"gitan in 396", 41, kGitan, 396, 31}, {"gitan in 396 on 40", 40, kGitan, 396, kGitan},
        {"gitan lying", 41, kGitan, 0, kGitan}, {"gitan in 388", 41, kGitan, 388, kGitan},
        {"special weapon", 41, 9, 0, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Settled(c.floor);
        ClearRecord(kPot);
        PlaceChangedItem(c.kind, 150).Number(7);
        if (c.pot != 0) PutIntoPot(c.pot);
        DriverTick(std::vector<int>(20, 1));
        EXPECT_EQ(Kind(), c.wanted);
        if (c.wanted == 31) {
            EXPECT_EQ(Capacity(), 2);
        }
    }

    for (const std::uint16_t floor : {40, 41}) {
        SCOPED_TRACE(floor);
        Play(floor, 1);
        PlaceItem(160).PlaceState(ItemRecord::kPlaceState80);
        Pass(std::vector<int>(20, 0));
        EXPECT_EQ(Kind(), floor == 41 ? 6 : 160);
        if (floor == 41) {
            EXPECT_EQ(Capacity(), 2);
        }
    }
}

// At floor start a lying item of the listed classes becomes a circuit with
// a draw below 30.
TEST_F(IsekaiItems, CircuitsForLyingItemsAtFloorStart) {
    struct Case {
        std::uint16_t kind;
        std::int32_t number;
        int draw;
        bool circuit;
    };
    const Case cases[] = {
        {160, 0, 29, true},  {160, 0, 30, false}, {100, 2, 0, true},  {200, 0, 0, true},   {390, 3, 0, true},
        {150, 0, 0, true},   {130, 5, 0, true},   {130, 1, 0, false}, {2, 3, 0, false},    {50, 3, 0, false},
    };
    Play(20, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " draw " + std::to_string(c.draw));
        PlaceItem(c.kind, c.number);
        Pass(std::vector<int>(10, c.draw));
        EXPECT_EQ(game::IsKairoKind(Kind()), c.circuit);
    }
    // In the shop: never.
    PlaceItem(160).PlaceState(ItemRecord::kPlaceState80);
    Pass(std::vector<int>(10, 0));
    EXPECT_EQ(Kind(), 160);
}

// A weed lying on the floor becomes 0 gitan once the first turns are over.
TEST_F(IsekaiItems, WeedBecomesEmptyGitanAfterTheFirstTurns) {
    Play(20, 1);
    PlaceItem(178);
    Pass(std::vector<int>(10, 255));
    EXPECT_EQ(Kind(), 178);

    Settled(20);
    PlaceItem(178);
    Pass(std::vector<int>(10, 255));
    EXPECT_EQ(Kind(), kGitan);
    EXPECT_EQ(Number(), 0);
}

// New items away from the floor start: pot sizes, charges, seeds, scrolls
// and books, each under the draw given.
TEST_F(IsekaiItems, NewItemNumbersAndStates) {
    constexpr std::uint8_t kCursed = ItemRecord::kFlagCursed;
    constexpr std::uint8_t kBlessed = ItemRecord::kFlagBlessed;
    struct Case {
        std::uint16_t kind;
        std::int32_t number;
        std::uint8_t flags;
        int draw;
        std::int32_t wantedNumber;
        std::uint8_t wantedFlags;
    };
    const Case cases[] = {
        {404, 1, 0, 2, 5, 0},          {404, 1, 0, 3, 3, 0},          {405, 1, 0, 1, 3, 0},
        {405, 1, 0, 2, 2, 0},          {360, 1, 0, 3, 7, 0},          {360, 9, 0, 4, 4, 0},
        {371, 9, 0, 3, 9, 0},          {177, 0, 0, 127, 0, kBlessed}, {179, 0, kCursed, 0, 0, kBlessed},
        {177, 0, 0, 128, 0, 0},        {200, 0, kBlessed, 0, 0, kCursed}, {200, 0, 0, 0, 0, kCursed},
        {200, 0, kCursed, 0, 0, kCursed}, {300, 0, kBlessed, 0, 0, kCursed},
    };
    Settled(20);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " draw " + std::to_string(c.draw));
        PlaceItem(c.kind, c.number, c.flags);
        Pass(std::vector<int>(10, c.draw));
        EXPECT_EQ(Kind(), c.kind);
        EXPECT_EQ(Number(), c.wantedNumber);
        EXPECT_EQ(Flags() & (kCursed | kBlessed), c.wantedFlags);
    }
}

// On every pass, new or not: seal 37 off weapons, circuit and box prices,
// bracelets' durability but the wish bracelet's; a record already so is not
// written.
TEST_F(IsekaiItems, RulesOfEveryPass) {
    Settled(20);
    PlaceKnownItem(2, 3).Set(ItemRecord::kSealCapacity, 8).Seals({5, 37, 37, 8});
    Pass();
    EXPECT_EQ(Mem().Bytes(Item() + ItemRecord::kSealIds.Offset(), 3), (std::vector<std::uint8_t>{5, 8, 0}));
    EXPECT_EQ(ItemValue(ItemRecord::kSealCount), 2);
    SetSeals({37});
    Pass();
    EXPECT_EQ(ItemValue(ItemRecord::kSealCount), 0);
    Pass();
    EXPECT_FALSE(RecordWritten());

    for (const std::uint16_t kind : {610, 413}) {
        SCOPED_TRACE(kind);
        PlaceKnownItem(kind).Set(ItemRecord::kBuyPrice, 500).Set(ItemRecord::kSellPrice, 250);
        Pass();
        EXPECT_EQ(ItemValue(ItemRecord::kBuyPrice), 2u);
        EXPECT_EQ(ItemValue(ItemRecord::kSellPrice), 1u);
        Pass();
        EXPECT_FALSE(RecordWritten());
    }

    for (const std::uint16_t kind : {100, 109}) {
        SCOPED_TRACE(kind);
        PlaceKnownItem(kind).Set(ItemRecord::kDurability, 10);
        Pass();
        EXPECT_EQ(ItemValue(ItemRecord::kDurability), kind == 109 ? 10 : 60);
    }
}

// An Ereki box followed by a 身代わりの腕輪 or a 復活の草 in a synthesis
// monster: the gauge refilled, the second item used up.
TEST_F(IsekaiItems, SynthesisRefillsAnErekiBoxsGauge) {
    Play();
    for (const std::uint16_t material : {108, 162, 163}) {
        SCOPED_TRACE(material);
        const std::array<game::GameAddress, 2> items = Hold(413, material);
        Mem().Set(items[0] + ItemRecord::kGauge, 3);
        Mem().Set(items[0] + ItemRecord::kGaugeMax, 10);
        Pass();
        const bool refilled = material != 163;
        EXPECT_EQ(Mem().Get(items[0] + ItemRecord::kGauge), refilled ? 10 : 3);
        EXPECT_EQ(Freed(items[1]), refilled);
    }
}

// The rules appended to another hack's table after its own entry, nothing
// else of it touched.
TEST_F(IsekaiItems, GaugeRefillRulesGoToAnotherHacksTable) {
    class Other : public hack::VeyraHackNormalHackBase {
    public:
        void InitTokushuGouseiTable() override {
            game::TokushuGouseiEntry own;
            own.Reset(game::TokushuGouseiEntry::kInPots);
            tokushuGouseiEntries_.push_back(own);
            hacks::AppendGaugeRefillRules(tokushuGouseiEntries_);
        }
    };
    Other other;
    other.InitTokushuGouseiTable();
    const game::TokushuGouseiEntries& entries = other.TokushuGouseiEntries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].flags, game::TokushuGouseiEntry::kInPots);
    for (std::size_t k = 1; k < 3; ++k) {
        EXPECT_EQ(entries[k].flags, game::TokushuGouseiEntry::kInMonsters);
        EXPECT_EQ(entries[k].ConditionCount(), 2u);
    }
    EXPECT_TRUE(other.TokushuGouseiRows().empty());
    EXPECT_EQ(Play().TokushuGouseiEntries().size(), 2u);
}

// One identified かつおぶし into the first free entry; nothing with the
// inventory full; 1 either way.
TEST_F(IsekaiItems, StartingKatsuobushi) {
    const auto capacity = game::GameValueAt<std::uint8_t>(*game::ResolveDataOffset(game::DataOffset{0xCE6F3}));
    for (const std::uint8_t room : {1, 20}) {
        SCOPED_TRACE(room);
        Isekai& hack = Play();
        Mem().Set(capacity, room);
        game.Item(kRecord).Kind(1).InInventory(0);
        Mem().Set(InventoryEntry(1), std::uint32_t{0});
        int answer = 0;
        Run([&] { answer = hack.AddHaveItem(); });
        EXPECT_EQ(answer, 1);
        const game::GameAddress item{Mem().Get(InventoryEntry(1))};
        if (room == 1) {
            EXPECT_TRUE(item.IsZero());
            continue;
        }
        ASSERT_FALSE(item.IsZero());
        EXPECT_EQ(Mem().Get(item + ItemRecord::kKind), 40);
        EXPECT_EQ(Mem().Get(item + ItemRecord::kFlags), ItemRecord::kFlagIdentified);
        EXPECT_EQ(Mem().Get(item + ItemRecord::kNumber), 0);
    }
}

}  // namespace
