/*
 * Checks how a monster's status is found, loaded and edited. A key of family and level leads to
 * the family's entry and from there to a level record; the offsets come from the pristine data,
 * the values from there or from the running game. The loaded object holds its own copies of
 * header, record and name. The later tests edit such an object and compare the whole buffer with
 * an expected one, so a stray write to another field fails as well.
 */
#include "game/records/monster_status.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/attached_game.h"
#include "support/program_records.h"
#include "support/synthetic_chrdata.h"

using namespace game;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Rec = MonsterStatusRecord;

// A loaded status counts its offsets from the start of this table, while the synthetic entries
// give positions in the block, so the expected offsets subtract it.
constexpr std::uint32_t kTable = kMonsterStatusTable.Value();

template <std::size_t N>
Bytes ToBytes(const std::array<std::uint8_t, N>& bytes) {
    // Gives a fixed array the same type as the bytes from Pristine and Mem, so that both can be
    // compared.
    return Bytes(bytes.begin(), bytes.end());
}

class MonsterStatus : public sim::AttachedGameTest {
protected:
    // Level indexes count from 1, the list from 0. With at(), an index the family lacks throws
    // instead of reading past the end; index 0 wraps to a huge value and throws too.
    std::uint32_t RecordOf(std::uint16_t family, std::uint32_t index) {
        return sim::SyntheticStatusEntryOf(family).records.at(index - 1);
    }
};

TEST(MonsterKey, ComesFromTheIndexTableAndOrdersByKindThenLevel) {
    // One argument is an id to look up, two are family and level. Id 2 gives family 3 because the
    // index table has no family 2.
    EXPECT_EQ(Monster(1), Monster(1, 1));
    EXPECT_EQ(Monster(2), Monster(3, 1));
    EXPECT_EQ(Monster(19), Monster(19, 3));
    EXPECT_EQ(Monster(505), Monster(311, 1));
    // Ids outside 1 to 505, negative ones too, give the default key and no error.
    for (const int id : {0, -1, 506, 100000}) EXPECT_EQ(Monster(id), Monster()) << id;

    EXPECT_TRUE(Monster(3, 9) < Monster(4, 1));
    EXPECT_TRUE(Monster(4, 1) < Monster(4, 2));
    // The third argument takes no part in the order, so the write with 7 replaces the value stored
    // under 0.
    std::map<Monster, int> map{{Monster(4, 1, 0), 1}};
    map[Monster(4, 1, 7)] = 2;  // the same key
    EXPECT_EQ(map.size(), 1u);
    EXPECT_EQ(map.begin()->second, 2);
}

