/*
 * Ties each bonus number to its card and to code that looks at one object record at a time and
 * answers with a mask of the parts to write back. A form class passes itself, its number and the
 * record to an applier, which finds its row by that number; the other rules override ObjConvert
 * themselves. A number therefore has to agree between the class, kBonusCards and, for forms with
 * rows, the row table. The rule objects live on between calls, and rules 31 and 34 rely on that to
 * remember marks and equipment.
 */
#pragma once

// The rules of the bonus list, and the empty rule. Most take one of a few
// forms filled from rows by their class number (bonus_rules.cpp); the rest
// have effects of their own.

#include <array>
#include <cstdint>
#include <string>

#include "game/memory/game_address.h"
#include "game/records/record_field.h"
#include "game/records/write_back.h"
#include "hacks/floor/mission/mission_base.h"

namespace hacks {
namespace mission {

// Codes and texts of the bonus list, by class number.
inline constexpr Card kBonusCards[] = {
    {.number = 1, .drawRank = 3, .shortText = "場所替えの杖 (1つ)"},
    {.number = 2, .drawRank = 1002, .shortText = "所持している盾の修正値+1 (1つ)"},
    {.number = 3, .drawRank = 1004, .shortText = "所持している武器の修正値+1 (1つ)"},
    {.number = 4, .drawRank = 1006, .shortText = "力回復 最大力+1"},
    {.number = 5, .drawRank = -1, .shortText = "ペリカンが出現 (1体)"},
    {.number = 6, .drawRank = 10001, .shortText = "鉄甲の盾 (1つ)"},
    {.number = 7, .drawRank = 10002, .shortText = "どうたぬき (1つ)"},
    {.number = 8, .drawRank = 2, .shortText = "壺増大の巻物 (1つ)"},
    {.number = 9, .drawRank = 2, .shortText = "大部屋の巻物 (1つ)"},
    {.number = 10, .drawRank = 2, .shortText = "メッキの巻物 (1つ)"},
    {.number = 11, .drawRank = 2, .shortText = "飛ばずの巻物 (1つ)"},
    {.number = 12, .drawRank = 2, .shortText = "はりつけの巻物 (1つ)"},
    {.number = 13, .drawRank = 3, .shortText = "あかりの巻物 (1つ)"},
    {.number = 14, .drawRank = 3, .shortText = "バクスイの巻物 (1つ)"},
    {.number = 15, .drawRank = 3, .shortText = "混乱の巻物 (1つ)"},
    {.number = 16, .drawRank = 3, .shortText = "祝福アイテム (1つ)"},
    {.number = 17, .drawRank = 3, .shortText = "アイテムが店のものになる (全て)"},
    {.number = 18, .drawRank = 4, .shortText = "モンスターハウスの巻物 (1つ)"},
    {.number = 19, .drawRank = 4, .shortText = "聖域の巻物 (1つ)"},
    {.number = 20, .drawRank = 4, .shortText = "転写の巻物 (1つ)"},
    {.number = 21, .drawRank = 10003, .shortText = "マムルの壺煮で最大満腹度上昇"},
    {.number = 22, .drawRank = 10004, .shortText = "鉄の矢[99] (1つ)"},
    {.number = 23, .drawRank = 1009, .shortText = "おはらいの巻物 (1つ)"},
    {.number = 24, .drawRank = 1, .shortText = "アイテムが識別済みで出現 (1/5)"},
    {.number = 25, .drawRank = 1, .shortText = "武器・投擲アイテムが祝福状態で出現"},
    {.number = 26, .drawRank = 2, .shortText = "ケルナが必中状態"},
    {.number = 27, .drawRank = 3, .shortText = "罠が可視状態"},
    {.number = 28, .drawRank = 5, .shortText = "パコレプキン、とうぞく、たかとび、おにぎりの何れかの腕輪"},
    {.number = 29, .drawRank = 3, .shortText = "ケルナ爆弾状態"},
    {.number = 30, .drawRank = 2, .shortText = "心頭滅却状態"},
    {.number = 31, .drawRank = 2, .shortText = "青いモンスターの全ての状態異常がターン経過で解除されない"},
    {.number = 32, .drawRank = 1, .shortText = "腕輪のヒビが直る"},
    {.number = 33, .drawRank = 4, .shortText = "おにぎりの腕輪 (1つ)"},
    {.number = 34, .drawRank = 1, .shortText = "装備を変更したターンは倍速になる"},
    {.number = 35, .drawRank = 10005, .shortText = "弟切草 (1つ)"},
    {.number = 36, .drawRank = 10099, .shortText = "クリア"},
    {.number = 37, .drawRank = 10033,
     .shortText = "投げ心地によるが祝福の壺[2]or強化の壺[3]orうっぷんばらしの壺[0]じゃ"},
    {.number = 38, .drawRank = 2, .shortText = "痛み分けの杖 (1つ)"},
    {.number = 39, .drawRank = 2, .shortText = "イカリの杖 (1つ)"},
    {.number = 40, .drawRank = 2, .shortText = "ばくだんの杖 (1つ)"},
    {.number = 41, .drawRank = 3, .shortText = "とうめいの杖 (1つ)"},
    {.number = 42, .drawRank = 3, .shortText = "キグニ族の杖 (1つ)"},
    {.number = 43, .drawRank = 3, .shortText = "合成の壺 (1つ)"},
    {.number = 44, .drawRank = 3, .shortText = "弱化の壺 (1つ)"},
    {.number = 45, .drawRank = 3, .shortText = "ガイバラの壺 (1つ)"},
    {.number = 46, .drawRank = 3, .shortText = "ケルナが水属性になる"},
    {.number = 47, .drawRank = 1008, .shortText = "杖2本"},
};

// The forms' appliers: the row of the rule's class number.
using BonusApply = game::WriteBackMask (*)(const BonusPenalty& rule, std::int32_t number, game::ObjView obj,
                                           game::ObjExtView ext);
// Changes an item into the gift of the row. The extension view is not used, since the edits stay
// within the item record.
game::WriteBackMask GiveBonusGift(const BonusPenalty& rule, std::int32_t number, game::ObjView obj, game::ObjExtView);
// Passes the row's first and last kind to RaiseCarriedNumber, so two rules with different ranges
// share this one applier.
game::WriteBackMask RaiseBonusCarried(const BonusPenalty& rule, std::int32_t number, game::ObjView obj,
                                      game::ObjExtView);
// The row holds a function to run on the hero, which lets rules with unrelated effects share one
// form.
game::WriteBackMask ChangeBonusHero(const BonusPenalty& rule, std::int32_t number, game::ObjView obj,
                                    game::ObjExtView);
// Acts on hero records only and returns 0 for others. Depending on the row, the rule goes on
// holding the bit or ends after the first time.
game::WriteBackMask KeepBonusFlag(const BonusPenalty& rule, std::int32_t number, game::ObjView obj, game::ObjExtView);
// The one applier that writes to the extension record, and only if the object has an address for
// it.
game::WriteBackMask ChangeBonusMonster(const BonusPenalty& rule, std::int32_t number, game::ObjView obj,
                                       game::ObjExtView ext);
// Only ends the rule.
game::WriteBackMask EndBonus(const BonusPenalty& rule, std::int32_t number, game::ObjView obj, game::ObjExtView);

// A bonus class of one form: its card and its row, by its class number.
template <std::int32_t kNumber, BonusApply kApply>
class BonusForm : public Carded<BonusPenalty, kBonusCards, kNumber> {
public:
    // The record address and the call are dropped here, so an applier has just the rule, its
    // number and the two views to work with.
    game::WriteBackMask ObjConvert(game::ObjView obj, game::ObjExtView ext, game::GameAddress, MissionCall) override {
        // The number is handed over as an argument because the applier is an ordinary function
        // shared by several classes and cannot see the template argument.
        return kApply(*this, kNumber, obj, ext);
    }
};
// Needs a row in kGifts under the same number; without one no gift is made.
template <std::int32_t kNumber>
using GiftBonus = BonusForm<kNumber, GiveBonusGift>;
// Needs a row in kCarried under the same number.
template <std::int32_t kNumber>
using CarriedBonus = BonusForm<kNumber, RaiseBonusCarried>;
// Needs a row in kHeroChanges under the same number.
template <std::int32_t kNumber>
using HeroBonus = BonusForm<kNumber, ChangeBonusHero>;
// Needs a row in kFlags under the same number.
template <std::int32_t kNumber>
using FlagBonus = BonusForm<kNumber, KeepBonusFlag>;
// Needs a row in kMonsters under the same number.
template <std::int32_t kNumber>
using MonsterBonus = BonusForm<kNumber, ChangeBonusMonster>;
// Needs no row, as EndBonus ignores the number.
template <std::int32_t kNumber>
using EndingBonus = BonusForm<kNumber, EndBonus>;

// Has no card and adds no effect. It fills entry 0 of both the bonus and the penalty list in
// mission.cpp, so that bonus n can stand at index n.
class BonusPenalty0 : public BonusPenalty {};
class BonusPenalty1 : public GiftBonus<1> {};
// Covers the carried kinds 44 to 79.
class BonusPenalty2 : public CarriedBonus<2> {};
// Covers the carried kinds 1 to 43.
class BonusPenalty3 : public CarriedBonus<3> {};
class BonusPenalty4 : public HeroBonus<4> {};
// Changes a monster to number 301 and wakes it in the same step.
class BonusPenalty5 : public MonsterBonus<5> {};
// Unlike most plain gifts, its row also rerolls the item's state after the kind change, as does
// that of rule 7.
class BonusPenalty6 : public GiftBonus<6> {};
class BonusPenalty7 : public GiftBonus<7> {};
class BonusPenalty8 : public GiftBonus<8> {};
class BonusPenalty9 : public GiftBonus<9> {};
class BonusPenalty10 : public GiftBonus<10> {};
class BonusPenalty11 : public GiftBonus<11> {};
class BonusPenalty12 : public GiftBonus<12> {};
class BonusPenalty13 : public GiftBonus<13> {};
class BonusPenalty14 : public GiftBonus<14> {};
class BonusPenalty15 : public GiftBonus<15> {};
// Blesses one item of the groups it accepts, then ends itself.
class BonusPenalty16 : public Carded<BonusPenalty, kBonusCards, 16> {
public:
    game::WriteBackMask ObjConvert(game::ObjView obj, game::ObjExtView ext, game::GameAddress address,
                                   MissionCall call) override;
};
// Keeps running and sets the place state of each gift candidate it meets.
class BonusPenalty17 : public Carded<BonusPenalty, kBonusCards, 17> {
public:
    game::WriteBackMask ObjConvert(game::ObjView obj, game::ObjExtView ext, game::GameAddress address,
                                   MissionCall call) override;
};
class BonusPenalty18 : public GiftBonus<18> {};
class BonusPenalty19 : public GiftBonus<19> {};
class BonusPenalty20 : public GiftBonus<20> {};
// Its effect depends on the floor result: a maximum of 200 after a success, otherwise a lift to at
// least 150.
class BonusPenalty21 : public HeroBonus<21> {};
class BonusPenalty22 : public GiftBonus<22> {};
class BonusPenalty23 : public GiftBonus<23> {};
// Draws for each new item at the floor start, so how many end up identified differs from floor to
// floor.
class BonusPenalty24 : public Carded<BonusPenalty, kBonusCards, 24> {
public:
    game::WriteBackMask ObjConvert(game::ObjView obj, game::ObjExtView ext, game::GameAddress address,
                                   MissionCall call) override;
};
// Makes no draw: each new weapon or projectile at the floor start is blessed.
class BonusPenalty25 : public Carded<BonusPenalty, kBonusCards, 25> {
public:
    game::WriteBackMask ObjConvert(game::ObjView obj, game::ObjExtView ext, game::GameAddress address,
                                   MissionCall call) override;
};
class BonusPenalty26 : public FlagBonus<26> {};
class BonusPenalty27 : public Carded<BonusPenalty, kBonusCards, 27> {
public:
    game::WriteBackMask ObjConvert(game::ObjView obj, game::ObjExtView ext, game::GameAddress address,
                                   MissionCall call) override;
};
// The bracelet is one of four kinds, picked by the low two bits of a random number.
class BonusPenalty28 : public GiftBonus<28> {};
// Shares its flag byte with rule 26 but uses another bit, and ends once the bit has been set.
class BonusPenalty29 : public FlagBonus<29> {};
class BonusPenalty30 : public HeroBonus<30> {};
// Marks up to two monsters blue and keeps the status counters of blue monsters from running out.
class BonusPenalty31 : public Carded<BonusPenalty, kBonusCards, 31> {
public:
    // Without this, a rule object used a second time would start with its two marks already spent
    // and mark nothing.
    void Reset() override { markedCount = 0; }
    game::WriteBackMask ObjConvert(game::ObjView obj, game::ObjExtView ext, game::GameAddress address,
                                   MissionCall call) override;

