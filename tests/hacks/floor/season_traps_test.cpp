// Season's custom items and traps: the registrations, the seasonal members
// of the three composite traps and the fortune pot, selected as the menu
// selects it and run against the simulated game.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <stdexcept>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "game/data/dungeon_block_table.h"
#include "game/data/dungeon_types.h"
#include "game/data/game_data_resource.h"
#include "game/data/trap_data.h"
#include "game/records/data_array.h"
#include "game/records/item_record.h"
#include "game/records/record_field.h"
#include "game/script/chained_value_row.h"
#include "game/script/script_routines.h"
#include "game/script/trap_routines.h"
#include "hack/original_trap.h"
#include "hack/veyra_hack.h"
#include "items/original_item_grass.h"
#include "items/original_item_omamori.h"
#include "items/original_item_staff.h"
#include "items/original_item_tsubo.h"
#include "items/original_traps.h"
#include "season_fixture.h"
#include "support/synthetic_resource.h"

namespace sim {
namespace {

using Bytes = std::vector<std::uint8_t>;
using game::ItemRecord;
using hack::TrapTextId;

// The game's routines that the cold wave and the icicle trap copy, planted
// in the pristine copy with the commands they change, and kinds 21 and 36
// running them, as the game has them (the synthetic resource does not).
constexpr std::uint32_t kColdWaveRoutine = 0x8BDDA;
constexpr std::uint32_t kColdWaveLength = 528;
constexpr std::uint32_t kColdWaveOperand = 290;
constexpr std::uint32_t kIcicleRoutine = 0x8DBA3;
constexpr std::uint32_t kIcicleLength = 165;
constexpr std::uint32_t kIcicleOperand = 131;

std::vector<std::uint8_t> PlantedSeasonResource() {
    std::vector<std::uint8_t> bytes = SyntheticResource();
    const auto plant = [&](std::uint32_t at, const Bytes& run) { std::copy(run.begin(), run.end(), bytes.begin() + at); };
    std::fill_n(bytes.begin() + kColdWaveRoutine, kColdWaveLength, 0x06);
    std::fill_n(bytes.begin() + kIcicleRoutine, kIcicleLength, 0x06);
    plant(kColdWaveRoutine + 10, {0x1A, 0xB0, 0x01, 0x35, 0x26, 0xE5, 0x00});
    plant(kColdWaveRoutine + 286, {0x1F, 0xB0, 0x03, 0x00, 0x05});
    plant(kIcicleRoutine + 20, {0x1A, 0xB0, 0x01, 0x35, 0x3C, 0xC8, 0x00});
    plant(kIcicleRoutine + 124, {0x12, 0x07, 0x00, 0x1F, 0xB0, 0x05, 0x00, 0x09});
    for (const auto& [kind, routineId] : {std::pair<std::uint16_t, std::uint16_t>{21, 4921}, {36, 4942}}) {
        const std::uint32_t record = game::TrapData::Read(kind, bytes).value().record.Value();
        plant(record + 2, {static_cast<std::uint8_t>(routineId), static_cast<std::uint8_t>(routineId >> 8)});
    }
    return bytes;
}
const std::vector<std::uint8_t>& PlantedSeasonBytes() {
    static const std::vector<std::uint8_t> bytes = PlantedSeasonResource();
    return bytes;
}

class SeasonTrapsTest : public SeasonTest {
protected:
    static constexpr std::uint32_t kPot = kRecord + 1;
    static constexpr std::uint16_t kFortunePot = 403;

    // Season selected on the floor, the pristine copy holding the dungeon's
    // block and the planted routines.
    Season& Play(std::uint16_t floor = 5) {
        UseDungeon(NightmareMPTablesUndrawnBlock());
        resourceBytes_ = PlantedSeasonBytes();
        const game::DungeonBlockEntry* entry = game::FindDungeonBlockEntry(game::kDungeonUraHakuja);
        if (entry == nullptr) throw std::logic_error("no block of the type");
        std::copy(Dungeon().Block().begin(), Dungeon().Block().end(), resourceBytes_.begin() + entry->offset);
        resource_ = std::make_unique<game::GameDataResource>(
            std::move(*game::GameDataResource::View(resourceBytes_).resource));
        game::SetGameDataResource(resource_.get());
        Dungeon().Enter(floor);
        SetTurns(10);
        Tick();
        return Select<Season>();
    }

