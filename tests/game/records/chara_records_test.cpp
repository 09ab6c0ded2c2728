/*
 * Checks the functions that read and edit one character record, working on a local buffer instead
 * of the game's memory. Fields are set and read through a view, and expected monster values come
 * from the synthetic status records. An editing function answers with a bool, a count or a mask of
 * the parts to write back, so the tests check that answer together with the record. Refusals are
 * checked by comparing the whole buffer with a copy, which also catches a change to a field the
 * test does not name.
 */
#include "game/records/chara_records.h"

#include <gtest/gtest.h>

#include <string>

#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "game/records/chara_record.h"
#include "game/records/monster_index_table.h"
#include "support/attached_game.h"
#include "support/synthetic_chrdata.h"

using namespace game;

namespace {

using C = CharaRecord;
using Mode = CharaChangeMode;

// Gives each test a record of species 80 at level 2 with full HP (30 of 30) and an unmarked name.
// The full HP matters, because several setters move the current HP only when it equals the
// maximum. Position, speeds and counters stay 0 until a test sets them.
class CharaRecords : public sim::AttachedGameTest {
protected:
    CharaRecords() {
        r.Set(C::kType, 2);
        r.Set(C::kSpecies, 80);
        r.Set(C::kLevel, 2);
        r.Set(C::kHp, 30);
        r.Set(C::kMaxHp, 30);
        r.Set(C::kStrength, 10);
        r.Set(C::kMaxStrength, 10);
        SetCharaName(r, "ABC");
    }

    // The pristine status record of a monster type.
    static std::array<std::uint8_t, 52> RecordOfType(int monsterId) {
        const MonsterIndexEntry entry = *MonsterIndexEntryOf(static_cast<std::uint32_t>(monsterId));
        // Families with fewer than five levels are looked up by level; from five levels on, record
        // 1 serves for all of them.
        const std::uint32_t index = sim::SyntheticStatusEntryOf(entry.family).levelCount >= 5 ? 1 : entry.level;
        return sim::SyntheticStatusRecord(entry.family, index);
    }

