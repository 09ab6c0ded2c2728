#pragma once

// A limit hack selected as the menu selects it on a floor of a deep block of
// a dungeon type, run through the driver; the settings file in a folder of
// its own, and the hero's and the counters' bytes at hand.
//
//   class MyLimitTest : public sim::LimitHackTest {};
//   auto& hack = PlayIn<hacks::VeyraHackMixTimeAttack>(27, 5);
//   SetPlayTime(306001);
//   NewTurn(11);
//   EXPECT_EQ(TotalTurns(), 10000u);

#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "settings/ini_file.h"
#include "support/monster_hacks.h"
#include "support/synthetic_resource.h"
#include "support/temp_dir.h"

namespace sim {

class LimitHackTest : public MonsterHackTest {
public:
    // Kind, flags and number of a carried item.
    struct Carried {
        std::uint16_t kind;
        std::uint8_t flags;
        std::int32_t number;
        bool operator==(const Carried&) const = default;
    };

protected:
    LimitHackTest() : MonsterHackTest(15, 5) { settings::IniFile::SetDirectoryForTesting(folder_.Path()); }
    ~LimitHackTest() override { settings::IniFile::SetDirectoryForTesting({}); }

    // `Hack` selected on `floor` of a deep block of `type`, turn counter at `turns`.
    template <typename Hack>
    Hack& PlayIn(std::uint8_t type, std::uint16_t floor, std::uint16_t turns = 10) {
        return SelectIn<Hack>(DeepDungeonSpec(type), floor, turns);
    }

    void SetPlayTime(std::uint32_t t) { game.SetWorkArea(game::GameWorkArea::kPlayTime, t); }
    std::uint32_t TotalTurns() { return Mem().Get(game.ObjTable() + game::GameWorkArea::kTotalTurns); }

    game::GameAddress HeroAt(std::uint16_t offset) { return game.Record(game::ObjTable::kHeroRecord) + offset; }
    std::vector<std::uint8_t> HeroBytes() { return Mem().Bytes(HeroAt(0), game::ObjLayout::kSize); }
    template <typename T>
    T Hero(game::ObjField<T> field) {
        return Mem().Get(game.Record(game::ObjTable::kHeroRecord) + field);
    }
    template <typename T>
    void SetHero(game::ObjField<T> field, std::int64_t value) {
        Mem().Set(game.Record(game::ObjTable::kHeroRecord) + field, value);
    }
    bool HeroDead() { return Hero(game::CharaRecord::kDeadMark) != 0; }

    // --- The inventory.
    void EmptyInventory() {
        for (std::size_t slot = 0; slot < game::HeroInventoryRecord::kItems.kCount; ++slot) {
            Mem().Set(Inventory() + game::HeroInventoryRecord::kItems[slot], std::uint32_t{0});
        }
    }
    // The carried items, in inventory order.
    std::vector<Carried> CarriedItems() {
        using game::ItemRecord;
        std::vector<Carried> carried;
        for (std::size_t slot = 0; slot < game::HeroInventoryRecord::kItems.kCount; ++slot) {
            const std::uint32_t item = Mem().Get(Inventory() + game::HeroInventoryRecord::kItems[slot]);
            if (item == 0) continue;
            const game::GameAddress at{item};
            carried.push_back({Mem().Get(at + ItemRecord::kKind), Mem().Get(at + ItemRecord::kFlags),
                               Mem().Get(at + ItemRecord::kNumber)});
        }
        return carried;
    }
    game::GameAddress Inventory() { return game.Record(game::ObjTable::kHeroInventoryRecord); }

    // --- The settings file.
    std::string IniPath() const { return (folder_.Path() / settings::kSettingsFileName).string(); }
    void WriteIni(const std::string& text) const { std::ofstream(IniPath(), std::ios::binary) << text; }
    std::string IniText() const {
        std::ifstream in(IniPath(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    support::TempDir folder_{"veyra_limit_"};
};

}  // namespace sim
