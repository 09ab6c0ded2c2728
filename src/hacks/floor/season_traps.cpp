// Season: the custom items and charms, the seasonal composite traps and the
// fortune pot.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/data/dungeon_data.h"
#include "game/records/data_array.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "game/script/chained_value_row.h"
#include "game/script/trap_routines.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hacks/common/floor_bands.h"
#include "hacks/common/registration_bodies.h"
#include "hacks/floor/season.h"
#include "items/original_item_grass.h"
#include "items/original_item_omamori.h"
#include "items/original_item_staff.h"
#include "items/original_item_tsubo.h"
#include "items/original_traps.h"

namespace hacks {

namespace {

using game::ItemRecord;
using SeasonTrapsHack = VeyraHackSeason;

// ---- Registrations.

constexpr std::uint16_t kSeasonKajikamiRoutine = 4047;
constexpr std::uint16_t kSeasonMetsubushiRoutine = 4064;
// The blinding grass's status row: status 0x0746, 10 turns.
constexpr std::uint16_t kSeasonMetsubushiStatus = 0x0746;
// Handed to StatusGrass as both of its last two arguments, so changing it moves the two together.
constexpr std::uint8_t kSeasonMetsubushiTurns = 10;

// How a composite picks its member.
enum class SeasonTrapPick : std::uint8_t {
    kBySeason,      // the member under the season
    kWinterOrGame,  // the winter member in winter, else the game's trap
};
// The key of the game's own trap outside winter.
constexpr std::int32_t kSeasonGameTrapKey = 0;

// One choice within a composite. The key has to be a value the composite's selector can return, or
// the member is never picked. Members of the same composite share one routineId: 4937 for trap 32,
// 4921 for trap 21 and 4942 for trap 36.
struct SeasonTrapMember {
    std::int32_t key;
    // A factory rather than an object, because these tables are constexpr and each composite needs
    // to own fresh traps.
    std::unique_ptr<hack::OriginalTrap> (*make)();
    std::uint16_t routineId;
    // The game's trap takes its own value from the game data.
    std::uint16_t trapDataValue;
};


// Keyed by the four season constants, since the kBySeason selector returns hack.season unchanged.
constexpr SeasonTrapMember kSeasonTrap32Members[] = {
    {SeasonTrapsHack::kSpring, items::MakeTrap<SeasonTrapsHack::OriginalTrapKahunLocal>, 4937, 20},
    {SeasonTrapsHack::kSummer, items::MakeTrap<items::OriginalTrapDaikouzui>, 4937, 15},
    {SeasonTrapsHack::kAutumn, items::MakeTrap<SeasonTrapsHack::OriginalTrapMinoriLocal>, 4937, 15},
    {SeasonTrapsHack::kWinter, items::MakeTrap<SeasonTrapsHack::OriginalTrapSuberiLocal>, 4937, 15},
};
// The kWinterOrGame selector returns just 0 or kWinter, so these two keys cover its results; a
// member under another season's key would stay unreachable.
constexpr SeasonTrapMember kSeasonTrap21Members[] = {
    {kSeasonGameTrapKey, items::MakeGameTrap<21>, 4921, 0},
    {SeasonTrapsHack::kWinter, items::MakeTrap<items::OriginalTrapDaikanpa>, 4921, 20},
};
constexpr SeasonTrapMember kSeasonTrap36Members[] = {
    {kSeasonGameTrapKey, items::MakeGameTrap<36>, 4942, 0},
    {SeasonTrapsHack::kWinter, items::MakeTrap<SeasonTrapsHack::OriginalTrapTsuraraLocal>, 4942, 20},
};

// Pairs a way of picking with the members it picks from. The two must agree: kBySeason needs
// season keys, kWinterOrGame needs 0 and kWinter. The span owns nothing and points at the static
// tables above.
struct SeasonComposite {
    SeasonTrapPick pick;
    std::span<const SeasonTrapMember> members;
};
constexpr SeasonComposite kSeasonComposite32{SeasonTrapPick::kBySeason, kSeasonTrap32Members};
constexpr SeasonComposite kSeasonComposite21{SeasonTrapPick::kWinterOrGame, kSeasonTrap21Members};
constexpr SeasonComposite kSeasonComposite36{SeasonTrapPick::kWinterOrGame, kSeasonTrap36Members};

// Both lambdas hold the hack by reference and read the season when called, so the choice follows a
// season set after Init. The hack must therefore outlive the composite that stores the selector.
std::function<std::int32_t()> SeasonTrapSelector(const SeasonTrapsHack& hack, SeasonTrapPick pick) {
    if (pick == SeasonTrapPick::kBySeason) return [&hack] { return hack.season; };
    // In winter this gives kWinter; in summer, say, it gives 0 and so the game's own trap. The
    // braces give both arms the type std::int32_t.
    return [&hack] { return hack.season == SeasonTrapsHack::kWinter ? std::int32_t{SeasonTrapsHack::kWinter} : kSeasonGameTrapKey; };
}

// Builds a new composite from a table: the selector first, then one trap per row, each handed over
// under its key. The caller owns the result.
std::unique_ptr<hack::OriginalTrapComposite> MakeSeasonComposite(const SeasonTrapsHack& hack, const SeasonComposite& rows) {
    auto composite = std::make_unique<hack::OriginalTrapComposite>();
    composite->selector = SeasonTrapSelector(hack, rows.pick);
    for (const SeasonTrapMember& member : rows.members) {
        std::unique_ptr<hack::OriginalTrap> trap = member.make();
        // Both fields are set before AddTrap, because the move leaves this pointer null. The
        // seasonal traps below later write their routines under this routineId.
        trap->routineId = member.routineId;
        trap->trapDataValue = member.trapDataValue;
        composite->AddTrap(member.key, std::move(trap));
    }
    return composite;
}

// One registration of Init, on every floor.
using SeasonRegistrar = void (*)(SeasonTrapsHack& hack, std::uint16_t kind);
// Pairs a registrar with the kind it registers, so Init can treat items, traps and the pot alike.
struct SeasonRegistrationRow {
    SeasonRegistrar add;
    std::uint16_t kind;
};

// For items that need nothing beyond default construction. Those with a routine id, a status or a
// callback to set have a registrar of their own.
template <typename Item>
void AddSeasonItem(SeasonTrapsHack& hack, std::uint16_t kind) {
    hack.AddOriginalItem(std::make_unique<Item>(), kind, 1, hack::kToLastFloor);
}
void AddSeasonKajikami(SeasonTrapsHack& hack, std::uint16_t kind) {
    // Kept as the concrete pointer until the routine id is set; after the move it can no longer be
    // reached from here.
    auto grass = std::make_unique<items::OriginalItemGrassKajikami>();
    grass->routineId = kSeasonKajikamiRoutine;
    hack.AddOriginalItem(std::move(grass), kind, 1, hack::kToLastFloor);
}
void AddSeasonMetsubushi(SeasonTrapsHack& hack, std::uint16_t kind) {
    hack.AddOriginalItem(StatusGrass<items::OriginalItemGrassMetsubushi>(kSeasonMetsubushiRoutine,
                                                                         kSeasonMetsubushiStatus,
                                                                         kSeasonMetsubushiTurns, kSeasonMetsubushiTurns),
                         kind, 1, hack::kToLastFloor);
}
void AddSeasonTrap32(SeasonTrapsHack& hack, std::uint16_t kind) {
    hack.AddOriginalTrap(hack.CreateOriginalTrapComposite1(), kind, 1, hack::kToLastFloor);
}
// The rows are a template argument because SeasonRegistrar is a plain function pointer taking just
// the hack and a kind. Each composite thus becomes a separate function that fits the table.
template <const SeasonComposite& kRows>
void AddSeasonComposite(SeasonTrapsHack& hack, std::uint16_t kind) {
    hack.AddOriginalTrap(MakeSeasonComposite(hack, kRows), kind, 1, hack::kToLastFloor);
}
void AddSeasonFortunePot(SeasonTrapsHack& hack, std::uint16_t kind) {
    auto pot = std::make_unique<items::OriginalItemTsuboOmikuji>();
    // The pot calls back into this hack for each draw, through a reference, so the hack must
    // outlive the pot.
    pot->contentFunction = [&hack](unsigned char* content) { return hack.DrawFortune(content); };
    hack.AddOriginalItem(std::move(pot), kind, 1, hack::kToLastFloor);
}

// The charm kinds here are repeated in kSeasonFortunes, so renumbering a charm means changing both
// tables. Of the kinds the fortunes give, only 567 is not registered here.
constexpr SeasonRegistrationRow kSeasonRegistrations[] = {
    {AddSeasonKajikami, 185},
    {AddSeasonMetsubushi, 186},
    {AddSeasonItem<items::OriginalItemStaffDragon>, 381},
    {AddSeasonTrap32, 32},
    {AddSeasonComposite<kSeasonComposite21>, 21},
    {AddSeasonComposite<kSeasonComposite36>, 36},
    {AddSeasonFortunePot, 403},
    {AddSeasonItem<items::OriginalItemOmamori2000>, 607},
    {AddSeasonItem<items::OriginalItemOmamoriIyashi>, 608},
    {AddSeasonItem<items::OriginalItemOmamoriTodo>, 622},
    {AddSeasonItem<items::OriginalItemOmamoriBakufuuyoke>, 619},
    {AddSeasonItem<items::OriginalItemOmamoriDengekiyoke>, 620},
    {AddSeasonItem<items::OriginalItemOmamoriHonooyoke>, 624},
    {AddSeasonItem<items::OriginalItemOmamoriHikuchiu>, 609},
    {AddSeasonItem<items::OriginalItemOmamoriKonranyoke>, 618},
    {AddSeasonItem<items::OriginalItemOmamoriHarai>, 610},
    {AddSeasonItem<items::OriginalItemOmamoriDokutaisei>, 621},
    {AddSeasonItem<items::OriginalItemOmamoriShiawase>, 611},
    {AddSeasonItem<items::OriginalItemOmamoriKaraburi>, 612},
    {AddSeasonItem<items::OriginalItemOmamoriHaraheri>, 613},
};

// ---- The seasonal traps.

constexpr items::TrapLooks kSeasonKahunLooks{0xFF22FF22, 21, "花粉のワナ", {"花粉ワナ", "花粉"}};
constexpr items::TrapLooks kSeasonMinoriLooks{0xFF22FF22, 32, "実りのワナ", {"実りワナ", "実り"}};
constexpr items::TrapLooks kSeasonSuberiLooks{0xFF0000FF, 12, "滑り床", {"滑床"}};
constexpr items::TrapLooks kSeasonTsuraraLooks{0xFF0000FF, 36, "つららばり", {"つらら", "氷柱"}};

// An effect routine: code 37, the message, one row of the id with a value
// by floor.
struct SeasonEffectRoutine {
    std::string_view message;
    std::uint16_t rowId;
    // May be empty, in which case otherFloors applies on every floor.
    std::span<const FloorBand> bands;
    std::uint16_t otherFloors;
};
constexpr std::uint16_t kSeasonEffectCode = 37;
// With the routine below, floor 60 gives 50 and floor 10 gives 20.
constexpr FloorBand kSeasonPollenBands[] = {{{50, 99}, 50}};
constexpr SeasonEffectRoutine kSeasonPollenRoutine{"目がかゆくなった！", 1862, kSeasonPollenBands, 20};
// Shows an empty message and has no bands, so the value is 10 whatever the floor.
constexpr SeasonEffectRoutine kSeasonHarvestRoutine{"", 1870, {}, 10};

// The value is worked out from the snapshot's floor at the moment of the call and written as a
// fixed number, so the routine has to be written again for another floor to get its own value.
void WriteSeasonEffectRoutine(std::uint16_t routineId, const SeasonEffectRoutine& routine) {
    const std::uint16_t value = ValueOnFloor(routine.bands, game::TheGameSnapshot().floorIndex, routine.otherFloors);
    game::WriteTrapEffectRoutine(routineId, kSeasonEffectCode, std::string(routine.message),
                                 {game::ChainedValueRow(routine.rowId, value)}, {});
}

// Floor 60 gives 20, floor 90 gives 30, and floor 10 falls outside both bands and gives 7.
constexpr FloorBand kSeasonSlipperyBands[] = {{{50, 79}, 20}, {{80, 99}, 30}};
constexpr std::uint16_t kSeasonSlipperyOtherFloors = 7;
constexpr std::uint16_t kSeasonSlipperyCount = 5;
// Floor 75 gives 100; floor 20 lies outside the band and gives 50.
constexpr FloorBand kSeasonIcicleBands[] = {{{50, 99}, 100}};
constexpr std::uint16_t kSeasonIcicleOtherFloors = 50;

// ---- The fortune pot.

struct SeasonFortuneRow {
    std::uint32_t weight;
    std::string_view message;
    // The charm kinds drawn from; 0 ends the list.
    std::array<std::uint16_t, 4> kinds;
};
// The weights add up to 100, so each reads as a percentage: 1 for the best fortune, 55 for the
// commonest. Short lists are padded with zeros, {612, 613} becoming {612, 613, 0, 0}, while a list
// of four has no closing 0, so readers must stop at the array's end as well.
constexpr std::array<SeasonFortuneRow, 5> kSeasonFortunes = {{
    {1, "大吉を引きました！", {607, 608, 624}},
    {4, "吉を引きました。", {567, 619, 620}},
    {30, "中吉を引きました。", {622, 609, 618, 610}},
    {55, "小吉を引きました。", {621, 611}},
    {10, "凶を引きました！", {612, 613}},
}};

// Copies the weights out in row order, so that an index drawn from them is also the index of the
// fortune's row. Deriving them keeps the two in step when a row is added or changed.
constexpr std::array<std::uint32_t, kSeasonFortunes.size()> SeasonFortuneWeights() {
    std::array<std::uint32_t, kSeasonFortunes.size()> weights{};
    for (std::size_t k = 0; k < kSeasonFortunes.size(); ++k) weights[k] = kSeasonFortunes[k].weight;
    return weights;
}
constexpr std::array<std::uint32_t, kSeasonFortunes.size()> kSeasonFortuneWeights = SeasonFortuneWeights();

// A kind some fortune gives: the charms and 風魔石.
bool IsSeasonFortuneKind(std::uint16_t kind) {
    for (const SeasonFortuneRow& fortune : kSeasonFortunes) {
        for (const std::uint16_t listed : fortune.kinds) {
            // Without the test for 0, a kind of 0 would match the padding of the shorter lists.
            if (listed != 0 && listed == kind) return true;
        }
    }
    return false;
}

// Drops the padding so that a random pick cannot land on 0: {621, 611, 0, 0} becomes a list of
// two. Each fortune must name at least one kind, or the pick would face an empty list.
Data::Array<std::uint16_t> SeasonFortuneKinds(const SeasonFortuneRow& fortune) {
    std::vector<std::uint16_t> kinds;
    for (const std::uint16_t kind : fortune.kinds) {
        if (kind != 0) kinds.push_back(kind);
    }
    return Data::Array<std::uint16_t>(kinds);
}

}  // namespace

// Registers the rows in table order. The composites' selectors and the pot's callback keep
// references to this object, so it must stay at the same address while they are in use.
int VeyraHackSeason::Init() {
    for (const SeasonRegistrationRow& row : kSeasonRegistrations) row.add(*this, row.kind);
    return 0;
}

std::unique_ptr<hack::OriginalTrapComposite> VeyraHackSeason::CreateOriginalTrapComposite1() {
    return MakeSeasonComposite(*this, kSeasonComposite32);
}

// Turns the given item into a charm or stone of a randomly drawn fortune. Returns 1 once the item
// has been changed, and 0 for a null pointer, an item that is already a fortune kind, or a failed
// kind change.
int VeyraHackSeason::DrawFortune(unsigned char* bytes) {
    if (bytes == nullptr) return 0;
    const game::ObjView content(bytes);
    // Checked before drawing, so an item that already came from a fortune is not drawn again, and
    // no message appears for it.
    if (IsSeasonFortuneKind(content[ItemRecord::kKind])) return 0;
    // Two draws decide the result: a weighted one for the fortune here, then one among that
    // fortune's kinds. A weighted index of 3, for example, leads to 621 or 611.
    const SeasonFortuneRow& fortune =
        kSeasonFortunes[static_cast<std::size_t>(game::ChooseWeightedIndex(kSeasonFortuneWeights))];
    // The message and the edits below wait for this to succeed, so a failed change announces no
    // fortune.
    if (!game::ChangeItemKind(content, game::PickRandomElement(SeasonFortuneKinds(fortune)))) return 0;
    AddMessage(std::string(fortune.message));
    // Adds the identified flag by OR, keeping the flags already set.
    content.Set(ItemRecord::kFlags, content[ItemRecord::kFlags] | ItemRecord::kFlagIdentified);
    // Applied whatever the fortune, the best as well as the worst.
    game::RemoveBlessingElseCurse(content);
    game::StampItemKind(content, game::KindStamp::kFirst);
    return 1;
}

void VeyraHackSeason::OriginalTrapKahunLocal::SetTrapInfo() { items::SetTrapLooks(*this, kSeasonKahunLooks); }

// The base class writes the trap's data first, then the effect routine goes under the routineId
// that MakeSeasonComposite assigned. That id must be set before this runs.
void VeyraHackSeason::OriginalTrapKahunLocal::WriteTrapData(std::uint16_t trapKind) {
    OriginalTrap::WriteTrapData(trapKind);
    WriteSeasonEffectRoutine(routineId, kSeasonPollenRoutine);
}

void VeyraHackSeason::OriginalTrapMinoriLocal::SetTrapInfo() { items::SetTrapLooks(*this, kSeasonMinoriLooks); }

// Follows the same two steps as the pollen trap and shares its routine id, 4937, so whichever of
// them writes last determines that routine.
void VeyraHackSeason::OriginalTrapMinoriLocal::WriteTrapData(std::uint16_t trapKind) {
    OriginalTrap::WriteTrapData(trapKind);
    WriteSeasonEffectRoutine(routineId, kSeasonHarvestRoutine);
}

void VeyraHackSeason::OriginalTrapSuberiLocal::SetTrapInfo() { items::SetTrapLooks(*this, kSeasonSuberiLooks); }

// Only the value depends on the floor; the count stays at 5 throughout.
void VeyraHackSeason::OriginalTrapSuberiLocal::WriteTrapData(std::uint16_t trapKind) {
    OriginalTrap::WriteTrapData(trapKind);
    game::WriteSuberiTrapRoutine(routineId, FloorValue(game::TheGameSnapshot().floorIndex), kSeasonSlipperyCount);
}

// Takes the floor as an argument instead of reading the snapshot, so it can answer for a floor
// other than the current one.
std::uint16_t VeyraHackSeason::OriginalTrapSuberiLocal::FloorValue(std::uint16_t floor) {
    return ValueOnFloor(kSeasonSlipperyBands, floor, kSeasonSlipperyOtherFloors);
}

void VeyraHackSeason::OriginalTrapTsuraraLocal::SetTrapInfo() { items::SetTrapLooks(*this, kSeasonTsuraraLooks); }

// Uses a routine writer of its own rather than the shared effect routine, with 100 or 50 chosen by
// the floor at the time of writing.
void VeyraHackSeason::OriginalTrapTsuraraLocal::WriteTrapData(std::uint16_t trapKind) {
    OriginalTrap::WriteTrapData(trapKind);
    const std::uint16_t value = ValueOnFloor(kSeasonIcicleBands, game::TheGameSnapshot().floorIndex,
                                             kSeasonIcicleOtherFloors);
    game::WriteTsuraraTrapRoutine(routineId, value);
}

}  // namespace hacks
