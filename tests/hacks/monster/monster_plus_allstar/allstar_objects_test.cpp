// MonsterPlusAllstar's per-object rules through the per-object pass: seal
// capacity and strength of weapons and shields, numbers of pots and thrown
// items, the turn rules by kind on and off the treasure floors, bracelets,
// the hero's counters, the monster hook and the equipment strength block.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "allstar_pass.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/obj_table.h"
#include "game/util/random.h"
#include "hack/hack_context.h"

namespace {

using game::CharaRecord;
using game::GameAddress;
using game::ItemRecord;
using hacks::NS_VeyraHackMonsterPlusAllstar::EquipSealProfileOf;

// This is compared as a whole 16-bit word: 0xFFFE in the hero counter table is a different value,
// which the pass still replaces with this one.
constexpr std::uint16_t kOff = 0xFFFF;

// A test enters a floor, places an object, optionally moves the turn on, runs the pass and reads
// the result back out of memory. The readers below all look at the single record kRecord, so a
// case must be checked before the next object is placed.
class AllstarObjects : public sim::AllstarDeepPass {
protected:
    AllstarObjects() {
        // The item hook alone: the custom items Init registers take their kinds over.
        Hack().ClearRegistrations();
        // Tests that never call Enter themselves run on this floor, with the game and the hack
        // agreeing on floor and turn.
        Enter(5);
    }

    // The floor as the driver's last tick saw it, at turn 10.
    void Enter(std::uint16_t floor) {
        // The game's floor and turn and the hack's remembered ones are set to the same values, so
        // the next pass sees neither a floor change nor a new turn. Tests then move just one side
        // to trigger a rule.
        OnFloor(floor, 10);
        hack::TheHackContext().floor = floor;
        hack::TheHackContext().turn = 10;
    }
    // The next pass sees a new turn.
    void NextTurn() { SetTurns(11); }

