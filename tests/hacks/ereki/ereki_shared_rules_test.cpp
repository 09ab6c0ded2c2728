// The rules ErekiCooperation, KotsushinPlus and KotsushinPlus2 share, run in
// the real tick of ErekiCooperation selected in dungeon type 20.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/fixed_records.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/obj_table.h"
#include "hack/house_pop_support.h"
#include "hacks/ereki/ereki_cooperation.h"
#include "hacks/ereki/ereki_shared_rules.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "support/section_rows.h"

namespace {

using game::ItemRecord;

// Each test selects a floor with Play, calls one shared rule directly through Run or RunDrawing,
// and then reads the result back out of game memory. The helpers read memory anew on each call, so
// they are called after the rule has run.
class ErekiSharedRulesTest : public sim::HakujaHackTest<hacks::VeyraHackErekiCooperation, 20> {
protected:
    std::uint8_t BlockByte(std::uint32_t offset) { return Mem().U8(Block() + offset); }
    std::uint8_t FloorByte448() { return Mem().U8(DungeonStateAt(game::DungeonStateRecord::kFloorByte448.Offset())); }
    // The text in a house kind's message slot, up to its NUL.
    std::string HouseMessage(int houseKind) {
        // The slot is used without a null check, so only house kinds that have a message slot may
        // be passed; the tests ask for 1 and 2.
        const hack::HouseMessageSlot* slot = hack::FindHouseMessageSlot(houseKind);
        std::string text;
        // The width bounds the loop, so a text that fills its slot without a NUL is still read
        // correctly. Trailing spaces are kept and count in comparisons.
        for (std::uint32_t i = 0; i < slot->width; ++i) {
            const char c = static_cast<char>(BlockByte(slot->offset.Value() + i));
            if (c == '\0') break;
            text.push_back(c);
        }
        return text;
    }
};

TEST_F(ErekiSharedRulesTest, Floor90GetsItsOwnMainOperandsAndItsNeighboursTheGamesOwn) {
    struct Case {
        std::uint16_t floor;
        std::uint8_t test;
        std::uint8_t command;
    };
    // Floors 89 and 91 sit directly beside 90, so a comparison that is off by one or open at one
    // end would change their 40 and 10.
    for (const Case c : {Case{89, 40, 10}, Case{90, 3, 2}, Case{91, 40, 10}}) {
        SCOPED_TRACE(c.floor);
        Play(c.floor);
        Run([] { hacks::ErekiPatchFloor90Main(); });
        EXPECT_EQ(BlockByte(0x1000E), c.test);
        EXPECT_EQ(BlockByte(0x10018), c.command);
    }
}

TEST_F(ErekiSharedRulesTest, TheFloorByteIsDrawnOnFloors80To85And90Only) {
    constexpr std::uint8_t kUntouched = 0;
    struct Case {
        std::uint16_t floor;
        std::uint8_t byte;
    };
    // Draw 197: 197 mod 99 + 1 = 99.
    for (const Case c : {Case{79, kUntouched}, Case{80, 99}, Case{85, 99}, Case{86, kUntouched}, Case{89, kUntouched},
                         Case{90, 99}, Case{91, kUntouched}}) {
        SCOPED_TRACE(c.floor);
        Play(c.floor);
        // A drawn value is r mod 99 + 1, so it lies between 1 and 99. Clearing the byte to 0
        // beforehand therefore makes "no draw on this floor" distinct from every possible draw.
        Mem().SetU8(DungeonStateAt(game::DungeonStateRecord::kFloorByte448.Offset()), kUntouched);
        RunDrawing({197}, [] { hacks::ErekiDrawDeepFloorByte(); });
        EXPECT_EQ(FloorByte448(), c.byte);
    }
    Play(90);
    // The two draws around the wrap: 98 mod 99 + 1 = 99 is the highest value, and 99 mod 99 + 1 =
    // 1 is the lowest.
    RunDrawing({98}, [] { hacks::ErekiDrawDeepFloorByte(); });
    EXPECT_EQ(FloorByte448(), 99);
    RunDrawing({99}, [] { hacks::ErekiDrawDeepFloorByte(); });
    EXPECT_EQ(FloorByte448(), 1);
}

TEST_F(ErekiSharedRulesTest, HousesFollowTheFloorNumbersParityFromFloorZero) {
    struct Case {
        std::uint16_t floor;
        std::string first;
        std::string second;
    };
    const std::string ghost = "ゴーストハウスだ！";
    const std::string power = "パワーハウスだ！";
    // The spaces bring the odd-floor texts to the length of the even-floor text in the same slot,
    // counting a full-width character as two: 7 * 2 + 4 = 18 = 9 * 2 for the first slot, 7 * 2 + 2
    // = 16 = 8 * 2 for the second.
    const std::string water = "水中ハウスだ！    ";
    const std::string thief = "泥棒ハウスだ！  ";
    for (const Case& c :
         {Case{0, ghost, power}, Case{1, water, thief}, Case{2, ghost, power}, Case{31, water, thief}}) {
        SCOPED_TRACE(c.floor);
        auto& hack = Play(c.floor);
        // ErekiSetHousePopData appends to the lists it finds, so they are emptied first. The lists
        // must be filled before the parity writer is handed the same object.
        hack.housePop = {};
        Run([&] {
            hacks::ErekiSetHousePopData(hack.housePop);
            hacks::ErekiWriteHousesByParity(hack.housePop);
        });
        EXPECT_EQ(HouseMessage(1), c.first);
        EXPECT_EQ(HouseMessage(2), c.second);
        std::vector<std::vector<std::uint16_t>> rows;
        Run([&] { rows = sim::SectionRows(Mem(), game::kSection7, 6, 9); });
        // With no rows the loop below would pass without checking anything.
        ASSERT_FALSE(rows.empty());
        for (const auto& row : rows) EXPECT_EQ(row, (std::vector<std::uint16_t>{32, 2, 2, 1, 1, 0, 0, 1, 1}));
    }
}

TEST_F(ErekiSharedRulesTest, TheFourHouseListsAreAppendedWithTheirMessages) {
    auto& hack = Play(5);
    hack.housePop = {};
    Run([&] { hacks::ErekiSetHousePopData(hack.housePop); });
    // A reference, so the second call at the end of the test shows up in it as well.
    const hack::HousePopSupport& houses = hack.housePop;
    EXPECT_EQ(houses.dungeonType, 20u);
    EXPECT_EQ(houses.mode, 0u);
    EXPECT_TRUE(houses.enabled);

    struct Case {
        int table;
        std::size_t count;
        std::string message;
        std::vector<int> ids;  // a few, in list order
    };
    // The messages held here carry no trailing spaces; the padding for 水中 and 泥棒 appears only in
    // the text written to the block.
    const Case cases[] = {
        {9, 20, "ゴーストハウスだ！", {193, 216, 219, 222, 294}},
        {10, 15, "パワーハウスだ！", {181, 272, 277, 288}},
        {11, 13, "水中ハウスだ！", {278, 314, 252, 190, 192}},
        {12, 10, "泥棒ハウスだ！", {301, 304, 171, 173, 190, 192}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const auto& entries = houses.tables.at(c.table);
        ASSERT_EQ(entries.size(), c.count);
        EXPECT_EQ(houses.messages.at(c.table), c.message);
        for (const auto& entry : entries) {
            EXPECT_EQ(entry.firstFloor, 1);
            EXPECT_EQ(entry.popNumber, 20);
        }
        // The search resumes at the previous match, which checks the order as well as the presence
        // of the ids. Once one id is missing, the cursor stays at the end and the ids after it
        // fail too.
        auto at = entries.begin();
        for (const int id : c.ids) {
            // An id here stands for a kind and a level together. The entry's own id field holds
            // only the kind, so the two can't be compared directly.
            const game::Monster monster(id);
            at = std::find_if(at, entries.end(), [&](const auto& e) {
                return e.id == monster.kind && e.level == monster.level;
            });
            EXPECT_NE(at, entries.end()) << id;
        }
    }
    // Called again for a new dungeon type, the lists are appended.
    Run([&] { hacks::ErekiSetHousePopData(hack.housePop); });
    // The ten entries of the first call plus ten more.
    EXPECT_EQ(houses.tables.at(12).size(), 20u);
}

TEST_F(ErekiSharedRulesTest, GitanAddsItsAmountToTheBoxTenfoldWhenBlessed) {
    struct Case {
        const char* what;
        std::uint16_t kind;
        std::int32_t amount;
        std::uint8_t flags;
        std::uint32_t experience;
        bool matches;
        std::uint32_t after;
    };
    // A blessed gitan of 300 gives 500 + 300 * 10 = 3500, while a cursed or plain one counts once.
    // The sum is kept in 32 bits: 0xFFFFFFF0 + 32 wraps to 16.
    const Case cases[] = {
        {"amount 0", game::ItemKind::kGitanPile, 0, 0, 500, true, 500},
        {"blessed 300", game::ItemKind::kGitanPile, 300, ItemRecord::kFlagBlessed, 500, true, 3500},
        {"cursed 300", game::ItemKind::kGitanPile, 300, ItemRecord::kFlagCursed, 500, true, 800},
        {"wraps", game::ItemKind::kGitanPile, 32, 0, 0xFFFFFFF0u, true, 16},
        {"kind 565 keeps nothing", 565, 7, 0, 500, false, 500 + 300},
    };
    Play(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::ObjRecordBuffer prev{};
        game::ObjView(prev).Set(ItemRecord::kKind, game::ItemKind::kGitanPile);
        game::ObjView(prev).Set(ItemRecord::kNumber, 300);
        // A gitan of 300 matched before: what a non-matching item leaves.
        ASSERT_TRUE(hacks::IsErekiGitan(game::ConstObjView(prev), {}));

        game::ObjRecordBuffer gitan{};
        const game::ObjView g(gitan);
        g.Set(ItemRecord::kKind, c.kind);
        g.Set(ItemRecord::kNumber, c.amount);
        g.Set(ItemRecord::kFlags, c.flags);
        game::ObjRecordBuffer box{};
        const game::ObjView b(box);
        b.Set(ItemRecord::kKind, 445);
        b.Set(ItemRecord::kExperience, c.experience);
        // The match comes before the addition because it stores the amount:
        // AddGitanAsErekiExperience is given only the box. A failed match leaves the stored amount
        // alone, so kind 565 still adds the 300 of the gitan matched before it.
        EXPECT_EQ(hacks::IsErekiGitan(game::ConstObjView(gitan), {}), c.matches);
        hacks::AddGitanAsErekiExperience(b, {});
        EXPECT_EQ(b[ItemRecord::kExperience], c.after);
    }
}

TEST_F(ErekiSharedRulesTest, KotsushinPlus2sCircuitPotNeverGivesTheFiveLeftOut) {
    Play(5);
    std::vector<int> kinds;
    std::vector<int> draws;
    // 7 and 20 have no common factor, so 20 consecutive draws of this form reach each remainder
    // mod 20 once, and these 40 reach each one twice.
    for (int r = 0; r < 40; ++r) draws.push_back(r * 7 + 3);
    RunDrawing(draws, [&] {
        // The argument is null, so the draw must not read through it.
        for (std::size_t i = 0; i < draws.size(); ++i) kinds.push_back(hacks::DrawKotsushinPlus2Circuit(nullptr));
    });
    std::vector<int> seen = kinds;
    std::ranges::sort(seen);
    seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
    // One kind per remainder, in rising order; 614, 626 and 627 are the gaps between 607 and 629.
    const std::vector<int> all{607, 608, 609, 610, 611, 612, 613, 615, 616, 617,
                               618, 619, 620, 621, 622, 623, 624, 625, 628, 629};
    EXPECT_EQ(seen, all);
    EXPECT_EQ(kinds[0], 610);  // 3 mod 20 = 3
    // Forty calls used forty numbers, so each kind costs exactly one draw.
    EXPECT_EQ(drawsLeft, 0u);
}

}  // namespace
