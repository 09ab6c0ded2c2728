#pragma once

// A Ginneko hack selected on a floor of dungeon type 17 and run through the
// driver, with the records at hand as bytes.
//
//   class MyGinnekoTest : public sim::GinnekoTest {};
//   Play<hacks::VeyraHackGinnekoHardest>(76);
//   PlaceType(242);
//   Bytes expected = RecordBytes();
//   NewTurn(11, {0, 0});
//   EXPECT_EQ(RecordBytes(), expected);

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/data/dungeon_types.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/monster_index_table.h"
#include "game/records/obj_record.h"
#include "game/records/record_field.h"
#include "hacks/limit/limit_fixture.h"
#include "hacks/trap/ginneko_hard.h"

namespace sim {

class GinnekoTest : public LimitHackTest {
protected:
    using Bytes = std::vector<std::uint8_t>;
    using Hard = hacks::VeyraHackGinnekoHard;
    using VeryHard = hacks::VeyraHackGinnekoVeryHard;
    using Hardest = hacks::VeyraHackGinnekoHardest;
    enum class Variant { kHard, kVeryHard, kHardest };

    // The hack on `floor` (floor number and current floor), its floor start
    // and first turn behind it; the floor turn counter at 10.
    template <typename Hack>
    Hack& Play(std::uint16_t floor) {
        Hack& hack = PlayIn<Hack>(game::kDungeonGinneko, floor);
        SetHero(game::CharaRecord::kDeadMark, 0);
        DriverTick();
        return hack;
    }
    hack::VeyraHack& Play(Variant variant, std::uint16_t floor) {
        switch (variant) {
        case Variant::kHard: return Play<Hard>(floor);
        case Variant::kVeryHard: return Play<VeryHard>(floor);
        case Variant::kHardest: return Play<Hardest>(floor);
        }
        throw std::logic_error("variant");
    }

    // The floor number (+336) or the current floor (+340) alone, for the
    // next tick.
    void SetFloorNumber(std::uint16_t floor) { SetDungeonState(game::DungeonStateRecord::kFloorIndex, floor); }
    void SetCurrentFloor(std::uint16_t floor) { SetDungeonState(game::DungeonStateRecord::kCurrentFloor, floor); }
    void SetDungeonState(game::ObjField<std::uint16_t> field, std::uint16_t value) {
        Mem().Set(game.Record(game::ObjTable::kDungeonStateRecord) + field, value);
    }

    // A monster of the type id at kRecord, unmarked, standing on the floor.
    CharaBuilder PlaceType(std::uint32_t type, const std::string& name = "ケルナ") {
        const std::optional<game::MonsterIndexEntry> entry = game::MonsterIndexEntryOf(type);
        if (!entry) throw std::logic_error("type");
        return PlaceMonster(entry->family, entry->level, 20, 20, name);
    }

    Bytes RecordBytes(std::uint32_t index = kRecord) { return Mem().Bytes(game.Record(index), game::ObjLayout::kSize); }
    // Record bytes as a view, to write the expected values into.
    static game::ObjView ViewOf(Bytes& bytes) { return game::ObjView(bytes.data()); }
    // The offsets at which two records differ, each with both bytes: empty
    // when equal, readable when not.
    static std::vector<std::string> Differences(const Bytes& actual, const Bytes& expected) {
        std::vector<std::string> out;
        for (std::size_t at = 0; at < actual.size() && at < expected.size(); ++at) {
            if (actual[at] == expected[at]) continue;
            out.push_back("+" + std::to_string(at) + ": " + std::to_string(actual[at]) + " not " +
                          std::to_string(expected[at]));
        }
        if (actual.size() != expected.size()) out.push_back("size");
        return out;
    }
    Bytes ExtBytes(std::uint32_t index = kRecord) {
        return Mem().Bytes(game.ExtRecord(index), game::ObjExtLayout::kSize);
    }
};

}  // namespace sim
