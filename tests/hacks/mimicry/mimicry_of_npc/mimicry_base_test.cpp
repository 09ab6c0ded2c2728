// The three mimicry bases, selected as the menu selects their companion
// hacks in dungeon type 16, their operations run on records of the simulated
// game inside a tick with scripted draws, and through the hooks and the real
// per-object pass: the hero's growth with the worn shield, found items,
// monsters, and the trap fields and tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/data/dungeon_types.h"
#include "game/data/trap_data.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/fixed_records.h"
#include "game/records/inventory.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "game/records/record_field.h"
#include "game/records/write_back.h"
#include "hack/pop_control.h"
#include "hack/trap_pop_control.h"
#include "hacks/mimicry/mimicry_of_npc/mimicry_of_npc.h"
#include "support/hero_inventory.h"
#include "support/monster_hacks.h"
#include "support/synthetic_resource.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::ObjRecordBuffer;
using game::WriteBack;
using game::WriteBackMask;
using Plain = hacks::VeyraHackMimicryOfMinamo;
using Easy = hacks::VeyraHackMimicryOfMinamoEasy;
using Hard = hacks::VeyraHackMimicryOfMinamoHard;

constexpr game::ObjField<std::uint8_t> kMarker{499};
constexpr auto kHeroLevel = game::LowByte(CharaRecord::kLevel);
constexpr std::uint8_t kBlessed = ItemRecord::kFlagBlessed;
constexpr std::uint8_t kCursed = ItemRecord::kFlagCursed;

// Maximum HP, attack, defence, speed, experience.
struct Values {
    std::uint16_t maxHp, attack, defence, speed, exp;
    bool operator==(const Values&) const = default;
};

class MimicryBases : public sim::MonsterHackTest {
protected:
    using Operation = WriteBackMask (hacks::VeyraHackMimicryOfNpc::*)(game::ObjView, game::ObjExtView,
                                                                      game::GameAddress);
    static constexpr Operation kHero = &hacks::VeyraHackMimicryOfNpc::ObjConvertVeyraMimicry;
    static constexpr Operation kItem = &hacks::VeyraHackMimicryOfNpc::ObjConvertItemMimicry;
    static constexpr Operation kMonster = &hacks::VeyraHackMimicryOfNpc::ObjConvertMonsterMimicry;
    static constexpr std::uint32_t kShieldRecord = 401;

    MimicryBases() : MonsterHackTest(game::kDungeonUraHakuja, 5) {}

    // The operation of `Hack` on the buffer of record `index`, in a run drawing `draws` first; its answer.
    template <typename Hack>
    WriteBackMask Convert(Operation op, ObjRecordBuffer& record, std::uint32_t index = kRecord,
                          const std::vector<int>& draws = {}) {
        hacks::VeyraHackMimicryOfNpc& hack = Selected<Hack>();
        game::ObjExtBuffer ext{};
        WriteBackMask mask = 0;
        RunDrawing(draws, [&] { mask = (hack.*op)(game::ObjView(record), game::ObjExtView(ext), Item(index)); });
        return mask;
    }

    // A new item lying on the floor, of its kind's category; the driver's
    // last tick on this floor.
    sim::ItemBuilder PlaceNewItem(std::uint16_t kind, std::uint8_t flags = 0) {
        const std::uint16_t category = GameItemDefinition(kind).itemClass;
        hack::TheHackContext().floor = game::TheGameSnapshot().currentFloor;
        return PlaceItem(kind, 0, flags).Set(ItemRecord::kCategory, category);
    }
    // A known shield of +number worn, its marker given.
    void WearShield(std::int32_t number, std::uint8_t marker) {
        ClearRecord(kShieldRecord);
        game.Item(kShieldRecord)
            .Kind(50)
            .Number(number)
            .Set(ItemRecord::kKindStamp, 50)
            .Set(ItemRecord::kKindStampCopy, 50)
            .Set(kMarker, marker)
            .InInventory(1);
        WearAt(Item(kShieldRecord).Value());
    }
    void WearAt(std::uint32_t address) {
        Mem().Set(sim::HeroInventory(game) + game::HeroInventoryRecord::kEquipment[1], address);
    }
    void SetHero(std::uint32_t experience, std::uint8_t level, std::uint16_t strength, std::uint8_t marker) {
        sim::SetHeroField(game, CharaRecord::kExperience, experience);
        sim::SetHeroField(game, kHeroLevel, level);
        sim::SetHeroField(game, CharaRecord::kStrength, strength);
        sim::SetHeroField(game, CharaRecord::kMaxStrength, strength);
        sim::SetHeroField(game, kMarker, marker);
    }
    // The hero's operation at a new turn on the record as the game holds it.
    WriteBackMask GrowAtNewTurn(ObjRecordBuffer& hero) {
        SetTurns(++turns_);
        hero = ReadRecord(game::ObjTable::kHeroRecord);
        return Convert<Plain>(kHero, hero, game::ObjTable::kHeroRecord);
    }