TEST_F(MonsterStatus, ReadsEachFamilysLevelRecordByItsLevelCount) {
    struct Case {
        Monster key;
        std::uint32_t index;  // level index read; 0: the family has no level records
        const char* rawName;
        const char* name;
    };
    const Case cases[] = {
        {{1, 1}, 1, "F1-1", "F1-1"},     // level count 5: one record for every level
        {{1, 2}, 1, "F1-1", "F1-1"},     //
        {{1, 50}, 1, "F1-1", "F1-1"},    //
        {{17, 1}, 1, "F17-1", "F17-1"},  // one level
        {{19, 2}, 2, "F19-2", "F19-2"},  // the slots' high byte is not part of the offset
        {{19, 3}, 3, "F19-3", "F19-3"},  //
        {{19, 4}, 3, "F19-3", "F19-3"},  // beyond the level count: the top level
        {{19, 99}, 3, "F19-3", "F19-3"}, //
        {{33, 4}, 4, "F33-4", "F33-4"},  // four levels
        {{34, 1}, 1, "F34-1", ""},       // families whose objects keep the game's name
        {{37, 1}, 1, "F37-1", ""},       //
        {{38, 3}, 1, "F38-1", ""},       //
        {{172, 1}, 1, "F172-1", "F172-1"},
        {{200, 5}, 0, "C200", "C200"},  // name behind the byte 0x10
        {{201, 1}, 0, "C201", "C201"},  // name right after the header
        {{311, 99}, 0, "C311", "C311"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.key.kind) + "/" + std::to_string(c.key.level));
        const MonsterStatusAll status(c.key, DataSource::kPristine);
        const sim::SyntheticStatusEntry& entry = sim::SyntheticStatusEntryOf(c.key.kind);
        // The key stays as it was asked for: 19/99 keeps level 99 although the third record was
        // read.
        EXPECT_EQ(static_cast<const Monster&>(status), c.key);
        EXPECT_EQ(status.entryOffset, static_cast<std::int32_t>(entry.entry - kTable));
        EXPECT_EQ(ToBytes(status.entryHeader), Pristine(entry.entry, 10));
        if (c.index == 0) {
            // Offset 0 stands for no level record. The 52 bytes then stay zero, yet the name is
            // still found, as C200 shows.
            EXPECT_EQ(status.levelRecordOffset, 0);
            EXPECT_EQ(ToBytes(status.statusRecord), Bytes(52, 0));
        } else {
            EXPECT_EQ(status.levelRecordOffset, static_cast<std::int32_t>(RecordOf(c.key.kind, c.index) - kTable));
            EXPECT_EQ(ToBytes(status.statusRecord), Pristine(RecordOf(c.key.kind, c.index), 52));
            // Ties the pristine bytes to the generator too, from which later tests build their
            // expectations.
            EXPECT_EQ(status.statusRecord, sim::SyntheticStatusRecord(c.key.kind, c.index));
        }
        EXPECT_EQ(status.RawName(), c.rawName);
        // Empty for families 34, 37 and 38 although the raw name was read, so the two must not be
        // used in place of each other.
        EXPECT_EQ(status.name, c.name);
        // Stays 0 because these families have no level rows. Families 91, 94 and 95 do get a speed
        // on loading, as a later test shows.
        EXPECT_EQ(status.speed, 0);
        EXPECT_EQ(status.flagBit01Mode, -1);
        EXPECT_EQ(status.flagBit04Mode, -1);
    }
}

// The locator finds every key where a load finds it, without loading it.
TEST_F(MonsterStatus, TheLocatorAgreesWithTheLoadOnEveryKey) {
    int located = 0;
    // The kinds run past 311, the last family, and the levels go beyond both ends of the valid
    // range 1 to 99, so the two sides must agree on failures as well.
    for (int kind = 0; kind <= 400; ++kind) {
        for (const int level : {0, 1, 2, 7, 50, 99, 100}) {
            const Monster key(static_cast<std::uint16_t>(kind), static_cast<std::uint16_t>(level));
            const MonsterStatusAll loaded(key, DataSource::kPristine);
            const std::optional<MonsterStatusLocation> at = LocateMonsterStatus(key);
            SCOPED_TRACE(std::to_string(kind) + "/" + std::to_string(level));
            // A load that finds nothing leaves kind 0, which is the sign of failure compared here.
            ASSERT_EQ(at.has_value(), loaded.kind != 0);
            if (!at) continue;
            ++located;
            EXPECT_EQ(at->entryOffset, loaded.entryOffset);
            EXPECT_EQ(at->levelRecordOffset, loaded.levelRecordOffset);
        }
    }
    // Without this, both sides could fail on every key and the test would pass without comparing a
    // single offset.
    EXPECT_GT(located, 1000);
}

TEST_F(MonsterStatus, InvalidKeysGiveTheEmptyStatus) {
    // A filled status with one hook, so that the loop can tell an object left alone from one that
    // was reset.
    MonsterStatusAll loaded(Monster(19, 2), DataSource::kPristine);
    loaded.hooks.push_back([](ObjSet&, bool) {});
    const MonsterStatusAll before = loaded;
    // Covers the default key, family 0, a family past the last, an id past the last, and levels 0
    // and 100 just outside the range.
    for (const Monster key : {Monster(), Monster(0, 1), Monster(312, 1), Monster(5, 0), Monster(5, 100), Monster(999)}) {
        SCOPED_TRACE(std::to_string(key.kind) + "/" + std::to_string(key.level));
        const MonsterStatusAll status(key, DataSource::kPristine);
        EXPECT_EQ(status.kind, 0);
        EXPECT_EQ(status.entryOffset, 0);
        EXPECT_EQ(ToBytes(status.statusRecord), Bytes(52, 0));
        EXPECT_EQ(status.RawName(), "");

        // The two calls differ on a bad key: ReadData leaves values, kind and hooks as they were,
        // while Load leaves an empty object and drops the hooks. Each works on its own copy, so
        // neither affects the other's checks.
        MonsterStatusAll read = loaded;
        read.ReadData(key, DataSource::kPristine);  // changes nothing
        EXPECT_EQ(read.statusRecord, before.statusRecord);
        EXPECT_EQ(read.kind, 19);
        EXPECT_EQ(read.hooks.size(), 1u);
        MonsterStatusAll reloaded = loaded;
        reloaded.Load(key, DataSource::kPristine);
        EXPECT_EQ(reloaded.kind, 0);
        EXPECT_TRUE(reloaded.hooks.empty());
        EXPECT_EQ(ToBytes(reloaded.statusRecord), Bytes(52, 0));
    }
}

