#pragma once

// The game's state as the JSON of the local HTTP route "/api/info": the
// dungeon, the floor and turn counters, the run seed, the hero's values and
// the inventory with the pots' contents. Built on the GUI thread inside a
// tick with the game frozen, from this tick's snapshot and the item records
// read at that moment. Objects keep their keys in byte order; texts are
// Shift-JIS in the game and UTF-8 in the document.

#include <string>

#include <nlohmann/json.hpp>

#include "game/memory/game_address.h"

namespace net {

inline constexpr char kJsonContentType[] = "application/json; charset=utf-8";

// The object of the item record at `item` (a zero record without the game).
nlohmann::json ItemToJson(game::GameAddress item);

// The whole document, written compactly; "items" is null for an empty
// inventory. Throws nlohmann::json::type_error on text that is not UTF-8.
std::string BuildInfoJson();

}  // namespace net