    // The buffers come before the views because members are initialised in declaration order and
    // each view refers to its buffer. Comparing or clearing a buffer therefore sees and affects
    // what the view shows.
    ObjRecordBuffer buffer{};
    ObjView r{buffer};
    ObjExtBuffer extBuffer{};
    ObjExtView ext{extBuffer};
};

TEST_F(CharaRecords, ChangedCountsTheTwoFormsOfOneMonsterAsOneSpecies) {
    struct Case {
        std::uint16_t species, atCreation, level;
        std::uint8_t levelAtCreation;
        bool changed;
    };
    // 68 and 69, 70 and 71, 129 and 130, 131 and 132 count as one species each. Neighbours from
    // different pairs, such as 69 and 70, do not, and a different level is a change even within a
    // pair. 0x0103 has the low byte 3 and so equals creation level 3.
    const Case cases[] = {
        {69, 68, 3, 3, false}, {68, 69, 3, 3, false}, {71, 70, 3, 3, false}, {130, 129, 3, 3, false},
        {132, 131, 3, 3, false}, {70, 72, 3, 3, true}, {69, 70, 3, 3, true},  {69, 68, 4, 3, true},
        {80, 80, 0x0103, 3, false},  // only the level's low byte counts
    };
    for (const Case& c : cases) {
        r.Set(C::kSpecies, c.species);
        r.Set(C::kSpeciesAtCreation, c.atCreation);
        r.Set(C::kLevel, c.level);
        r.Set(C::kLevelAtCreation, c.levelAtCreation);
        EXPECT_EQ(IsCharaChanged(r), c.changed) << c.species << " " << c.atCreation << " " << c.level;
    }
    // The original takes only the low byte of the level: 0x0205 is stored as 5.
    r.Set(C::kSpecies, 81);
    r.Set(C::kLevel, 0x0205);
    SetCharaOriginal(r);
    EXPECT_EQ(r[C::kSpeciesAtCreation], 81);
    EXPECT_EQ(r[C::kLevelAtCreation], 5);
    EXPECT_FALSE(IsCharaChanged(r));
}

TEST_F(CharaRecords, MapAndEnemyTests) {
    // The fixture leaves the position at 0, 0, which counts as not on the map.
    EXPECT_FALSE(IsMonsterOnMap(r));
    r.Set(C::kX, 3);
    r.Set(C::kY, 4);
    EXPECT_TRUE(IsMonsterOnMap(r));
    r.Set(C::kSpecies, C::kHeroSpecies);
    EXPECT_FALSE(IsMonsterOnMap(r));

    struct Case {
        std::uint16_t species;
        std::uint8_t levelAtCreation;
        std::uint16_t floorTurns;
        bool plain;
    };
    // 76 and 132 are the ends of the accepted range, with 75 and 133 just outside. Inside it 91
    // and 97 are refused, as is species 80 with creation level 2.
    const Case cases[] = {{75, 0, 0, false},  {76, 0, 0, true},   {132, 0, 0, true},  {133, 0, 0, false},
                          {91, 0, 0, false},  {97, 0, 0, false},  {80, 2, 0, false},  {94, 0, 1, true},
                          {102, 0, 2, false}, {112, 0, 0, true},  {95, 0, 9, true}};
    for (const Case& c : cases) {
        r.Set(C::kSpecies, c.species);
        r.Set(C::kLevelAtCreation, c.levelAtCreation);
        // The turn count is read from the snapshot, not from the record, so it has to be set for
        // each case.
        TheGameSnapshot().floorTurns = c.floorTurns;
        EXPECT_EQ(IsPlainEnemyMonster(r), c.plain) << c.species << " " << c.floorTurns;
    }
}

TEST_F(CharaRecords, LookOfTheMimicsIsTheKindTheyCopy) {
    r.Set(C::kMimicKind, 30);
    r.Set(C::kMimicLevel, 2);
    // Species 80 ignores the mimic fields; only 47 and 104 in the loop below use them.
    EXPECT_EQ(MonsterOfCharaLook(r), Monster(80, 2));
    for (const std::uint16_t species : {47, 104}) {
        r.Set(C::kSpecies, species);
        EXPECT_EQ(MonsterOfCharaLook(r), Monster(30, 2));
    }
    // A mimic kind of 0 means nothing is copied, so the record's own species and level are the
    // look.
    r.Set(C::kMimicKind, 0);
    EXPECT_EQ(MonsterOfCharaLook(r), Monster(104, 2));
}

TEST_F(CharaRecords, FullChangeCopiesTheStatusAndAlwaysReportsAChange) {
    // The same status is taken twice, as raw bytes and as a parsed object. The raw offsets catch a
    // field that is copied from the wrong place.
    const auto st = RecordOfType(167);
    const MonsterStatusAll s(Monster(167), DataSource::kPristine);
    // Both fields start with values the change must replace, so the checks below cannot pass on
    // untouched zeros.
    r.Set(C::kFlagByte103, 0x04);
    r.Set(C::kMimicKind, 9);
    ASSERT_TRUE(ApplyMonsterToChara(r, 167, Mode::kFull));
    EXPECT_EQ(r[C::kSpecies], s.kind);
    EXPECT_EQ(r[C::kLevel], s.level);
    EXPECT_EQ(r[C::kLook], s.Header()[MonsterStatusHeader::kLook]);
    EXPECT_EQ(r[C::kHp], LoadLE<std::uint16_t>(&st[34]));
    EXPECT_EQ(r[C::kMaxHp], LoadLE<std::uint16_t>(&st[34]));
    EXPECT_EQ(r[C::kDefence], LoadLE<std::uint16_t>(&st[40]));
    EXPECT_EQ(r[C::kMove1], st[28]);
    EXPECT_EQ(r[C::kByte357], st[30]);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(r[C::kSpeeds[i]], s.GetSpeed());
    // Routine word i lies at 464 + 2 * i, so word 7 is at +478 and word 13 at +490. Status
    // counters count the same way from 400.
    EXPECT_EQ(r[C::kRoutineWords[7]], LoadLE<std::uint16_t>(&st[4]));    // +478
    EXPECT_EQ(r[C::kRoutineWords[13]], LoadLE<std::uint16_t>(&st[26]));  // +490
    EXPECT_EQ(r[C::kFlagByte103], 0x01);
    EXPECT_EQ(r[C::kMimicKind], 0);
    EXPECT_EQ(r[C::kStatusCounters[16]], 1);  // +432

    const ObjRecordBuffer before = buffer;
    // A second full change leaves every byte as it was and still answers true, unlike the
    // single-field modes.
    EXPECT_TRUE(ApplyMonsterToChara(r, 167, Mode::kFull));
    EXPECT_EQ(buffer, before);

    ASSERT_TRUE(ApplyMonsterToChara(r, 168, Mode::kFull));
    // Type 167 leaves 0x01 in this byte and type 168 leaves 0x04, so the value depends on the
    // monster and the older bit does not stay.
    EXPECT_EQ(r[C::kFlagByte103], 0x04);
}

TEST_F(CharaRecords, SingleFieldModesReportOnlyRealChanges) {
    const auto st = RecordOfType(200);
    EXPECT_TRUE(ApplyMonsterToChara(r, 200, Mode::kLook));
    EXPECT_FALSE(ApplyMonsterToChara(r, 200, Mode::kLook));  // the look already matches

    EXPECT_TRUE(ApplyMonsterToChara(r, 200, Mode::kRoutines468To472));
    EXPECT_EQ(r[C::kRoutineWords[2]], LoadLE<std::uint16_t>(&st[8]));
    EXPECT_EQ(r[C::kRoutineWords[4]], LoadLE<std::uint16_t>(&st[12]));
    // The mode before has already set +468 to +472, and +470 lies between them, so there is
    // nothing left to change.
    EXPECT_FALSE(ApplyMonsterToChara(r, 200, Mode::kRoutine470));

    EXPECT_TRUE(ApplyMonsterToChara(r, 200, Mode::kRoutine476From14));
    EXPECT_EQ(r[C::kRoutineWords[6]], LoadLE<std::uint16_t>(&st[14]));

    const ObjRecordBuffer before = buffer;
    // An unknown mode and the ids 0 and 506 must be refused before the record is touched.
    EXPECT_FALSE(ApplyMonsterToChara(r, 200, static_cast<Mode>(19)));
    EXPECT_FALSE(ApplyMonsterToChara(r, 0, Mode::kFull));
    EXPECT_FALSE(ApplyMonsterToChara(r, 506, Mode::kFull));
    EXPECT_EQ(buffer, before);
}

TEST_F(CharaRecords, RestoreGivesTheCharactersOwnRoutinesBack) {
    r.Set(C::kSpecies, 80);
    r.Set(C::kLevel, 1);
    const MonsterStatusAll own(Monster(80, 1), DataSource::kGame);
    // The own value is 80 * 64 + 23 = 5143. Checking it first makes sure that the 7 set below
    // really differs from it.
    ASSERT_EQ(own.Status()[MonsterStatusRecord::kRoutine14], 80 * 64 + 16 + 7);
    r.Set(C::kRoutineWords[5], 7);  // +474
    EXPECT_EQ(RestoreCharaRoutines(r, Mode::kLookRoutine474From16), WriteBack::kMainFields);
    EXPECT_EQ(r[C::kRoutineWords[5]], own.Status()[MonsterStatusRecord::kRoutine14]);
    // The word matches again, so the mask is 0 and the caller has nothing to write back.
    EXPECT_EQ(RestoreCharaRoutines(r, Mode::kLookRoutine474From16), 0u);
    EXPECT_EQ(RestoreCharaRoutines(r, Mode::kFull), 0u);
}

TEST_F(CharaRecords, StatusSetterCapsExperienceAndRefusesTheDead) {
    // The third speed word differs from the first, so the setter must leave it at 1 while the
    // first two become 4.
    r.Set(C::kSpeeds[0], 2);
    r.Set(C::kSpeeds[2], 1);
    ASSERT_TRUE(SetCharaStatus(r, {50, 20, 15, 4, 40000}));
    // 40000 is above the limit of 0x7FFF, which is 32767.
    EXPECT_EQ(r[C::kExperienceGiven], 0x7FFF);
    EXPECT_EQ(r[C::kMaxHp], 50);
    EXPECT_EQ(r[C::kHp], 50);  // was full
    EXPECT_EQ(r[C::kSpeeds[0]], 4);
    EXPECT_EQ(r[C::kSpeeds[1]], 4);
    EXPECT_EQ(r[C::kSpeeds[2]], 1);
    EXPECT_EQ(r[C::kMaxStrength], 20);

    // With 0 HP both the plain and the marked setter must refuse and leave the record as it is.
    r.Set(C::kHp, 0);
    const ObjRecordBuffer before = buffer;
    EXPECT_FALSE(SetCharaStatus(r, {1, 1, 1, 1, 1}));
    EXPECT_FALSE(SetCharaStatusMarked(r, {1, 1, 1, 1, 1}));
    EXPECT_EQ(buffer, before);
}

TEST_F(CharaRecords, MarkedSetterChangesAMonsterOnce) {
    // The plus sign at the end of the name is the mark. Once it is there the marked setters
    // refuse, so a change cannot be applied on top of an earlier one.
    ASSERT_TRUE(SetCharaStatusWithAttack2Marked(r, {60, 20, 15, 2, 10}, 33));
    EXPECT_EQ(CharaName(r), "ABC+");
    EXPECT_EQ(r[C::kAttack2], 33);
    const ObjRecordBuffer once = buffer;
    EXPECT_FALSE(SetCharaStatusMarked(r, {90, 40, 25, 4, 20}));
    EXPECT_FALSE(SetCharaStatusWithAttack2Marked(r, {90, 40, 25, 4, 20}, 44));
    EXPECT_EQ(buffer, once);
}

TEST_F(CharaRecords, EnhanceDoublesHpOnlyAfterALevelChange) {
    r.Set(C::kLevelAtCreation, 2);
    r.Set(C::kDefence, 7);
    // The level equals the one at creation, so the HP flag has no effect and the maximum stays 30.
    // Defence 7 is halved to 3, as the remainder is dropped.
    ASSERT_TRUE(EnhanceCharaByFlags(r, EnhanceFlag::kHpDouble | EnhanceFlag::kAttackDouble | EnhanceFlag::kDefenceHalf));
    EXPECT_EQ(r[C::kMaxHp], 30);
    EXPECT_EQ(r[C::kStrength], 20);
    EXPECT_EQ(r[C::kDefence], 3);
    EXPECT_EQ(CharaName(r), "ABC+");
    EXPECT_FALSE(EnhanceCharaByFlags(r, EnhanceFlag::kAttackDouble));  // marked
    EXPECT_EQ(r[C::kStrength], 20);

    // Without the mark; a level above the one at creation.
    r.Set(C::kLevel, 3);
    r.Set(C::kHp, 10);
    // kUnmarked works on a name that already has the mark and adds no second one. The maximum
    // becomes 30 * 1.3 = 39.
    ASSERT_TRUE(EnhanceCharaByFlags(r, EnhanceFlag::kUnmarked | EnhanceFlag::kAttackDouble | EnhanceFlag::kHp13));
    EXPECT_EQ(CharaName(r), "ABC+");
    EXPECT_EQ(r[C::kStrength], 40);
    EXPECT_EQ(r[C::kMaxHp], 39);
    EXPECT_EQ(r[C::kHp], 10);  // not full: left

    r.Set(C::kStrength, 40000);
    r.Set(C::kHp, 39);
    // HP is tripled before it is halved: 39 * 3 = 117, then 58. The other order would give 19 * 3
    // = 57. The current HP was full at 39, so it follows to 58.
    ASSERT_TRUE(EnhanceCharaByFlags(r, EnhanceFlag::kUnmarked | EnhanceFlag::kAttackDouble | EnhanceFlag::kAttackHalf |
                                           EnhanceFlag::kHpTriple | EnhanceFlag::kHpHalf));
    EXPECT_EQ(r[C::kStrength], 32767);  // each step saturates
    EXPECT_EQ(r[C::kMaxHp], 58);
    EXPECT_EQ(r[C::kHp], 58);

    r.Set(C::kSpeeds[0], 2);
    r.Set(C::kSpeeds[1], 1);
    r.Set(C::kSpeeds[2], 2);
    // Speed down takes 2 from each of the words without a floor, so 1 becomes -1, stored as
    // 0xFFFF.
    ASSERT_TRUE(EnhanceCharaByFlags(r, EnhanceFlag::kUnmarked | EnhanceFlag::kSpeedDown));
    EXPECT_EQ(r[C::kSpeeds[0]], 0);
    EXPECT_EQ(r[C::kSpeeds[1]], 0xFFFF);  // 16-bit two's complement
    EXPECT_EQ(r[C::kSpeeds[2]], 0);
}

TEST_F(CharaRecords, AppendedNameAlwaysKeepsItsMark) {
    // The mark is not doubled or left in the middle: with or without it, the new text goes before
    // a single plus sign at the end.
    for (const char* name : {"ABC+", "ABC"}) {
        SetCharaName(r, name);
        EXPECT_EQ(AppendCharaNameText(r, "X", false), WriteBack::kMainFields);
        EXPECT_EQ(CharaName(r), "ABCX+") << name;
    }
    // A name of n letters N and an appended text: what is kept of each.
    struct Case {
        std::size_t length;
        const char* text;
        std::size_t kept;
        const char* tail;
    };
    const char* kanji = "\x83\x41\x83\x43";  // two two-byte characters
    // At most 29 bytes of text fit, and the plus sign always takes one of them. With 26 letters
    // one two-byte character still fits, 26 + 2 + 1 = 29; with 27 it would need 30, so it is
    // dropped whole rather than split. A name of 29 letters loses its last one to the mark.
    const Case cases[] = {
        {28, "X", 28, "+"},
        {29, "X", 28, "+"},
        {25, kanji, 25, "\x83\x41+"},
        {26, kanji, 26, "\x83\x41+"},
        {27, kanji, 27, "+"},
    };
    for (const Case& c : cases) {
        SetCharaName(r, std::string(c.length, 'N'));
        AppendCharaNameText(r, c.text, false);
        EXPECT_EQ(CharaName(r), std::string(c.kept, 'N').append(c.tail)) << c.length;
        // The last byte of the 30-byte field stays 0 and ends the text even when the name is at
        // its longest.
        EXPECT_EQ(buffer[156 + 29], 0) << c.length;
        EXPECT_EQ(buffer[156 + 30], 0) << c.length;  // the byte after the field
    }
}

TEST_F(CharaRecords, AppendedNameRestoresTheOwnStatusOfTypes320To328) {
    // 320 and 328 are the ends of the range and 319 lies just before it. HP starts at 1, so a
    // restored maximum is easy to tell from one that was left alone.
    for (const int type : {319, 320, 328}) {
        const MonsterIndexEntry entry = *MonsterIndexEntryOf(static_cast<std::uint32_t>(type));
        r.Set(C::kSpecies, entry.family);
        r.Set(C::kLevel, entry.level);
        r.Set(C::kHp, 1);
        r.Set(C::kMaxHp, 1);
        SetCharaName(r, "ABC");
        AppendCharaNameText(r, "X", true);
        EXPECT_EQ(CharaName(r), "ABCX+") << type;
        const std::uint16_t ownMaxHp = LoadLE<std::uint16_t>(&RecordOfType(type)[34]);
        EXPECT_EQ(r[C::kMaxHp], type == 319 ? 1 : ownMaxHp) << type;
    }
}

TEST_F(CharaRecords, CureLeavesWeaknessAndAngerAlone) {
    for (std::size_t i = 0; i < C::kStatusCounters.kCount; ++i) r.Set(C::kStatusCounters[i], 5);
    r.Set(C::kStatusCounters[3], 0);  // +406
    r.Set(C::kFlagByte102, 0x0F);
    // Counters 0 to 22 are 23 in number. Without the two that are spared and the one that is
    // already 0, 20 are cured; the other 2 are the bits 0x04 and 0x08 of flag byte 102.
    EXPECT_EQ(CureCharaStatus(r), 20 + 2);
    EXPECT_EQ(r[C::kStatusCounters[2]], 5);   // +404
    EXPECT_EQ(r[C::kStatusCounters[21]], 5);  // +442
    EXPECT_EQ(r[C::kStatusCounters[23]], 5);  // +446: past the ailments
    EXPECT_EQ(r[C::kStatusCounters[24]], 5);  // +448
    // A cured counter ends at 1, not 0, while one that was 0 stays 0.
    EXPECT_EQ(r[C::kStatusCounters[0]], 1);
    EXPECT_EQ(r[C::kStatusCounters[3]], 0);
    EXPECT_EQ(r[C::kFlagByte102], 0x03);
    // Counters at 1 do not count as something to cure, so a second call finds nothing.
    EXPECT_EQ(CureCharaStatus(r), 0);
    // Ending the anger counter too: only +442 is left to cure.
    EXPECT_EQ(CureCharaStatus(r, AngerCure::kEnded), 1);
    EXPECT_EQ(r[C::kStatusCounters[21]], 1);
    EXPECT_EQ(r[C::kStatusCounters[2]], 5);
}

TEST_F(CharaRecords, FlagAndStateSwitchesAnswerTheirMasks) {
    struct Case {
        bool flagSwitch;  // SetCharaFlag99ByType, else ChangeCharaStateByType
        int type;
        std::uint8_t flag99, flag103, ext0;
        std::uint32_t extAddress;
        WriteBackMask mask;
        std::uint8_t flag99After, flag103After, ext0After;
        std::uint16_t extWord16;
    };
    // A mask of 0 means the flags already had the wanted state. For the flag switch, 0x20 joins
    // the mask only when the record has an extension address. For the state switch, 0x530 replaces
    // 0x110 only where extension byte 0 changes, as from 0x11 to 0x01.
    const Case cases[] = {
        {true, 0, 0x00, 0, 0, 1, 0, 0x00, 0, 0, 0},
        {true, 0, 0x02, 0, 0, 1, 0x30, 0x00, 0, 0, 0x0101},
        {true, 0, 0x02, 0, 0, 0, 0x10, 0x00, 0, 0, 0},
        {true, 1, 0x02, 0, 0, 1, 0, 0x02, 0, 0, 0},
        {true, 1, 0x00, 2, 0, 1, 0x30, 0x02, 0, 0, 0},
        {true, 2, 0x02, 2, 0, 1, 0, 0x02, 2, 0, 0},
        {true, 2, 0x00, 0, 0, 0, 0x10, 0x02, 2, 0, 0},
        {true, 3, 0x00, 0, 0, 1, 0, 0x00, 0, 0, 0},
        {false, 0, 0, 0, 0, 1, 0x530, 0, 0, 0x10, 0},
        {false, 4, 0, 0, 0, 0, 0x110, 0, 0, 0, 0},
        {false, 3, 0, 0, 0x11, 1, 0x530, 0, 0, 0x01, 0},
        {false, 3, 0, 0, 0x01, 1, 0x110, 0, 0, 0x01, 0},
        {false, 5, 0, 0, 0, 1, 0x110, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Clearing also wipes the fixture's values, so a row starts from nothing but its own
        // fields. The views stay valid because the buffers keep their place.
        buffer = {};
        extBuffer = {};
        r.Set(C::kFlagByte99, c.flag99);
        r.Set(C::kFlagByte103, c.flag103);
        r.Set(C::kExtAddress, c.extAddress);
        ext.Set(ObjExtRecord::kByte0, c.ext0);
        const WriteBackMask mask = c.flagSwitch ? SetCharaFlag99ByType(c.type, r, ext)
                                                : ChangeCharaStateByType(c.type, r, ext);
        EXPECT_EQ(mask, c.mask) << c.flagSwitch << " " << c.type;
        EXPECT_EQ(r[C::kFlagByte99], c.flag99After) << c.flagSwitch << " " << c.type;
        EXPECT_EQ(r[C::kFlagByte103], c.flag103After) << c.flagSwitch << " " << c.type;
        EXPECT_EQ(ext[ObjExtRecord::kByte0], c.ext0After) << c.flagSwitch << " " << c.type;
        EXPECT_EQ(ext[ObjExtRecord::kWord16], c.extWord16) << c.flagSwitch << " " << c.type;
    }
    buffer = {};
    ChangeCharaStateByType(6, r, ext);
    EXPECT_EQ(r[C::kState], 0x20);
    EXPECT_EQ(r[C::kSubState], 9);
    EXPECT_EQ(r[C::kFlagByte100], 0x20);
    // Starts from the state that type 6 left, so 0x04 shows that the earlier 0x20 is replaced and
    // not kept beside it.
    ChangeCharaStateByType(3, r, ext);
    EXPECT_EQ(r[C::kState], 1);
    EXPECT_EQ(r[C::kFlagByte100], 0x04);
}

TEST_F(CharaRecords, SpeedSettersFollowTheThirdWordOnlyWhileEqual) {
    struct Case {
        std::uint16_t before[3];
        int delta, max;
        std::uint16_t after[3];
    };
    // 2 - 5 is raised to the lower limit of 1, and 2 + 6 is cut to the maximum of 4. With a
    // maximum of 10 the expected speed is 3, not 5. In the last row the third word differs from
    // the first and stays at 1.
    const Case cases[] = {
        {{2, 2, 2}, -5, 8, {1, 1, 1}},
        {{2, 2, 2}, 6, 4, {4, 4, 4}},
        {{2, 2, 2}, 3, 10, {3, 3, 3}},
        {{2, 2, 1}, 2, 8, {4, 4, 1}},
    };
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < 3; ++i) r.Set(C::kSpeeds[i], c.before[i]);
        AddCharaSpeed(r, c.delta, c.max);
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(r[C::kSpeeds[i]], c.after[i]) << c.delta << " " << i;
    }
    SetCharaSpeedAndStatus418(r, 4, 9);
    EXPECT_EQ(r[C::kSpeeds[1]], 4);
    EXPECT_EQ(r[C::kStatusCounters[9]], 9);
    // 0x9000 is above 0x7FFF and is cut to it.
    SetCharaHp(r, 0x9000);
    EXPECT_EQ(r[C::kHp], 0x7FFF);
}

