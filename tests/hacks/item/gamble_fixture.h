#pragma once

// Gamble selected as the menu selects it on a deep block of type 16: floor
// starts and new turns through the driver with scripted random draws, and
// builders for gamble pots with their contents and for monsters.
//
//   hacks::VeyraHackGamble& hack = Play(12);
//   GamblePot(310, {Content(311, 2)});          // a nagamaki without seals in the pot
//   NewTurn(11, {0});                           // the pot's draw: the first prize
//   EXPECT_EQ(ItemValue(ItemRecord::kKind, 311), 6);

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/memory/game_address.h"
#include "game/records/chara_record.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "hacks/item/gamble.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"

namespace sim {

class GambleTest : public UraHakujaHackTest<hacks::VeyraHackGamble> {
protected:
    using Gamble = hacks::VeyraHackGamble;
    using ItemRecord = game::ItemRecord;
    using CharaRecord = game::CharaRecord;

    static constexpr std::uint16_t kGamblePot = 403;

    // A known item of `kind` inside a pot (place code 32) at record `index`,
    // with these seals in slot order; its address.
    game::GameAddress Content(std::uint32_t index, std::uint16_t kind, const std::vector<std::uint8_t>& seals = {}) {
        PlaceKnownItem(kind, 0, index)
            .PlaceState(ItemRecord::kPlaceState32)
            .Set(ItemRecord::kCategory, game::ItemCategoryOfKind(kind));
        SetSeals(seals, index);
        return Item(index);
    }
    // A known gamble pot lying on the floor at record `index`, holding these
    // contents (its count byte as many).
    ItemBuilder GamblePot(std::uint32_t index, std::initializer_list<game::GameAddress> contents) {
        ItemBuilder pot = PlaceKnownItem(kGamblePot, 1, index);
        pot.Set(ItemRecord::kCategory, game::ItemCategoryOfKind(kGamblePot)).Contents(contents);
        return pot;
    }
    // A monster unchanged since it was made at record `index`, full HP.
    CharaBuilder Monster(std::uint32_t index, std::uint16_t species, std::uint16_t level,
                         const std::string& name = "ケルナ") {
        ClearRecord(index);
        std::vector<std::uint8_t> field(CharaRecord::kName.kCount, 0);
        std::copy(name.begin(), name.end(), field.begin());
        Mem().SetBytes(game.Record(index) + CharaRecord::kName.Offset(), field);
        CharaBuilder monster = game.Monster(index, species);
        monster.Level(level)
            .Hp(20)
            .At(5, 6)
            .Set(CharaRecord::kMaxHp, 20)
            .Set(CharaRecord::kSpeciesAtCreation, species)
            .Set(CharaRecord::kLevelAtCreation, level);
        return monster;
    }
    // The record's 512 bytes as the game holds them.
    std::vector<std::uint8_t> RecordBytes(std::uint32_t index) {
        return Mem().Bytes(game.Record(index), game::ObjLayout::kSize);
    }
};

}  // namespace sim
