#pragma once

// A full floor for the per-object pass benchmarks: 60 monsters seen for the
// first time with their stored statuses, 200 new items of the kinds given,
// a worn weapon and shield, and 40 loose sealed weapons when given kinds.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_index_table.h"
#include "game/records/monster_status.h"
#include "game/records/obj_table.h"
#include "hack/hack_context.h"
#include "hack/veyra_hack.h"
#include "object_pass_timing.h"
#include "support/custom_dungeon.h"
#include "support/synthetic_resource.h"
#include "support/sim_game_builder.h"
#include "tick_timing.h"

namespace sim {

// Whether the loose sealed weapons are new to the pass or already stamped with their kinds.
enum class SealedItems : std::uint8_t { kNew, kStamped };

struct FullFloor {
    std::uint8_t type;
    std::uint16_t floor;
    std::span<const std::uint32_t> monsterIds;
    std::span<const std::uint16_t> itemKinds;
    std::uint16_t wornWeapon;
    std::uint16_t wornShield;
    // Identified, each holding the seals; none without kinds.
    std::span<const std::uint16_t> sealedWeaponKinds{};
    std::span<const std::uint8_t> weaponSeals{};
    SealedItems sealedItems = SealedItems::kNew;
    // Further records of the floor (the inventory, state bytes), laid after the others.
    void (*layMore)(sim::Game&) = nullptr;

