// ChouhiHard's and ChouhiHard2's hooks against the simulated game through
// the real selection, driver and per-object pass: the hero cap, the
// technique book, the weapon rework and techniques, the floor-start rows,
// routines and statuses, and the new-turn sleep byte.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "chouhi_fixture.h"
#include "game/data/dungeon_block_format.h"
#include "game/data/higi.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "game/patches/chr_patches.h"
#include "game/script/camp_routines.h"
#include "game/script/chr_range_money_routines.h"
#include "game/snapshot/snapshot_reader.h"
#include "support/section_rows.h"

namespace {

using game::CharaRecord;
using game::GameAddress;
using game::ItemRecord;
using game::Monster;
using game::ObjTable;
using Bytes = std::vector<std::uint8_t>;
using Words = std::vector<std::uint16_t>;

class ChouhiHooks : public sim::ChouhiTest {
protected:
    static std::string NameOf(Variant variant) { return variant == kHard2 ? "ChouhiHard2" : "ChouhiHard"; }

    GameAddress State() { return game.Record(ObjTable::kDungeonStateRecord); }
    template <game::GameScalar T>
    T HeroValue(game::ObjField<T> field) { return Mem().Get(game.Record(ObjTable::kHeroRecord) + field); }
    Bytes Data(std::uint32_t offset, std::uint32_t count) { return Mem().Bytes(Block() + offset, count); }

    static game::MonsterStatusAll PristineStatus(const Monster& key) {
        return game::MonsterStatusAll(key, game::DataSource::kPristine);
    }
    // The key's status record and entry header as the game's table holds them.
    Bytes StatusInGame(const Monster& key) {
        const game::MonsterStatusAll pristine = PristineStatus(key);
        return Data(game::kMonsterStatusTable.Value() + static_cast<std::uint32_t>(pristine.levelRecordOffset),
                    game::MonsterStatusLayout::kSize);
    }
    Bytes HeaderInGame(const Monster& key) {
        const game::MonsterStatusAll pristine = PristineStatus(key);
        return Data(game::kMonsterStatusTable.Value() + static_cast<std::uint32_t>(pristine.entryOffset),
                    game::MonsterHeaderLayout::kSize);
    }
    std::uint8_t HigiFlagByte(std::uint16_t id) {
        const game::HigiBit bit = *game::HigiBitOf(id);
        return Mem().U8(game::kHigiFlags.address.Value() + bit.byteIndex) & bit.mask;
    }
};

// ---- The hero.

// ChouhiHard lowers the level one LevelDown at a time to 70 and caps the
// experience; a level above 99 cannot go down and ends the loop at once.
// ChouhiHard2 leaves both alone.
TEST_F(ChouhiHooks, HeroLevelAndExperienceCap) {
    struct Case {
        Variant variant;
        std::uint16_t level;
        std::uint32_t experience;
        std::uint16_t levelAfter;
        std::uint16_t maxHpAfter;  // two LevelDown draws of 2 and 8 from 100
        bool written;
    };
    const Case cases[] = {
        {kHard, 72, 100, 70, 90, true},
        {kHard, 71, 100, 70, 98, true},
        {kHard, 70, 1'850'000, 70, 100, false},
        {kHard, 150, 100, 150, 100, false},
        {kHard, 40, 1'850'001, 40, 100, true},
        {kHard2, 72, 1'850'001, 72, 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.variant) + " level " + std::to_string(c.level));
        Play(c.variant, 20);
        game.Hero().Set(CharaRecord::kLevel, c.level).Set(CharaRecord::kExperience, c.experience)
            .Set(CharaRecord::kMaxHp, 100).Set(CharaRecord::kHp, 100);
        Pass({0, 6});
        EXPECT_EQ(HeroValue(CharaRecord::kLevel), c.levelAfter);
        EXPECT_EQ(HeroValue(CharaRecord::kMaxHp), c.maxHpAfter);
        const std::uint32_t experience = HeroValue(CharaRecord::kExperience);
        if (c.variant == kHard) {
            EXPECT_LE(experience, 1'850'000u);
        } else {
            EXPECT_EQ(experience, c.experience);
        }
        EXPECT_EQ(RecordWritten(ObjTable::kHeroRecord), c.written);
    }
}

// ---- Items.

