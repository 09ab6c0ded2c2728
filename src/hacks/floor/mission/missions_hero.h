/*
 * Defines the hero missions and ties each class to its card and its rule by class number. A drawn
 * mission first runs Reset, which stores any starting value, then ObjConvert watches the hero's
 * record call after call, and a kJudge call finally settles the result. Simple missions are
 * one-line uses of the templates, whose tests sit in row tables looked up by that number; the
 * others override ObjConvert themselves. The inherited `state` carries progress between calls, so
 * a mission has to be reset before it is used again.
 */
#pragma once

// The missions on the hero, the turns, the time, the kills and the belongings.

#include <array>
#include <cstdint>
#include <string>

#include "game/memory/game_address.h"
#include "hacks/floor/mission/mission_base.h"

namespace hacks {
namespace mission {

// Texts and codes of the missions below, by class number.
inline constexpr Card kHeroCards[] = {
    {.number = 0, .drawRank = 0, .shortText = kNoneText},
    {.number = 1, .drawRank = 3, .shortText = "ケルナを状態異常にしろ！", .detailedText = "ケルナをなんらかの状態異常にする"},
    {.number = 2, .drawRank = 1002, .shortText = "盾を装備するな！", .detailedText = "5T以降は盾を装備しない",
     .penaltyRank = 1003},
    {.number = 3, .drawRank = 1004, .shortText = "武器を装備するな！", .detailedText = "5T以降は武器を装備しない",
     .penaltyRank = 1005},
    {.number = 4, .drawRank = 1006, .shortText = "力を2以上下げろ！",
     .detailedText = "ケルナの現在力を2以上下げる(或いは0にする)", .penaltyRank = 1007},
    {.number = 5, .drawRank = 2, .shortText = "モンスターを20体以上倒せ！", .detailedText = "モンスターを20体以上倒す"},
    {.number = 6, .drawRank = 1009, .shortText = "呪われた両手武器を装備して次の階へ行け！",
     .detailedText = "呪われた両手武器を装備して次の階へ行く", .penaltyRank = 3},
    {.number = 8, .drawRank = 2, .shortText = "HPを1/4以下にしろ！", .detailedText = "ケルナのHPを1/4以下にする"},
    {.number = 9, .drawRank = 4, .shortText = "HPを1/4以下にして次の階へ行け！",
     .detailedText = "ケルナのHPを1/4以下にして次の階へ行く"},
    {.number = 11, .drawRank = 2, .shortText = "大きなおにぎりを持たず次の階へいけ！",
     .detailedText = "大きなおにぎりを所持せずに次の階へいく"},
    {.number = 12, .drawRank = 2, .shortText = "満腹で次の階へ行け！", .detailedText = "ケルナを満腹の状態にして次の階へ行く"},
    {.number = 13, .drawRank = 2, .shortText = "満腹度50で次の階へ行け！",
     .detailedText = "ケルナの満腹度を50にして次の階へ行く"},
    {.number = 17, .drawRank = 13, .shortText = "所持Gを5000G以内にしろ！", .detailedText = "所持Gを5000G以内にして次の階へいく"},
    {.number = 18, .drawRank = 11, .shortText = "所持Gを5000G以上にしろ！",
     .detailedText = "所持Gを5000G以上、10の桁を偶数にして次の階へいく"},
    {.number = 19, .drawRank = 10001, .shortText = "HP最大で次の階へいけ！", .detailedText = "HP最大で次の階へいく",
     .penaltyRank = 0},
    {.number = 22, .drawRank = 10004, .shortText = "30T敵を倒すな！", .detailedText = "開始30Tは敵を倒してはいけない",
     .penaltyRank = 0},
    {.number = 23, .drawRank = 2, .shortText = "3分以内に次の階へいけ！", .detailedText = "3分以内に次の階へいく"},
    {.number = 24, .drawRank = 2, .shortText = "モンスターを10体だけ倒せ！", .detailedText = "モンスターを10体丁度倒す"},
    {.number = 25, .drawRank = 3, .shortText = "100T敵を倒すな！", .detailedText = "開始100Tは敵を倒してはいけない"},
    {.number = 26, .drawRank = 3, .shortText = "100T目に次の階へいけ！", .detailedText = "100T丁度に次の階へいく"},
    {.number = 27, .drawRank = 3, .shortText = "風が2回吹いてから次の階へいけ！", .detailedText = "1300T以降に次の階へいく"},
    {.number = 28, .drawRank = 2, .shortText = "500T以前に次の階へいけ！", .detailedText = "500T以前に次の階へいく"},
    {.number = 37, .drawRank = 10005, .shortText = "HPを20にしろ！", .detailedText = "ケルナのHPを20にする",
     .penaltyRank = 0},
    {.number = 38, .drawRank = 3, .shortText = "Lvを上げろ！", .detailedText = "ケルナのLvを1以上上げる"},
    {.number = 39, .drawRank = 3, .shortText = "50Tダメージを受けるな！", .detailedText = "初めの50TはHPを減らさない"},
    // The detailed text depends on the success count.
    {.number = 44, .drawRank = 10099, .shortText = "フェイの最終試練 成功数60以上でクリア", .penaltyRank = 0},
    {.number = 45, .drawRank = 99999, .shortText = ""},
    // Texts formatted from the window and the need.
    {.number = 55, .drawRank = 2, .shortText = ""},
    {.number = 56, .drawRank = 3, .shortText = ""},
    {.number = 59, .drawRank = 3, .shortText = "呪いカウントを10以下にするな！",
     .detailedText = "敵を倒すと呪いが60になる。呪いを10以下にしない。"},
    {.number = 62, .drawRank = 1, .shortText = "アイテム欄を一つ空白にして次の階へいけ！",
     .detailedText = "アイテム欄に空きが一つ以上ある状態で次の階へいく。"},
};

// The forms the missions below take; each looks up its rows by the class
// number.
class HeroForms : public Mission {
protected:
    using Mask = game::WriteBackMask;
    // Judge only: the game values of the judging tick decide.
    Mask JudgeByRow(std::int32_t number, MissionCall call) const;
    // On the hero's record: `state` becomes the row's state once its test
    // holds against `stored`; judged J3 or J1 by that state.
    Mask WatchByRow(std::int32_t number, game::ConstObjView obj, MissionCall call, std::int32_t stored);
    // The row's value to compare against, taken when drawn.
    static std::int32_t StoredOfRow(std::int32_t number);
    // `state` takes the kill counter as the base count; judged by the kills since.
    Mask CountKillsByRow(std::int32_t number, game::ConstObjView obj, MissionCall call);
};

// For goals that matter only at the moment of judging. The number must have both a card in
// kHeroCards and a row in kJudgeRows.
template <std::int32_t kNumber>
class JudgedMission : public Carded<HeroForms, kHeroCards, kNumber> {
public:
    game::WriteBackMask ObjConvert(game::ObjView, game::ObjExtView, game::GameAddress, MissionCall call) override {
        // The base class depends on kNumber, so `this->` is needed for the compiler to find the
        // inherited name; the same goes for the templates below.
        return this->JudgeByRow(kNumber, call);
    }
};
// For conditions that need no starting value. The card and the kWatchRows row share the number.
template <std::int32_t kNumber>
class WatchedMission : public Carded<HeroForms, kHeroCards, kNumber> {
public:
    game::WriteBackMask ObjConvert(game::ObjView obj, game::ObjExtView, game::GameAddress,
                                   MissionCall call) override {
        // 0 is passed as the stored value; none of the tests used by these missions reads it.
        return this->WatchByRow(kNumber, obj, call, 0);
    }
};
// A watch against a value taken when drawn.
template <std::int32_t kNumber>
class StoredWatchMission : public Carded<HeroForms, kHeroCards, kNumber> {
protected:
    // Leaves ObjConvert to the derived class, which owns the stored value and hands it in on each
    // call.
    game::WriteBackMask Watch(game::ConstObjView obj, MissionCall call, std::int32_t stored) {
        return this->WatchByRow(kNumber, obj, call, stored);
    }
    // Meant for Reset: called later, it would take the current value, and the comparison would
    // start from there.
    static std::int32_t Take() { return HeroForms::StoredOfRow(kNumber); }
};
// Has no Reset because the base count lives in `state`, which is 0 when the mission is drawn and
// is filled on a hero record.
template <std::int32_t kNumber>
class KillCountMission : public Carded<HeroForms, kHeroCards, kNumber> {
public:
    game::WriteBackMask ObjConvert(game::ObjView obj, game::ObjExtView, game::GameAddress,
                                   MissionCall call) override {
        return this->CountKillsByRow(kNumber, obj, call);
    }
};

// Has a card but adds no rule or value of its own.
class Mission0 : public Carded<Mission, kHeroCards, 0> {};
class Mission1 : public WatchedMission<1> {};
class Mission2 : public WatchedMission<2> {};
class Mission3 : public WatchedMission<3> {};
class Mission4 : public StoredWatchMission<4> {
public:
    // Without this, the drop of 2 would be measured from the previous draw's strength, or from 0.
    void Reset() override { storedStrength = Take(); }
    game::WriteBackMask ObjConvert(game::ObjView obj, game::ObjExtView, game::GameAddress,
                                   MissionCall call) override {
        return Watch(obj, call, storedStrength);
    }
    // The hero's strength when drawn.
    std::int32_t storedStrength = 0;
};
class Mission5 : public KillCountMission<5> {};
// Uses none of the forms: its state has to move both ways as the weapon changes, and the test
// reads the weapon's own record.
class Mission6 : public Carded<Mission, kHeroCards, 6> {
public:
    game::WriteBackMask ObjConvert(game::ObjView obj, game::ObjExtView ext, game::GameAddress address,
                                   MissionCall call) override;
};
class Mission8 : public WatchedMission<8> {};
class Mission9 : public JudgedMission<9> {};
class Mission11 : public JudgedMission<11> {};
class Mission12 : public JudgedMission<12> {};
class Mission13 : public JudgedMission<13> {};
class Mission17 : public JudgedMission<17> {};
class Mission18 : public JudgedMission<18> {};
class Mission19 : public JudgedMission<19> {};
// The same test as Mission25, with 30 turns in its row instead of 100.
class Mission22 : public StoredWatchMission<22> {
public:
    void Reset() override { storedKills = Take(); }
    game::WriteBackMask ObjConvert(game::ObjView obj, game::ObjExtView, game::GameAddress,
                                   MissionCall call) override {
        return Watch(obj, call, storedKills);
    }
    // The kill counter when drawn; a single kill above it within the row's turns breaks the
    // mission.
    std::int32_t storedKills = 0;
};
class Mission23 : public StoredWatchMission<23> {
public:
    void Reset() override { storedPlayTime = Take(); }
    game::WriteBackMask ObjConvert(game::ObjView obj, game::ObjExtView, game::GameAddress,
                                   MissionCall call) override {
        return Watch(obj, call, storedPlayTime);
    }
    // Holds the play time's low 32 bits, so it can look negative. Compare it only after converting
    // it back to unsigned, as PlayTimePast does.
    std::int32_t storedPlayTime = 0;
};
class Mission24 : public KillCountMission<24> {};
class Mission25 : public StoredWatchMission<25> {
public:
    void Reset() override { storedKills = Take(); }
    game::WriteBackMask ObjConvert(game::ObjView obj, game::ObjExtView, game::GameAddress,
                                   MissionCall call) override {
        return Watch(obj, call, storedKills);
    }
    // The base for the 100 turns, taken again at each Reset.
    std::int32_t storedKills = 0;
};
// Needs its own rule because the state must turn to reached at turn 100 and back to broken after
// it, which the latch in WatchByRow can't do.
class Mission26 : public Carded<Mission, kHeroCards, 26> {
public:
    game::WriteBackMask ObjConvert(game::ObjView obj, game::ObjExtView ext, game::GameAddress address,
                                   MissionCall call) override;
};
class Mission27 : public WatchedMission<27> {};
class Mission28 : public WatchedMission<28> {};
class Mission37 : public WatchedMission<37> {};
// Reached as soon as the level is one above the stored one; losing the level afterwards doesn't
// undo it.
class Mission38 : public StoredWatchMission<38> {
public:
    void Reset() override { storedLevel = Take(); }
    game::WriteBackMask ObjConvert(game::ObjView obj, game::ObjExtView, game::GameAddress,
                                   MissionCall call) override {
        return Watch(obj, call, storedLevel);
    }
    // The level when drawn, the base for the row's limit of 1.
    std::int32_t storedLevel = 0;
};
class Mission39 : public Carded<Mission, kHeroCards, 39> {
public:
    void Reset() override;
    game::WriteBackMask ObjConvert(game::ObjView obj, game::ObjExtView ext, game::GameAddress address,
                                   MissionCall call) override;
    // The HP seen at the last watched call, not the HP at the draw. 0 means that no value has been
    // taken yet.
    std::int32_t storedHp = 0;
};
class Mission44 : public JudgedMission<44> {
public:
    // By the owner's success count when the text is built.
    std::string GetText(TextDetail detail) const override;
};
// Its short text is empty and it adds no rule of its own.
class Mission45 : public Carded<Mission, kHeroCards, 45> {};
// Counts turns with a kill, not kills, within a sliding window. The card's texts are empty because
// GetText builds them from the row's numbers.
class Mission55 : public Carded<Mission, kHeroCards, 55> {
public:
    void Reset() override;
    std::string GetText(TextDetail detail) const override;
    game::WriteBackMask ObjConvert(game::ObjView obj, game::ObjExtView ext, game::GameAddress address,
                                   MissionCall call) override;