    // Runs from 0 to kMostMarked, which is 2, and goes up by one with each monster marked.
    std::int32_t markedCount = 0;
};
// Finds rings by durability 0 and not by newness, so a ring qualifies at any floor start while it
// is at 0.
class BonusPenalty32 : public Carded<BonusPenalty, kBonusCards, 32> {
public:
    game::WriteBackMask ObjConvert(game::ObjView obj, game::ObjExtView ext, game::GameAddress address,
                                   MissionCall call) override;
};
class BonusPenalty33 : public GiftBonus<33> {};
// Compares the equipped weapon and shield with those of the previous hero pass, so it needs to see
// the hero record regularly to notice a swap.
class BonusPenalty34 : public Carded<BonusPenalty, kBonusCards, 34> {
public:
    game::WriteBackMask ObjConvert(game::ObjView obj, game::ObjExtView ext, game::GameAddress address,
                                   MissionCall call) override;

    // The weapon slot's address at the last hero pass. Zero stands for an empty slot or for no
    // pass yet, and neither counts as a swap.
    game::GameAddress lastWeapon{};
    // Kept apart from the weapon, so a change in either slot is enough.
    game::GameAddress lastShield{};
};
class BonusPenalty35 : public GiftBonus<35> {};
class BonusPenalty36 : public EndingBonus<36> {};
// Which pot comes out depends on the owner's success count as well as on the draws.
class BonusPenalty37 : public GiftBonus<37> {};
class BonusPenalty38 : public GiftBonus<38> {};
class BonusPenalty39 : public GiftBonus<39> {};
class BonusPenalty40 : public GiftBonus<40> {};
class BonusPenalty41 : public GiftBonus<41> {};
// The pot comes with one staff already inside, of kind 379.
class BonusPenalty42 : public GiftBonus<42> {};
class BonusPenalty43 : public GiftBonus<43> {};
class BonusPenalty44 : public GiftBonus<44> {};
class BonusPenalty45 : public GiftBonus<45> {};
class BonusPenalty46 : public FlagBonus<46> {};
// Holds two staffs, each drawn separately from 22 kinds.
class BonusPenalty47 : public GiftBonus<47> {};
// The base's text and code; its only effect ends it.
class BonusPenalty300 : public BonusPenalty {
public:
    // The 0 is a filler for the number, which EndBonus does not read.
    game::WriteBackMask ObjConvert(game::ObjView obj, game::ObjExtView ext, game::GameAddress, MissionCall) override {
        return EndBonus(*this, 0, obj, ext);
    }
};

}  // namespace mission
}  // namespace hacks