// Book 296 becomes 319 in ChouhiHard when it shows up after the floor
// start; one for sale at the floor start, or one met before, keeps its kind.
TEST_F(ChouhiHooks, TechniqueBook296) {
    struct Case {
        Variant variant;
        const char* name;
        std::uint8_t placeState;
        std::uint16_t stampCopy;
        bool atFloorStart;
        std::uint16_t kindAfter;
    };
    const Case cases[] = {
        {kHard, "new", ItemRecord::kPlaceState16, 0, false, 319},
        {kHard, "new at the floor start", ItemRecord::kPlaceState16, 0, true, 319},
        {kHard, "for sale after the floor start", ItemRecord::kPlaceState80, 0, false, 319},
        {kHard, "for sale at the floor start", ItemRecord::kPlaceState80, 0, true, 296},
        {kHard, "met before as another kind", ItemRecord::kPlaceState16, 290, false, 296},
        {kHard2, "new", ItemRecord::kPlaceState16, 0, false, 296},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.variant) + " " + c.name);
        Play(c.variant, 20);
        StartFloor(21);
        NewTurn(11);
        PlaceItem(296).PlaceState(c.placeState).Set(ItemRecord::kKindStampCopy, c.stampCopy);
        if (c.atFloorStart) {
            StartFloor(22);
        } else {
            DriverTick();
        }
        const game::ObjRecordBuffer after = ReadRecord();
        const game::ConstObjView item(after);
        EXPECT_EQ(item[ItemRecord::kKind], c.kindAfter);
        // Stamped in the same pass either way.
        EXPECT_EQ(item[ItemRecord::kKindStamp], c.kindAfter);
    }
}

struct SealState {
    std::uint16_t kind;
    std::int32_t number;
    std::uint8_t blessCurse;
    Bytes seals;
    bool operator==(const SealState&) const = default;
};
void PrintTo(const SealState& s, std::ostream* out) {
    *out << "kind " << s.kind << ", number " << s.number << ", flags " << int{s.blessCurse} << ", seals {";
    for (const std::uint8_t id : s.seals) *out << int{id} << " ";
    *out << "}";
}

// ChouhiHard2 reworks the katana, the minotaur axe and the morning star
// when they show up; the seals that find no room are dropped.
TEST_F(ChouhiHooks, Hard2WeaponRework) {
    constexpr std::uint8_t kBlessed = ItemRecord::kFlagBlessed;
    constexpr std::uint8_t kCursed = ItemRecord::kFlagCursed;
    struct Case {
        const char* name;
        std::uint16_t kind;
        std::uint8_t flags;
        std::uint16_t capacity;
        int draw;
        SealState after;
    };
    const Case cases[] = {
        {"katana", 3, 0, 4, 0, {3, 10, 0, {2}}},
        {"axe with capacity 4", 11, 0, 4, 0, {11, 3, 0, {14, 5, 6, 39}}},
        {"axe with capacity 8", 11, 0, 8, 0, {11, 3, 0, {14, 5, 6, 39, 39, 39}}},
        {"axe without room", 11, 0, 0, 0, {11, 3, 0, {}}},
        // The morning star may stay one (draws 3 and 7), loses a blessing
        // before a curse, and has number 0.
        {"morning star stays", 25, kBlessed | kCursed, 4, 3, {25, 0, kCursed, {}}},
        {"morning star to the sword", 25, kCursed, 4, 9, {1, 0, 0, {}}},
        {"morning star to kind 29", 25, kBlessed, 4, 2, {29, 0, 0, {}}},
        {"morning star to the axe", 25, 0, 4, 8, {11, 0, 0, {8, 7, 19, 23}}},
        {"morning star to the axe, cursed", 25, kCursed, 4, 17, {11, 0, 0, {8, 7, 19, 23}}},
        {"other weapon", 2, kBlessed, 4, 0, {2, 3, kBlessed, {}}},
    };
    Play(kHard2, 20);
    StartFloor(21);
    NewTurn(11);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceItem(c.kind, 3, c.flags).Set(ItemRecord::kSealCapacity, c.capacity);
        DriverTick({c.draw});
        const game::ObjRecordBuffer buffer = ReadRecord();
        const game::ConstObjView item(buffer);
        SealState after{item[ItemRecord::kKind], item[ItemRecord::kNumber],
                        static_cast<std::uint8_t>(item[ItemRecord::kFlags] & (kBlessed | kCursed)), {}};
        for (std::uint8_t k = 0; k < item[ItemRecord::kSealCount]; ++k) after.seals.push_back(item[ItemRecord::kSealIds][k]);
        // A kind change takes the new kind's seal capacity.
        SealState expected = c.after;
        if (expected.seals.size() > item[ItemRecord::kSealCapacity]) expected.seals.resize(item[ItemRecord::kSealCapacity]);
        EXPECT_EQ(after, expected);
        EXPECT_EQ(item[ItemRecord::kKindStamp], c.after.kind);
    }
}

