#pragma once

// The game's dungeon types by the names of their dungeons (see DungeonNameOf),
// and sets of them.

#include <cstdint>
#include <initializer_list>

namespace game {

// A dungeon type: the byte the game snapshot's dungeonType holds.
enum DungeonType : std::uint8_t {
    kDungeonHakuja = 15,             // "白蛇島"
    kDungeonUraHakuja = 16,          // "裏白蛇"
    kDungeonGinneko = 17,            // "銀猫魔天の挑戦"
    kDungeonSaruki = 18,             // "猿奇魔天の挑戦"
    kDungeonYuugen = 19,             // "幽幻魔天の挑戦"
    kDungeonKotsushin = 20,          // "骨心魔天の挑戦"
    kDungeonFei = 21,                // "フェイの問題"
    kDungeonChouhi = 22,             // "鳥飛魔天の挑戦"
    kDungeonMeien = 23,              // "冥炎魔天の挑戦"
    kDungeonOnnaKanjouBugyou = 24,   // "女勘定奉行"
    kDungeonSoukutsuKouritsu = 25,   // "巣窟効率勝負"
    kDungeonMorotegari = 26,         // "もろ手狩り"
    kDungeonGachinkoManpokei = 27,   // "ガチンコ万歩計"
    kDungeonManpoNoKeiken = 28,      // "万歩の経験"
    kDungeonMumyouJigoku = 29,       // "無明地獄"
    kDungeonKarakuriHakuja = 30,     // "からくり白蛇島"
    kDungeonIttidannketu = 31,       // "一致団結"
    kDungeonSoukutsuKouritsu5 = 32,  // "巣窟効率五箱勝負"
    kDungeonFightIppatsu = 33,       // "ファイト一発"
};

// A set of dungeon types below 64; a type of 64 or more is in no set.
class DungeonSet {
public:
    constexpr DungeonSet() = default;
    constexpr DungeonSet(std::initializer_list<std::uint8_t> types) {
        for (const std::uint8_t type : types) bits_ |= Bit(type);
    }
    // Every type from `first` to `last`, without `except`.
    static constexpr DungeonSet Range(std::uint8_t first, std::uint8_t last,
                                      std::initializer_list<std::uint8_t> except = {}) {
        DungeonSet set;
        for (unsigned type = first; type <= last; ++type) set.bits_ |= Bit(static_cast<std::uint8_t>(type));
        for (const std::uint8_t type : except) set.bits_ &= ~Bit(type);
        return set;
    }
    constexpr bool Has(std::uint8_t type) const { return (bits_ & Bit(type)) != 0; }
    constexpr DungeonSet operator|(DungeonSet other) const {
        DungeonSet set;
        set.bits_ = bits_ | other.bits_;
        return set;
    }
    constexpr DungeonSet Without(std::uint8_t type) const {
        DungeonSet set = *this;
        set.bits_ &= ~Bit(type);
        return set;
    }
    constexpr bool operator==(const DungeonSet&) const = default;

private:
    static constexpr std::uint64_t Bit(std::uint8_t type) { return type < 64 ? std::uint64_t{1} << type : 0; }
    std::uint64_t bits_ = 0;
};

// The groups of dungeon types that hacks play and test together.
inline constexpr DungeonSet kHakujaAndUraHakuja{kDungeonHakuja, kDungeonUraHakuja};
inline constexpr DungeonSet kDungeonGroupA{kDungeonHakuja,           kDungeonUraHakuja,     kDungeonMeien,
                                           kDungeonGachinkoManpokei, kDungeonManpoNoKeiken, kDungeonMumyouJigoku};
inline constexpr DungeonSet kDungeonGroupB =
    kDungeonGroupA | DungeonSet{kDungeonSaruki, kDungeonKarakuriHakuja, kDungeonIttidannketu, kDungeonFightIppatsu};
// The dungeons 15 to 33 without the puzzle, shop and contest dungeons.
inline constexpr DungeonSet kDungeonGroupC = DungeonSet::Range(
    kDungeonHakuja, kDungeonFightIppatsu,
    {kDungeonFei, kDungeonOnnaKanjouBugyou, kDungeonSoukutsuKouritsu, kDungeonMorotegari, kDungeonSoukutsuKouritsu5});
inline constexpr DungeonSet kDungeonGroupAWithKarakuriAndIttidannketu =
    kDungeonGroupA | DungeonSet{kDungeonKarakuriHakuja, kDungeonIttidannketu};
inline constexpr DungeonSet kDungeonGroupCWithoutChouhiAndFightIppatsu = DungeonSet::Range(
    kDungeonHakuja, kDungeonIttidannketu,
    {kDungeonFei, kDungeonChouhi, kDungeonOnnaKanjouBugyou, kDungeonSoukutsuKouritsu, kDungeonMorotegari});

}  // namespace game
