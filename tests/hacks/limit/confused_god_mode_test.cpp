// ConfusedByItem, ConfusedByItem2, GodMode and PerfectGodMode through the
// real selection, driver and per-object pass: the limits by dungeon type,
// the floor-start chances, count pairs and rows, the CAMP and MAIN bytes,
// and PerfectGodMode's items and traps.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/obj_record_io.h"
#include "game/records/obj_table.h"
#include "game/records/trap_record.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/hack_factory.h"
#include "hacks/limit/confused_by_item.h"
#include "hacks/limit/confused_by_item2.h"
#include "hacks/limit/god_mode.h"
#include "hacks/limit/perfect_god_mode.h"
#include "limit_fixture.h"
#include "support/section_rows.h"
#include "support/synthetic_resource.h"

namespace {

using game::DungeonStateRecord;
using game::ItemRecord;
using Bytes = std::vector<std::uint8_t>;
using Words = std::vector<std::uint16_t>;

// Pairs a hack's factory with the name that SCOPED_TRACE prints, so one test body can loop over
// several hacks and a failure still tells which of them was running.
struct ConfusedGodHack {
    const char* name;
    hack::HackFactory factory;
};
const ConfusedGodHack kConfusedByItem{"ConfusedByItem", hack::MakeFactory<hacks::VeyraHackConfusedByItem>()};
const ConfusedGodHack kConfusedByItem2{"ConfusedByItem2", hack::MakeFactory<hacks::VeyraHackConfusedByItem2>()};
const ConfusedGodHack kGodMode{"GodMode", hack::MakeFactory<hacks::VeyraHackGodMode>()};
const ConfusedGodHack kPerfectGodMode{"PerfectGodMode", hack::MakeFactory<hacks::VeyraHackPerfectGodMode>()};

// Names the counter that carries a case's count in LimitsByDungeonType; the other counter gets the
// far-past value.
enum class Counter : std::uint8_t { kPlayTime, kTurns };

// Shared steps for the four hacks: PlayWith sets up a dungeon and selects the hack, and the small
// readers turn record and block offsets into values that can be compared whole.
class ConfusedGodModeTest : public sim::LimitHackTest {
protected:
    // The hack selected on `floor` of a deep block of `type`.
    void PlayWith(const ConfusedGodHack& hack, std::uint8_t type, std::uint16_t floor = 5) {
        // Selection comes last, after a tick over the new dungeon, floor and turn count, so the
        // hack is chosen with its dungeon type already in the game.
        UseDungeon(sim::DeepDungeonSpec(type));
        Dungeon().Enter(floor);
        SetTurns(10);
        Tick();
        Select(hack.factory);
    }
    game::GameAddress StateAt(std::uint16_t offset) {
        return game.Record(game::ObjTable::kDungeonStateRecord) + offset;
    }
    // Offsets count bytes while the result counts 16-bit words, hence the step of 2:
    // StateWords(350, 8) reads the words at 350, 352 and so on up to 364.
    Words StateWords(std::uint16_t offset, std::size_t count) {
        Words words;
        for (std::size_t k = 0; k < count; ++k) words.push_back(Mem().U16(StateAt(offset) + 2 * k));
        return words;
    }
    Bytes BlockBytes(std::uint32_t offset, std::uint32_t count) { return Mem().Bytes(Block() + offset, count); }
};

// ---- The limits.

// At the limit of the type the hero lives, one above he dies; the other
// counter is far past every limit and must not count.
TEST_F(ConfusedGodModeTest, LimitsByDungeonType) {
    // Ten million exceeds the highest limit below, 432000, so a hack that also looked at the wrong
    // counter would kill the hero in the rows that expect him alive.
    constexpr std::uint32_t kFarPast = 10'000'000;
    struct Case {
        const ConfusedGodHack& hack;
        std::uint8_t type;
        Counter counter;
        std::uint32_t count;
        bool killed;
    };
    // Each limit has two rows, the limit itself and one more, which pins the comparison as
    // strictly greater: 216000 lives and 216001 dies. A changed limit needs both rows changed.
    const Case cases[] = {
        {kConfusedByItem, 15, Counter::kPlayTime, 216000, false},
        {kConfusedByItem, 15, Counter::kPlayTime, 216001, true},
        {kConfusedByItem, 17, Counter::kPlayTime, 432000, false},
        {kConfusedByItem, 17, Counter::kPlayTime, 432001, true},
        {kConfusedByItem2, 30, Counter::kTurns, 3500, false},
        {kConfusedByItem2, 30, Counter::kTurns, 3501, true},
        {kGodMode, 23, Counter::kTurns, 240000, false},
        {kGodMode, 23, Counter::kTurns, 240001, true},
        {kPerfectGodMode, 23, Counter::kTurns, 150000, false},
        {kPerfectGodMode, 23, Counter::kTurns, 150001, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hack.name) + " type " + std::to_string(c.type) + " at " +
                     std::to_string(c.count));
        PlayWith(c.hack, c.type);
        // The mark is cleared before the tick so that a death from an earlier case cannot count as
        // this one's.
        SetHero(game::CharaRecord::kDeadMark, 0);
        SetPlayTime(c.counter == Counter::kPlayTime ? c.count : kFarPast);
        SetTotalTurns(c.counter == Counter::kTurns ? c.count : kFarPast);
        DriverTick();
        EXPECT_EQ(HeroDead(), c.killed);
        // The hero's record may be written back only when he is killed; a write in a surviving
        // case fails even if the values stay the same.
        EXPECT_EQ(RecordWritten(game::ObjTable::kHeroRecord), c.killed);
    }
}