TEST_F(CharaRecords, RoutineAndFlagSetters) {
    SetCharaRoutineByIndex(r, 4);
    EXPECT_EQ(r[C::kRoutineWord478], 2830);
    SetCharaRoutineByIndex(r, 32);
    EXPECT_EQ(r[C::kRoutineWord478], 2551);
    // Indexes just outside 0 to 32 leave the word from the last valid call in place.
    for (const int index : {-1, 33}) {
        SetCharaRoutineByIndex(r, index);
        EXPECT_EQ(r[C::kRoutineWord478], 2551);
    }
    SetCharaByte482To44(r);
    EXPECT_EQ(buffer[482], 44);

    struct Case {
        std::uint16_t species, level;
        Monster m;
        std::uint8_t bit;  // 0: refused
    };
    // The level picks the bit: species 73 gives 0x04 at level 2 and 0x01 at level 3. A monster
    // that does not match the record, as with 92 at level 1 against level 2, is refused, and so is
    // species 80.
    const Case cases[] = {{73, 2, {73, 2}, 0x04}, {73, 3, {73, 3}, 0x01}, {89, 5, {89, 5}, 0x01},
                          {92, 1, {92, 1}, 0x04}, {92, 1, {92, 2}, 0},    {80, 1, {80, 1}, 0}};
    for (const Case& c : cases) {
        r.Set(C::kSpecies, c.species);
        r.Set(C::kLevel, c.level);
        r.Set(C::kFlagByte103, 0);
        EXPECT_EQ(MarkCharaFlagOnce(r, c.m), c.bit != 0) << c.species;
        EXPECT_EQ(r[C::kFlagByte103], c.bit) << c.species;
        // The bit is set by now, or the monster was refused before; either way a second call must
        // answer false.
        EXPECT_FALSE(MarkCharaFlagOnce(r, c.m)) << c.species;
    }
    // One call sets two bytes that lie far apart, and the mask has to cover both.
    EXPECT_EQ(SetCharaPair148On(r), WriteBack::kPairBytes);
    EXPECT_EQ(buffer[148], 1);
    EXPECT_EQ(buffer[504], 2);
}

