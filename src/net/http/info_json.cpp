/*
 * Builds a JSON text of the current game state from the game snapshot: dungeon, floor, counters,
 * hero values and inventory. BuildInfoJson walks the inventory rows and has ItemToJson read each
 * item's record from its game address; items held inside another go under that one's "pot". Game
 * text is converted to UTF-8 before it enters the document.
 */
#include "net/http/info_json.h"

#include <cstdint>
#include <span>

#include "game/snapshot/game_snapshot.h"
#include "game/util/text.h"
#include "game/data/dungeon_edits.h"
#include "game/records/item_data.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/item_texts.h"
#include "game/records/obj_record_io.h"
#include "game/records/seals.h"

namespace net {

namespace {

using nlohmann::json;
using game::ItemRecord;

// The labels of the seal slots up to the first empty one.
json SealLabels(game::ConstObjView record, std::string (*label)(std::uint8_t)) {
    // Made an array at once, so an item without seals gives [] and not null.
    json labels = json::array();
    for (const std::uint8_t id : record[ItemRecord::kSealIds]) {
        // Ids behind a gap are not shown: 5, 0, 7 gives one label.
        if (id == 0) break;
        labels.push_back(game::ThreadAnsiToUtf8(label(id)));
    }
    return labels;
}

}  // namespace

json ItemToJson(game::GameAddress item) {
    game::ObjRecordBuffer buffer{};
    const game::ConstObjView record(buffer);
    // The record is copied once, and the fields, name and seals below are all read from that copy.
    game::ReadObjRecord(item, game::ObjView(buffer));
    game::ItemData data;
    data.ReadAllFrom(record);
    const std::uint8_t flags = data.flags;
    std::int64_t number = data.number;
    if (game::IsStaffKind(data.kind) && (flags & ItemRecord::kFlagIdentified) == 0) {
        // Widened to 64 bits before the subtraction, so the result can go below zero: 65533
        // becomes -3.
        number = static_cast<std::int64_t>(record[ItemRecord::kAuxValue]) - 65536;
    }
    json object = {
        {"type", game::ItemCategoryOfKind(data.kind)},
        {"name", game::ThreadAnsiToUtf8(game::ItemShownName(record))},
        {"num", {number, record[ItemRecord::kSealCapacity]}},
        {"isIdentify", (flags & ItemRecord::kFlagIdentified) != 0},
        {"isCurse", (flags & ItemRecord::kFlagCursed) != 0},
        {"isCoated", (flags & ItemRecord::kFlagCorrosionProof) != 0},
        {"isBlessing", (flags & ItemRecord::kFlagBlessed) != 0},
        {"isMerged", (flags & ItemRecord::kFlagSealEffects) != 0},
    };
    // Only these kinds get the extra keys, so a reader must treat "ereki", "circuit" and "seal" as
    // optional.
    if (game::IsErekiBoxKind(data.kind)) {
        object["ereki"] = {data.secondGauge, data.gauge, static_cast<std::int32_t>(data.experience)};
        object["circuit"] = SealLabels(record, game::ErekiSealLabel);
    } else if (game::IsWeaponKind(data.kind) || game::IsShieldKind(data.kind)) {
        object["seal"] = SealLabels(record, game::SealLabel);
    }
    return object;
}

std::string BuildInfoJson() {
    const game::GameSnapshot& s = game::TheGameSnapshot();
    json items;  // null until the first item
    for (const game::InventoryMirrorRow& row : s.inventoryMirror) {
        // Empty rows are left out, so an index in "items" is not the inventory row.
        if (row.item.IsZero()) continue;
        json contents = json::array();
        for (const game::GameAddress content : row.contents) {
            if (!content.IsZero()) contents.push_back(ItemToJson(content));
        }
        json object = ItemToJson(row.item);
        // Added only when something is inside; a missing "pot" does not tell an empty container
        // from an ordinary item.
        if (!contents.empty()) object["pot"] = std::move(contents);
        items.push_back(std::move(object));
    }
    const game::HeroValues& hero = s.hero;
    // A braced list becomes an object only if each element is a pair starting with a string, so
    // the number lists stay arrays. The hero's pairs put the maximum first: 30 of 50 hit points is
    // [50, 30]. randomNumber is taken as signed and raised by one, so -1 is written as 0.
    const json document = {
        {"dungeon", {{"name", game::ThreadAnsiToUtf8(game::DungeonNameOf(s.dungeonType))}}},
        {"floor", {s.currentFloor, s.floorIndex, s.displayedFloor}},
        {"time", s.playTime},
        {"turnFloor", s.floorTurns},
        {"turnAll", s.totalTurns},
        {"killedCount", s.killedCount},
        {"randomNumber", static_cast<std::int32_t>(s.randomNumber) + 1},
        {"veyra",
         {
             {"level", hero.level},
             {"experience", hero.experience},
             {"hp", {hero.maxHp, hero.hp}},
             {"power", {hero.maxStrength, hero.strength}},
             {"satiation", {hero.maxFullness, hero.fullness, hero.fullnessThousandths}},
             {"gitan", hero.gitan},
             {"skillPower", {s.skillPower, s.skillPowerByte}},
         }},
        {"items", std::move(items)},
    };
    // An indent of -1 puts everything on one line, and non-ASCII text stays UTF-8. The strict
    // handler throws on invalid UTF-8, and that exception reaches the caller.
    return document.dump(-1, ' ', false, json::error_handler_t::strict);
}

}  // namespace net