    // The routine words of modes 2, 3 and 13 taken from the monster type, as the game would.
    void TakeRoutines(ObjRecordBuffer& record, int monsterId) {
        Run([&] {
            for (const auto mode : {game::CharaChangeMode::kRoutine466, game::CharaChangeMode::kRoutines468To472,
                                    game::CharaChangeMode::kRoutine476From16}) {
                game::ApplyMonsterToChara(game::ObjView(record), monsterId, mode);
            }
        });
    }
    static Values ValuesOf(const ObjRecordBuffer& record) {
        const game::ConstObjView r(record);
        return {r[CharaRecord::kMaxHp], r[CharaRecord::kStrength], r[CharaRecord::kDefence],
                r[CharaRecord::kSpeeds[0]], r[CharaRecord::kExperienceGiven]};
    }
    static std::string NameOf(const ObjRecordBuffer& record) {
        const auto field = game::ConstObjView(record)[CharaRecord::kName];
        return {field.begin(), std::find(field.begin(), field.end(), 0)};
    }

private:
    std::uint16_t turns_ = 10;
};

// ---- The hero's growth.

// From marker 1 to level 4: strength at the odd levels 1 and 3, the worn
// shield +3 once, marked with the marker it grew from; at the next level-up
// the shield still marked 1 from a hero record not written back gains nothing.
TEST_F(MimicryBases, GrowthFromMarkerOneToLevelFour) {
    SetHero(500, 4, 8, 1);
    WearShield(2, 0);
    ObjRecordBuffer hero{};
    std::vector<std::uint8_t> shield = Mem().Bytes(Item(kShieldRecord), game::ObjLayout::kSize);
    EXPECT_EQ(GrowAtNewTurn(hero), WriteBack::kCharaBlock);
    game::ObjView wanted(shield.data());
    wanted.Set(ItemRecord::kNumber, 5);
    wanted.Set(kMarker, 1);
    EXPECT_EQ(Mem().Bytes(Item(kShieldRecord), game::ObjLayout::kSize), shield);
    EXPECT_EQ(RecordWrites(kShieldRecord), (std::vector<std::pair<std::uint32_t, std::size_t>>{{140, 1}, {499, 1}}));
    const game::ConstObjView grown(hero);
    EXPECT_EQ(grown[CharaRecord::kStrength], 10);
    EXPECT_EQ(grown[CharaRecord::kMaxStrength], 10);
    EXPECT_EQ(grown[kMarker], 4);

    // The pass did not write the hero back: his marker is still 1.
    GrowAtNewTurn(hero);
    EXPECT_FALSE(RecordWritten(kShieldRecord));
    EXPECT_EQ(Mem().Bytes(Item(kShieldRecord), game::ObjLayout::kSize), shield);
}

