// Season: the events each season draws at a floor start, the rain on the
// inventory and the hero's damage, strength and gifts.

#include "hacks/floor/season.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <string>

#include "game/data/dungeon_data.h"
#include "game/records/hero_status.h"
#include "game/records/identification.h"
#include "game/records/inventory.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/item_texts.h"
#include "game/records/obj_record_io.h"
#include "game/records/obj_table_copy.h"
#include "game/records/seals.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hacks/common/floor_bands.h"
#include "hacks/common/rain_rules.h"

namespace hacks {

namespace {

using game::ItemRecord;
using SeasonEvents = VeyraHackSeason::EventFlags;

// Spans the full range of the 16-bit floor index, so a row that names no floors can happen on any
// of them.
constexpr game::FloorRange kSeasonAllFloors{0, 0xFFFF};
constexpr game::FloorRange kSeasonDeepFloors{50, 99};
// Lies inside the deep range, so floors 80 to 99 can get both earthquake rows in one pass.
constexpr game::FloorRange kSeasonDeepestFloors{80, 99};

// What an event does besides its flag and its queued status.
enum class SeasonEventAction : std::uint8_t {
    kNone,
    kEarthquake,
    kRain,
    kGift,
    kAvalanche,
    kColdWeariness,
};

// Holds the arguments for GiveItem and is read only when the row's action is kGift.
struct SeasonGift {
    std::uint16_t kind = 0;
    std::uint8_t value = 0;
    std::int16_t extra = 0;
};

// One event of a season: drawn with GetRandom() % 100 < chance; it happens
// on its floors while its `unless` flag (if any) is clear.
struct SeasonEventRow {
    // A percentage: 33 accepts the draws 0 to 32. The default of 0 never happens.
    int chance = 0;
    game::FloorRange floors = kSeasonAllFloors;
    const char* message = "";
    SeasonEventAction action = SeasonEventAction::kNone;
    // Names the flag to set by pointer to member, which lets a constant table refer to the events
    // of whichever hack it is applied to. Null sets no flag.
    bool SeasonEvents::*flag = nullptr;
    // Queued for the hero on the status floors; code 0 queues nothing.
    game::CharaState status{};
    // Checked in addition to floors, and only for the status: the pollen on floor 80 still gives
    // its message and flag, but no blindness, as its status floors end at 79.
    game::FloorRange statusFloors = kSeasonAllFloors;
    // Read when the row's turn comes, so an earlier row of the same table can block a later one.
    bool SeasonEvents::*unless = nullptr;
    SeasonGift gift{};
};

constexpr const char* kSeasonEarthquakeText = "地震が発生した。";
constexpr SeasonEventRow kSeasonFirstEarthquake{
    .chance = 20, .floors = kSeasonDeepFloors, .message = kSeasonEarthquakeText,
    .action = SeasonEventAction::kEarthquake};
// Has the same odds as the first earthquake but fewer floors. On floor 85 each of the two is drawn
// on its own and costs 120, so both together ask for 240 damage.
constexpr SeasonEventRow kSeasonSecondEarthquake{
    .chance = 20, .floors = kSeasonDeepestFloors, .message = kSeasonEarthquakeText,
    .action = SeasonEventAction::kEarthquake};

constexpr game::CharaState kSeasonPollenBlindness{.code = 424, .turns = 30};
constexpr game::CharaState kSeasonStressAnger{.code = 442, .turns = 30};
constexpr game::CharaState kSeasonColdSlowness{.code = 8194, .turns = 10};
constexpr const char* kSeasonFlowerViewingText = "近くでお花見が行われてるようだ。";
constexpr SeasonGift kSeasonAppetiteGift{.kind = 148, .value = 1, .extra = 0};

// The order of the two flower viewing rows matters. The second gives the same message without the
// flag, and only while the flag is clear, so starting from a clear flag it happens in 70% of 30%,
// or 21%, of draws.
constexpr std::array kSeasonSpringEvents{
    SeasonEventRow{.chance = 20, .message = "この階層は花粉が非常に多い。", .flag = &SeasonEvents::pollen,
                   .status = kSeasonPollenBlindness, .statusFloors = {1, 79}},
    SeasonEventRow{.chance = 30, .message = kSeasonFlowerViewingText, .flag = &SeasonEvents::flowerViewing},
    SeasonEventRow{.chance = 30, .message = kSeasonFlowerViewingText, .unless = &SeasonEvents::flowerViewing},
    SeasonEventRow{.chance = 20, .message = "ストレスがたまってきた。", .status = kSeasonStressAnger},
    kSeasonFirstEarthquake,
    kSeasonSecondEarthquake,
};

// The summerFatigue flag set by the last row is what Cds2Veyra reads to add one to seal 55.
constexpr std::array kSeasonSummerEvents{
    SeasonEventRow{.chance = 30, .floors = {25, 99}, .message = "突然雨が降ってきた。",
                   .action = SeasonEventAction::kRain},
    SeasonEventRow{.chance = 20, .message = "台風が上陸したようだ。", .flag = &SeasonEvents::typhoon},
    SeasonEventRow{.chance = 20, .message = "祭りの喧騒が聞こえる。", .flag = &SeasonEvents::festival},
    SeasonEventRow{.chance = 15, .floors = kSeasonDeepFloors, .message = "海にクラゲが発生したようだ。",
                   .flag = &SeasonEvents::jellyfish},
    SeasonEventRow{.chance = 20, .message = "寝苦しい日が続く。", .flag = &SeasonEvents::sleeplessNights},
    kSeasonFirstEarthquake,
    kSeasonSecondEarthquake,
    SeasonEventRow{.chance = 20, .message = "夏バテになってしまった。", .flag = &SeasonEvents::summerFatigue},
};

// The four autumn moods are separate draws, not a choice of one: several can come together, and
// with 33 each, none of them comes about 20% of the time (0.67 to the fourth power).
constexpr std::array kSeasonAutumnEvents{
    SeasonEventRow{.chance = 33, .message = "食欲の秋だ。", .action = SeasonEventAction::kGift,
                   .gift = kSeasonAppetiteGift},
    SeasonEventRow{.chance = 33, .message = "読書の秋だ。", .flag = &SeasonEvents::autumnOfReading},
    SeasonEventRow{.chance = 33, .message = "スポーツの秋だ。", .flag = &SeasonEvents::autumnOfSports},
    SeasonEventRow{.chance = 33, .message = "芸術の秋だ。", .flag = &SeasonEvents::autumnOfArts},
    kSeasonFirstEarthquake,
    kSeasonSecondEarthquake,
};

constexpr std::array kSeasonWinterEvents{
    SeasonEventRow{.chance = 15, .message = "雪崩が発生。", .action = SeasonEventAction::kAvalanche},
    SeasonEventRow{.chance = 20, .message = "寒さで風邪をひいてしまった。", .status = kSeasonColdSlowness},
    SeasonEventRow{.chance = 10, .message = "初詣に行こう。", .flag = &SeasonEvents::newYearVisit},
    kSeasonFirstEarthquake,
    kSeasonSecondEarthquake,
    SeasonEventRow{.chance = 40, .message = "寒さでやる気がでない。", .action = SeasonEventAction::kColdWeariness},
};

// Earthquake damage by floor.
constexpr FloorBand kSeasonEarthquakeDamage[] = {{{50, 79}, 50}};
// Used on floors outside the band; as the earthquake rows are limited to floors 50 to 99, this
// means 80 to 99.
constexpr std::uint16_t kSeasonEarthquakeDamageElsewhere = 120;
// Seals on the equipment that keep the cold from weakening the hero.
constexpr std::array<std::uint8_t, 2> kSeasonColdGuardSeals{95, 66};
constexpr int kSeasonColdStrengthLoss = -3;

constexpr int kSeasonEventOdds = 100;

// Goes through the rows in table order, each with its own draw, so a floor can have several events
// or none. The message is logged before the effect, because the effects log follow-up lines that
// begin with an arrow or name the damage.
void ApplySeasonEvents(VeyraHackSeason& hack, std::span<const SeasonEventRow> rows) {
    const std::uint16_t floor = game::TheGameSnapshot().floorIndex;
    for (const SeasonEventRow& row : rows) {
        // Drawn before the floor and the unless flag are looked at, so each row uses one random
        // number whether or not it could happen here.
        const bool drawn = static_cast<int>(game::GetRandomBelow(kSeasonEventOdds)) < row.chance;
        if (!drawn || !row.floors.Holds(floor) || (row.unless != nullptr && hack.events.*row.unless)) continue;
        hack.AddMessage(row.message);
        // Flags are only set here, never cleared, so clearing them for a new floor is up to the
        // caller.
        if (row.flag != nullptr) hack.events.*row.flag = true;
        // The status is queued rather than given at once; code 0 marks a row without one.
        if (row.status.code != 0 && row.statusFloors.Holds(floor)) hack.pendingHeroStatuses.push_back(row.status);
        switch (row.action) {
        case SeasonEventAction::kNone: break;
        case SeasonEventAction::kEarthquake:
            // Floor 60 falls in the band and costs 50, floor 90 costs 120. DamageHero then lowers
            // this if it would kill.
            hack.DamageHero(ValueOnFloor(kSeasonEarthquakeDamage, floor, kSeasonEarthquakeDamageElsewhere));
            break;
        case SeasonEventAction::kRain: hack.EventRainy(); break;
        case SeasonEventAction::kGift: hack.GiveItem(row.gift.kind, row.gift.value, row.gift.extra); break;
        // A third of the current HP, rounded down: 100 HP lose 33, while 2 HP lose 0 and the
        // damage message still appears.
        case SeasonEventAction::kAvalanche: hack.DamageHero(game::TheGameSnapshot().hero.hp / 3); break;
        case SeasonEventAction::kColdWeariness:
            // One of the two seals is enough, and the loss is then skipped entirely rather than
            // reduced.
            if (std::ranges::any_of(kSeasonColdGuardSeals,
                                    [](std::uint8_t seal) { return game::CountEquippedSealBoth(seal) != 0; })) {
                hack.AddMessage("→しかし、何ともなかった。");
            } else {
                hack.ChangeHeroStrength(kSeasonColdStrengthLoss);
            }
            break;
        }
    }
}

// What the rain did to an item, by the message it gives.
enum class SeasonRainResult : std::uint8_t { kDry, kEquipmentWet, kRiceBallWet, kJarFilled };

constexpr std::uint16_t kSeasonRustGuardBracelet = 83;
// +450 bit 1: kept dry by its own means.
constexpr std::uint16_t kSeasonRainProofBit = 0x02;
constexpr std::uint16_t kSeasonCategoryWeapon = 0;
constexpr std::uint16_t kSeasonCategoryShield = 1;
constexpr std::uint16_t kSeasonCategoryRiceBall = 5;
constexpr std::uint16_t kSeasonSpoiltRiceBall = 150;

// The item's seal, the worn bracelet and the item's own bit each keep it dry. Only when all three
// fail does its number drop by one, for example from 3 to 2.
SeasonRainResult SeasonWetEquipment(game::ObjView item, bool braceletWorn) {
    if (RustProofBySeal(item)) return SeasonRainResult::kDry;
    if (braceletWorn || (item[ItemRecord::kFlags2] & kSeasonRainProofBit) != 0) return SeasonRainResult::kDry;
    game::AddItemNumber(item, -1);
    return SeasonRainResult::kEquipmentWet;
}

// Changes only the record it is given and reports what happened. EventRainy relies on kDry meaning
// that nothing changed, because it skips the write for that result.
SeasonRainResult SeasonRainOn(game::ObjView item, bool braceletWorn) {
    const std::uint16_t category = item[ItemRecord::kCategory];
    if (category == kSeasonCategoryWeapon || category == kSeasonCategoryShield) {
        return SeasonWetEquipment(item, braceletWorn);
    }
    if (category == kSeasonCategoryRiceBall) {
        game::ChangeItemKind(item, kSeasonSpoiltRiceBall);
        // Cleared after the change of kind, so no number from before or from the change itself
        // remains on the spoilt rice ball.
        game::SetItemNumber(item, 0);
        return SeasonRainResult::kRiceBallWet;
    }
    if (item[ItemRecord::kKind] == game::ItemKind::kWaterJar) {
        // A jar that FillWaterJar leaves unchanged is reported as dry, so it is neither written
        // nor mentioned.
        return FillWaterJar(item) ? SeasonRainResult::kJarFilled : SeasonRainResult::kDry;
    }
    return SeasonRainResult::kDry;
}

// The messages after the rain, in the order they are logged.
struct SeasonRainMessage {
    SeasonRainResult result;
    const char* text;
};
// kDry has no entry because it gives no message. The order here, not the order of the items,
// decides the order of the log.
constexpr std::array<SeasonRainMessage, 3> kSeasonRainMessages{{
    {SeasonRainResult::kEquipmentWet, "→装備が濡れてしまった。"},
    {SeasonRainResult::kRiceBallWet, "→おにぎりが濡れてしまった。"},
    {SeasonRainResult::kJarFilled, "→水がめに水がたまった。"},
}};

}  // namespace

// Each season passes itself and its own table, so the flags, messages and queued statuses land in
// this object.
void VeyraHackSeason::EventSpring() { ApplySeasonEvents(*this, kSeasonSpringEvents); }
void VeyraHackSeason::EventSummer() { ApplySeasonEvents(*this, kSeasonSummerEvents); }
void VeyraHackSeason::EventAutumn() { ApplySeasonEvents(*this, kSeasonAutumnEvents); }
void VeyraHackSeason::EventWinter() { ApplySeasonEvents(*this, kSeasonWinterEvents); }

// Edits a copy of each inventory record, writes back those that changed, and logs the messages
// after the loop.
void VeyraHackSeason::EventRainy() {
    // Looked up once before the loop, since the bracelet protects all the equipment alike.
    const bool braceletWorn = game::CountEquippedKind(kSeasonRustGuardBracelet, game::EquipSlots::kAll) != 0;
    // Indexed by SeasonRainResult: three results with a message plus kDry at 0 make four slots.
    std::array<bool, kSeasonRainMessages.size() + 1> happened{};
    // Items inside pots are left out and so stay dry.
    for (const GameAddress address : game::ListInventoryItems(0, game::PotContents::kLeaveOut)) {
        game::ObjRecordBuffer record{};
        // A record that cannot be read is skipped, and the rain goes on with the next item.
        if (!game::ReadTableRecord(address, record)) continue;
        const game::ObjView item(record);
        const SeasonRainResult result = SeasonRainOn(item, braceletWorn);
        if (result == SeasonRainResult::kDry) continue;
        game::WriteObjRecord(address, item);
        happened[static_cast<std::size_t>(result)] = true;
    }
    for (const SeasonRainMessage& message : kSeasonRainMessages) {
        // One line for each kind of result, however many items it hit: three wet weapons give a
        // single equipment message.
        if (happened[static_cast<std::size_t>(message.result)]) AddMessage(message.text);
    }
}

// Limits the damage before applying it, so the message shows what the hero really loses. With 40
// HP, a damage of 50 becomes 39.
void VeyraHackSeason::DamageHero(int damage) {
    const int hp = game::TheGameSnapshot().hero.hp;
    // The hero keeps 1 HP, and damage never raises an HP of 1 or less.
    if (hp - damage <= 0) damage = hp - 1;
    // Needed when HP is 0 or less, where the line above gives a negative damage: 0 HP gives -1,
    // which would heal the hero.
    damage = std::max(damage, 0);
    game::AddHeroHp(-damage, std::numeric_limits<int>::max(), 0);
    AddMessage(game::ReadHeroName() + "は " + std::to_string(damage) + " のダメージを受けた。");
}

// Chooses the message from the change actually made, not from the one asked for. If a delta of -3
// could only take 2, the log says 2, and if it took nothing, it says that nothing happened.
void VeyraHackSeason::ChangeHeroStrength(int delta) {
    const int applied = game::AddHeroStrength(delta, game::TheGameSnapshot().hero.maxStrength);
    if (applied < 0) {
        AddMessage("→ちからが " + std::to_string(-applied) + " 下がった。");
    } else if (applied == 0) {
        AddMessage("→しかし、何ともなかった。");
    } else {
        AddMessage("→ちからが " + std::to_string(applied) + " 上がった。");
    }
}

// The casts narrow the arguments: kind has to fit in 16 bits and value in 8, or the upper bits are
// lost, so a value of 300 would become 44.
void VeyraHackSeason::GiveItem(int kind, int value, short extra) {
    const auto itemKind = static_cast<std::uint16_t>(kind);
    addItemSystem.Add(itemKind, static_cast<std::uint8_t>(value), extra);
    // Logged right after the item is handed to addItemSystem, without looking at any outcome of
    // Add.
    AddMessage(game::ItemNameOfKind(itemKind) + "を手に入れた。");
}

}  // namespace hacks
