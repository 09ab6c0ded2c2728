/*
 * Watches the records of a floor's objects for the missions on monsters, items and shops, and
 * judges from what was seen. A mission takes its number and texts from a row of the card table,
 * and WorldMission joins that row to one of three ways of judging. A watch call hands over one
 * record with its address; any other call only judges. What a judgement needs from earlier records
 * must therefore be kept in the mission's own fields, which Reset puts back to their starting
 * values. Missions that name monsters build their text at run time around the card's text.
 */
#pragma once

// The missions on monsters, items and shops.

#include <array>
#include <cstdint>
#include <string>

#include "game/memory/game_address.h"
#include "hacks/floor/mission/mission_base.h"

namespace hacks {
namespace mission {

namespace world_cards {

// The missions naming monsters keep here the text that follows the names.
inline constexpr Card kCards[] = {
    {7, 2, "固定ダメージを与えろ！", "モンスターに5, 10, 20, 40の何れかのダメージを与える"},
    {10, 2, "モンスターを4種類以上の状態異常にしろ！", "1体のモンスターを4種類以上の状態異常にする"},
    {14, 2, "赤いモンスターを状態異常にしろ！", "赤いモンスターを痛み分け状態かやりすごし状態にする"},
    {15, 11, "店主系と敵対しろ！", "店主系を敵対モードにする"},
    {16, 13, "泥棒しろ！", "番犬を出す"},
    {20, 10002, "の順に倒せ！", "の順番で倒す", 0},
    {21, 10003, "ナオキ:マムルを捕まえて置いといてくれよ", "やりすごしの壺にマムルを閉じ込める", 0},
    {29, 5, "モンスターを12種類以上の状態異常にしろ！", "1体のモンスターを12種類以上の状態異常にする"},
    {30, 3, "焼きおにぎりとぬれた巻物を作れ！", "焼きおにぎり1つ以上、ぬれた巻物1つ以上を作る"},
    {31, 3, "腕輪にヒビをいれろ！", "ヒビのはいった腕輪を1つ以上作る"},
    {32, 3, "ンドゥバを持って次の階へいけ！", "ンドゥバを所持した状態で次の階へいく"},
    {33, 2, "赤いモンスターを倒すな！", "赤いモンスターを倒さないで次の階へいく"},
    {34, 3, "赤いモンスターを最大レベルにして倒せ！", "赤いモンスターのレベルを最大まで上げてから倒す"},
    {35, 14, "店主系を全員倒せ！", "店主系を全て倒す"},
    {36, 14, "店主系を1LvUpさせて泥棒しろ！", "店主系を1レベルアップさせてから盗賊番を出す"},
    {40, 10033, "ガイバラ:お主の壺[0]を少し見せてもらえないか？", "床に容量[0]の壺を置く", 0},
    {41, 10033, "ガイバラ:お主の壺[1]を少し見せてもらえないか？", "床に容量[1]の壺を置く", 0},
    {42, 10033, "ガイバラ:お主の壺[2]を少し見せてもらえないか？", "床に容量[2]の壺を置く", 0},
    {43, 10033, "ガイバラ:お主の壺[3]を少し見せてもらえないか？", "床に容量[3]の壺を置く", 0},
    {46, 14, "値札がついたアイテムをなくし泥棒もするな！", "全てのアイテムを購入する"},
    {47, 3, "の順に倒せ！", "の順番で倒す"},
    {48, 1, "を1体以上倒せ！", "を1体以上倒す"},
    {49, 2, "を2体目に倒せ！", "を2体目に倒す"},
    {50, 2, "緑印の付いた武器・盾を装備するな！", "5T以降は緑印の付いた武器・盾を装備しない"},
    {51, 1, "1500以上のギタンを床に置け！", "1500G以上のギタンを一度床に置く"},
    {52, 2, "赤いモンスターを最低レベルにしろ！", "赤いモンスターのレベルを最低まで下げる"},
    {53, 2, "赤いモンスターの最大HPを上げろ！", "赤いモンスターの最大HPを上げる"},
    {54, 2, "修正値-4以下の武器・盾を装備しろ！", "一度、修正値-4以下の武器・盾を装備する"},
    {57, 12, "店の値札の合計を1万以上にしろ！", "一度、店の商品の合計額を1万以上にする"},
    {58, 3, "呪いのかかった敵を倒せ！", "299T以内に、逃げる呪いのかかった敵を呪いで死ぬ前に倒す。"},
    {60, 1, "コッパを守れ！", "コッパを倒されないで次の階へ行く。"},
    // The short text whole, the detailed one after the names.
    {61, 1008, "3体を順に倒せ！", "の順番で倒す", 5},
    {99, 3, "を2体同時に倒せ！", "を2体同時に倒す"},
};

}  // namespace world_cards

// How a mission of this catalogue is judged: J3, J1, or its own Judge.
enum class WorldJudge { kReached, kUnbroken, kOwn };

// A mission of the card `kNumber`: the watch is its Watch, the judgement by
// `kJudge`.
template <std::int32_t kNumber, WorldJudge kJudge = WorldJudge::kReached>
class WorldMission : public Carded<Mission, world_cards::kCards, kNumber> {
public:
    // Splits the two kinds of call. A watch call passes the record on and returns the mask that
    // Watch gives. Every other call ignores the three record arguments and judges, so Watch has to
    // have stored or reported its findings before then.
    game::WriteBackMask ObjConvert(game::ObjView obj, game::ObjExtView ext, game::GameAddress address,
                                   MissionCall call) override {
        if (call == MissionCall::kWatch) return Watch(obj, ext, address);
        // The choice is made at compile time, so each mission holds just its own branch.
        // JudgeReached and JudgeUnbroken need `this->` because the base class depends on the
        // template arguments and a bare name would not be looked up there.
        if constexpr (kJudge == WorldJudge::kReached) {
            this->JudgeReached();
        } else if constexpr (kJudge == WorldJudge::kUnbroken) {
            this->JudgeUnbroken();
        } else {
            Judge();
        }
        // A judgement changes no record, so nothing is asked to be written back.
        return 0;
    }

protected:
    // Pure virtual, so a mission can't be created until it or a template between defines its
    // watch.
    virtual game::WriteBackMask Watch(game::ObjView obj, game::ObjExtView ext, game::GameAddress address) = 0;
    // Called only with WorldJudge::kOwn. An override in a mission of another judging way would
    // compile but never run from ObjConvert, so the template argument and the override go
    // together.
    virtual void Judge() {}
};

// One enemy with at least `kLeast` status ailments.
template <std::int32_t kNumber, int kLeast>
class AilmentMission : public WorldMission<kNumber> {
protected:
    // kLeast is fixed by the class that derives: 4 for Mission10 and 12 for Mission29. The same
    // numbers stand in the texts of their cards, so a change to one needs the other.
    game::WriteBackMask Watch(game::ObjView obj, game::ObjExtView ext, game::GameAddress address) override;
};

// A pot lying on the floor with `kFree` free places.
template <std::int32_t kNumber, std::int32_t kFree>
class PotMission : public WorldMission<kNumber> {
protected:
    // kFree runs from 0 to 3 for Mission40 to Mission43 and repeats the number in brackets in each
    // card's text.
    game::WriteBackMask Watch(game::ObjView obj, game::ObjExtView ext, game::GameAddress address) override;
};

// A placed monster of the species seen; shopkeepers count when hostile.
template <std::int32_t kNumber, std::uint16_t kSpecies>
class ShopSightMission : public WorldMission<kNumber> {
protected:
    // kSpecies is 73 for Mission15 and 74 for Mission16. One body serves both, so a change to it
    // touches both missions.
    game::WriteBackMask Watch(game::ObjView obj, game::ObjExtView ext, game::GameAddress address) override;
};

class Mission7 : public WorldMission<7> {
protected:
    // Mission7 keeps no field of its own, so each record is looked at without any memory of
    // earlier ones here.
    game::WriteBackMask Watch(game::ObjView obj, game::ObjExtView ext, game::GameAddress address) override;
};
class Mission10 : public AilmentMission<10, 4> {};
class Mission14 : public WorldMission<14> {
public:
    void Reset() override { marked = 0; }
    // 1 once a monster was marked.
    std::int32_t marked = 0;

protected:
    game::WriteBackMask Watch(game::ObjView obj, game::ObjExtView ext, game::GameAddress address) override;
};
class Mission15 : public ShopSightMission<15, 73> {};
class Mission16 : public ShopSightMission<16, 74> {};
// A mission whose text and goal depend on two monsters held in fields, so its text is meaningful
// only once Reset has run. Mission47 derives from it and shares its fields and its watch, so
// changes here reach both.
class Mission20 : public WorldMission<20> {
public:
    void Reset() override;
    // Overridden because the card holds only the words that follow the monsters' names, which are
    // known at run time.
    std::string GetText(TextDetail detail) const override;
    std::int32_t monsterA = 0;
    std::int32_t monsterB = 0;
    std::int32_t storedExperience = 0;
    std::int32_t storedKills = 0;
    std::int32_t step = 0;

protected:
    game::WriteBackMask Watch(game::ObjView obj, game::ObjExtView ext, game::GameAddress address) override;
};
// Judges by itself from the fields filled during the watch calls. The pot and the monster are
// separate records and never arrive in the same call, which is why addresses are kept between
// calls.
class Mission21 : public WorldMission<21, WorldJudge::kOwn> {
public:
    void Reset() override;
    std::int32_t potDone = 0;
    game::GameAddress firstAddress{};
    game::GameAddress secondAddress{};

protected:
    game::WriteBackMask Watch(game::ObjView obj, game::ObjExtView ext, game::GameAddress address) override;
    void Judge() override;
};
class Mission29 : public AilmentMission<29, 12> {};
class Mission30 : public WorldMission<30, WorldJudge::kOwn> {
public:
    // Both marks are cleared together, since one left over would count half of the goal as done.
    void Reset() override { firstMark = secondMark = 0; }
    // The card asks for two different items, which come in separate watch calls. Each has its own
    // mark, and Judge, which gets no record, has to work from the two.
    std::int32_t firstMark = 0;
    std::int32_t secondMark = 0;

protected:
    game::WriteBackMask Watch(game::ObjView obj, game::ObjExtView ext, game::GameAddress address) override;
    void Judge() override;
};
class Mission31 : public WorldMission<31> {
protected:
    game::WriteBackMask Watch(game::ObjView obj, game::ObjExtView ext, game::GameAddress address) override;
};
class Mission32 : public WorldMission<32, WorldJudge::kOwn> {
public:
    // This field is the only thing the class itself carries from Watch to Judge.
    void Reset() override { staffPlaced = 0; }
    std::int32_t staffPlaced = 0;

protected:
    game::WriteBackMask Watch(game::ObjView obj, game::ObjExtView ext, game::GameAddress address) override;
    void Judge() override;
};
class Mission33 : public WorldMission<33, WorldJudge::kUnbroken> {
public:
    void Reset() override { markedAddress = {}; }
    // The address tells one monster from another across watch calls. The empty value means that
    // none has been marked yet.
    game::GameAddress markedAddress{};

protected:
    game::WriteBackMask Watch(game::ObjView obj, game::ObjExtView ext, game::GameAddress address) override;
};
class Mission34 : public WorldMission<34> {
public:
    // The address and the level mark belong to the same monster. Clearing one without the other
    // would credit a newly marked monster with the level of the former one.
    void Reset() override {
        markedAddress = {};
        atMaximum = 0;
    }
    game::GameAddress markedAddress{};
    std::int32_t atMaximum = 0;

protected:
    game::WriteBackMask Watch(game::ObjView obj, game::ObjExtView ext, game::GameAddress address) override;
};
class Mission35 : public WorldMission<35, WorldJudge::kOwn> {
public:
    // The count and both addresses describe the same group of monsters and have to start over
    // together.
    void Reset() override;
    std::int32_t count = 0;
    game::GameAddress firstAddress{};
    game::GameAddress secondAddress{};

protected:
    game::WriteBackMask Watch(game::ObjView obj, game::ObjExtView ext, game::GameAddress address) override;
    void Judge() override;
};
class Mission36 : public WorldMission<36, WorldJudge::kOwn> {
public:
    // The card asks for a level gain and a theft. Each part has its mark, and both go back to 0
    // for a new start.
    void Reset() override { guardMark = levelMark = 0; }
    std::int32_t guardMark = 0;
    std::int32_t levelMark = 0;

protected:
    game::WriteBackMask Watch(game::ObjView obj, game::ObjExtView ext, game::GameAddress address) override;
    void Judge() override;
};
class Mission40 : public PotMission<40, 0> {};
class Mission41 : public PotMission<41, 1> {};
class Mission42 : public PotMission<42, 2> {};
class Mission43 : public PotMission<43, 3> {};
class Mission46 : public WorldMission<46> {
public:
    // The mark starts at 1 here, where other missions start theirs at 0. The initializer below
    // still gives 0, so the object is in its proper starting state only after Reset.
    void Reset() override { tagSeen = 1; }
    std::int32_t tagSeen = 0;

protected:
    game::WriteBackMask Watch(game::ObjView obj, game::ObjExtView ext, game::GameAddress address) override;
};
// Two random floor monsters in place of Mission20's.
class Mission47 : public Carded<Mission20, world_cards::kCards, 47> {
public:
    // Replaces only the choice of the monsters. The watch, the stored values and the judging
    // through JudgeReached stay those of Mission20, which is a WorldMission of card 20 underneath.
    void Reset() override;
    // Names Mission20's version outright, so the text with the names is used and not one from the
    // Carded layer between. Cards 20 and 47 hold the same two texts, so the wording fits either
    // number.
    std::string GetText(TextDetail detail) const override { return Mission20::GetText(detail); }
};
class Mission48 : public WorldMission<48> {
public:
    void Reset() override;
    // The name of `monster` goes before the card's text, so Reset must have chosen it first.
    std::string GetText(TextDetail detail) const override;
    std::int32_t monster = 0;
    std::int32_t storedExperience = 0;
    std::int32_t storedKills = 0;

protected:
    game::WriteBackMask Watch(game::ObjView obj, game::ObjExtView ext, game::GameAddress address) override;
};
// Needs the count of kills but, unlike Mission48, no stored experience.
class Mission49 : public WorldMission<49> {
public:
    void Reset() override;
    std::string GetText(TextDetail detail) const override;
    std::int32_t monster = 0;
    std::int32_t storedKills = 0;

protected:
    game::WriteBackMask Watch(game::ObjView obj, game::ObjExtView ext, game::GameAddress address) override;
};
// Judged as a rule to keep: the watch looks for the breach, not for a success.
class Mission50 : public WorldMission<50, WorldJudge::kUnbroken> {
protected:
    game::WriteBackMask Watch(game::ObjView obj, game::ObjExtView ext, game::GameAddress address) override;
};
class Mission51 : public WorldMission<51> {
public:
    void Reset() override { gitanAddress = {}; }
    game::GameAddress gitanAddress{};

protected:
    game::WriteBackMask Watch(game::ObjView obj, game::ObjExtView ext, game::GameAddress address) override;
};
class Mission52 : public WorldMission<52> {
public:
    void Reset() override { markedAddress = {}; }
    game::GameAddress markedAddress{};

protected:
    game::WriteBackMask Watch(game::ObjView obj, game::ObjExtView ext, game::GameAddress address) override;
};
class Mission53 : public WorldMission<53> {
public:
    void Reset() override { markedAddress = {}; }
    game::GameAddress markedAddress{};

protected:
    game::WriteBackMask Watch(game::ObjView obj, game::ObjExtView ext, game::GameAddress address) override;
};
class Mission54 : public WorldMission<54> {
protected:
    game::WriteBackMask Watch(game::ObjView obj, game::ObjExtView ext, game::GameAddress address) override;
};
class Mission57 : public WorldMission<57> {
public:
    void Reset() override { storedTotal = 0; }
    // Kept across calls because the card asks for a sum over the goods, while a watch call shows
    // one record.
    std::int32_t storedTotal = 0;

protected:
    game::WriteBackMask Watch(game::ObjView obj, game::ObjExtView ext, game::GameAddress address) override;
};
class Mission58 : public WorldMission<58> {
public:
    void Reset() override { runawayAddress = {}; }
    game::GameAddress runawayAddress{};

protected:
    game::WriteBackMask Watch(game::ObjView obj, game::ObjExtView ext, game::GameAddress address) override;
};
class Mission60 : public WorldMission<60, WorldJudge::kUnbroken> {
public:
    void Reset() override { koppaAddress = {}; }
    // The empty address stands for a Koppa not yet found on this floor.
    game::GameAddress koppaAddress{};

protected:
    game::WriteBackMask Watch(game::ObjView obj, game::ObjExtView ext, game::GameAddress address) override;
};
class Mission61 : public WorldMission<61> {
public:
    void Reset() override;
    // Only the detailed text takes the names in front; the short one of card 61 is complete as it
    // stands, unlike those of Mission20.
    std::string GetText(TextDetail detail) const override;
    std::int32_t monsterA = 0;
    std::int32_t monsterB = 0;
    std::int32_t monsterC = 0;
    std::int32_t storedExperience = 0;
    std::int32_t storedKills = 0;
    // Oldest first.
    std::array<std::int32_t, 3> lastGains{};

protected:
    game::WriteBackMask Watch(game::ObjView obj, game::ObjExtView ext, game::GameAddress address) override;
};
class Mission99 : public WorldMission<99> {
public:
    void Reset() override;
    std::string GetText(TextDetail detail) const override;
    // A single field is enough, as the card wants two of the same monster.
    std::int32_t monster = 0;
    std::int32_t storedExperience = 0;
    std::int32_t storedKills = 0;

protected:
    game::WriteBackMask Watch(game::ObjView obj, game::ObjExtView ext, game::GameAddress address) override;
};

}  // namespace mission
}  // namespace hacks