// Growth by case: the marker as a new adventure leaves it, the caps of
// strength and of the shield's +N, a marker of 0 that starts where the hero
// stands, and no level gained.
TEST_F(MimicryBases, GrowthCases) {
    struct Case {
        const char* what;
        std::uint32_t experience;
        std::uint8_t level;
        std::uint16_t strength;
        std::uint8_t marker;
        std::int32_t plus;
        std::uint16_t wantedStrength;
        std::uint8_t wantedMarker;
        std::int32_t wantedPlus;
    };
    const Case cases[] = {
        {"new adventure", 0, 1, 8, 0, 2, 8, 1, 2},
        {"strength capped at 99", 500, 4, 98, 1, 2, 99, 4, 5},
        {"+N at most 99", 500, 4, 8, 1, 98, 10, 4, 99},
        {"marker 0 starts at the level", 500, 10, 8, 0, 2, 8, 10, 2},
        {"no level gained", 500, 7, 8, 7, 2, 8, 7, 2},
        {"levels 2 to 9", 500, 9, 8, 2, 0, 11, 9, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetHero(c.experience, c.level, c.strength, c.marker);
        WearShield(c.plus, 0);
        ObjRecordBuffer hero{};
        EXPECT_EQ(GrowAtNewTurn(hero), WriteBack::kCharaBlock);
        const game::ConstObjView grown(hero);
        EXPECT_EQ(grown[CharaRecord::kStrength], c.wantedStrength);
        EXPECT_EQ(grown[CharaRecord::kMaxStrength], c.wantedStrength);
        EXPECT_EQ(grown[kMarker], c.wantedMarker);
        EXPECT_EQ(ItemValue(ItemRecord::kNumber, kShieldRecord), c.wantedPlus);
    }
}

// Only at a new turn; a shield address that is no record of the table is not
// followed, and the hero still grows.
TEST_F(MimicryBases, GrowthWaitsForTheTurnAndFollowsOnlyTableRecords) {
    SetHero(500, 4, 8, 1);
    WearShield(2, 0);
    ObjRecordBuffer hero = ReadRecord(game::ObjTable::kHeroRecord);
    const ObjRecordBuffer before = hero;
    EXPECT_EQ(Convert<Plain>(kHero, hero, game::ObjTable::kHeroRecord), 0u);
    EXPECT_EQ(hero, before);

    const std::uint32_t past = game.Record(game::ObjTable::kRecordCount).Value();
    for (const std::uint32_t address : {Item(kShieldRecord).Value() + 100, past}) {
        SCOPED_TRACE(address);
        WearAt(address);
        const std::vector<std::uint8_t> around = Mem().Bytes(game::GameAddress(address), game::ObjLayout::kSize);
        EXPECT_EQ(GrowAtNewTurn(hero), WriteBack::kCharaBlock);
        EXPECT_TRUE(Writes().empty());
        EXPECT_EQ(Mem().Bytes(game::GameAddress(address), game::ObjLayout::kSize), around);
        EXPECT_EQ(game::ConstObjView(hero)[CharaRecord::kStrength], 10);
    }
}

// ---- Items.

enum class Body { kPlain, kEasy, kHard };

// A new item through one body: the kind, number and flags it ends with,
// every draw taken (a change of category draws the game's new number).
TEST_F(MimicryBases, ItemBodies) {
    constexpr int kReroll = 0;
    struct Case {
        const char* what;
        Body body;
        std::uint16_t kind;
        std::uint8_t flags;
        std::vector<int> draws;
        std::uint16_t wantedKind;
        std::optional<std::int32_t> wantedNumber;
        std::uint8_t wantedFlags;
    };
    const Case cases[] = {
        {"weapon, blessed", Body::kPlain, 3, 0, {31}, 159, {}, kBlessed},
        {"weapon, made plain", Body::kPlain, 3, kCursed, {32}, 159, {}, 0},
        {"Hard weapon", Body::kHard, 3, 0, {31}, 159, {}, kBlessed},
        {"Easy weapon", Body::kEasy, 3, 0, {0, kReroll, 1, 255}, 352, 4, 0},
        {"shield, staff 354, book", Body::kPlain, 50, 0, {1, kReroll, 2, 200}, 277, {}, kBlessed},
        {"bracelet 104 kept by the draw, pot of 6", Body::kPlain, 104, kCursed, {128, kReroll, 3}, 402, 6, 0},
        {"bracelet 104, pot of 3", Body::kHard, 104, 0, {200, kReroll, 0}, 402, 3, 0},
        {"bracelet, staff", Body::kPlain, 82, 0, {127, 20, kReroll, 0, 255}, 377, 3, 0},
        {"bracelet 83 kept", Body::kPlain, 83, 0, {128}, 83, {}, 0},
        {"Hard bracelet 83 after the draw", Body::kHard, 83, 0, {128, 0, kReroll, 2, 255}, 352, 5, 0},
        {"Easy bracelet without a draw", Body::kEasy, 83, 0, {0, kReroll, 0, 255}, 352, 3, 0},
        {"staff", Body::kPlain, 352, 0, {86, 1, 1}, 367, 4, 0},
        {"staff 358, second chance", Body::kPlain, 358, 0, {87, 194, 2, 0}, 363, 3, 0},
        {"staff 358, both missed", Body::kPlain, 358, 0, {87, 195}, 358, {}, 0},
        {"Hard staff 358, second chance", Body::kHard, 358, 0, {64, 127, 0, 2}, 362, 5, 0},
        {"Hard staff 358, both missed", Body::kHard, 358, 0, {64, 128}, 358, {}, 0},
        {"Easy staff 358, one draw", Body::kEasy, 358, 0, {100}, 358, {}, 0},
        {"Easy staff", Body::kEasy, 358, 0, {99, 0, 0}, 362, 3, 0},
        {"herb", Body::kPlain, 157, 0, {}, 176, {}, 0},
        {"otogiri, drawn", Body::kPlain, 158, 0, {127}, 159, {}, 0},
        {"otogiri, kept", Body::kPlain, 158, 0, {128}, 158, {}, 0},
        {"Easy herb, staff 359 then 352", Body::kEasy, 157, 0, {5, kReroll, 0, 255}, 352, 3, 0},
        {"Easy status grass later", Body::kEasy, 173, 0, {}, 173, {}, 0},
        {"scroll 203", Body::kPlain, 203, 0, {}, 191, {}, 0},
        {"Easy scroll 217", Body::kEasy, 217, 0, {}, 224, {}, 0},
        {"staff 366, blessed book", Body::kEasy, 366, kCursed, {255}, 270, {}, kBlessed},
        {"staff 369", Body::kPlain, 369, 0, {255}, 373, {}, 0},
        {"pot 398", Body::kHard, 398, 0, {}, 402, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlaceNewItem(c.kind, c.flags);
        ObjRecordBuffer item = ReadRecord();
        WriteBackMask mask = 0;
        switch (c.body) {
        case Body::kPlain: mask = Convert<Plain>(kItem, item, kRecord, c.draws); break;
        case Body::kEasy: mask = Convert<Easy>(kItem, item, kRecord, c.draws); break;
        case Body::kHard: mask = Convert<Hard>(kItem, item, kRecord, c.draws); break;
        }
        const game::ConstObjView r(item);
        EXPECT_EQ(mask, WriteBack::kWholeRecord);
        EXPECT_EQ(r[ItemRecord::kKind], c.wantedKind);
        if (c.wantedNumber) {
            EXPECT_EQ(game::GetItemNumber(r), *c.wantedNumber);
        }
        EXPECT_EQ(r[ItemRecord::kFlags] & (kBlessed | kCursed), c.wantedFlags);
        EXPECT_EQ(drawsLeft, 0u);
    }
}

// A wet scroll keeps its kind; the kind it had becomes 224 from 203 and 217 only.
TEST_F(MimicryBases, WetScrollsFormerKind) {
    for (const auto& [former, wanted] : {std::pair{203, 224}, {217, 224}, {191, 191}}) {
        SCOPED_TRACE(former);
        PlaceNewItem(game::ItemKind::kWetScroll).Set(ItemRecord::kAuxValue, former);
        ObjRecordBuffer item = ReadRecord();
        EXPECT_EQ(Convert<Plain>(kItem, item), WriteBack::kWholeRecord);
        EXPECT_EQ(game::ConstObjView(item)[ItemRecord::kKind], game::ItemKind::kWetScroll);
        EXPECT_EQ(game::ConstObjView(item)[ItemRecord::kAuxValue], wanted);
    }
}

// A shield seen before (the starting one) is cursed and stays a shield, not a
// byte else changed; a cursed one is left alone.
TEST_F(MimicryBases, KnownShieldIsCursedOnly) {
    for (const std::uint8_t flags : {std::uint8_t{0}, kBlessed, kCursed}) {
        SCOPED_TRACE(int{flags});
        PlaceKnownItem(50, 3).Set(ItemRecord::kFlags, flags | ItemRecord::kFlagIdentified);
        ObjRecordBuffer item = ReadRecord();
        ObjRecordBuffer wanted = item;
        game::ObjView(wanted).Set(ItemRecord::kFlags, kCursed | ItemRecord::kFlagIdentified);
        EXPECT_EQ(Convert<Hard>(kItem, item), flags == kCursed ? 0u : WriteBack::kWholeRecord);
        EXPECT_EQ(item, wanted);
    }
}

// Easy's status grass becomes a staff at the floor's start only.
TEST_F(MimicryBases, EasyStatusGrassAtFloorStart) {
    SetTurns(1);
    PlaceNewItem(174);
    ObjRecordBuffer item = ReadRecord();
    Convert<Easy>(kItem, item, kRecord, {0, 0, 0, 255});
    EXPECT_EQ(game::ConstObjView(item)[ItemRecord::kKind], 352);
    EXPECT_EQ(drawsLeft, 0u);
}

// ---- Monsters.

// Plain: family 86 gets attack 12 and the held counter once, then reports
// nothing; family 85 attack 7.
TEST_F(MimicryBases, PlainChildTanksOnce) {
    for (const auto& [species, attack] : {std::pair<std::uint16_t, std::uint16_t>{86, 12}, {85, 7}}) {
        SCOPED_TRACE(species);
        PlaceMonster(species, 1);
        ObjRecordBuffer monster = ReadRecord();
        EXPECT_EQ(Convert<Plain>(kMonster, monster), WriteBack::kMainFields);
        const game::ConstObjView r(monster);
        EXPECT_EQ(r[CharaRecord::kStrength], attack);
        EXPECT_EQ(r[CharaRecord::kMaxStrength], attack);
        EXPECT_EQ(r[CharaRecord::kSealedCounter], game::kCounterHeld);
        EXPECT_EQ(r[CharaRecord::kMove2] & 0x02, 0x02);
        EXPECT_EQ(NameOf(monster), "ケルナ+");
        const ObjRecordBuffer once = monster;
        EXPECT_EQ(Convert<Plain>(kMonster, monster), 0u);
        EXPECT_EQ(monster, once);
    }
}

// The rage rule by the current floor: the text before the mark, +442, the
// colour, the speed; a missed draw marks the name alone; families 91, 92
// and 110 and a held counter take no draw.
TEST_F(MimicryBases, RageByFloor) {
    struct Case {
        std::uint16_t floor;
        std::uint16_t species;
        std::vector<int> draws;
        std::string name;
        std::uint16_t anger;
        std::uint8_t colour;
        std::uint16_t speed;
    };
    const Case cases[] = {
        {20, 100, {0}, "ケルナ(怒)+", 0xFFFF, 141, 2},
        {20, 100, {1}, "ケルナ+", 0, 0, 2},
        {21, 76, {100}, "ケルナ(怒)+", 0xFFFF, 141, 2},
        {40, 100, {14, 9}, "ケルナ(倍速)+", 0, 141, 4},
        {40, 100, {14, 10}, "ケルナ(3倍速)+", 0, 141, 6},
        {47, 76, {15}, "ケルナ+", 0, 0, 2},
        {62, 100, {0, 0}, "ケルナ(大怒)+", 50, 141, 4},
        {99, 100, {0, 14}, "ケルナ(大激怒)+", 50, 141, 6},
        {22, 100, {}, "ケルナ+", 0, 0, 2},
        {20, 110, {}, "ケルナ+", 0, 0, 2},
        {20, 92, {}, "ケルナ+", 0, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << ", family " << c.species);
        OnFloor(game::kDungeonUraHakuja, c.floor);
        PlaceMonster(c.species, 1);
        ObjRecordBuffer monster = ReadRecord();
        Convert<Plain>(kMonster, monster, kRecord, c.draws);
        const game::ConstObjView r(monster);
        EXPECT_EQ(NameOf(monster), c.name);
        EXPECT_EQ(r[CharaRecord::kAngerCounter], c.anger);
        EXPECT_EQ(r[CharaRecord::kByte497], c.colour);
        EXPECT_EQ(r[CharaRecord::kSpeeds[0]], c.speed);
        EXPECT_EQ(drawsLeft, 0u);
    }
    OnFloor(game::kDungeonUraHakuja, 20);
    PlaceMonster(100, 1).Set(CharaRecord::kSealedCounter, game::kCounterHeld);
    ObjRecordBuffer monster = ReadRecord();
    Convert<Plain>(kMonster, monster, kRecord, {0});
    EXPECT_EQ(NameOf(monster), "ケルナ+");
    EXPECT_EQ(drawsLeft, 1u);
}

// Hard's status cells: both rows of a two-row cell by the draw below 8192 of
// 65536, one-row cells, every-level rows, no row; the shopkeepers end with
// their row (no rage on floor 20, no draw).
TEST_F(MimicryBases, HardStatusCells) {
    struct Case {
        std::uint16_t species;
        std::uint16_t level;
        std::vector<int> draws;
        Values wanted;
    };
    const Values placed{20, 7, 5, 2, 9};
    const Case cases[] = {
        {89, 2, {8191}, {20, 100, 99, 6, 25000}},
        {89, 2, {8192}, {10, 85, 99, 4, 15000}},
        {97, 3, {0}, {5, 20, 99, 6, 1000}},
        {97, 1, {65535}, {4, 20, 10, 4, 300}},
        {102, 4, {}, {170, 40, 30, 2, 400}},
        {86, 1, {}, {30, 12, 11, 2, 28}},
        {73, 3, {}, {900, 900, 90, 8, 32767}},
        {76, 4, {}, placed},
        {77, 1, {}, placed},
        {125, 2, {}, placed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "family " << c.species << " level " << c.level);
        PlaceMonster(c.species, c.level);
        ObjRecordBuffer monster = ReadRecord();
        EXPECT_EQ(Convert<Hard>(kMonster, monster, kRecord, c.draws) & WriteBack::kMainFields, WriteBack::kMainFields);
        EXPECT_EQ(ValuesOf(monster), c.wanted);
        EXPECT_EQ(NameOf(monster), "ケルナ+");
        EXPECT_EQ(drawsLeft, 0u);
    }
    OnFloor(game::kDungeonUraHakuja, 20);
    PlaceMonster(74, 1);
    ObjRecordBuffer keeper = ReadRecord();
    EXPECT_EQ(Convert<Hard>(kMonster, keeper, kRecord, {0}), WriteBack::kMainFields);
    EXPECT_EQ(ValuesOf(keeper), (Values{100, 100, 40, 6, 200}));
    EXPECT_EQ(drawsLeft, 1u);
}

// Hard: family 122 takes its row, a new name by level and くねくねハニー's
// routine words; family 89's counter is held.
TEST_F(MimicryBases, HardRenamesFamily122) {
    const char* const names[] = {"うしわかハニー+", "クロウハニー+", "ヨシツネハニー+"};
    for (std::uint16_t level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        PlaceMonster(122, level, 20, 20, "うしわか丸");
        ObjRecordBuffer monster = ReadRecord();
        ObjRecordBuffer routines = monster;
        TakeRoutines(routines, 174);
        const auto words = [](const ObjRecordBuffer& r) {
            const auto field = game::ConstObjView(r)[CharaRecord::kFurtherWords];
            return std::vector<std::uint8_t>(field.begin(), field.end());
        };
        ASSERT_NE(words(routines), words(monster));
        Convert<Hard>(kMonster, monster);
        EXPECT_EQ(NameOf(monster), names[level - 1]);
        EXPECT_EQ(words(monster), words(routines));
    }
    PlaceMonster(89, 1);
    ObjRecordBuffer metal = ReadRecord();
    Convert<Hard>(kMonster, metal);
    EXPECT_EQ(game::ConstObjView(metal)[CharaRecord::kSealedCounter], game::kCounterHeld);
    EXPECT_EQ(ValuesOf(metal), (Values{10, 50, 99, 4, 10000}));
}

// Hard on floor 20: the row first, family 122's new name, then the rage text
// before the mark; families 91, 92 and 110 take no draw; a family below 73
// keeps its name and takes none.
TEST_F(MimicryBases, HardRowThenNameThenRage) {
    struct Case {
        std::uint16_t species;
        std::vector<int> draws;
        std::string name;
        std::uint16_t anger;
        std::optional<Values> wanted;
    };
    const Case cases[] = {
        {100, {0}, "ケルナ(怒)+", 0xFFFF, Values{58, 28, 18, 2, 65}},
        {100, {1}, "ケルナ+", 0, Values{58, 28, 18, 2, 65}},
        {122, {0}, "うしわかハニー(怒)+", 0xFFFF, Values{10, 5, 4, 2, 5}},
        {77, {0}, "ケルナ(怒)+", 0xFFFF, std::nullopt},
        {92, {}, "ケルナ+", 0, Values{80, 35, 15, 2, 95}},
        {110, {}, "ケルナ+", 0, Values{62, 33, 10, 2, 80}},
        {91, {}, "ケルナ+", 0, std::nullopt},
        {72, {}, "ケルナ", 0, std::nullopt},
    };
    OnFloor(game::kDungeonUraHakuja, 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.species);
        PlaceMonster(c.species, 1);
        ObjRecordBuffer monster = ReadRecord();
        Convert<Hard>(kMonster, monster, kRecord, c.draws);
        const game::ConstObjView r(monster);
        EXPECT_EQ(NameOf(monster), c.name);
        EXPECT_EQ(r[CharaRecord::kAngerCounter], c.anger);
        if (c.wanted) {
            EXPECT_EQ(ValuesOf(monster), *c.wanted);
        }
        EXPECT_EQ(drawsLeft, 0u);
    }
}

// Easy: ドドロ, changed since its creation, takes パ王's routines at level 2
// with byte +482 = 44; it is not marked and a second run changes nothing.
TEST_F(MimicryBases, EasyDodoro) {
    PlaceMonster(102, 4).Set(CharaRecord::kLevelAtCreation, 3);
    ObjRecordBuffer monster = ReadRecord();
    ObjRecordBuffer wanted = monster;
    TakeRoutines(wanted, 259);
    game::ObjView(wanted).Set(CharaRecord::kLevel, 2);
    game::ObjView(wanted).Set(CharaRecord::kByte482, 44);
    game::ObjView(wanted).Set(CharaRecord::kMove2, game::ConstObjView(monster)[CharaRecord::kMove2] | 0x02);
    EXPECT_EQ(Convert<Easy>(kMonster, monster), WriteBack::kMainFields);
    EXPECT_EQ(monster, wanted);
    EXPECT_EQ(Convert<Easy>(kMonster, monster), 0u);
    EXPECT_EQ(monster, wanted);

    PlaceMonster(102, 4);
    ObjRecordBuffer unchanged = ReadRecord();
    Convert<Easy>(kMonster, unchanged);
    EXPECT_EQ(game::ConstObjView(unchanged)[CharaRecord::kLevel], 4);
}

// パ王's held item becomes a blessed technique book by its level, in the
// game, once the monster is changed; the monster's own buffer keeps the slot.
TEST_F(MimicryBases, HeldBookOfFamily109) {
    constexpr std::uint32_t kHeld = 302;
    const std::uint16_t books[] = {293, 294, 296};
    for (std::uint16_t level = 1; level <= 4; ++level) {
        SCOPED_TRACE(level);
        PlaceKnownItem(360, 4, kHeld).PlaceState(0);
        const game::GameAddress held[] = {Item(kHeld)};
        PlaceMonster(109, level).Set(CharaRecord::kLevelAtCreation, level + 1).Holding(held);
        const std::vector<std::uint8_t> before = Mem().Bytes(Item(kHeld), game::ObjLayout::kSize);
        ObjRecordBuffer monster = ReadRecord();
        EXPECT_EQ(Convert<Easy>(kMonster, monster) & WriteBack::kMainFields, WriteBack::kMainFields);
        EXPECT_EQ(game::GetCharaHeldItemAddress(game::ConstObjView(monster)), Item(kHeld));
        if (level == 4) {
            EXPECT_EQ(Mem().Bytes(Item(kHeld), game::ObjLayout::kSize), before);
            continue;
        }
        EXPECT_EQ(ItemValue(ItemRecord::kKind, kHeld), books[level - 1]);
        EXPECT_EQ(ItemValue(ItemRecord::kFlags, kHeld) & (kBlessed | kCursed), kBlessed);
        for (const auto& [address, bytes] : Writes()) {
            EXPECT_GE(address, Item(kHeld).Value());
            EXPECT_LE(address + bytes.size(), Item(kHeld).Value() + game::ObjLayout::kSize);
        }
    }
    PlaceKnownItem(360, 4, kHeld).PlaceState(0);
    const game::GameAddress held[] = {Item(kHeld)};
    PlaceMonster(109, 2).Holding(held);
    ObjRecordBuffer unchanged = ReadRecord();
    Convert<Plain>(kMonster, unchanged);
    EXPECT_EQ(ItemValue(ItemRecord::kKind, kHeld), 360) << "not changed since its creation";
}

// ---- Through the companion hacks' hooks and the real per-object pass.

// Hard: a metal mamul written back with the second row of its cell and its
// counter held; a new shield lying on the floor ends as the blessed book 277.
TEST_F(MimicryBases, PassWritesTheRewrittenRecords) {
    Select<Hard>();
    PlaceMonster(89, 2);
    ObjRecordBuffer wanted = ReadRecord();
    const game::ObjView w(wanted);
    w.Set(CharaRecord::kMaxHp, 10);
    w.Set(CharaRecord::kHp, 10);
    w.Set(CharaRecord::kStrength, 85);
    w.Set(CharaRecord::kMaxStrength, 85);
    w.Set(CharaRecord::kDefence, 99);
    for (std::size_t k = 0; k < 3; ++k) w.Set(CharaRecord::kSpeeds[k], 4);
    w.Set(CharaRecord::kExperienceGiven, 15000);
    w.Set(CharaRecord::kSealedCounter, game::kCounterHeld);
    w.Set(CharaRecord::kMove2, w[CharaRecord::kMove2] | 0x02);
    game::SetCharaName(w, "ケルナ+");
    Pass({8192});
    EXPECT_EQ(ReadRecord(), wanted);
    EXPECT_EQ(drawsLeft, 0u);

    Select<Plain>();
    PlaceNewItem(50);
    ObjRecordBuffer book = ReadRecord();
    Convert<Plain>(kItem, book, kRecord, {1, 0, 2, 200});
    Run([&] { game::StampItemKind(game::ObjView(book), game::KindStamp::kFirst); });
    Pass({1, 0, 2, 200});
    EXPECT_EQ(ReadRecord(), book) << "the operation's record, stamped by the pass";
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 277);
    EXPECT_EQ(ItemValue(ItemRecord::kFlags) & (kBlessed | kCursed), kBlessed);
    EXPECT_EQ(drawsLeft, 0u);
}

