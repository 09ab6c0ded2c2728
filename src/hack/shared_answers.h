/*
 * Gathers compile-time constants and two small bit sets that hack classes return from their
 * overrides. SwitchSet and DungeonSet turn their lists into bits on construction, and Has then
 * tests a single bit without changing anything. Both answer false for a value outside their range.
 * The constants are inline, so every source file that includes them shares one definition.
 */
#pragma once

// Constant answers that hack classes of several menu categories give to the
// configuration slots of VeyraHack. A class names its answers in its own
// declaration with one-line overrides:
//
//   bool UseSwitch(hack::HackSwitch n) const override { return hack::kSwitches7_8_11.Has(n); }
//   std::string GetVersion() const override { return hack::kVersion1_0_2; }
//   bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }

#include <cstdint>
#include <initializer_list>

#include "game/records/item_kind.h"
#include "hack/veyra_hack.h"

namespace hack {

// A set of feature switches; never holds a switch outside 1 to 13.
class SwitchSet {
public:
    // A repeated switch sets the same bit again, and an empty list gives a set that has nothing.
    constexpr SwitchSet(std::initializer_list<HackSwitch> switches) {
        for (HackSwitch n : switches) bits_ |= Bit(n);
    }
    constexpr bool Has(HackSwitch n) const { return (bits_ & Bit(n)) != 0; }

private:
    // Switch n becomes bit n, so 8 gives 256 and bit 0 stays unused. A value outside 1 to 13 gives
    // 0, which adds nothing to a set and makes Has false. The test also keeps the shift within the
    // 32 bits.
    static constexpr std::uint32_t Bit(HackSwitch n) {
        const auto i = static_cast<std::int32_t>(n);
        return i >= 1 && i <= 13 ? std::uint32_t{1} << i : 0;
    }
    std::uint32_t bits_ = 0;
};

// A set of dungeon types below 64.
class DungeonSet {
public:
    // Single types and inclusive ranges: {{15, 20}, {23, 23}}.
    struct Range {
        // Both ends belong to the range; one with first above last adds nothing.
        std::uint8_t first;
        std::uint8_t last;
    };
    constexpr DungeonSet(std::initializer_list<Range> ranges) {
        // Ranges may overlap, since bits are only ever set. The limit of 64 drops higher types
        // without an error: {60, 70} would keep 60 to 63.
        for (Range r : ranges)
            for (unsigned t = r.first; t <= r.last && t < 64; ++t) bits_ |= std::uint64_t{1} << t;
    }
    // The limit is tested first because shifting a 64-bit value by 64 or more is undefined.
    constexpr bool Has(std::uint8_t type) const { return type < 64 && ((bits_ >> type) & 1) != 0; }

private:
    std::uint64_t bits_ = 0;
};

using enum HackSwitch;

// The numbers in a set's name follow the order of its list, as 7 for kReseedEachFloor and 8 for
// kRepairPlace48Items, so name and list have to change together.
inline constexpr SwitchSet kSwitches8{kRepairPlace48Items};
inline constexpr SwitchSet kSwitches7_8_11{kReseedEachFloor, kRepairPlace48Items, kSealBonusOnNewTurn};
inline constexpr SwitchSet kSwitches7_8_12{kReseedEachFloor, kRepairPlace48Items, kBlankScriptRanges};
inline constexpr SwitchSet kSwitches7_8_10_11{kReseedEachFloor, kRepairPlace48Items, kSkipSealBonusRefresh,
                                              kSealBonusOnNewTurn};
inline constexpr SwitchSet kSwitches4_7_8{kWorkAreaBit10, kReseedEachFloor, kRepairPlace48Items};
inline constexpr SwitchSet kSwitches5_7_8{kWorkAreaBit40, kReseedEachFloor, kRepairPlace48Items};
inline constexpr SwitchSet kSwitches5_7_8_11{kWorkAreaBit40, kReseedEachFloor, kRepairPlace48Items,
                                             kSealBonusOnNewTurn};
inline constexpr SwitchSet kSwitches1_7_8_11{kMonsterListFromGame, kReseedEachFloor, kRepairPlace48Items,
                                             kSealBonusOnNewTurn};
inline constexpr SwitchSet kSwitches1_7_8{kMonsterListFromGame, kReseedEachFloor, kRepairPlace48Items};
inline constexpr SwitchSet kSwitches2_7_8_11{kMonsterListFromGameMarked, kReseedEachFloor, kRepairPlace48Items,
                                             kSealBonusOnNewTurn};
inline constexpr SwitchSet kSwitches1_5_7_8_11{kMonsterListFromGame, kWorkAreaBit40, kReseedEachFloor,
                                               kRepairPlace48Items, kSealBonusOnNewTurn};

// The hero-status repairs without the repair of bit 1.
inline constexpr std::uint8_t kStatusRepairsWithoutBit1 = 5;

// Plain character pointers can be constexpr; a GetVersion that returns std::string builds a new
// string from them on each call.
inline constexpr const char* kVersion1_0_1 = "1.0.1";
inline constexpr const char* kVersion1_0_2 = "1.0.2";
inline constexpr const char* kVersion1_0_3 = "1.0.3";
inline constexpr const char* kVersion1_0_4 = "1.0.4";
inline constexpr const char* kVersion1_0_5 = "1.0.5";
inline constexpr const char* kVersion1_0_6 = "1.0.6";
inline constexpr const char* kVersion1_0_7 = "1.0.7";
inline constexpr const char* kVersion1_0_8 = "1.0.8";
inline constexpr const char* kVersion1_0_9 = "1.0.9";
inline constexpr const char* kVersion1_0_10 = "1.0.10";
inline constexpr const char* kVersion1_0_11 = "1.0.11";
inline constexpr const char* kVersion1_0_12 = "1.0.12";
inline constexpr const char* kVersion1_0_13 = "1.0.13";
inline constexpr const char* kVersion1_0_14 = "1.0.14";
inline constexpr const char* kVersion1_0_15 = "1.0.15";
inline constexpr const char* kVersion1_0_16 = "1.0.16";
inline constexpr const char* kVersion1_0_18 = "1.0.18";
inline constexpr const char* kVersion1_0_20 = "1.0.20";
inline constexpr const char* kVersion1_1_3 = "1.1.3";
inline constexpr const char* kVersion1_1_4 = "1.1.4";
inline constexpr const char* kVersion1_1_5 = "1.1.5";
inline constexpr const char* kVersion1_1_6 = "1.1.6";
inline constexpr const char* kVersion1_1_7 = "1.1.7";
inline constexpr const char* kVersion1_1_8 = "1.1.8";
inline constexpr const char* kVersion1_1_9 = "1.1.9";
inline constexpr const char* kVersion1_1_13 = "1.1.13";
inline constexpr const char* kVersion1_2_16 = "1.2.16";
inline constexpr const char* kVersion1_7_27 = "1.7.27";

// Dungeon types a hack runs in besides type 1.
inline constexpr DungeonSet kDungeons15_16{{15, 16}};
// A single type is written as a range with equal ends, so 28 is left out here, while {27, 29} in
// the next set includes it. None of these sets holds type 1, so Has(1) is false for each.
inline constexpr DungeonSet kDungeons15_16_27_29{{15, 16}, {27, 27}, {29, 29}};
inline constexpr DungeonSet kDungeons15_16_27To29{{15, 16}, {27, 29}};
inline constexpr DungeonSet kDungeons15_16_27To29_33{{15, 16}, {27, 29}, {33, 33}};
inline constexpr DungeonSet kDungeons16{{16, 16}};
inline constexpr DungeonSet kDungeons19{{19, 19}};
inline constexpr DungeonSet kDungeons20{{20, 20}};
inline constexpr DungeonSet kDungeons22{{22, 22}};
inline constexpr DungeonSet kDungeons23{{23, 23}};
inline constexpr DungeonSet kDungeons29{{29, 29}};
inline constexpr DungeonSet kDungeons31{{31, 31}};
inline constexpr DungeonSet kDungeons15_16_23_27To29{{15, 16}, {23, 23}, {27, 29}};
inline constexpr DungeonSet kDungeons15_16_23_27To31{{15, 16}, {23, 23}, {27, 31}};
inline constexpr DungeonSet kDungeons15_16_18_23_27To31_33{{15, 16}, {18, 18}, {23, 23}, {27, 31}, {33, 33}};
inline constexpr DungeonSet kDungeons15To20_23_27To31{{15, 20}, {23, 23}, {27, 31}};
// Neighbours 22 and 23 share one range; types 21, 24 to 26 and 32 stay outside.
inline constexpr DungeonSet kDungeons15To20_22_23_27To31_33{{15, 20}, {22, 23}, {27, 31}, {33, 33}};

// Hack information window sizes.
inline constexpr SubWindowSize kSubWindow30x10{30, 10};
inline constexpr SubWindowSize kSubWindow12x2{12, 2};
inline constexpr SubWindowSize kSubWindow28x10{28, 10};

// Constant modes and ids.
inline constexpr int kTsuboGouseiMode2 = 2;
// The modes are all plain int, so the type does not keep them apart: kTsuboGouseiMode4 and
// kAttackItemMode4 are both 4, and only the name tells which slot a constant belongs to.
inline constexpr int kTsuboGouseiMode3 = 3;
inline constexpr int kTsuboGouseiMode4 = 4;
inline constexpr int kTsuboGouseiMode10 = 10;
inline constexpr int kSendItemMode1 = 1;
inline constexpr int kSendItemMode2 = 2;
inline constexpr int kAttackItemMode4 = 4;
inline constexpr int kAttackItemMode5 = 5;
inline constexpr std::uint16_t kShareWsWeaponItemId15 = 15;

// The kind of the attack pot.
inline constexpr std::uint16_t kAttackPotKind = 410;

// The network answer of the hacks that share weapons and shields only.
inline bool IsWeaponOrShieldKind(std::uint16_t itemKind) {
    // The shield test runs only for kinds that are not weapons. The function keeps no state, so an
    // override can return it directly as its predicate.
    return game::IsWeaponKind(itemKind) || game::IsShieldKind(itemKind);
}

}  // namespace hack