    static constexpr std::uint32_t kFirstMonster = 20;
    static constexpr std::uint32_t kMonsterCount = 60;
    static constexpr std::uint32_t kFirstItem = 100;
    static constexpr std::uint32_t kItemCount = 200;
    static constexpr std::uint32_t kFirstSealedWeapon = 300;
    static constexpr std::uint32_t kSealedWeaponCount = 40;
    static constexpr std::uint32_t kFirstWorn = 400;
};

// The monster ids of families `first` to `last`, every level, thinned
// evenly to the floor's monsters.
consteval std::array<std::uint32_t, FullFloor::kMonsterCount> MonsterIdsOfFamilies(std::uint16_t first,
                                                                                    std::uint16_t last) {
    std::array<std::uint32_t, game::kMonsterIndexCount> all{};
    std::size_t count = 0;
    for (std::uint32_t id = 1; id <= game::kMonsterIndexCount; ++id) {
        const std::uint16_t family = game::MonsterIndexEntryOf(id)->family;
        if (family >= first && family <= last) all[count++] = id;
    }
    std::array<std::uint32_t, FullFloor::kMonsterCount> ids{};
    for (std::size_t k = 0; k < ids.size(); ++k) ids[k] = all[k * count / ids.size()];
    return ids;
}

inline void FillFullFloor(sim::Game& game, const FullFloor& floor) {
    using game::CharaRecord;
    using game::ItemRecord;
    game.EnterDungeon(floor.type, floor.floor);
    game.SetWorkArea(game::GameWorkArea::kFloorTurns, 11);
    for (std::uint32_t k = 0; k < FullFloor::kMonsterCount; ++k) {
        const game::MonsterIndexEntry entry = *game::MonsterIndexEntryOf(floor.monsterIds[k % floor.monsterIds.size()]);
        game.Monster(FullFloor::kFirstMonster + k, entry.family)
            .Level(entry.level)
            .Hp(20)
            .At(static_cast<std::uint8_t>(1 + k), 3)
            .WithExtRecord()
            .Set(CharaRecord::kMaxHp, 20)
            .Set(CharaRecord::kSpeciesAtCreation, entry.family)
            .Set(CharaRecord::kLevelAtCreation, entry.level);
    }
    for (std::uint32_t k = 0; k < FullFloor::kItemCount; ++k) {
        game.Item(FullFloor::kFirstItem + k)
            .Kind(floor.itemKinds[k % floor.itemKinds.size()])
            .Number(5)
            .At(static_cast<std::uint8_t>(1 + k % 60), static_cast<std::uint8_t>(5 + k / 60))
            .PlaceState(ItemRecord::kPlaceState16)
            .WithExtRecord()
            .Set(ItemRecord::kSealCapacity, 12)
            .Set(ItemRecord::kDurability, 40);
    }
    std::array<std::uint8_t, ItemRecord::kSealIds.kCount> seals{};
    std::copy(floor.weaponSeals.begin(), floor.weaponSeals.end(), seals.begin());
    for (std::uint32_t k = 0; !floor.sealedWeaponKinds.empty() && k < FullFloor::kSealedWeaponCount; ++k) {
        const game::GameAddress weapon =
            game.Item(FullFloor::kFirstSealedWeapon + k)
                .Kind(floor.sealedWeaponKinds[k % floor.sealedWeaponKinds.size()])
                .Number(5)
                .At(static_cast<std::uint8_t>(1 + k), 12)
                .PlaceState(ItemRecord::kPlaceState16)
                .WithExtRecord()
                .Set(ItemRecord::kFlags, ItemRecord::kFlagIdentified)
                .Set(ItemRecord::kSealCapacity, 12)
                .Set(ItemRecord::kSealCount, static_cast<std::int64_t>(floor.weaponSeals.size()))
                .Address();
        if (floor.sealedItems == SealedItems::kStamped) {
            const std::uint16_t kind = floor.sealedWeaponKinds[k % floor.sealedWeaponKinds.size()];
            game.Mem().Set(weapon + ItemRecord::kKindStamp, kind);
            game.Mem().Set(weapon + ItemRecord::kKindStampCopy, kind);
        }
        game.Mem().SetBytes(weapon + ItemRecord::kSealIds.Offset(), seals);
    }
    const game::GameAddress inventory = game.Record(game::ObjTable::kHeroInventoryRecord);
    const std::uint16_t worn[] = {floor.wornWeapon, floor.wornShield};
    for (std::uint32_t slot = 0; slot < 2; ++slot) {
        game.Item(FullFloor::kFirstWorn + slot).Kind(worn[slot]).InInventory(slot).Set(ItemRecord::kBaseStrength, 5);
        game.Mem().Set(inventory + game::HeroInventoryRecord::kEquipment[slot],
                       game.Record(FullFloor::kFirstWorn + slot).Value());
    }
    game.Mem().Set(inventory + game::ObjRecord::kType, game::ObjType::kInventoryPoint);
    if (floor.layMore != nullptr) floor.layMore(game);
}

// The full floor's monsters as the pass has never stamped them.
inline void ForgetMonsters(sim::Game& game) {
    for (std::uint32_t k = 0; k < FullFloor::kMonsterCount; ++k) {
        const game::GameAddress record = game.Record(FullFloor::kFirstMonster + k);
        game.Mem().Set(record + game::CharaRecord::kSpeciesAtCreation, 0);
        game.Mem().Set(record + game::CharaRecord::kLevelAtCreation, 0);
    }
}

// The full floor's monsters as a monster hook has never seen them: families
// in turn from `families`, levels 1-3, marker 0, full HP 20, a plain name.
inline void LayUnseenMonsters(sim::Game& game, std::span<const std::uint16_t> families) {
    using game::CharaRecord;
    std::array<std::uint8_t, CharaRecord::kName.kCount> name{'K', 'e', 'r', 'n', 'a'};
    for (std::uint32_t k = 0; k < FullFloor::kMonsterCount; ++k) {
        const game::GameAddress record = game.Record(FullFloor::kFirstMonster + k);
        game.Mem().Set(record + CharaRecord::kSpecies, families[k % families.size()]);
        game.Mem().Set(record + CharaRecord::kLevel, static_cast<std::uint16_t>(1 + k % 3));
        game.Mem().Set(record + CharaRecord::kTierByte498, 0);
        game.Mem().Set(record + CharaRecord::kHp, 20);
        game.Mem().Set(record + CharaRecord::kMaxHp, 20);
        game.Mem().SetBytes(record + CharaRecord::kName.Offset(), name);
    }
}

// The statuses of the floor's monsters stored as the game holds them.
inline void StorePristineStatuses(hack::VeyraHack& hack, const FullFloor& floor) {
    for (const std::uint32_t id : floor.monsterIds) {
        const game::Monster key(static_cast<int>(id));
        hack.ChangeMonsterStatusAll(key, game::MonsterStatusAll(key, game::DataSource::kPristine));
    }
}

// The full floor in a dungeon of its type, the snapshot read over it, on a
// new turn.
template <typename Body>
void OnFullFloor(const FullFloor& floor, Body body) {
    OnBenchFloor([](Game&) {}, [&](Game& game) {
        CustomDungeon dungeon{game, DeepDungeonSpec(floor.type)};
        FillFullFloor(game, floor);
        dungeon.Enter(floor.floor);
        game::ReadGameSnapshot();
        game::TheGameSnapshot().previousFloorTurns = 10;
        body(game);
    });
}

// The hack's pass over the full floor with every record new, as `prepare`
// leaves the hack. A full floor is new as the floor starts, when the tick
// stages its writes; unstaged, as monsters and items that come later are.
template <typename Hack, typename Prepare>
void TimeFullFloorPass(benchmark::State& bench, const FullFloor& floor, Prepare prepare, PassWrites writes) {
    OnFullFloor(floor, [&](Game& game) {
        Hack hack;
        prepare(hack);
        hack::TheHackContext().turn = 10;
        TimeFirstObjectPass(bench, game, hack, writes);
    });
}

// The tick after it: everything marked and stamped, the same turn.
template <typename Hack, typename Prepare>
void TimeFullFloorSecondTick(benchmark::State& bench, const FullFloor& floor, Prepare prepare) {
    OnFullFloor(floor, [&](Game& game) {
        Hack hack;
        prepare(hack);
        hack::TheHackContext().turn = 11;
        TimeSameTurnPass(bench, game, hack);
    });
}

// The hack with its custom items and traps, its object hooks those of the
// base: the share of the hack's own object rules is the difference.
template <typename Hack>
class WithoutObjectRules : public Hack {
public:
    using Mask = hack::VeyraHack::Mask;
    Mask ObjConvertVeyra(game::ObjView obj, game::ObjExtView ext, game::GameAddress objAddress) override {
        return hack::VeyraHack::ObjConvertVeyra(obj, ext, objAddress);
    }
    Mask ObjConvertItem(game::ObjView obj, game::ObjExtView ext, game::GameAddress objAddress) override {
        return hack::VeyraHack::ObjConvertItem(obj, ext, objAddress);
    }
    Mask ObjConvertMonster(game::ObjView obj, game::ObjExtView ext, game::GameAddress objAddress) override {
        return hack::VeyraHack::ObjConvertMonster(obj, ext, objAddress);
    }
    Mask ObjConvertHaveItem(game::ObjView obj, game::GameAddress objAddress) override {
        return hack::VeyraHack::ObjConvertHaveItem(obj, objAddress);
    }
};

// The full floor's first tick with the hack as the menu selects it: its
// floor start.
template <typename Hack>
void TimeFullFloorFirstTick(benchmark::State& bench, const FullFloor& floor) {
    OnFullFloor(floor, [&](Game& game) {
        std::optional<Hack> hack;
        TimeFirstTick(bench, game, hack, SelectAsMenu<Hack>);
    });
}

// The full floor's floor start under a hack that started a floor before it.
template <typename Hack>
void TimeFullFloorLaterFloorStart(benchmark::State& bench, const FullFloor& floor) {
    OnFullFloor(floor, [&](Game& game) {
        std::optional<Hack> hack;
        TimeLaterFloorStartTick(bench, game, hack, SelectAsMenu<Hack>);
    });
}

// Ticks on the full floor after the hack's floor start and a first new turn
// that marks its monsters: ticks of that turn, or a tick at each new turn,
// `beforeNewTurn` (when given) readying the game for each.
enum class MarkedFloorRun : std::uint8_t { kSameTurn, kNewTurns };
inline void TimeMarkedTicks(benchmark::State& bench, Game& game, hack::VeyraHack& hack, MarkedFloorRun run,
                            void (*beforeNewTurn)(Game&)) {
    RunTick(hack);
    std::uint16_t turns = 12;
    game.SetWorkArea(game::GameWorkArea::kFloorTurns, turns);
    RunTick(hack);
    if (run == MarkedFloorRun::kSameTurn) {
        TimeTicks(bench, game, hack, [] {});
        return;
    }
    TimeTicks(bench, game, hack, [&] {
        if (beforeNewTurn != nullptr) beforeNewTurn(game);
        game.SetWorkArea(game::GameWorkArea::kFloorTurns, ++turns);
    });
}

// The full floor started by the hack as the menu selects it, then marked ticks.
template <typename Hack>
void TimeMarkedFullFloorTicks(benchmark::State& bench, const FullFloor& floor, MarkedFloorRun run,
                              void (*beforeNewTurn)(Game&) = nullptr) {
    OnFullFloor(floor, [&](Game& game) {
        std::optional<Hack> hack;
        SelectAsMenu(hack);
        TimeMarkedTicks(bench, game, *hack, run, beforeNewTurn);
    });
}

// The same with the hack the current one, as the menu leaves it, so that what
// works on the current hack (the pass's special synthesis) runs too.
template <typename Hack>
void TimeMarkedFullFloorTicksAsCurrent(benchmark::State& bench, const FullFloor& floor, MarkedFloorRun run,
                                       void (*beforeNewTurn)(Game&) = nullptr) {
    OnFullFloor(floor, [&](Game& game) {
        hack::HackContext& context = hack::TheHackContext();
        context.hack = std::make_unique<Hack>();
        hack::VeyraHack& current = *context.hack;
        current.Init();
        current.InitTokushuGouseiTable();
        TimeMarkedTicks(bench, game, current, run, beforeNewTurn);
        context.hack.reset();
    });
}


}  // namespace sim