// The hero's growth at a new turn through the pass: the worn shield +3 at
// once (and cursed, as every shield), byte for byte, and not again on the
// next turn.
TEST_F(MimicryBases, PassGrowsTheHeroAndTheShieldOnce) {
    Select<Hard>();
    SetHero(500, 4, 8, 1);
    WearShield(2, 0);
    std::vector<std::uint8_t> shield = Mem().Bytes(Item(kShieldRecord), game::ObjLayout::kSize);
    game::ObjView(shield.data()).Set(ItemRecord::kNumber, 5);
    game::ObjView(shield.data()).Set(kMarker, 1);
    // Every shield the pass sees is cursed.
    game::ObjView(shield.data()).Set(ItemRecord::kFlags, kCursed);
    SetTurns(11);
    Pass();
    EXPECT_EQ(Mem().Bytes(Item(kShieldRecord), game::ObjLayout::kSize), shield);
    EXPECT_EQ(sim::HeroField(game, CharaRecord::kStrength), 10);
    EXPECT_EQ(sim::HeroField(game, CharaRecord::kMaxStrength), 10);
    EXPECT_EQ(sim::HeroField(game, kMarker), 4);
    SetTurns(12);
    Pass();
    EXPECT_FALSE(RecordWritten(kShieldRecord));
    EXPECT_EQ(sim::HeroField(game, CharaRecord::kStrength), 10);
}