// A worn weapon of the table teaches its technique on the first new turn;
// taking it off clears nothing; another kind or the same turn sets nothing.
TEST_F(ChouhiHooks, Hard2WeaponTechniques) {
    struct Case {
        std::uint16_t worn;
        std::uint16_t technique;
    };
    const Case cases[] = {{1, 296}, {2, 291}, {29, 328}, {25, 319}, {28, 306}};
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.worn));
        Play(kHard2, 20);
        StartFloor(21);
        NewTurn(11);
        Mem().SetBytes(game::kHigiFlags.address.Value(), Bytes(12, 0));
        sim::WearKinds(game, {c.worn});
        // Met before: the rework leaves it alone.
        game.Item(400).Set(ItemRecord::kKindStamp, c.worn).Set(ItemRecord::kKindStampCopy, c.worn);
        DriverTick();
        EXPECT_EQ(HigiFlagByte(c.technique), 0) << "same turn";
        NewTurn(12);
        EXPECT_NE(HigiFlagByte(c.technique), 0);
        sim::WearKinds(game, {});
        NewTurn(13);
        EXPECT_NE(HigiFlagByte(c.technique), 0) << "taken off";
    }
    // A kind outside the table; the same kind carried, not worn.
    Play(kHard2, 20);
    StartFloor(21);
    Mem().SetBytes(game::kHigiFlags.address.Value(), Bytes(12, 0));
    sim::WearKinds(game, {5});
    NewTurn(11);
    PlaceItem(1).InInventory(3).Set(ItemRecord::kKindStamp, 1).Set(ItemRecord::kKindStampCopy, 1);
    NewTurn(12);
    EXPECT_EQ(Mem().Bytes(game::kHigiFlags.address.Value(), 12), Bytes(12, 0));
}

// ---- Floor start.

// Technique field 4, trap 17's field and the CAMP operands.
TEST_F(ChouhiHooks, TechniqueCostsAndTrapField) {
    for (const Variant variant : kVariants) {
        SCOPED_TRACE(NameOf(variant));
        Play(variant, 20);
        StartFloor(21);
        const auto field4 = [&](std::uint16_t id) {
            std::uint16_t value = 0;
            Run([&] { value = game::HigiField4Of(id, game::DataSource::kGame); });
            return value;
        };
        for (const auto& [id, value] : std::vector<std::pair<std::uint16_t, std::uint16_t>>{
                 {259, 7}, {273, 7}, {322, 7}, {295, 9}, {331, 9}, {318, 1}}) {
            EXPECT_EQ(field4(id), value) << id;
        }
        // An untouched neighbour keeps the pristine value.
        EXPECT_EQ(field4(260), game::HigiField4Of(260, game::DataSource::kPristine));
    }
}

// Section-4 value 0 by floor number; ChouhiHard2's values 7, 11 and 12.
TEST_F(ChouhiHooks, Section4RowsByFloor) {
    struct Case {
        std::uint16_t floor;
        std::uint16_t rooms;
        Words hard2;  // values 7, 11, 12
    };
    const Words usual{1, 16, 3};
    const Words open{0, 0, 31};
    const Case cases[] = {
        {10, 9, usual}, {11, 6, usual}, {30, 6, open}, {50, 6, open}, {51, 4, usual}, {55, 4, {0, 16, 3}},
        {60, 4, open},  {80, 4, usual}, {81, 3, usual}, {99, 3, open}, {100, 6, usual},
    };
    for (const Variant variant : kVariants) {
        Play(variant, 20);
        for (const Case& c : cases) {
            SCOPED_TRACE(NameOf(variant) + " floor " + std::to_string(c.floor));
            Dungeon().Enter(c.floor);
            const auto before = sim::SectionRows(Mem(), game::kSection4, 2, 17);
            StartFloor(c.floor);
            const auto rows = sim::SectionRows(Mem(), game::kSection4, 2, 17);
            ASSERT_EQ(rows.size(), before.size());
            for (std::size_t i = 0; i < rows.size(); ++i) {
                Words expected = before[i];
                expected[0] = c.rooms;
                if (variant == kHard2) {
                    expected[7] = c.hard2[0];
                    expected[11] = c.hard2[1];
                    expected[12] = c.hard2[2];
                }
                EXPECT_EQ(rows[i], expected) << "row " << i;
            }
        }
    }
}

