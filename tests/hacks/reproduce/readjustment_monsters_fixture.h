#pragma once

// The Readjustment pair's monster hook on the floor: either class on a
// floor of dungeon type 16 with its mode set by the test, the monster at
// record 300 read back as the game holds it.
//
//   Start<Hard>(4);                      // mode 4, floor 30
//   PlaceMonster(84, 1);
//   Pass({0});                           // the per-object pass, draw 0 first
//   EXPECT_EQ(Name(), "GB2パコレプキン+");

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/snapshot/game_snapshot.h"
#include "readjustment_fixture.h"

namespace sim {

class ReadjustmentMonsterTest : public ReadjustmentTest {
protected:
    using CharaRecord = game::CharaRecord;
    using ItemRecord = game::ItemRecord;
    static constexpr std::uint16_t kOff = 0xFFFF;
    static constexpr std::uint32_t kGivenItem = 310;
    static constexpr std::int32_t kModes[] = {0, 1, 2, 3, 4, 5, 6, 7};

    struct Held {
        std::uint16_t kind = 0;
        std::int32_t number = 0;
        std::uint8_t flags = 0;
        bool operator==(const Held&) const = default;
        friend void PrintTo(const Held& h, std::ostream* os) {
            *os << "kind " << h.kind << " number " << h.number << " flags " << static_cast<int>(h.flags);
        }
    };
    // Max HP, attack, defence, speed, experience as the game holds them.
    struct Strength {
        std::uint16_t maxHp, attack, defence, speed, exp;
        bool operator==(const Strength&) const = default;
        friend void PrintTo(const Strength& s, std::ostream* os) {
            *os << s.maxHp << "/" << s.attack << "/" << s.defence << "/" << s.speed << "/" << s.exp;
        }
    };
    // PlaceMonster's values.
    static constexpr Strength kUntouched{20, 7, 5, 2, 9};

    // `Hack` on `floor` of dungeon type 16, its mode then `mode`.
    template <typename Hack>
    Hack& Start(std::int32_t mode, std::uint16_t floor = 30, std::uint16_t turns = 10) {
        Hack& hack = Play<Hack>(16, floor, turns);
        hack.dungeonMode = mode;
        // An inventory item is the snapshot's template of new held items.
        game.Item(400).Kind(2).InInventory(0).Set(ItemRecord::kKindStamp, 2).Set(ItemRecord::kKindStampCopy, 2);
        SetTurns(turns);
        return hack;
    }
    // Either class by a flag of the case tables.
    hacks::VeyraHackReadjustment& StartEither(bool hard, std::int32_t mode, std::uint16_t floor = 30) {
        if (hard) return Start<Hard>(mode, floor);
        return Start<Readjustment>(mode, floor);
    }
    // The monster holds item record 310 of kind 108.
    void GiveItem() {
        game.Item(kGivenItem).Kind(108);
        Mem().Set(game.Record(kRecord) + CharaRecord::kHeldItems[0], game.Record(kGivenItem).Value());
    }
    // The pass on the next floor turn.
    std::vector<Write> NewTurnPass(const std::vector<int>& draws = {}) {
        SetTurns(static_cast<std::uint16_t>(game::TheGameSnapshot().floorTurns + 1));
        return Pass(draws);
    }

    template <typename T>
    T At(game::ObjField<T> field) {
        const game::ObjRecordBuffer record = ReadRecord();
        return game::ConstObjView(record)[field];
    }
    std::string Name() {
        const game::ObjRecordBuffer record = ReadRecord();
        return game::CharaName(game::ConstObjView(record));
    }
    std::uint8_t Colour() { return At(CharaRecord::kByte497); }
    std::uint8_t Marker() { return At(CharaRecord::kTierByte498); }
    Held HeldItem() {
        const game::GameAddress held{At(CharaRecord::kHeldItems[0])};
        if (held.IsZero()) return {};
        return {Mem().Get(held + ItemRecord::kKind), Mem().Get(held + ItemRecord::kNumber),
                Mem().Get(held + ItemRecord::kFlags)};
    }
    Strength StrengthNow() {
        return {At(CharaRecord::kMaxHp), At(CharaRecord::kStrength), At(CharaRecord::kDefence),
                At(CharaRecord::kSpeeds[0]), At(CharaRecord::kExperienceGiven)};
    }
};

}  // namespace sim