    // The registered composite of the trap kind.
    hack::OriginalTrap& Composite(std::uint16_t trapKind) {
        for (const hack::OriginalTrapSet& set : Hack().OriginalTraps()) {
            if (set.trapKind == trapKind) return *set.trap;
        }
        throw std::logic_error("no composite of the kind");
    }
    // The composite's floor-start writes in the season.
    std::vector<Write> WriteTrap(std::uint16_t trapKind, int season) {
        Hack().season = season;
        return Run([&] { Composite(trapKind).WriteTrapData(trapKind); });
    }
    std::uint16_t TrapColumn(std::uint16_t trapKind, std::uint32_t column) {
        return Mem().U16(Block() + game::TrapData::Pristine(trapKind)->record.Value() + column);
    }
    // The writes as data-block offsets.
    std::vector<Write> BlockWritesOf(const std::vector<Write>& writes) {
        std::vector<Write> offsets;
        for (const auto& [address, bytes] : writes) offsets.emplace_back(address - Block().Value(), bytes);
        return offsets;
    }
    Bytes GameBytes(std::uint32_t offset, std::uint32_t count) { return Mem().Bytes(Block() + offset, count); }
    static Bytes PlantedBytes(std::uint32_t offset, std::uint32_t count) {
        return Bytes(PlantedSeasonBytes().begin() + offset, PlantedSeasonBytes().begin() + offset + count);
    }