// A type without a row (type 1, where every hack runs) has the limit 0. The
// simulated game holds no block of type 1, so the hero hook runs on the
// snapshot of a type-15 tick with its type made 1.
TEST_F(ConfusedGodModeTest, TypeOutsideTheTableKillsAboveZero) {
    for (const ConfusedGodHack* hack : {&kConfusedByItem, &kConfusedByItem2, &kGodMode, &kPerfectGodMode}) {
        for (const std::uint32_t count : {0u, 1u}) {
            SCOPED_TRACE(std::string(hack->name) + " at " + std::to_string(count));
            PlayWith(*hack, 15);
            SetHero(game::CharaRecord::kDeadMark, 0);
            // Both counters get the same count because the hacks do not all read the same one.
            SetPlayTime(count);
            SetTotalTurns(count);
            game::ObjRecordBuffer buffer{};
            game::ObjExtBuffer ext{};
            // The view lies over the buffer, so what the hook changes is read through hero after
            // Run returns, not from the game's memory.
            const game::ObjView hero(buffer);
            game::WriteBackMask mask = 0;
            Run([&] {
                // The type is changed only after PlayWith has selected the hack under type 15, and
                // right before the hook that looks up the limit.
                game::TheGameSnapshot().dungeonType = 1;
                // A failed ASSERT leaves only the lambda, so the mask would stay 0 and the checks
                // after Run would still be made.
                ASSERT_TRUE(game::ReadObjRecord(game.Record(game::ObjTable::kHeroRecord), hero));
                mask = Current().ObjConvertVeyra(hero, ext, game.Record(game::ObjTable::kHeroRecord));
            });
            EXPECT_EQ(mask, count == 0 ? 0 : game::WriteBack::kCharaBlock);
            EXPECT_EQ(hero[game::CharaRecord::kDeadMark], count == 0 ? 0 : 1);
        }
    }
}

// ---- ConfusedByItem's floor start (both hacks).

TEST_F(ConfusedGodModeTest, ChancesCountPairsAndRowsByType) {
    // The old values differ from the expected new ones, so a word or byte the hack skips can be
    // told from one it writes.
    constexpr std::uint16_t kOld = 77;
    constexpr std::uint8_t kOldChance = 7;
    constexpr std::uint32_t kChanceBytes = 30;
    const Words weights{14, 14, 0, 5, 6, 10, 50, 50, 0, 30, 20, 0, 10, 0, 0};
    // The sum of the weights above: 14 + 14 + 5 + 6 + 10 + 50 + 50 + 30 + 20 + 10 = 209. It has to
    // follow any change to them.
    constexpr std::uint16_t kWeightTotal = 209;
    const Words section3{201, 0, 4, 4, 5, 10, 0, 6, 0, 0, 2, 2, 2, 2, 10, 1, 2};
    struct Case {
        std::uint8_t type;
        std::uint16_t tail0, tail1;
    };
    const Case cases[] = {{15, 2, 5}, {16, 2, 5}, {17, 10, 20}, {30, 10, 20}};
    for (const ConfusedGodHack* hack : {&kConfusedByItem, &kConfusedByItem2}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(hack->name) + " type " + std::to_string(c.type));
            PlayWith(*hack, c.type);
            Dungeon().Enter(6);
            Tick();
            // Planted after the floor is entered and ticked, so that anything those steps write is
            // not taken for the hack's work.
            for (std::uint16_t k = 0; k < 8; ++k) Mem().SetU16(StateAt(350 + 2 * k), kOld);
            const game::GameAddress chances = StateAt(DungeonStateRecord::kBlessCurseChances.Offset());
            // One byte more than the 30 that are to be cleared, to catch a write past the end.
            Mem().SetBytes(chances, Bytes(kChanceBytes + 1, kOldChance));
            const auto rows1 = sim::SectionRows(Mem(), game::kItemWeightSection, 0, 15);
            const auto rows3 = sim::SectionRows(Mem(), game::kSection3, 3, 17);
            // With no rows the comparisons below would hold without testing anything.
            ASSERT_FALSE(rows1.empty());
            ASSERT_FALSE(rows3.empty());

            StartFloor(6);
            // The fifth and sixth words, at 358 and 360, must keep 77; only the last two, at 362
            // and 364, depend on the type.
            EXPECT_EQ(StateWords(350, 8), (Words{4, 12, 40, 11, kOld, kOld, c.tail0, c.tail1}));
            Bytes wantedChances(kChanceBytes, 0);
            wantedChances.push_back(kOldChance);
            EXPECT_EQ(Mem().Bytes(chances, kChanceBytes + 1), wantedChances);
            // Only type 16 has its rows replaced, each row with the same values; for the other
            // types the rows read before the floor start must come back unchanged.
            const bool ura = c.type == 16;
            EXPECT_EQ(sim::SectionRows(Mem(), game::kItemWeightSection, 0, 15),
                      ura ? std::vector<Words>(rows1.size(), weights) : rows1);
            EXPECT_EQ(sim::SectionRows(Mem(), game::kSection3, 3, 17),
                      ura ? std::vector<Words>(rows3.size(), section3) : rows3);
            if (ura) {
                EXPECT_EQ(Mem().U16(StateAt(DungeonStateRecord::kItemCategoryPopTotal.Offset())), kWeightTotal);
            }
        }
    }
}

