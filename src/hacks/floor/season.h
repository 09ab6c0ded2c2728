#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "game/memory/game_address.h"
#include "game/records/chara_state.h"
#include "game/records/monster_status.h"
#include "game/snapshot/snapshot_reader.h"
#include "hack/applied_since_start.h"
#include "hack/original_trap.h"
#include "hack/veyra_hack.h"
#include "items/original_traps.h"

namespace hacks {

// Menu "Floor" > "Season": four seasons of four to seven floors each, their
// events, monsters, traps and tables, and a felt temperature. The state lives
// in the first three technique-flag bytes so that the game saves it.
//   season.cpp                cycle, message log, temperature, the hero's turns
//   season_events.cpp         the events drawn at a floor start, the rain
//   season_traps.cpp          custom items and traps, the fortune pot
//   season_tables.cpp         item, map and trap tables at a floor start
//   season_equipment.cpp      seal and bracelet effects, the item hook
//   season_attacks.cpp        monster attacks, appearance tables, houses
//   season_monsters.cpp       monster statuses and names
//   season_monster_turns.cpp  the monster hook
class VeyraHackSeason : public hack::ProfiledHack<VeyraHackSeason, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Season", .version = "1.3.16", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kMonsterListFromGame, .subWindow = {30, 19}
    };

    // The floor number before the saved state has been read from the game.
    static constexpr std::int32_t kFloorNotRead = 200;

    enum Season : std::int32_t { kSpring = 0, kSummer = 1, kAutumn = 2, kWinter = 3 };

    // Monster types the floor start has not yet given their season's status.
    std::vector<std::int32_t> remainingMonsterIds;
    // 0 spring, 1 summer, 2 autumn, 3 winter.
    std::int32_t season = 0;
    // Degrees Celsius.
    std::int32_t feltTemperature = 0;
    // Floors the current season still lasts.
    std::int32_t floorsLeft = 0;
    // Floor number of the last floor start seen.
    std::int32_t lastFloor = kFloorNotRead;
    // The message log, oldest first.
    std::list<std::string> messages;
    // The three saved state bytes: the first bytes of the technique flags.
    game::GameAddress stateAddress = game::kHigiFlags.address;
    // The log keeps at most this many lines.
    std::int32_t maximumMessageCount = 17;
    bool seasonChanged = true;
    // The event flags of this floor, cleared at every floor start.
    struct EventFlags {
        bool pollen = false;
        bool flowerViewing = false;
        bool typhoon = false;
        bool sleeplessNights = false;
        bool summerFatigue = false;
        bool festival = false;
        bool jellyfish = false;
        bool autumnOfSports = false;
        bool autumnOfArts = false;
        bool autumnOfReading = false;
        bool newYearVisit = false;
    };
    EventFlags events;
    // Statuses put on the hero at the next new turn.
    std::vector<game::CharaState> pendingHeroStatuses;

    // ---- season.cpp
    void AdvanceSeason();
    void ChangeSeason(int next);
    // Writes {season, floors left, last floor} to the three state bytes and
    // to the snapshot's copy of the technique flags.
    void SaveSeasonState();
    // The state bytes read back, masked; nothing changes when they cannot be read.
    void ReadSeasonState();
    // Adds " <floor>F:<text>" to the log, dropping the oldest past the
    // maximum; the window is not refreshed.
    void AddMessage(const std::string& text);
    std::string GetSeasonName() const;
    void UpdateSubWindowText();
    void UpdateTemperature();
    // The temperature an equipped item adds by its kind and seals; 0 for none.
    int GetEquipTemperature(GameAddress item) const;
    void ApplyPendingStatus();

    void OnFloorStart() override;
    void OnTick() override;
    void Cds3Text() override;
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertType79(ObjView obj, GameAddress objAddress) override;

    // ---- season_events.cpp
    void EventSpring();
    void EventSummer();
    void EventAutumn();
    void EventWinter();
    void EventRainy();
    void DamageHero(int damage);
    void ChangeHeroStrength(int delta);
    void GiveItem(int kind, int value, short extra);

    // ---- season_traps.cpp
    int Init() override;
    // Trap kind 32: pollen in spring, flood in summer, harvest in autumn and
    // a slippery floor in winter.
    std::unique_ptr<hack::OriginalTrapComposite> CreateOriginalTrapComposite1();
    // The fortune pot's content function: a content that is no charm becomes
    // the charm of a drawn fortune, identified and stamped (1); a charm stays (0).
    int DrawFortune(unsigned char* content);

    // The seasonal members of the composites; their composite sets routineId
    // and trapDataValue. Each takes its look, colour and names, then writes its
    // routine at the floor start.
    class OriginalTrapKahunLocal : public items::OriginalTrapKahun {
    public:
        void SetTrapInfo() override;
        void WriteTrapData(std::uint16_t trapKind) override;
    };
    class OriginalTrapMinoriLocal : public items::OriginalTrapMinori {
    public:
        void SetTrapInfo() override;
        void WriteTrapData(std::uint16_t trapKind) override;
    };
    class OriginalTrapSuberiLocal : public items::OriginalTrapSuberi {
    public:
        void SetTrapInfo() override;
        void WriteTrapData(std::uint16_t trapKind) override;
        // The value its routine is given on the floor.
        static std::uint16_t FloorValue(std::uint16_t floor);
    };
    class OriginalTrapTsuraraLocal : public items::OriginalTrapTsurara {
    public:
        void SetTrapInfo() override;
        void WriteTrapData(std::uint16_t trapKind) override;
    };

    // ---- season_tables.cpp
    // The floor band of the count pairs and the jellyfish count.
    struct CountBand {
        std::uint16_t low = 0;
        std::uint16_t high = 0;
        friend bool operator==(const CountBand&, const CountBand&) = default;
    };
    CountBand GetFloorBand() const;

    void Cds1Item() override;
    void Cds1Map() override;
    void Cds1Trap() override;
    void SetItemPopControlData() override;
    void SetTrapPopControlData() override;

    // ---- season_equipment.cpp
    // The scroll's texts and routine by the season; true when the buffer changed.
    bool SetLightScrollTexts(ObjView item, GameAddress address);
    bool SetHouseScrollTexts(ObjView item, GameAddress address);

    void Cds2Veyra() override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;

    // The answers Cds2Veyra gave each seal and bracelet of its rows since the
    // floor start: a steady tick calls nothing.
    static constexpr std::size_t kSeasonSealRowCount = 5;
    static constexpr std::size_t kSeasonBraceletRowCount = 10;
    std::array<hack::AppliedSinceStart<int>, kSeasonSealRowCount> sealAnswersApplied;
    std::array<hack::AppliedSinceStart<int>, kSeasonBraceletRowCount> braceletAnswersApplied;

    // ---- season_attacks.cpp
    void Cds1MonsterAttack() override;
    void Cds2MonsterAttack() override;
    void Cds1MonsterSetting() override;
    void Cds1House() override;
    void SetMonsterPopControlData() override;
    void SetMonsterHousePopData() override;

    // ---- season_monsters.cpp
    // The status ChangeMonsterStatusAll changes before storing it.
    game::MonsterStatusAll seasonStatus;

    void ChangeStatusSummer(game::MonsterStatusAll& status) const;
    void ChangeStatusByFloorAndWinter(game::MonsterStatusAll& status) const;
    void ChangeStatusListed(game::MonsterStatusAll& status, const game::Monster& key) const;

    void Cds1MonsterStatus() override;
    void ChangeMonsterStatusAll(const game::Monster& key, const game::MonsterStatusAll& status) override;

    // ---- season_monster_turns.cpp
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
};