// ---- Traps.

// Field +10 of 31 trap kinds becomes 100, in order, one write each; Easy keeps the game's.
TEST_F(MimicryBases, TrapFields) {
    const std::uint16_t kinds[] = {6,  7,  30, 31, 39, 16, 36, 28, 29, 25, 26, 27, 17, 5,  32, 18,
                                   37, 19, 20, 11, 12, 13, 14, 15, 21, 4,  8,  23, 38, 10, 35};
    std::vector<Write> wanted;
    for (const std::uint16_t kind : kinds) {
        wanted.push_back({game::TrapData::Pristine(kind)->record.Value() + 10, {100, 0}});
    }
    Selected<Hard>();
    Run(&hack::VeyraHack::Cds1Trap);
    EXPECT_EQ(BlockWrites(), wanted);
    Selected<Plain>();
    Run(&hack::VeyraHack::Cds1Trap);
    EXPECT_EQ(BlockWrites(), wanted);
    Selected<Easy>();
    Run(&hack::VeyraHack::Cds1Trap);
    EXPECT_TRUE(BlockWrites().empty());
}

// Plain and Hard: the dungeon's own traps without kinds 33 and 34; Easy: 34 alone.
TEST_F(MimicryBases, TrapTables) {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(game::kDungeonUraHakuja);
    spec.traps.push_back({.firstIndex = 1, .count = 30, .weight = 5, .kind = 33});
    spec.traps.push_back({.firstIndex = 10, .count = 20, .weight = 7, .kind = 34});
    UseDungeon(spec);
    Dungeon().Enter(5);
    Tick();
    hack::TrapPopControl own;
    Run([&] { own.LoadDefault(game::kDungeonUraHakuja); });
    hack::PopTable wanted = own.table;
    ASSERT_TRUE(std::ranges::any_of(wanted, [](const hack::PopData& e) { return e.id == 33 || e.id == 34; }));
    std::erase_if(wanted, [](const hack::PopData& e) { return e.id == 33 || e.id == 34; });
    Plain& plain = Selected<Plain>();
    plain.trapPop.table.push_back({.firstFloor = 1, .floorCount = 1, .popNumber = 1, .id = 3});
    Run(&hack::VeyraHack::SetTrapPopControlData);
    EXPECT_EQ(plain.trapPop.table, wanted) << "emptied first, then loaded";
    EXPECT_EQ(plain.trapPop.dungeonType, game::kDungeonUraHakuja);
    EXPECT_EQ(plain.trapPop.mode, 0);
    EXPECT_TRUE(plain.trapPop.enabled);
    Hard& hard = Selected<Hard>();
    Run(&hack::VeyraHack::SetTrapPopControlData);
    EXPECT_EQ(hard.trapPop.table, wanted);

    Easy& easy = Selected<Easy>();
    easy.trapPop.table.push_back({.firstFloor = 1, .floorCount = 1, .popNumber = 1, .id = 3});
    Run(&hack::VeyraHack::SetTrapPopControlData);
    EXPECT_EQ(easy.trapPop.table,
              (hack::PopTable{{.firstFloor = 1, .floorCount = 99, .popNumber = 10, .id = 34, .level = 0, .extra = 0}}));
    EXPECT_EQ(easy.trapPop.dungeonType, game::kDungeonUraHakuja);
    EXPECT_TRUE(easy.trapPop.enabled);
    EXPECT_TRUE(easy.trapPop.dirty);
}

}  // namespace