    // An item the pass has stamped before.
    sim::ItemBuilder PlaceSeenItem(std::uint16_t kind, std::int32_t number = 0) {
        // Both stamps must hold the item's own kind. That is what keeps the new-item rules and
        // their random draws away, so a later change can only come from the turn rules.
        return PlaceItem(kind, number).Set(ItemRecord::kKindStamp, kind).Set(ItemRecord::kKindStampCopy, kind);
    }
    std::uint16_t U16(std::uint32_t offset) { return Mem().U16(game.Record(kRecord) + offset); }
    std::uint8_t Capacity() { return Mem().U8(game.Record(kRecord) + ItemRecord::kSealCapacity.Offset()); }
    std::uint16_t Strength() { return U16(ItemRecord::kBaseStrength.Offset()); }
    std::int32_t Number() { return static_cast<std::int32_t>(Mem().U32(game.Record(kRecord) + 140)); }
    // The record's own third text, up to its NUL.
    std::string ThirdText() {
        // The whole fixed-size field is read and then cut at the first NUL. A field without any
        // NUL comes back at full length, because find then returns npos.
        const std::vector<std::uint8_t> bytes = Mem().Bytes(game.Record(kRecord) + ItemRecord::kOwnThirdText.Offset(),
                                                           ItemRecord::kOwnThirdText.kCount);
        std::string text(bytes.begin(), bytes.end());
        return text.substr(0, text.find('\0'));
    }
    // The offset is in bytes. The status counters are halfwords starting at 400, so index 16 lies
    // at 432 and index 17 at 400 + 2 * 17 = 434.
    GameAddress HeroAt(std::uint16_t offset) { return game.Record(game::ObjTable::kHeroRecord) + offset; }
};

// A kind without a profile, 0 and 600 among them, yields three zeros instead of failing. The
// profile's value is the base strength the pass writes: kind 3 has 10 here and gets strength 10 in
// the next test.
TEST_F(AllstarObjects, SealProfilesByKind) {
    struct Case {
        std::uint16_t kind;
        std::uint16_t min, max, value;
    };
    for (const Case c : {Case{1, 2, 4, 3}, Case{3, 4, 6, 10}, Case{23, 10, 10, 10}, Case{29, 0, 2, 20},
                         Case{75, 4, 6, 6}, Case{18, 0, 0, 0}, Case{76, 0, 0, 0}, Case{80, 0, 0, 0},
                         Case{0, 0, 0, 0}, Case{600, 0, 0, 0}}) {
        SCOPED_TRACE(c.kind);
        const auto p = EquipSealProfileOf(c.kind);
        EXPECT_EQ(p.minCapacity, c.min);
        EXPECT_EQ(p.maxCapacity, c.max);
        EXPECT_EQ(p.value, c.value);
    }
}

// A new item draws min + draw mod (max - min + 1) and gets its base strength;
// seen again on the same turn it is left alone.
TEST_F(AllstarObjects, NewWeaponsAndShieldsDrawTheirCapacity) {
    struct Case {
        std::uint16_t kind;
        std::initializer_list<int> draws;
        std::uint8_t capacity;
        std::uint16_t strength;
    };
    // Kind 3 ranges from 4 to 6, so draw 5 gives 4 + 5 mod 3 = 6. Kind 23 has equal bounds and
    // still uses up its draw: 10 + 3 mod 1 = 10.
    const Case cases[] = {
        {3, {0}, 4, 10}, {3, {2}, 6, 10}, {3, {5}, 6, 10}, {11, {7}, 8, 20}, {23, {3}, 10, 10},
        {47, {1}, 1, 20}, {72, {0}, 10, 18},
        // Not listed: capacity and strength as they were.
        {18, {}, 12, 99}, {44, {}, 12, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " draw " +
                     (c.draws.size() != 0 ? std::to_string(*c.draws.begin()) : "none"));
        // Capacity 12 and strength 99 match no listed result, so a kept value can be told from a
        // written one.
        PlaceItem(c.kind).Set(ItemRecord::kSealCapacity, 12).Set(ItemRecord::kBaseStrength, 99);
        Pass(c.draws);
        // Nothing may be left over: a listed kind has to take the number scripted for it, even
        // where its range holds a single value.
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(Capacity(), c.capacity);
        EXPECT_EQ(Strength(), c.strength);
        // The first pass has stamped the item, so this one must not treat it as new, although two
        // more draws are on offer.
        Pass({0, 0});
        EXPECT_FALSE(RecordWritten());
    }
}

TEST_F(AllstarObjects, NewTurnCutsCapacityTo10AndRestoresStrength) {
    struct Case {
        std::uint16_t kind;
        std::uint8_t capacity;
        std::uint8_t expectedCapacity;
        std::uint16_t expectedStrength;
    };
    // The cut is a ceiling and not a reset: 12 and 16 come down to 10, while 5 stays 5. Strength
    // goes from 50 back to the profile's value. Kind 18 has an all-zero profile and keeps both its
    // 12 and its 50.
    const Case cases[] = {{3, 12, 10, 10}, {49, 16, 10, 10}, {23, 10, 10, 10}, {3, 5, 5, 10}, {18, 12, 12, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        PlaceSeenItem(c.kind).Set(ItemRecord::kSealCapacity, c.capacity).Set(ItemRecord::kBaseStrength, 50);
        Pass();
        EXPECT_FALSE(RecordWritten()) << "no new turn";
        NextTurn();
        Pass();
        EXPECT_EQ(Capacity(), c.expectedCapacity);
        EXPECT_EQ(Strength(), c.expectedStrength);
        // Turn 10 is put back and a tick run on it, so that NextTurn's 11 counts as a new turn
        // again in the following case.
        SetTurns(10);
        Tick();
    }
}

TEST_F(AllstarObjects, NewPotsThrownItemsAndStaffsGetNumbersFromTheirLists) {
    struct Case {
        std::uint16_t kind;
        std::int32_t number;
        std::initializer_list<int> draws;
        std::int32_t expected;
    };
    // An empty draw list marks a result that needs no random number: 397 becomes 5 outright. For
    // thrown items both ends of 2-15 count as inside, as 142 with 2 turns into 15 and 130 with 15
    // into 11, while 1 and 16 stay. Kind 370 draws from 6 to 9, so draw 3 picks the last, 9.
    const Case cases[] = {
        {388, 0, {0}, 3}, {388, 0, {5}, 5},  {390, 0, {1}, 3},  {401, 0, {2}, 4},  {402, 0, {0}, 4},
        {403, 0, {3}, 6}, {406, 0, {4}, 3},  {404, 0, {2}, 3},  {397, 0, {}, 5},   {405, 0, {}, 1},
        {387, 2, {}, 2},  {391, 2, {}, 2},
        {129, 5, {5}, 20}, {142, 2, {0}, 15}, {130, 15, {1}, 11}, {144, 9, {5}, 15}, {131, 3, {0}, 5},
        {132, 3, {5}, 10}, {145, 3, {2}, 7},  {133, 3, {2}, 5},
        // Thrown items outside 2-15 and kinds without a list keep their number.
        {129, 1, {}, 1},   {130, 16, {}, 16}, {128, 5, {}, 5},
        // Staffs: 370 from 6-9, the magic staff 0, others as a new kind 357.
        {370, 0, {3}, 9},  {385, 5, {}, 0},   {380, 50, {0}, 3}, {357, 50, {169}, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " number " + std::to_string(c.number));
        PlaceItem(c.kind, c.number);
        Pass(c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(Number(), c.expected);
    }
}

TEST_F(AllstarObjects, BraceletDurabilityOnANewTurn) {
    struct Case {
        std::uint16_t kind;
        std::uint16_t durability;
        std::uint16_t expected;
    };
    // Each listed bracelet has its own ceiling, and lower values are not raised: kind 85 goes from
    // 40 to 30 but keeps 25. Kinds 84 and 111 have no ceiling here and keep 40 and 99.
    for (const Case c : {Case{93, 25, 20}, Case{109, 15, 15}, Case{85, 40, 30}, Case{85, 25, 25},
                         Case{84, 40, 40}, Case{111, 99, 99}}) {
        SCOPED_TRACE(c.kind);
        PlaceSeenItem(c.kind).Set(ItemRecord::kDurability, c.durability);
        NextTurn();
        Pass();
        EXPECT_EQ(U16(ItemRecord::kDurability.Offset()), c.expected);
        SetTurns(10);
        Tick();
    }
}

// The monster-house scroll and the changing pot read and run differently
// on the treasure floors (17-20 once the golden stairs were found).
TEST_F(AllstarObjects, TurnRulesByKindOnAndOffTreasureFloors) {
    struct Case {
        const char* what;
        std::uint16_t kind;
        bool treasure;
        std::uint32_t offset;
        std::uint16_t word;
        std::string text;
    };
    const Case cases[] = {
        {"house scroll on", 198, true, 458, 3949, "文字が消えている"},
        {"house scroll off", 198, false, 458, 3923, "部屋にモンスターハウスができる。"},
        {"changing pot on", 396, true, 460, 4084, "今はただの壺のようだ。"},
        {"changing pot off", 396, false, 460, 4093, "入れたアイテムが、別のアイテムに\n変わってしまう。"},
        {"nyoibo", 26, false, 450, 0x04, "相手に当たると勝手に伸びて、\n自分は1歩あとずさる。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The found flag is set in both branches, so the floor alone decides: 17 is a treasure
        // floor and 21 is already past the last one.
        Enter(c.treasure ? 17 : 21);
        SetFound(true);
        PlaceSeenItem(c.kind).Set(ItemRecord::kFlags2, 0x24);
        Pass();
        EXPECT_FALSE(RecordWritten()) << "no new turn";
        NextTurn();
        Pass();
        // At offset 450 only the bits of 0x24 are compared. Both were set when the item was
        // placed, and 0x04 alone must remain. At the other offsets the full word has to match.
        EXPECT_EQ(U16(c.offset) & (c.offset == 450 ? 0x24 : 0xFFFF), c.word);
        EXPECT_EQ(ThirdText(), c.text);
        // The text buffer alone is not enough: the record's text address has to lead to that
        // buffer inside the same record, or the new text would not be the one it refers to.
        EXPECT_EQ(Mem().U32(game.Record(kRecord) + ItemRecord::kThirdTextAddress.Offset()),
                  (game.Record(kRecord) + ItemRecord::kOwnThirdText.Offset()).Value());
        // Settled: the next turn writes nothing.
        SetTurns(12);
        Pass();
        EXPECT_FALSE(RecordWritten());
    }
}

TEST_F(AllstarObjects, IkasushiIdentifiedAndFumaStonePricedOnANewTurn) {
    PlaceSeenItem(227);
    NextTurn();
    Pass();
    EXPECT_EQ(Mem().U8(game.Record(kRecord) + ItemRecord::kFlags.Offset()) & ItemRecord::kFlagIdentified, 1);
    PlaceSeenItem(567).Set(ItemRecord::kSellPrice, 20);
    // The pass above has used up turn 11, so the second item needs turn 12 to meet a new turn.
    SetTurns(12);
    Pass();
    EXPECT_EQ(Mem().U32(game.Record(kRecord) + ItemRecord::kSellPrice.Offset()), 1000u);
}

// Written scrolls carrying the monster-house scroll turn blank on treasure
// floors: kind 215 at every pass, kind 225 on a new turn.
TEST_F(AllstarObjects, WrittenHouseScrollsTurnBlankOnTreasureFloors) {
    struct Case {
        std::uint16_t kind;
        std::uint16_t written;
        bool treasure;
        bool newTurn;
        bool blank;
    };
    const Case cases[] = {
        {215, 198, true, false, true}, {225, 198, true, false, false}, {225, 198, true, true, true},
        {215, 198, false, true, false}, {225, 198, false, true, false}, {215, 199, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + (c.treasure ? " treasure" : "") + (c.newTurn ? " new turn" : ""));
        // Floor 22 is entered with the found flag set as well, which shows that the flag without a
        // treasure floor blanks nothing.
        Enter(c.treasure ? 18 : 22);
        SetFound(true);
        PlaceSeenItem(c.kind).Set(ItemRecord::kWrittenKind, c.written);
        if (c.newTurn) NextTurn();
        Pass();
        EXPECT_EQ(U16(ItemRecord::kKind.Offset()), c.kind);
        // Blank means that the written kind is no longer the one placed; the value it changes to
        // is not pinned down. The scroll's own kind must stay, as checked just before.
        EXPECT_EQ(U16(ItemRecord::kWrittenKind.Offset()) == c.written, !c.blank);
    }
}

TEST_F(AllstarObjects, MigawariBraceletRustProofOnTheLastTreasureFloor) {
    // Both floors are treasure floors with the flag set, yet only 20 gives the protection. The
    // item is placed unstamped and the turn does not move, so the rule needs no new turn.
    for (const std::uint16_t floor : {19, 20}) {
        SCOPED_TRACE(floor);
        Enter(floor);
        SetFound(true);
        PlaceItem(108);
        Pass();
        EXPECT_EQ(Mem().U8(game.Record(kRecord) + ItemRecord::kFlags.Offset()) & ItemRecord::kFlagCorrosionProof,
                  floor == 20 ? ItemRecord::kFlagCorrosionProof : 0);
    }
}

TEST_F(AllstarObjects, HeroCountersAndTheNedayashiWord) {
    struct Case {
        std::uint16_t lastFloor, floor;
        std::uint16_t c400, c434;
        std::uint16_t expected400, expected434;
        bool resets;
    };
    // Counter 434 becomes 500 when it is off and is left alone at 3. Counter 400 survives floor 80
    // but is switched off on 81, even without a floor change; a 0 stays 0 on 99. The dungeon word
    // is reset on arriving at 81 or 99, not on arriving at 80 and not while staying on 81.
    const Case cases[] = {
        {50, 50, 7, kOff, 7, 500, false},     {79, 80, 7, 3, 7, 3, false},      {81, 81, 7, 3, kOff, 3, false},
        {80, 81, 0xFFFE, kOff, kOff, 500, true}, {98, 99, 0, 3, 0, 3, true},
    };
    const GameAddress word =
        (game.Record(game::ObjTable::kDungeonStateRecord) + game::DungeonStateRecord::kWord348).address;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lastFloor) + " to " + std::to_string(c.floor));
        OnFloor(c.floor);
        // OnFloor moves the game, and this sets the floor the hack remembers. Enter would make the
        // two equal and hide the arrival that the reset depends on.
        hack::TheHackContext().floor = c.lastFloor;
        Mem().SetU16(word, 3);
        game.Hero().Set(CharaRecord::kStatusCounters[0], c.c400).Set(CharaRecord::kStatusCounters[17], c.c434);
        Pass();
        EXPECT_EQ(Mem().U16(HeroAt(400)), c.expected400);
        EXPECT_EQ(Mem().U16(HeroAt(434)), c.expected434);
        EXPECT_EQ(Mem().U16(word), c.resets ? kOff : 3);
        // The hero's record may be written only when a counter really changes. In the 98 to 99
        // case the word is reset while this record stays untouched, since the word lives in the
        // dungeon state record.
        EXPECT_EQ(RecordWritten(game::ObjTable::kHeroRecord), c.c400 != c.expected400 || c.c434 != c.expected434);
    }
}

// The hook notes the mode of every call.
std::vector<bool> applied;
// Calls pile up in the file-level vector, so it has to be cleared before each pass whose calls are
// compared.
void NoteApply(game::ObjSet&, bool apply) { applied.push_back(apply); }

TEST_F(AllstarObjects, OnlyUnmarkedMonstersGetTheFullStatusAndTheMark) {
    const game::Monster kind(200);
    game::MonsterStatusAll status(kind, game::DataSource::kPristine);
    status.hooks.emplace_back(NoteApply);
    // The store is emptied first, so the status registered on the next line is the only one the
    // pass can find for this monster.
    Hack().monsterStatus.Clear();
    Run([&] { Hack().ChangeMonsterStatusAll(kind, status); });
    const GameAddress name = game.Record(kRecord) + CharaRecord::kName.Offset();

    applied.clear();
    // The trailing plus sign is the mark. With it in place the hook may run only with false, and
    // the speed of 9 must survive.
    PlaceMonster(kind.kind, kind.level, 20, 20, "ケルナ+").Set(CharaRecord::kSpeeds[0], 9);
    Pass();
    EXPECT_EQ(applied, (std::vector<bool>{false}));
    EXPECT_EQ(Mem().Bytes(name, 8), (std::vector<std::uint8_t>{std::begin("ケルナ+"), std::end("ケルナ+")}));
    EXPECT_EQ(U16(CharaRecord::kSpeeds[0].Offset()), 9);

    applied.clear();
    PlaceMonster(kind.kind, kind.level).Set(CharaRecord::kSpeeds[0], 9);
    Pass();
    // An unmarked monster gets the full call first and then the same false call that a marked one
    // gets.
    EXPECT_EQ(applied, (std::vector<bool>{true, false}));
    const std::string written = game::CharaName(game::ConstObjView(ReadRecord()));
    // The pass appends the mark itself, so the next pass would find a marked monster and not apply
    // the full status again.
    EXPECT_EQ(written.back(), '+');
    EXPECT_FALSE(game::IsCharaNameUnmarked(game::ConstObjView(ReadRecord())));
}

class AllstarEquipStrength : public AllstarObjects {
protected:
    AllstarEquipStrength() {
        Mem().Set(game.Record(game::ObjTable::kHeroInventoryRecord) + game::ObjRecord::kType,
                  game::ObjType::kInventoryPoint);
    }
    GameAddress Block() {
        return (game.Record(game::ObjTable::kHeroInventoryRecord) + game::HeroInventoryRecord::kEquipStrength)
            .address;
    }
    // The six halfwords are weapon strength, weapon number and a zero, then the same three for the
    // shield. Together they are the 12 bytes that the raw comparisons below cover.
    std::array<std::uint16_t, 6> Held() {
        std::array<std::uint16_t, 6> words{};
        for (std::size_t k = 0; k < words.size(); ++k) words[k] = Mem().U16(Block() + 2 * k);
        return words;
    }
    // A weapon (record 400) of strength 7 +2 and a shield (401) of 4 +1.
    void Wear(std::uint16_t weapon, std::uint16_t shield) {
        sim::WearKinds(game, {weapon, shield});
        game.Item(400).Number(2).Set(ItemRecord::kBaseStrength, 7);
        game.Item(401).Number(1).Set(ItemRecord::kBaseStrength, 4);
    }
};

// The first set whose kinds are worn gives weapon d + e and shield d.
TEST_F(AllstarEquipStrength, SetBonusOfTheFirstWornSet) {
    struct Case {
        std::uint16_t weapon, shield;
        std::uint16_t d, e;
    };
    // Kinds 13 and 49 give d = 5, so the weapon holds 7 + 5 = 12 and the shield 4 + 5 = 9. Kinds
    // 18 and 45 give e = 20, which reaches the weapon alone: 27 and 4. Kinds 14 and 45 each belong
    // to a set but not to the same one, so nothing is added.
    const Case cases[] = {
        {13, 49, 5, 0}, {1, 49, 3, 0}, {2, 55, 3, 0}, {24, 46, 3, 0}, {21, 58, 3, 0},
        {21, 45, 5, 0}, {18, 45, 0, 20}, {14, 53, 0, 20}, {14, 45, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.weapon) + " and " + std::to_string(c.shield));
        Wear(c.weapon, c.shield);
        NextTurn();
        Pass();
        const std::array<std::uint16_t, 6> expected{static_cast<std::uint16_t>(7 + c.d + c.e), 2, 0,
                                                    static_cast<std::uint16_t>(4 + c.d), 1, 0};
        EXPECT_EQ(Held(), expected);
        SetTurns(10);
        Tick();
    }
}