// ---- GodMode's floor start (both hacks).

TEST_F(ConfusedGodModeTest, CampAndMainBytes) {
    // Inside this test the name hides the Run() call that the test above uses.
    struct Run {
        std::uint32_t offset;
        Bytes bytes;
    };
    // Each run ends where a kept range begins: 0xADA19 + 15 = 0xADA28, 0xADA3D + 84 = 0xADA91,
    // 0xDF2C + 11 = 0xDF37 and 0xDF3B + 10 = 0xDF45. A run of another length needs its neighbours
    // in the kept list moved too.
    const std::vector<Run> written{
        {0xADA19, Bytes(15, 0x06)},
        {0xADA3D, Bytes(84, 0x06)},
        {0xDF2C, Bytes{0x15, 0x11, 0xB0, 0x04, 0x00, 0x0B, 0x31, 0xB0, 0x04, 0x00, 0x10}},
        {0xDF3B, Bytes(10, 0x06)},
    };
    // The bytes around and between the runs stay the game's.
    const std::vector<std::pair<std::uint32_t, std::uint32_t>> kept{
        {0xADA18, 1}, {0xADA28, 0xADA3D - 0xADA28}, {0xADA91, 1}, {0xDF2B, 1}, {0xDF37, 4}, {0xDF45, 1}};
    for (const ConfusedGodHack* hack : {&kGodMode, &kPerfectGodMode}) {
        SCOPED_TRACE(hack->name);
        PlayWith(*hack, 23);
        std::vector<Bytes> before;
        // Read after the hack is selected but before the floor starts, and in the order of the
        // kept list, because the last loop pairs the two by index.
        for (const auto& [offset, count] : kept) before.push_back(BlockBytes(offset, count));
        StartFloor(6);
        for (const Run& run : written) {
            EXPECT_EQ(BlockBytes(run.offset, static_cast<std::uint32_t>(run.bytes.size())), run.bytes)
                << std::hex << run.offset;
        }
        for (std::size_t k = 0; k < kept.size(); ++k) {
            EXPECT_EQ(BlockBytes(kept[k].first, kept[k].second), before[k]) << std::hex << kept[k].first;
        }
    }
}

// ---- PerfectGodMode's items and traps.

// A new item is identified and a new plain trap shown; a stamped item and a
// trap left alone stay as they are.
TEST_F(ConfusedGodModeTest, PerfectGodModeIdentifiesNewItemsAndShowsTraps) {
    PlayWith(kPerfectGodMode, 23);
    PlaceItem(157);
    PlaceKnownItem(158, 0, 301);
    const game::GameAddress shown = game.Trap(302, 5).At(7, 7).WithExtRecord().Address();
    const game::GameAddress alone = game.Trap(303, 5).At(8, 7).WithExtRecord().Address();
    // Both traps start from the same zeroed fields, so a shown state found later comes from the
    // tick and the only difference set between them here is the left-alone bits.
    for (const game::GameAddress trap : {shown, alone}) {
        Mem().SetU8(trap + game::TrapRecord::kPlaceState.Offset(), 0);
        Mem().SetU8(trap + game::TrapRecord::kState.Offset(), 0);
        Mem().SetU16(trap + game::TrapRecord::kKindWord492.Offset(), 0);
    }
    // Has to follow the loop, which would otherwise zero these bits again.
    Mem().SetU8(alone + game::TrapRecord::kPlaceState.Offset(), game::TrapRecord::kLeftAloneBits);
    DriverTick();
    EXPECT_EQ(ItemValue(ItemRecord::kFlags) & ItemRecord::kFlagIdentified, ItemRecord::kFlagIdentified);
    EXPECT_EQ(ItemValue(ItemRecord::kFlags, 301) & ItemRecord::kFlagIdentified, 0);
    EXPECT_EQ(Mem().U8(shown + game::TrapRecord::kState.Offset()), game::TrapRecord::kStateShown);
    EXPECT_NE(Mem().U8(shown + game::TrapRecord::kPlaceState.Offset()) & game::TrapRecord::kShown, 0);
    EXPECT_EQ(Mem().U8(alone + game::TrapRecord::kState.Offset()), 0);
    // Only the shown bit is tested, since this byte still holds the left-alone bits set above.
    EXPECT_EQ(Mem().U8(alone + game::TrapRecord::kPlaceState.Offset()) & game::TrapRecord::kShown, 0);
}

}  // namespace
