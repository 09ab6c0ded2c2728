#pragma once

// A hack of dungeon type 15 or 16 selected as the menu selects it on a floor
// of a block that reaches the deep floors: floor starts and new turns through
// the driver, with scripted random draws. The hero's and the dungeon state's
// records at hand. On type 16 the block's tables take the hack's without
// draws.
//
//   class ZokuseiTest : public HakujaHackTest<hacks::VeyraHackZokusei> {};
//   class IsekaiTest : public UraHakujaHackTest<hacks::VeyraHackIsekai> {};
//   auto& hack = Play(30);
//   NewTurn(11);

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/game_data_resource.h"
#include "game/memory/game_address.h"
#include "game/records/fixed_records.h"
#include "game/records/obj_table.h"
#include "nightmare_mp_fixture.h"
#include "support/hero_inventory.h"
#include "support/monster_hacks.h"
#include "support/status_in_game.h"
#include "support/synthetic_resource.h"

namespace sim {

template <typename HackClass, std::uint8_t kType = 15>
class HakujaHackTest : public MonsterHackTest {
protected:
    HakujaHackTest() : MonsterHackTest(kType, 5) {}

    // The hack selected on `floor`, the floor turn counter at `turns`.
    HackClass& Play(std::uint16_t floor = 5, std::uint16_t turns = 10) {
        return SelectIn<HackClass>(PlayBlock(), floor, turns);
    }
    HackClass& Hack() { return Selected<HackClass>(); }

    // A floor start on floor number `number`, the current floor `current` or else at most the deep block's last.
    void StartOn(std::uint16_t number, std::optional<std::uint16_t> current = std::nullopt) {
        Dungeon().Enter(current.value_or(std::min(number, kDeepLastFloor)));
        Mem().SetU16(DungeonStateAt(game::DungeonStateRecord::kFloorIndex.Offset()), number);
        SetTurns(0);
        Tick();
        DriverTick();
    }
    // The same in dungeon type `type`: a deep block of the type (the hack selected in it when the type is not
    // the last one started in), or the driver's own type without a block; the count words are set to kMarkers,
    // then `entered` runs before the tick.
    void StartIn(std::uint8_t type, std::uint16_t number, const std::function<void()>& entered = {}) {
        if (type == kBlocklessType) {
            game.EnterDungeon(type, std::min(number, kDeepLastFloor));
        } else {
            if (type != startedType_) SelectIn<HackClass>(DeepDungeonSpec(type), 10);
            Dungeon().Enter(std::min(number, kDeepLastFloor));
        }
        startedType_ = type;
        Mem().SetU16(DungeonStateAt(game::DungeonStateRecord::kFloorIndex.Offset()), number);
        SetCountWords(kMarkers);
        if (entered) entered();
        SetTurns(0);
        Tick();
        DriverTick();
    }
    static constexpr std::uint8_t kBlocklessType = 1;
    const std::vector<std::uint16_t> kMarkers{101, 102, 103, 104, 105, 106, 107, 108};
    // The current floor `floor` with the floor turn counter at `turns`, no floor start due.
    void OnCurrentFloor(std::uint16_t floor, std::uint16_t turns = 10) {
        StartOn(floor);
        NewTurn(turns);
    }

    template <typename T>
    T Hero(game::ObjField<T> field) {
        return HeroField(game, field);
    }
    template <typename T>
    void SetHero(game::ObjField<T> field, std::int64_t value) {
        SetHeroField(game, field, value);
    }
    game::GameAddress HeroAt(std::uint16_t offset) { return game.Record(game::ObjTable::kHeroRecord) + offset; }
    std::uint16_t HeroU16(std::uint16_t offset) { return Mem().U16(HeroAt(offset)); }
    void SetHeroU16(std::uint16_t offset, std::uint16_t value) { Mem().SetU16(HeroAt(offset), value); }
    void SetHeroU8(std::uint16_t offset, std::uint8_t value) { Mem().SetU8(HeroAt(offset), value); }
    game::GameAddress DungeonStateAt(std::uint16_t offset) {
        return game.Record(game::ObjTable::kDungeonStateRecord) + offset;
    }
    // The game's bytes at a master data block offset, and a key's status record as the game holds it.
    std::vector<std::uint8_t> Data(std::uint32_t offset, std::uint32_t count) {
        return Mem().Bytes(Block() + offset, count);
    }
    game::MonsterStatusBuffer InGame(const game::Monster& key) { return StatusRecordInGame(game, key); }
    // The master data block's bytes that `calls` would write change nothing: the hack wrote them already.
    void ExpectWritten(const std::function<void()>& calls) {
        const auto size = static_cast<std::uint32_t>(game::GameDataResource::kMasterBlockSize);
        const std::vector<std::uint8_t> before = Data(0, size);
        ASSERT_FALSE(Run(calls).empty());
        EXPECT_EQ(Data(0, size), before);
    }
    // The eight count-pair words of the dungeon state.
    std::vector<std::uint16_t> CountWords() {
        std::vector<std::uint16_t> words;
        for (std::uint16_t k = 0; k < kCountWords; ++k) words.push_back(Mem().U16(CountWordAt(k)));
        return words;
    }
    void SetCountWords(const std::vector<std::uint16_t>& words) {
        for (std::uint16_t k = 0; k < words.size() && k < kCountWords; ++k) Mem().SetU16(CountWordAt(k), words[k]);
    }

    // The deep block's last floor.
    static constexpr std::uint16_t kDeepLastFloor = 99;

private:
    std::uint8_t startedType_ = 0;
    static constexpr std::uint16_t kCountWords = 8;
    game::GameAddress CountWordAt(std::uint16_t k) {
        return DungeonStateAt(game::DungeonStateRecord::kWords350.Offset() + 2 * k);
    }
    virtual DungeonBlockSpec PlayBlock() const { return DeepDungeonSpec(kType); }
};

template <typename HackClass>
class UraHakujaHackTest : public HakujaHackTest<HackClass, 16> {
private:
    DungeonBlockSpec PlayBlock() const override { return NightmareMPTablesUndrawnBlock(); }
};

}  // namespace sim