    // The item at the record inside a fortune pot, and the pot's hook run
    // with the draws.
    void PutIntoFortunePot(std::uint16_t kind, std::uint8_t flags = 0) {
        PlaceKnownItem(kind).Set(ItemRecord::kFlags, flags);
        PlaceKnownItem(kFortunePot, 3, kPot).Contents({Item()});
        Mem().Set(Item() + ItemRecord::kPlaceState, ItemRecord::kPlaceState32);
    }
    std::vector<Write> RunFortunePot(const std::vector<int>& draws) {
        return RunDrawing(draws, [&] { RunPotHook(); });
    }
    // The pot's hook on the pot's record as the game holds it.
    void RunPotHook() {
        hack::OriginalItemBase* pot = nullptr;
        for (const hack::OriginalItemEntry& entry : Hack().OriginalItems()) {
            if (entry.itemKind == kFortunePot) pot = entry.item.get();
        }
        if (pot == nullptr) throw std::logic_error("no fortune pot");
        game::ObjRecordBuffer record = ReadRecord(kPot);
        game::ObjExtBuffer ext{};
        pot->DispatchObj(kFortunePot, game::ObjView(record), game::ObjExtView(ext), Item(kPot));
    }
    std::uint16_t Kind() { return ItemValue(ItemRecord::kKind); }
    std::uint8_t Flags() { return ItemValue(ItemRecord::kFlags); }

private:
    std::vector<std::uint8_t> resourceBytes_;
    std::unique_ptr<game::GameDataResource> resource_;
};

// Every registration covers the whole adventure, in Init's order; the two
// grasses carry their routines and the blinding grass its status row.
TEST_F(SeasonTrapsTest, InitRegistersTheItemsAndTrapsInOrder) {
    const Season& hack = Play();
    struct Registration {
        std::uint16_t kind;
        const std::type_info& type;
    };
    const Registration items[] = {
        {185, typeid(items::OriginalItemGrassKajikami)},      {186, typeid(items::OriginalItemGrassMetsubushi)},
        {381, typeid(items::OriginalItemStaffDragon)},        {403, typeid(items::OriginalItemTsuboOmikuji)},
        {607, typeid(items::OriginalItemOmamori2000)},        {608, typeid(items::OriginalItemOmamoriIyashi)},
        {622, typeid(items::OriginalItemOmamoriTodo)},        {619, typeid(items::OriginalItemOmamoriBakufuuyoke)},
        {620, typeid(items::OriginalItemOmamoriDengekiyoke)}, {624, typeid(items::OriginalItemOmamoriHonooyoke)},
        {609, typeid(items::OriginalItemOmamoriHikuchiu)},    {618, typeid(items::OriginalItemOmamoriKonranyoke)},
        {610, typeid(items::OriginalItemOmamoriHarai)},       {621, typeid(items::OriginalItemOmamoriDokutaisei)},
        {611, typeid(items::OriginalItemOmamoriShiawase)},    {612, typeid(items::OriginalItemOmamoriKaraburi)},
        {613, typeid(items::OriginalItemOmamoriHaraheri)},
    };
    ASSERT_EQ(hack.OriginalItems().size(), std::size(items));
    for (std::size_t k = 0; k < std::size(items); ++k) {
        const hack::OriginalItemEntry& entry = hack.OriginalItems()[k];
        EXPECT_EQ(entry.itemKind, items[k].kind) << k;
        EXPECT_EQ(typeid(*entry.item), items[k].type) << k;
        EXPECT_EQ(entry.firstFloor, 1) << k;
        EXPECT_EQ(entry.lastFloor, hack::kToLastFloor) << k;
    }
    const auto& cold = static_cast<const items::OriginalItemGrass&>(*hack.OriginalItems()[0].item);
    EXPECT_EQ(cold.recordFields.at(items::RecordKey(ItemRecord::kScriptRoutine)), 4047);
    const auto& blinding = static_cast<const items::OriginalItemGrassStat&>(*hack.OriginalItems()[1].item);
    EXPECT_EQ(blinding.recordFields.at(items::RecordKey(ItemRecord::kScriptRoutine)), 4064);
    const game::ChainedValueRow status = blinding.StatusRow();
    EXPECT_EQ(status.id, 0x0746);
    EXPECT_EQ((std::vector<int>{status.value1, status.value2, status.value3, status.value4}),
              (std::vector<int>{10, 10, 10, 10}));

    std::vector<std::uint16_t> trapKinds;
    for (const hack::OriginalTrapSet& set : hack.OriginalTraps()) {
        trapKinds.push_back(set.trapKind);
        EXPECT_EQ(typeid(*set.trap), typeid(hack::OriginalTrapComposite));
        EXPECT_EQ(set.firstFloor, 1);
        EXPECT_EQ(set.lastFloor, hack::kToLastFloor);
    }
    EXPECT_EQ(trapKinds, (std::vector<std::uint16_t>{32, 21, 36}));
}


// The fortune: the first draw mod 100 against the weights 1, 4, 30, 55, 10;
// the kind: the second draw mod the fortune's list. The content becomes the
// kind, stamped, and the fortune is logged.
TEST_F(SeasonTrapsTest, TheFortuneIsDrawnByWeightAndTheCharmFromItsList) {
    struct Case {
        int fortune;
        int pick;
        std::uint16_t kind;
        const char* message;
    };
    const Case cases[] = {
        {0, 2, 624, "大吉を引きました！"},  {1, 0, 567, "吉を引きました。"},    {4, 2, 620, "吉を引きました。"},
        {5, 0, 622, "中吉を引きました。"},  {34, 3, 610, "中吉を引きました。"}, {35, 0, 621, "小吉を引きました。"},
        {89, 1, 611, "小吉を引きました。"}, {90, 0, 612, "凶を引きました！"},   {99, 1, 613, "凶を引きました！"},
        {100, 1, 608, "大吉を引きました！"},
    };
    Season& hack = Play(12);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fortune);
        PutIntoFortunePot(160);
        hack.messages.clear();
        RunFortunePot({c.fortune, c.pick});
        EXPECT_EQ(Kind(), c.kind);
        EXPECT_EQ(ItemValue(ItemRecord::kKindStamp), c.kind);
        EXPECT_EQ(ItemValue(ItemRecord::kKindStampCopy), c.kind);
        EXPECT_EQ(hack.messages, (std::list<std::string>{std::string(" 12F:") + c.message}));
    }
}