    // Turn and kill counter at the last counted change; the difference from the current values
    // decides the next history entry.
    std::int32_t storedTurn = 0;
    std::int32_t storedKills = 0;
    // Number of newest turns examined, at most the 10 that the history holds. It is 0 until
    // StartWindow runs, and the text would show that 0.
    std::int32_t window = 0;
    // Least number of kill turns within the window: 2 for Mission55, 3 for Mission56.
    std::int32_t need = 0;
    // Oldest first: 1 for a turn with a kill.
    std::array<std::uint8_t, 10> history{};

protected:
    // The history cleared, the turn and kills taken, the window and need of the class's row.
    void StartWindow(std::int32_t number);
};
// Shares the whole of Mission55's counting and differs only in its row: 3 kill turns out of 4
// instead of 2 out of 3.
class Mission56 : public Carded<Mission55, kHeroCards, 56> {
public:
    // Repeated here although it looks like Mission55's: kCard is resolved in the class where it is
    // written, so the inherited Reset would load row 55.
    void Reset() override { StartWindow(kCard.number); }
    // Goes to the text built from the window and need, since card 56 has an empty short text.
    std::string GetText(TextDetail detail) const override { return Mission55::GetText(detail); }
};
class Mission59 : public Carded<Mission, kHeroCards, 59> {
public:
    // Makes the next hero record set the curse counter to 60 again, even without a kill.
    void Reset() override { curseSet = 0; }
    game::WriteBackMask ObjConvert(game::ObjView obj, game::ObjExtView ext, game::GameAddress address,
                                   MissionCall call) override;
    // 0 until the opening curse has been written, then 1, so that later renewals depend on a kill.
    std::int32_t curseSet = 0;
};
// Needs the free row at the moment of judging; a full inventory earlier on the floor does no harm.
class Mission62 : public JudgedMission<62> {};

}  // namespace mission
}  // namespace hacks
