#pragma once

// The MonsterPlus family's layer on the hack scaffold: floors of dungeon
// type 23 (set A, floors 1 to 9999), and the monster values its rules write.

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "support/hack_pass.h"

namespace sim {

// The values a monster row gives: maximum HP, attack, defence, speed, experience.
struct Row {
    std::uint16_t maxHp, attack, defence, speed, exp;
    bool operator==(const Row&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Row& r) {
    return out << "{" << r.maxHp << ", " << r.attack << ", " << r.defence << ", " << r.speed << ", " << r.exp << "}";
}

class MonsterPlusPass : public HackPassTest {
protected:
    static constexpr std::uint8_t kDungeonType = 23;

    MonsterPlusPass() : HackPassTest(kDungeonType, 5) {}

    using HackPassTest::OnFloor;
    void OnFloor(std::uint16_t floor) { OnFloor(kDungeonType, floor); }

    std::uint16_t U16At(std::uint32_t offset) { return Mem().U16(game.Record(kRecord) + offset); }
    std::uint16_t Kind() { return U16At(336); }
    std::int32_t Number() { return static_cast<std::int32_t>(Mem().U32(game.Record(kRecord) + 140)); }
    std::uint8_t Flags() { return Mem().U8(game.Record(kRecord) + 97); }
    std::uint16_t Hp() { return U16At(358); }
    std::string Name() {
        const std::vector<std::uint8_t> bytes = Mem().Bytes(game.Record(kRecord) + 156, 30);
        return std::string(bytes.begin(), std::find(bytes.begin(), bytes.end(), 0));
    }
    // The row as the record holds it; attack and speed only when their words agree.
    Row Written() {
        const bool attackAgrees = U16At(364) == U16At(366);
        const bool speedAgrees = U16At(382) == U16At(384) && U16At(382) == U16At(386);
        return {U16At(362), attackAgrees ? U16At(364) : std::uint16_t{0xDEAD}, U16At(378),
                speedAgrees ? U16At(382) : std::uint16_t{0xDEAD}, U16At(380)};
    }
};

}  // namespace sim
