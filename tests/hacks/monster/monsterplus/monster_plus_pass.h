#pragma once

// The MonsterPlus hacks through the real per-object pass on a floor of the
// simulated game: one monster or item at record 300, the draws the test
// gives answered first.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "game/util/random.h"
#include "game/records/chara_record.h"
#include "game/records/obj_table.h"
#include "game/records/item_record.h"
#include "hack/veyra_hack.h"
#include "support/attached_game.h"

namespace sim {

using HackFactory = std::unique_ptr<hack::VeyraHack> (*)();
template <typename Hack>
std::unique_ptr<hack::VeyraHack> MakeHack() {
    return std::make_unique<Hack>();
}

// The values a monster row gives: maximum HP, attack, defence, speed, experience.
struct Row {
    std::uint16_t maxHp, attack, defence, speed, exp;
    bool operator==(const Row&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Row& r) {
    return out << "{" << r.maxHp << ", " << r.attack << ", " << r.defence << ", " << r.speed << ", " << r.exp << "}";
}

class MonsterPlusPass : public AttachedGameTest {
protected:
    static constexpr std::uint32_t kRecord = 300;
    // Set A, floors 1 to 9999.
    static constexpr std::uint8_t kDungeonType = 23;

    MonsterPlusPass() : AttachedGameTest(Start::kGame) { OnFloor(5); }

    void OnFloor(std::uint16_t floor) {
        game.EnterDungeon(kDungeonType, floor);
        game.SetWorkArea(game::GameWorkArea::kFloorTurns, 10);
        Tick();
    }

    // One tick that runs the pass; its writes alone are in the log.
    void Pass(hack::VeyraHack& hack, std::initializer_list<int> draws = {}) {
        Tick([&] {
            game.ClearWriteLog();
            game::SeedRandom(1);
            game::ScriptRandom(draws);
            hack.UpdateObjects();
        });
    }

    // The same with the draws of a case table; answers the given draws not taken.
    std::size_t PassDraws(hack::VeyraHack& hack, const std::vector<int>& draws) {
        std::size_t left = 0;
        Tick([&] {
            game.ClearWriteLog();
            game::SeedRandom(1);
            game::ScriptRandom(std::span<const int>(draws));
            hack.UpdateObjects();
            left = game::ScriptedDrawsLeft();
        });
        return left;
    }

    // A placed monster, unchanged since it was made, at full HP.
    CharaBuilder PlaceMonster(std::uint16_t species, std::uint16_t level, std::uint16_t hp = 20,
                              std::uint16_t maxHp = 20, const std::string& name = "ケルナ") {
        using game::CharaRecord;
        const GameAddress at = game.Record(kRecord);
        ClearRecord();
        std::vector<std::uint8_t> field(30, 0);
        std::copy(name.begin(), name.end(), field.begin());
        Mem().SetBytes(at + 156, field);
        CharaBuilder monster = game.Monster(kRecord, species);
        monster.Level(level)
            .Hp(hp)
            .At(5, 6)
            .Set(CharaRecord::kMaxHp, maxHp)
            .Set(CharaRecord::kStrength, 7)
            .Set(CharaRecord::kMaxStrength, 7)
            .Set(CharaRecord::kDefence, 5)
            .Set(CharaRecord::kExperienceGiven, 9)
            .Set(CharaRecord::kSpeciesAtCreation, species)
            .Set(CharaRecord::kLevelAtCreation, level);
        for (std::size_t k = 0; k < 3; ++k) monster.Set(CharaRecord::kSpeeds[k], 2);
        return monster;
    }

    // A new item (no kind stamp) lying on the floor.
    ItemBuilder PlaceItem(std::uint16_t kind, std::int32_t number = 0, std::uint8_t flags = 0) {
        using game::ItemRecord;
        ClearRecord();
        return game.Item(kRecord)
            .Kind(kind)
            .Number(number)
            .At(4, 4)
            .PlaceState(ItemRecord::kPlaceState16)
            .Set(ItemRecord::kFlags, flags)
            .Set(ItemRecord::kKindStamp, 0)
            .Set(ItemRecord::kKindStampCopy, 0);
    }
    std::uint16_t Kind() { return U16At(336); }
    std::int32_t Number() { return static_cast<std::int32_t>(Mem().U32(game.Record(kRecord) + 140)); }
    std::uint8_t Flags() { return Mem().U8(game.Record(kRecord) + 97); }

    void ClearRecord() { Mem().SetBytes(game.Record(kRecord), std::vector<std::uint8_t>(512, 0)); }

    std::string Name() {
        const std::vector<std::uint8_t> bytes = Mem().Bytes(game.Record(kRecord) + 156, 30);
        return std::string(bytes.begin(), std::find(bytes.begin(), bytes.end(), 0));
    }
    std::uint16_t U16At(std::uint32_t offset) { return Mem().U16(game.Record(kRecord) + offset); }
    std::uint16_t Hp() { return U16At(358); }
    // The row as the record holds it; attack and speed only when their words agree.
    Row Written() {
        const bool attackAgrees = U16At(364) == U16At(366);
        const bool speedAgrees = U16At(382) == U16At(384) && U16At(382) == U16At(386);
        return {U16At(362), attackAgrees ? U16At(364) : std::uint16_t{0xDEAD}, U16At(378),
                speedAgrees ? U16At(382) : std::uint16_t{0xDEAD}, U16At(380)};
    }
    // Whether the pass wrote anything into the record.
    bool RecordWritten(std::uint32_t index = kRecord) {
        const std::uint32_t from = game.Record(index).Value();
        for (const auto& [address, bytes] : Writes()) {
            if (address < from + 512 && address + bytes.size() > from) return true;
        }
        return false;
    }
};

}  // namespace sim