// Seasons as bits, for rows of data that hold in some seasons only.
struct SeasonSet {
    std::uint8_t bits = 0;
    constexpr bool Holds(std::int32_t season) const {
        return season >= VeyraHackSeason::kSpring && season <= VeyraHackSeason::kWinter &&
               ((bits >> season) & 1u) != 0;
    }
    constexpr SeasonSet operator|(SeasonSet other) const { return {static_cast<std::uint8_t>(bits | other.bits)}; }
    // The set of one season; empty for a value outside the four.
    static constexpr SeasonSet Of(std::int32_t season) {
        const bool known = season >= VeyraHackSeason::kSpring && season <= VeyraHackSeason::kWinter;
        return {static_cast<std::uint8_t>(known ? 1u << season : 0u)};
    }
};
inline constexpr SeasonSet kInSpring{1u << VeyraHackSeason::kSpring};
inline constexpr SeasonSet kInSummer{1u << VeyraHackSeason::kSummer};
inline constexpr SeasonSet kInAutumn{1u << VeyraHackSeason::kAutumn};
inline constexpr SeasonSet kInWinter{1u << VeyraHackSeason::kWinter};
inline constexpr SeasonSet kInEverySeason = kInSpring | kInSummer | kInAutumn | kInWinter;

}  // namespace hacks