TEST_F(AllstarEquipStrength, WrittenOnANewTurnWhileCounter432Is0) {
    // The 0x55 filling differs from the zeros written when nothing is worn, so a skipped write and
    // a write of zeros cannot be confused.
    Mem().SetBytes(Block(), std::vector<std::uint8_t>(12, 0x55));
    sim::WearKinds(game, {});
    Pass();
    EXPECT_EQ(Mem().Bytes(Block(), 12), std::vector<std::uint8_t>(12, 0x55)) << "no new turn";

    NextTurn();
    // Index 16 is the halfword at 432. While it is not zero the block must stay as it was, even on
    // a new turn.
    game.Hero().Set(CharaRecord::kStatusCounters[16], 3);
    Pass();
    EXPECT_EQ(Mem().Bytes(Block(), 12), std::vector<std::uint8_t>(12, 0x55)) << "+432 running";

    // Without weapon and shield: twelve zero bytes.
    game.Hero().Set(CharaRecord::kStatusCounters[16], 0);
    // Turn 11 was spent on the pass that the counter held back, so clearing the counter is not
    // enough without a further new turn.
    SetTurns(12);
    Pass();
    EXPECT_EQ(Mem().Bytes(Block(), 12), std::vector<std::uint8_t>(12, 0));
    // The block belongs to the inventory record and counter 432 is only read, so the hero's own
    // record must not be written.
    EXPECT_FALSE(RecordWritten(game::ObjTable::kHeroRecord));
}

}  // namespace