TEST_F(MonsterStatus, ALoadTheResourceCannotServeKeepsNothingOfTheStatusBefore) {
    MonsterStatusAll entry(Monster(19, 2), DataSource::kPristine);
    ASSERT_EQ(entry.kind, 19);
    // Takes the data away, so even the pristine source has nothing to give. The bytes of family 19
    // must not remain in the object after this load.
    SetGameDataResource(nullptr);
    entry.Load(Monster(20, 1), DataSource::kPristine);
    // The resource is set for the whole process, so it is put back right after the load, ahead of
    // the checks.
    SetGameDataResource(&sim::SyntheticDataResource());
    EXPECT_EQ(entry.kind, 0);
    EXPECT_EQ(entry.entryOffset, 0);
    EXPECT_EQ(ToBytes(entry.statusRecord), Bytes(52, 0));
    EXPECT_EQ(entry.RawName(), "");
}

TEST_F(MonsterStatus, LevelRowFamiliesTakeTheirValuesSpeedAndNameFromTheLevel) {
    struct Case {
        Monster key;
        std::int32_t speed;
        // In these cases half the speed, but at least 1: speed 4 gives class 2, while speeds 2 and
        // 1 both give class 1.
        std::uint16_t speedClass;
        const char* rawName;
    };
    // The rows of family 91 stand on both sides of a change: speed 2 at level 59 and 4 at 60, then
    // 4 at 76 and 2 at 77. Level 99 has speed 1.
    const Case cases[] = {
        {{91, 1}, 2, 1, "ンドゥバ"},          {{91, 20}, 2, 1, "ンドゥバはたち"},
        {{91, 59}, 2, 1, "ンドゥバ59才"},     {{91, 60}, 4, 2, "ンドゥバかんれき"},
        {{91, 76}, 4, 2, "ンドゥバ76才"},     {{91, 77}, 2, 1, "ンドゥバきじゅ"},
        {{91, 99}, 1, 1, "ンドゥバはくじゅ"}, {{94, 2}, 2, 1, "火炎入道2"},
        {{94, 99}, 2, 1, "火炎入道99"},       {{95, 7}, 2, 1, "キグニ族7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.key.kind) + "/" + std::to_string(c.key.level));
        const MonsterStatusAll status(c.key, DataSource::kPristine);
        // The record of level index 1, with the level's row and speed over it.
        MonsterStatusBuffer expected = sim::SyntheticStatusRecord(c.key.kind, 1);
        // The view writes through to expected, so the Set calls below patch the very buffer that
        // is compared.
        const MonsterStatusView view(expected.data());
        const auto row = sim::SyntheticLevelRow(c.key.kind, c.key.level);
        // A row value with bit 15 set becomes 0x7FFF, the highest value without that bit; other
        // values, such as 102, pass unchanged.
        const auto value = [](std::uint16_t v) { return (v & 0x8000) != 0 ? 0x7FFF : v; };
        view.Set(Rec::kExp, value(row[0]));
        view.Set(Rec::kMaxHp, value(row[1]));
        view.Set(Rec::kAttack, value(row[2]));
        view.Set(Rec::kAttack2, value(row[3]));
        view.Set(Rec::kDefence, value(row[4]));
        view.Set(Rec::kSpeedClass, c.speedClass);
        EXPECT_EQ(status.statusRecord, expected);
        EXPECT_EQ(status.levelRecordOffset, static_cast<std::int32_t>(RecordOf(c.key.kind, 1) - kTable));
        EXPECT_EQ(status.speed, c.speed);
        EXPECT_EQ(status.RawName(), c.rawName);
        // The name that depends on the level is found in RawName alone; name stays empty for these
        // families.
        EXPECT_EQ(status.name, "");
    }
    // The rows' values with bit 15 set, and the row of family 94 at level 2.
    EXPECT_EQ(MonsterStatusAll(Monster(95, 7), DataSource::kPristine).Status()[Rec::kMaxHp], 0x7FFF);
    EXPECT_EQ(MonsterStatusAll(Monster(91, 99), DataSource::kPristine).Status()[Rec::kAttack], 0x7FFF);
    // Takes the expected value straight from the data. A row has 20 bytes, so level 2 begins at
    // +20, and maximum HP is the row's second 16-bit word, at +2.
    EXPECT_EQ(MonsterStatusAll(Monster(94, 2), DataSource::kPristine).Status()[Rec::kMaxHp],
              LoadLE<std::uint16_t>(Pristine(0x549C1 + 20 + 2, 2).data()));
}

TEST_F(MonsterStatus, LoadsFromTheGamesLiveBlock) {
    const std::uint32_t record = RecordOf(19, 2);
    const std::uint32_t entry = sim::SyntheticStatusEntryOf(19).entry;
    // These writes change the live block alone, so their values can reach the status only from the
    // game.
    Mem().SetU16(Block() + record + Rec::kMaxHp.Offset(), 777);
    Mem().SetU8(Block() + record + Rec::kErekiLevelLimit.Offset(), 42);
    Mem().SetU16(Block() + entry, 4321);
    // Family 19 has three levels. If the loader believed this count of 1, it would read the first
    // record instead of the second, and the offset check below would fail.
    Mem().SetU8(Block() + entry + 8, 1);  // the level count: structure comes from the pristine copy
    const int readsBefore = game.Proc().readCalls;

    const MonsterStatusAll live(Monster(19, 2), DataSource::kGame);
    // At most two reads for the whole load, which rules out fetching it field by field.
    EXPECT_LE(game.Proc().readCalls - readsBefore, 2);
    EXPECT_EQ(live.Status()[Rec::kMaxHp], 777);
    EXPECT_EQ(live.ErekiLevelLimit(), 42);
    EXPECT_EQ(live.Header()[MonsterStatusHeader::kLook], 4321);
    EXPECT_EQ(live.levelRecordOffset, static_cast<std::int32_t>(record - kTable));
    EXPECT_EQ(ToBytes(live.statusRecord), Mem().Bytes(Block() + record, 52));

    // The same key from the pristine source shows none of the writes above. The unequal check
    // makes sure that the two sources really differ here.
    const MonsterStatusAll pristine(Monster(19, 2), DataSource::kPristine);
    EXPECT_EQ(ToBytes(pristine.statusRecord), Pristine(record, 52));
    EXPECT_NE(pristine.statusRecord, live.statusRecord);
    // Loading only reads; a status must not write to the game by being loaded.
    EXPECT_TRUE(game.WriteLog().empty());
}

TEST_F(MonsterStatus, LevelRowsAndFamily91sSpeedsComeFromTheGame) {
    // 0x9000 has bit 15 set, so the live load gives 0x7FFF while the pristine row still gives 102.
    Mem().SetU16(Block() + kKaenLevelRows.Value() + 20 + 2, 0x9000);  // family 94, level 2, maximum HP
    Mem().SetU8(Block() + kNdobaFastSpeed.Value(), 6);
    Mem().SetU8(Block() + kNdobaSlowSpeed.Value(), 12);
    EXPECT_EQ(MonsterStatusAll(Monster(94, 2), DataSource::kGame).Status()[Rec::kMaxHp], 0x7FFF);
    EXPECT_EQ(MonsterStatusAll(Monster(94, 2), DataSource::kPristine).Status()[Rec::kMaxHp], 102);

    struct Case {
        std::uint16_t level;
        DataSource source;
        std::int32_t speed;
        std::uint16_t speedClass;
    };
    // Level 65 takes the fast byte and level 99 the slow one. The 12 written there is capped at 8,
    // which gives class 4. Level 50 uses neither byte and stays at speed 2.
    for (const Case c : {Case{65, DataSource::kGame, 6, 3}, Case{65, DataSource::kPristine, 4, 2},
                         Case{99, DataSource::kGame, 8, 4}, Case{99, DataSource::kPristine, 1, 1},
                         Case{50, DataSource::kGame, 2, 1}}) {
        const MonsterStatusAll status(Monster(91, c.level), c.source);
        EXPECT_EQ(status.speed, c.speed) << c.level;
        EXPECT_EQ(status.Status()[Rec::kSpeedClass], c.speedClass) << c.level;
    }
}

TEST_F(MonsterStatus, WithoutAGameTheOffsetsStillComeFromThePristineCopy) {
    CloseHandle();
    const MonsterStatusAll status(Monster(33, 3), DataSource::kGame);
    EXPECT_EQ(status.kind, 33);
    EXPECT_EQ(status.levelRecordOffset, static_cast<std::int32_t>(RecordOf(33, 3) - kTable));
    EXPECT_EQ(status.entryOffset, static_cast<std::int32_t>(sim::SyntheticStatusEntryOf(33).entry - kTable));
    // Kind and offsets are filled although no byte could be read, so a kind other than 0 is no
    // proof that the values came from the game.
    EXPECT_EQ(ToBytes(status.statusRecord), Bytes(52, 0));
    EXPECT_EQ(ToBytes(status.entryHeader), Bytes(10, 0));
    EXPECT_EQ(status.RawName(), "");
}

TEST_F(MonsterStatus, TheRawNameIsAlwaysTerminatedOnACharacterBoundary) {
    struct Case {
        Bytes inGame;  // 20 bytes behind the record
        std::string rawName;
    };
    const std::string a18(18, 'A');
    // Neither name has a terminator within its 20 bytes. The first gives 19 letters, as the last
    // place is needed for the zero. In the second, 18 letters leave room for just the lead byte
    // 0x83, and a lone lead byte would swallow the terminator for a Shift-JIS reader.
    const Case cases[] = {
        {Bytes(20, 'B'), std::string(19, 'B')},
        // A two-byte character across the end is left out whole.
        {[&] { Bytes b(a18.begin(), a18.end()); b.push_back(0x83); b.push_back(0x41); return b; }(), a18},
    };
    // The name lies right behind the 52 bytes of the level record.
    const std::uint32_t name = RecordOf(19, 2) + 52;
    for (const Case& c : cases) {
        for (std::uint32_t k = 0; k < 20; ++k) Mem().SetU8(Block() + name + k, c.inGame[k]);
        const MonsterStatusAll status(Monster(19, 2), DataSource::kGame);
        EXPECT_EQ(status.RawName(), c.rawName);
        EXPECT_EQ(status.rawName.back(), '\0');
        EXPECT_EQ(status.name, c.rawName);
    }
}

// Operations on the status of family 19 at level 2: maximum HP 192, attack
// 59, second attack 40, defence 21, experience 109, speed class 1.
TEST_F(MonsterStatus, ValueFamiliesChangeOnlyTheirField) {
    struct Case {
        const char* what;
        std::function<void(MonsterStatusAll&)> operation;
        // Writes the expected differences into a copy of the original record. What it leaves out
        // must come through unchanged.
        std::function<void(const MonsterStatusView&)> expected;
        // 0 is the value from the load, so by default an operation must leave the speed alone.
        // AddSpeed on such a status starts from twice the speed class: 2 * 1 + 2 = 4.
        std::int32_t speed = 0;
    };
    // NaN compares false with any number, so a clamp of plain comparisons can let it pass, and
    // converting it to an integer is undefined. The expected result is 0.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Products are cut, not rounded: 21 * 1.99 = 41.79 gives 41 and 109 * 0.5 = 54.5 gives 54.
    // Sums stop at the cap: 59 + 100 gives 120, and 40 + 65535 stays at 65535 where 16 bits would
    // wrap to 39. A cap below the present value lowers it, so AddDefence(0, 5) turns 21 into 5.
    const Case cases[] = {
        {"SetMaxHp capped", [](auto& s) { s.SetMaxHp(500, 300); }, [](auto& r) { r.Set(Rec::kMaxHp, 300); }},
        {"SetAttack", [](auto& s) { s.SetAttack(20, 999); }, [](auto& r) { r.Set(Rec::kAttack, 20); }},
        {"SetAttack2", [](auto& s) { s.SetAttack2(65535, 65535); }, [](auto& r) { r.Set(Rec::kAttack2, 65535); }},
        {"SetDefence", [](auto& s) { s.SetDefence(9, 9); }, [](auto& r) { r.Set(Rec::kDefence, 9); }},
        {"SetExp capped", [](auto& s) { s.SetExp(5, 3); }, [](auto& r) { r.Set(Rec::kExp, 3); }},
        {"AddMaxHp", [](auto& s) { s.AddMaxHp(10, 999); }, [](auto& r) { r.Set(Rec::kMaxHp, 202); }},
        {"AddAttack capped", [](auto& s) { s.AddAttack(100, 120); }, [](auto& r) { r.Set(Rec::kAttack, 120); }},
        {"AddAttack2 no wrap", [](auto& s) { s.AddAttack2(65535, 65535); },
         [](auto& r) { r.Set(Rec::kAttack2, 65535); }},
        {"AddDefence below", [](auto& s) { s.AddDefence(0, 5); }, [](auto& r) { r.Set(Rec::kDefence, 5); }},
        {"MultiplyAttack", [](auto& s) { s.SetAttack(30, 999); s.MultiplyAttack(1.5, 999); },
         [](auto& r) { r.Set(Rec::kAttack, 45); }},
        {"MultiplyAttack capped", [](auto& s) { s.SetAttack(900, 999); s.MultiplyAttack(1.5, 999); },
         [](auto& r) { r.Set(Rec::kAttack, 999); }},
        {"MultiplyDefence truncated", [](auto& s) { s.MultiplyDefence(1.99, 999); },
         [](auto& r) { r.Set(Rec::kDefence, 41); }},
        {"MultiplyExp", [](auto& s) { s.MultiplyExp(0.5, 999); }, [](auto& r) { r.Set(Rec::kExp, 54); }},
        {"MultiplyMaxHp huge", [](auto& s) { s.MultiplyMaxHp(1e300, 4000); }, [](auto& r) { r.Set(Rec::kMaxHp, 4000); }},
        {"MultiplyAttack2 negative", [](auto& s) { s.MultiplyAttack2(-2, 999); },
         [](auto& r) { r.Set(Rec::kAttack2, 0); }},
        {"MultiplyAttack2 no number", [nan](auto& s) { s.MultiplyAttack2(nan, 999); },
         [](auto& r) { r.Set(Rec::kAttack2, 0); }},
        {"SetStatus capped", [](auto& s) { s.SetStatus(40000, 1, 2, 12, 32768); },
         [](auto& r) {
             // SetStatus takes no caps but has its own: 40000 and 32768 become 0x7FFF, and speed
             // 12 becomes 8, hence class 4. The second attack is not among its values and keeps
             // its 40.
             r.Set(Rec::kMaxHp, 0x7FFF); r.Set(Rec::kAttack, 1); r.Set(Rec::kDefence, 2);
             r.Set(Rec::kExp, 0x7FFF); r.Set(Rec::kSpeedClass, 4);
         },
         8},
        {"SetStatus slow", [](auto& s) { s.SetStatus(5, 6, 7, 1, 8); },
         [](auto& r) {
             // Half of speed 1 would be class 0 in whole numbers; the class is 1 all the same,
             // while the speed itself stays 1.
             r.Set(Rec::kMaxHp, 5); r.Set(Rec::kAttack, 6); r.Set(Rec::kDefence, 7); r.Set(Rec::kExp, 8);
             r.Set(Rec::kSpeedClass, 1);
         },
         1},
        {"SetStatusWithAttack2", [](auto& s) { s.SetStatusWithAttack2(5, 6, 50000, 7, 4, 8); },
         [](auto& r) {
             // The second attack is the third argument here, ahead of defence, and 50000 is capped
             // like the other values.
             r.Set(Rec::kMaxHp, 5); r.Set(Rec::kAttack, 6); r.Set(Rec::kAttack2, 0x7FFF); r.Set(Rec::kDefence, 7);
             r.Set(Rec::kExp, 8); r.Set(Rec::kSpeedClass, 2);
         },
         4},
        {"SetSpeed capped", [](auto& s) { s.SetSpeed(12, 6); }, [](auto& r) { r.Set(Rec::kSpeedClass, 3); }, 6},
        {"AddSpeed from the class", [](auto& s) { s.AddSpeed(2, 8); }, [](auto& r) { r.Set(Rec::kSpeedClass, 2); }, 4},
        {"AddSpeed to the cap", [](auto& s) { s.SetSpeed(6, 8); s.AddSpeed(5, 8); },
         [](auto& r) { r.Set(Rec::kSpeedClass, 4); }, 8},
        {"SetDropItem", [](auto& s) { s.SetDropItem(250, 30); },
         [](auto& r) { r.Set(Rec::kDropItem, 250); r.Set(Rec::kDropRate, 30); }},
    };
    const MonsterStatusAll original(Monster(19, 2), DataSource::kPristine);
    for (const Case& c : cases) {
        // Each case starts from a fresh copy, so the order of the cases does not matter.
        MonsterStatusAll status = original;
        c.operation(status);
        MonsterStatusBuffer expected = original.statusRecord;
        c.expected(MonsterStatusView(expected.data()));
        EXPECT_EQ(status.statusRecord, expected) << c.what;
        EXPECT_EQ(status.speed, c.speed) << c.what;
        EXPECT_EQ(status.entryHeader, original.entryHeader) << c.what;
    }
}

TEST_F(MonsterStatus, RoutineFamiliesSetAndCopyWords) {
    struct Case {
        const char* what;
        std::function<void(MonsterStatusAll&)> operation;
        std::vector<StatusWord> set;  // words set to 2349
        // Pairs of destination and source, in that order. They differ only in the two cases that
        // cross routines 14 and 16.
        std::vector<RoutineCopy> copied;
    };
    const Monster source(33, 4);
    // CopyRoutines2To12From has gaps: it copies 2, 8, 10 and 12, while 4 and 6 keep their values.
    // The last case copies from a key without a status, which must leave record, header and mark
    // as they were.
    const Case cases[] = {
        {"SetRoutine2", [](auto& s) { s.SetRoutine2(2349); }, {Rec::kRoutine2}, {}},
        {"SetRoutine4", [](auto& s) { s.SetRoutine4(2349); }, {Rec::kRoutine4}, {}},
        {"SetRoutine6", [](auto& s) { s.SetRoutine6(2349); }, {Rec::kRoutine6}, {}},
        {"SetRoutine8", [](auto& s) { s.SetRoutine8(2349); }, {Rec::kRoutine8}, {}},
        {"SetRoutine12", [](auto& s) { s.SetRoutine12(2349); }, {Rec::kRoutine12}, {}},
        {"SetRoutine14", [](auto& s) { s.SetRoutine14(2349); }, {Rec::kRoutine14}, {}},
        {"SetRoutine16", [](auto& s) { s.SetRoutine16(2349); }, {Rec::kRoutine16}, {}},
        {"CopyRoutine0From", [&](auto& s) { s.CopyRoutine0From(source); }, {}, {{Rec::kRoutine0, Rec::kRoutine0}}},
        {"CopyRoutine2From", [&](auto& s) { s.CopyRoutine2From(source); }, {}, {{Rec::kRoutine2, Rec::kRoutine2}}},
        {"CopyRoutine4From", [&](auto& s) { s.CopyRoutine4From(source); }, {}, {{Rec::kRoutine4, Rec::kRoutine4}}},
        {"CopyRoutine8From", [&](auto& s) { s.CopyRoutine8From(source); }, {}, {{Rec::kRoutine8, Rec::kRoutine8}}},
        {"CopyRoutine10From", [&](auto& s) { s.CopyRoutine10From(source); }, {}, {{Rec::kRoutine10, Rec::kRoutine10}}},
        {"CopyRoutine12From", [&](auto& s) { s.CopyRoutine12From(source); }, {}, {{Rec::kRoutine12, Rec::kRoutine12}}},
        {"CopyRoutines8To12From", [&](auto& s) { s.CopyRoutines8To12From(source); },
         {}, {{Rec::kRoutine8, Rec::kRoutine8}, {Rec::kRoutine10, Rec::kRoutine10}, {Rec::kRoutine12, Rec::kRoutine12}}},
        {"CopyRoutines2To12From", [&](auto& s) { s.CopyRoutines2To12From(source); },
         {},
         {{Rec::kRoutine2, Rec::kRoutine2},
          {Rec::kRoutine8, Rec::kRoutine8},
          {Rec::kRoutine10, Rec::kRoutine10},
          {Rec::kRoutine12, Rec::kRoutine12}}},
        {"CopyRoutine14From", [&](auto& s) { s.CopyRoutine14From(source); }, {}, {{Rec::kRoutine14, Rec::kRoutine14}}},
        {"CopyRoutine16To14From", [&](auto& s) { s.CopyRoutine16To14From(source); },
         {}, {{Rec::kRoutine14, Rec::kRoutine16}}},
        {"CopyRoutine14To16From", [&](auto& s) { s.CopyRoutine14To16From(source); },
         {}, {{Rec::kRoutine16, Rec::kRoutine14}}},
        {"CopyRoutine16From", [&](auto& s) { s.CopyRoutine16From(source); }, {}, {{Rec::kRoutine16, Rec::kRoutine16}}},
        {"copy from an unknown id", [](auto& s) { s.CopyRoutines2To12From(Monster(999)); s.CopyLookFrom(Monster(999)); },
         {}, {}},
    };
    // The source is read from the pristine copy, not from the game.
    Mem().Fill(Block() + RecordOf(33, 4), 52, 0xEE);
    const MonsterStatusAll original(Monster(19, 2), DataSource::kPristine);
    // The expected words come from the generator, so a copy that picked up the 0xEE bytes from the
    // game would fail.
    const MonsterStatusBuffer from = sim::SyntheticStatusRecord(33, 4);
    for (const Case& c : cases) {
        MonsterStatusAll status = original;
        c.operation(status);
        MonsterStatusBuffer expected = original.statusRecord;
        const MonsterStatusView view(expected.data());
        for (const StatusWord word : c.set) view.Set(word, 2349);
        for (const RoutineCopy& word : c.copied) {
            view.Set(word.destination, ConstMonsterStatusView(from.data())[word.source]);
        }
        EXPECT_EQ(status.statusRecord, expected) << c.what;
        EXPECT_EQ(status.entryHeader, original.entryHeader) << c.what;
        // The routine words lie in the record, so the header must not be marked.
        EXPECT_EQ(status.headerChanged, 0) << c.what;
    }
}

TEST_F(MonsterStatus, CopyLookTakesTheSourcesLookAndMarksTheHeader) {
    struct Case {
        Monster target;
        // Signed, and added to the look of the source: 99 - 9 = 90.
        int add;
        std::uint16_t look;
        // Taken from the source for family 19, but not for family 200, which has no level records:
        // 1200 is expected there, not the 1033 of family 33.
        std::uint16_t word4;
    };
    // Family 33: look 99, word +4 1033.
    for (const Case c : {Case{{19, 2}, 0, 99, 1033}, Case{{19, 2}, 5, 104, 1033}, Case{{19, 2}, -9, 90, 1033},
                         Case{{200, 1}, 1, 100, 1200}}) {
        MonsterStatusAll status(c.target, DataSource::kPristine);
        // Starts from the loaded header, so bytes other than the look and word +4 must stay as
        // they were.
        MonsterHeaderBuffer expected = status.entryHeader;
        MonsterHeaderView(expected.data()).Set(MonsterStatusHeader::kLook, c.look);
        MonsterHeaderView(expected.data()).Set(MonsterStatusHeader::kWord4, c.word4);
        status.CopyLookFromWithOffset(Monster(33, 1), c.add);
        EXPECT_EQ(status.entryHeader, expected) << c.target.kind << " " << c.add;
        EXPECT_EQ(status.headerChanged, 1);
    }
}

}  // namespace