// What a fortune can give (the charms and 風魔石) is left as it is, without
// a draw or a message; the kinds beside them are not.
TEST_F(SeasonTrapsTest, ACharmOrAWindStoneInThePotStaysAsItIs) {
    Season& hack = Play();
    const std::uint16_t kept[] = {567, 607, 608, 609, 610, 611, 612, 613, 618, 619, 620, 621, 622, 624};
    for (const std::uint16_t kind : kept) {
        PutIntoFortunePot(kind);
        hack.messages.clear();
        EXPECT_TRUE(RunFortunePot({50, 0}).empty()) << kind;
        EXPECT_EQ(drawsLeft, 2u) << kind;
        EXPECT_TRUE(hack.messages.empty()) << kind;
        EXPECT_EQ(Kind(), kind);
    }
    for (const std::uint16_t kind : {566, 568, 614, 623}) {
        PutIntoFortunePot(kind);
        RunFortunePot({50, 0});
        EXPECT_EQ(Kind(), 621) << kind;
    }
}

// The drawn item is identified; a blessing goes before a curse, one of them
// only. Only the content's record is written.
TEST_F(SeasonTrapsTest, TheDrawnItemIsIdentifiedAndLosesItsBlessingElseItsCurse) {
    Play();
    struct Case {
        std::uint8_t flags;
        std::uint8_t after;
    };
    constexpr std::uint8_t kBlessed = ItemRecord::kFlagBlessed;
    constexpr std::uint8_t kCursed = ItemRecord::kFlagCursed;
    constexpr std::uint8_t kIdentified = ItemRecord::kFlagIdentified;
    const Case cases[] = {
        {kBlessed | kCursed, kCursed | kIdentified},
        {kCursed, kIdentified},
        {kBlessed | kIdentified, kIdentified},
        {0, kIdentified},
    };
    for (const Case& c : cases) {
        PutIntoFortunePot(130, c.flags);
        RunFortunePot({1, 0});
        ASSERT_EQ(Kind(), 567);
        EXPECT_EQ(Flags() & (kBlessed | kCursed | kIdentified), c.after) << int{c.flags};
        EXPECT_FALSE(RecordWritten(kPot));
    }
}

// A steady tick: a charm in the fortune pot (read through the tick's view)
// and a placed trap of each kind on the same turn cost no game call.
TEST_F(SeasonTrapsTest, ASteadyTickOfThePotAndTheTrapsCostsNoCall) {
    Play();
    PutIntoFortunePot(607);
    for (const std::uint16_t kind : {32, 21, 36}) {
        game.Trap(kRecord + kind, kind).At(3, static_cast<std::uint8_t>(kind % 10)).WithExtRecord();
    }
    sim::Process::Counts steady;
    Run([&] {
        const sim::Process::Counts before = game.Proc().CountsNow();
        RunPotHook();
        for (const std::uint16_t kind : {32, 21, 36}) {
            game::ObjRecordBuffer record = ReadRecord(kRecord + kind);
            game::ObjExtBuffer ext{};
            Composite(kind).ObjConvert(kind, game::ObjView(record), game::ObjExtView(ext), Item(kRecord + kind));
        }
        steady = game.Proc().CountsNow() - before;
    });
    EXPECT_EQ(steady.writes, 0);
    EXPECT_EQ(steady.reads, 0);
}