// The monster-setting byte by floor number; ChouhiHard2's GAMESEQ routine
// starts with a friendly character on five floors, for 12 + a draw below 7
// passes, and is the game's own elsewhere; the MAIN operands are the game's.
TEST_F(ChouhiHooks, MonsterSettingAndGameSeqRoutine) {
    constexpr std::uint32_t kRoutine = 0xC7F07;
    constexpr std::uint32_t kRoutineLength = 261;
    struct Case {
        std::uint16_t floor;
        std::uint8_t byte15AE;
        std::uint16_t family;  // 0: the game's routine
        int draw;
    };
    const Case cases[] = {
        {32, 1, 0, 0}, {33, 2, 0, 0}, {40, 2, 149, 6}, {41, 2, 0, 0}, {55, 2, 151, 0}, {66, 2, 0, 0},
        {67, 3, 0, 0}, {70, 3, 153, 13}, {80, 3, 147, 3}, {88, 3, 155, 1}, {93, 3, 0, 0},
    };
    for (const Variant variant : kVariants) {
        Play(variant, 20);
        for (const Case& c : cases) {
            SCOPED_TRACE(NameOf(variant) + " floor " + std::to_string(c.floor));
            Mem().SetU8(State().Value() + 430, 0);
            StartFloor(c.floor, {c.draw});
            EXPECT_EQ(Mem().U8(State().Value() + 430), c.byte15AE);
            const Bytes routine = Data(kRoutine, kRoutineLength);
            if (variant == kHard || c.family == 0) {
                EXPECT_EQ(routine, Pristine(kRoutine, kRoutineLength));
                continue;
            }
            EXPECT_NE(routine, Pristine(kRoutine, kRoutineLength));
            const auto passes = static_cast<std::uint8_t>(12 + c.draw % 7);
            Run([&] { game::WriteGameSeqRoutine1(passes, {c.family, 1}, 1, {}); });
            EXPECT_EQ(Data(kRoutine, kRoutineLength), routine);
        }
    }
}

// ChouhiHard2's five friendly characters: type 200's pristine status with
// their look, values, routine words, bytes and drop item, byte for byte.
TEST_F(ChouhiHooks, Hard2FriendlyCharacterStatuses) {
    using Rec = game::MonsterStatusRecord;
    struct Case {
        int target;
        int look;
        std::uint16_t maxHp, attack, defence, speedClass, exp;
        int routineSource;  // 0: type 200's own
        bool allRoutines;   // +2 to +16, else +2 alone
        int byte29;         // -1: type 200's
        bool sleepBytes;    // +44, +46, +47 at 255 too
        std::uint16_t drop;
    };
    const Case cases[] = {
        {344, 2, 290, 73, 24, 2, 4000, 2, false, -1, true, 1},
        {346, 8, 300, 74, 23, 1, 6000, 316, true, 1, true, 2},
        {348, 9, 380, 96, 28, 2, 8000, 0, false, 69, false, 57},
        {342, 6, 440, 99, 31, 2, 10000, 360, true, 64, true, 51},
        {350, 4, 785, 99, 33, 3, 15000, 0, false, 64, true, 3},
    };
    Play(kHard2, 20);
    StartFloor(21);
    const game::MonsterStatusAll base = PristineStatus(Monster(200));
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.target));
        Bytes expected(base.statusRecord.begin(), base.statusRecord.end());
        const game::MonsterStatusView record(expected.data());
        record.Set(Rec::kMaxHp, c.maxHp);
        record.Set(Rec::kAttack, c.attack);
        record.Set(Rec::kDefence, c.defence);
        record.Set(Rec::kSpeedClass, c.speedClass);
        record.Set(Rec::kExp, c.exp);
        if (c.routineSource != 0) {
            const game::MonsterStatusAll source = PristineStatus(Monster(c.routineSource));
            record.Set(Rec::kRoutine2, source.Status()[Rec::kRoutine2]);
            const game::StatusWord more[] = {Rec::kRoutine8, Rec::kRoutine10, Rec::kRoutine12, Rec::kRoutine14,
                                             Rec::kRoutine16};
            for (const game::StatusWord word : more) {
                if (c.allRoutines) record.Set(word, source.Status()[word]);
            }
        }
        record.Set(Rec::kRoutine18, 2348);
        if (c.byte29 >= 0) record.Set(Rec::kByte29, c.byte29);
        record.Set(Rec::kDropRate, 255);
        if (c.sleepBytes) {
            record.Set(Rec::kSleep, 255);
            record.Set(Rec::kWake46, 255);
            record.Set(Rec::kWake47, 255);
        }
        record.Set(Rec::kDropItem, c.drop);
        EXPECT_EQ(StatusInGame(Monster(c.target)), expected);

        const Bytes header = HeaderInGame(Monster(c.target));
        const game::ConstMonsterHeaderView view(header.data());
        EXPECT_EQ(view[game::MonsterStatusHeader::kLook], PristineStatus(Monster(c.look)).Header()[game::MonsterStatusHeader::kLook]);
        EXPECT_EQ(view[game::MonsterStatusHeader::kLevelCount], 1);
    }
    // The shared drops and sleep bytes, one of each; 217 for every level of
    // its family.
    const Bytes of259 = StatusInGame(Monster(259));
    EXPECT_EQ(of259[45], 8);
    EXPECT_EQ(of259[48] | of259[49] << 8, 374);
    EXPECT_EQ(StatusInGame(Monster(294))[44], 0);
    EXPECT_EQ(StatusInGame(Monster(294))[47], 255);
    const Monster family94(217);
    for (const std::uint16_t level : {1, 50, 99}) {
        const Bytes bytes = StatusInGame(Monster(family94.kind, level));
        EXPECT_EQ(bytes[48] | bytes[49] << 8, 155) << level;
    }
}