TEST_F(CharaRecords, SpeciesGroups) {
    struct Case {
        SpeciesGroup group;
        std::uint16_t in, out;
    };
    // Pairs a member of each group with a species outside it, for the boss and companion groups at
    // more than one spot or beyond a gap.
    const Case cases[] = {{SpeciesGroup::kBoss, 133, 134},       {SpeciesGroup::kBoss, 171, 136},
                          {SpeciesGroup::kEnemyKindB, 104, 105}, {SpeciesGroup::kEnemyKindB, 128, 123},
                          {SpeciesGroup::kCompanion, 5, 11},     {SpeciesGroup::k91Or94Or95, 95, 93}};
    for (const Case& c : cases) {
        r.Set(C::kSpecies, c.in);
        EXPECT_TRUE(IsSpeciesIn(r, c.group)) << c.in;
        r.Set(C::kSpecies, c.out);
        EXPECT_FALSE(IsSpeciesIn(r, c.group)) << c.out;
    }
}

TEST_F(CharaRecords, PakorepuMovementTakesThreeRoutinesAndTheMoveBits) {
    const auto st = RecordOfType(193);
    // Only the words at +466, +470 and +474 are taken from status type 193, from its offsets 2, 10
    // and 14. Both move bytes are set to 0x80.
    SetCharaMovePakorepu(r);
    EXPECT_EQ(r[C::kRoutineWord466], LoadLE<std::uint16_t>(&st[2]));
    EXPECT_EQ(r[C::kRoutineWords[3]], LoadLE<std::uint16_t>(&st[10]));
    EXPECT_EQ(r[C::kRoutineWords[5]], LoadLE<std::uint16_t>(&st[14]));
    EXPECT_EQ(r[C::kMove1], 0x80);
    EXPECT_EQ(r[C::kMove2], 0x80);
    EXPECT_EQ(MonsterNameOf(Monster(84, 1)), "F84-1");
    EXPECT_EQ(MonsterNameOf(Monster()), "");
}