// In winter kinds 21 and 36 are the cold wave and the icicle trap: their
// looks, routine ids, the value 20 in column 10, and the game's routine with
// the changed operand under the id. In the other seasons the game's own trap
// comes back, from the pristine copy.
TEST_F(SeasonTrapsTest, InWinterKinds21And36AreTheColdWaveAndTheIcicleTrapElseTheGamesOwn) {
    Season& hack = Play(12);
    struct Case {
        std::uint16_t kind;
        std::uint16_t routineId;
        std::uint32_t routine;
        std::uint32_t length;
        std::uint32_t operand;
        std::uint8_t winterValue;
        std::string winterName;
    };
    const Case cases[] = {
        {21, 4921, kColdWaveRoutine, kColdWaveLength, kColdWaveOperand, 10, "大寒波のワナ"},
        {36, 4942, kIcicleRoutine, kIcicleLength, kIcicleOperand, 50, "つららばり"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const game::TrapData pristine = game::TrapData::Pristine(c.kind).value();
        ASSERT_EQ(game::FindScriptRoutine(game::kTrapBank, c.routineId).offset.Value(), c.routine);
        const std::vector<Write> winter = WriteTrap(c.kind, Season::kWinter);
        const std::uint32_t record = pristine.record.Value();
        const std::vector<std::uint16_t> columns = {game::TrapFirstValueOf(c.kind), c.routineId, 4904, 4905, 4906, 20};
        for (std::uint32_t k = 0; k < columns.size(); ++k) EXPECT_EQ(TrapColumn(c.kind, 2 * k), columns[k]) << k;
        Bytes routine = PlantedBytes(c.routine, c.length);
        routine[c.operand] = c.winterValue;
        EXPECT_EQ(GameBytes(c.routine, c.length), routine);
        EXPECT_EQ(hack.OriginalTrapName(c.kind), c.winterName);
        // Nothing but the kind's record, its name and the routine.
        for (const auto& [address, bytes] : BlockWritesOf(winter)) {
            const bool inRecord = address >= record && address + bytes.size() <= record + 40;
            const bool inRoutine = address >= c.routine && address + bytes.size() <= c.routine + c.length;
            EXPECT_TRUE(inRecord || inRoutine) << address;
        }

        for (const int season : {Season::kSpring, Season::kSummer, Season::kAutumn}) {
            WriteTrap(c.kind, season);
            const std::vector<std::uint16_t> own = {pristine.value0, pristine.value1, 4904, 4905, 4906, pristine.value5};
            for (std::uint32_t k = 0; k < own.size(); ++k) EXPECT_EQ(TrapColumn(c.kind, 2 * k), own[k]) << season;
            EXPECT_EQ(GameBytes(c.routine, c.length), PlantedBytes(c.routine, c.length)) << season;
            EXPECT_EQ(hack.OriginalTrapName(c.kind), pristine.name) << season;
        }
    }
}

// Kind 32's member by season: colour, look, routine 4937, the second value
// and the names, and the routine each writes under 4937, as its generator
// writes it.
TEST_F(SeasonTrapsTest, Kind32IsPollenFloodHarvestAndSlipperyFloorBySeason) {
    Play(12);
    using Rows = Data::Array<game::ChainedValueRow>;
    struct Case {
        int season;
        std::uint32_t colour;
        std::uint16_t look;
        std::uint16_t value344;
        std::vector<std::string> names;
        std::function<void()> routine;
    };
    const Case cases[] = {
        {Season::kSpring, 0xFF22FF22, 21, 20, {"花粉のワナ", "花粉ワナ", "花粉"},
         [] { game::WriteTrapEffectRoutine(4937, 37, "目がかゆくなった！", Rows{game::ChainedValueRow(1862, 20)}, {}); }},
        {Season::kSummer, 0xFF22FF22, 34, 15, {"大洪水のワナ", "大洪水ワナ", "大洪水", "洪水"},
         [] { game::LinkScriptRoutine(items::DaikouzuiRoutine(), game::kTrapBank, 4937); }},
        {Season::kAutumn, 0xFF22FF22, 32, 15, {"実りのワナ", "実りワナ", "実り"},
         [] { game::WriteTrapEffectRoutine(4937, 37, "", Rows{game::ChainedValueRow(1870, 10)}, {}); }},
        {Season::kWinter, 0xFF0000FF, 12, 15, {"滑り床", "滑床"}, [] { game::WriteSuberiTrapRoutine(4937, 7, 5); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.season);
        const std::vector<Write> writes = WriteTrap(32, c.season);
        const hack::OriginalTrap& trap = Composite(32);
        EXPECT_EQ(trap.colour, c.colour);
        EXPECT_EQ(trap.recordFields, (std::map<std::int32_t, std::uint16_t>{{340, game::TrapFirstValueOf(c.look)},
                                                                           {344, c.value344},
                                                                           {346, 4937},
                                                                           {348, 4904},
                                                                           {350, 4905},
                                                                           {352, 4906}}));
        EXPECT_EQ(trap.Text(TrapTextId::kName), c.names[0]);
        for (std::size_t k = 1; k < c.names.size(); ++k) {
            EXPECT_EQ(trap.Text(TrapTextId::NameForm(static_cast<int>(c.names[k].size()))), c.names[k]);
        }
        const std::vector<Write> routine = Run(c.routine);
        ASSERT_FALSE(routine.empty());
        ASSERT_GE(writes.size(), routine.size());
        EXPECT_TRUE(std::equal(routine.rbegin(), routine.rend(), writes.rbegin()));
    }
}

// By the floor number: the pollen's row value 20, 50 on floors 50-99; the
// slippery floor's value 7, 20 on 50-79, 30 on 80-99 (its routine is the
// same on every floor); the icicles' operand 50, 100 on 50-99.
TEST_F(SeasonTrapsTest, TheTrapsValuesFollowTheFloor) {
    using Rows = Data::Array<game::ChainedValueRow>;
    struct Case {
        std::uint16_t floor;
        std::uint16_t pollen;
        std::uint16_t slippery;
        std::uint8_t icicles;
    };
    const Case cases[] = {{49, 20, 7, 50}, {50, 50, 20, 100}, {79, 50, 20, 100}, {80, 50, 30, 100}, {99, 50, 30, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        Play(c.floor);
        EXPECT_EQ(Season::OriginalTrapSuberiLocal::FloorValue(c.floor), c.slippery);

        const std::vector<Write> pollen = WriteTrap(32, Season::kSpring);
        const std::vector<Write> expected = Run([&] {
            game::WriteTrapEffectRoutine(4937, 37, "目がかゆくなった！", Rows{game::ChainedValueRow(1862, c.pollen)}, {});
        });
        ASSERT_GE(pollen.size(), expected.size());
        EXPECT_TRUE(std::equal(expected.rbegin(), expected.rend(), pollen.rbegin()));

        WriteTrap(36, Season::kWinter);
        Bytes icicles = PlantedBytes(kIcicleRoutine, kIcicleLength);
        icicles[kIcicleOperand] = c.icicles;
        EXPECT_EQ(GameBytes(kIcicleRoutine, kIcicleLength), icicles);
    }
}

// The driver's floor start writes the members of the season: in winter the
// cold wave's value and routine for kind 21 and the slippery floor's look for
// kind 32.
TEST_F(SeasonTrapsTest, TheFloorStartWritesTheSeasonsMembers) {
    SetStateBytes({Season::kWinter, 7, 11});
    Season& hack = Play(11);
    hack.season = Season::kWinter;
    StartFloor(12);
    ASSERT_EQ(hack.season, Season::kWinter);
    EXPECT_EQ(TrapColumn(21, 10), 20);
    Bytes routine = PlantedBytes(kColdWaveRoutine, kColdWaveLength);
    routine[kColdWaveOperand] = 10;
    EXPECT_EQ(GameBytes(kColdWaveRoutine, kColdWaveLength), routine);
    EXPECT_EQ(TrapColumn(32, 0), game::TrapFirstValueOf(12));
    EXPECT_EQ(hack.OriginalTrapName(32), "滑り床");
}

}  // namespace
}  // namespace sim