// ChouhiHard keeps the game's statuses of the friendly characters.
TEST_F(ChouhiHooks, HardLeavesFriendlyCharactersAlone) {
    Play(kHard, 20);
    StartFloor(21);
    for (const int type : {342, 344, 346, 348, 350}) {
        const game::MonsterStatusAll pristine = PristineStatus(Monster(type));
        EXPECT_EQ(StatusInGame(Monster(type)), Bytes(pristine.statusRecord.begin(), pristine.statusRecord.end())) << type;
    }
}

// ChouhiHard2's CHR range routine and values at the floor start, as the
// writers give them; the staff lists drawn anew on each new turn (rest,
// level 2, level 1, then the second family's level 3).
TEST_F(ChouhiHooks, Hard2ChrRoutinesAndStaffLists) {
    Play(kHard2, 20);
    Run([] {
        game::WriteChrRoutineRange(2933, 4, 3, 3);
        game::PatchChr3AB95(70);
        game::PatchChr3AB99(10);
    });
    const std::vector<Write> expected = BlockWrites();
    ASSERT_FALSE(expected.empty());
    bool changes = false;
    for (const auto& [offset, bytes] : expected) {
        const Bytes pristine = Pristine(offset, static_cast<std::uint32_t>(bytes.size()));
        changes = changes || pristine != bytes;
        Mem().SetBytes(Block() + offset, pristine);
    }
    ASSERT_TRUE(changes);
    StartFloor(21);
    for (const auto& [offset, bytes] : expected) {
        EXPECT_EQ(Data(offset, static_cast<std::uint32_t>(bytes.size())), bytes) << offset;
    }

    const auto bigEndian = [](std::uint16_t kind) {
        return Bytes{static_cast<std::uint8_t>(kind >> 8), static_cast<std::uint8_t>(kind)};
    };
    struct Case {
        std::vector<int> draws;
        std::uint16_t level1, level2, rest, secondLevel3;
    };
    const Case cases[] = {{{2, 1, 3, 3}, 374, 384, 356, 383}, {{0, 3, 4, 0}, 371, 369, 373, 377}};
    std::uint16_t turns = 11;
    for (const Case& c : cases) {
        SCOPED_TRACE(turns);
        NewTurn(turns++, c.draws);
        EXPECT_EQ(Data(0x27525, 2), bigEndian(c.level1));
        EXPECT_EQ(Data(0x27540, 2), bigEndian(c.level2));
        EXPECT_EQ(Data(0x27551, 2), bigEndian(c.rest));
        EXPECT_EQ(Data(0x27ACA, 2), bigEndian(c.secondLevel3));
    }
}

// ---- New turns.

// Monster 204 is awake on floor numbers from 94 after 800 turns.
TEST_F(ChouhiHooks, GoldenMamulSleepByte) {
    struct Case {
        std::uint16_t floor;
        std::uint16_t turns;
        std::uint8_t sleep;
    };
    const Case cases[] = {{94, 799, 0}, {94, 800, 255}, {93, 800, 0}, {99, 1000, 255}, {94, 5, 0}};
    Play(kHard, 20);
    for (const Case& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.floor) + " turn " + std::to_string(c.turns));
        StartFloor(c.floor);
        NewTurn(3);
        NewTurn(c.turns);
        const Bytes bytes = StatusInGame(Monster(204));
        EXPECT_EQ(bytes[44], c.sleep);
        EXPECT_EQ(bytes[46], 255);
        EXPECT_EQ(bytes[47], 255);
    }
    // ChouhiHard2 leaves the byte as the game has it.
    Play(kHard2, 20);
    StartFloor(94);
    const std::uint8_t held = StatusInGame(Monster(204))[44];
    NewTurn(799);
    NewTurn(800);
    EXPECT_EQ(StatusInGame(Monster(204))[44], held);
}

}  // namespace