TEST(MatchOrChance, MatchesAWantedValueOrDrawsAChance) {
    // With 5 as the first argument the second decides: 0 and 5 match, while -1 and 6 fail even
    // where the chance is as large as the range. With 0 the draw decides, and it must be below the
    // chance: a draw of 0 passes for 1 but not for 0.
    EXPECT_FALSE(MatchOrChance(99, 0, 10, 10));
    EXPECT_TRUE(MatchOrChance(5, 0, 10, 0));
    EXPECT_FALSE(MatchOrChance(5, -1, 10, 10));
    EXPECT_TRUE(MatchOrChance(5, 5, 0, 0));
    EXPECT_FALSE(MatchOrChance(5, 6, 0, 10));
    EXPECT_TRUE(MatchOrChance(0, 7, 0, 1));  // range 0 draws 0
    EXPECT_FALSE(MatchOrChance(0, 7, 0, 0));
    // The fixed seed makes the run repeatable. A chance of 30 in 100 gives about 300 hits in 1000,
    // and the bounds are wide enough not to depend on the exact sequence.
    SeedRandom(11);
    int hits = 0;
    for (int i = 0; i < 1000; ++i) hits += MatchOrChance(0, 0, 100, 30);
    EXPECT_GT(hits, 200);
    EXPECT_LT(hits, 400);
}

}  // namespace
