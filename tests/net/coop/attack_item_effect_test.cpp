/*
 * Checks what an attack item received from a peer does to the hero's record and to the carried
 * weapon and shield. A Case holds the state before, the attack with its random draws, and the
 * expected outcome; Check writes the state into the attached game, reads the snapshot, applies the
 * attack and compares messages, record bytes, the write log and the snapshot. Besides the large
 * table, tests feed extreme numbers, hand the item steps addresses they must refuse, and send an
 * attack through a hack's own attack check. Cases of one test share the same game memory, so the
 * set-up has to wipe what the case before left.
 */
#include "net/coop/attack_item_effect.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "game/memory/game_address.h"
#include "game/snapshot/game_snapshot.h"
#include "game/snapshot/snapshot_reader.h"
#include "game/util/random.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_data.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/obj_record_io.h"
#include "game/records/obj_table.h"
#include "game/records/seals.h"
#include "hack/hack_context.h"
#include "hack/sub_window_message_control.h"
#include "hack/veyra_hack.h"
#include "support/attached_game.h"

using game::CharaRecord;
using game::ItemRecord;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Object table indexes of the two carried items. Check puts the weapon into inventory row 0 and
// the shield into row 1.
constexpr std::uint32_t kWeaponRecord = 300;
constexpr std::uint32_t kShieldRecord = 301;
// The answer of a step that changes nothing, such as a third seal on a weapon with room for two,
// or a number already at its limit.
constexpr std::string_view kNothing = "しかし、何ともなかった";

// The defaults leave 20 HP between HP and level, so the stop at the level is easy to reach: 30 HP
// at level 10 can fall to 10 and no further.
struct HeroSetup {
    std::uint16_t level = 10;
    std::uint16_t hp = 30;
    std::uint16_t maxHp = 50;
    std::uint16_t strength = 8;
    std::uint16_t fullness = 100;
    std::uint16_t maxFullness = 100;
    std::uint32_t gitan = 1000;
    std::uint32_t experience = 730;
    // A running status counter: its offset (0: none) and turns.
    std::uint16_t counter = 0;
    std::uint16_t counterTurns = 0;
};

// An inventory item; kind 0 leaves the entry empty.
struct ItemSetup {
    std::uint16_t kind = 0;
    std::int32_t number = 0;
    // Matters for the lowest number: items with base 4 are expected to stop falling at -4.
    std::uint16_t base = 4;
    std::uint16_t capacity = 4;
    Bytes seals;
};

// One write into the hero's record: offset and little-endian bytes.
struct HeroWrite {
    // Counted from the start of the hero's record; Check adds the record's address before
    // comparing with the write log.
    std::uint32_t offset;
    Bytes bytes;
};
// Builds the expected write of one field with as many bytes as T has, lowest first, because the
// write log is compared byte for byte. HP 18 becomes {18, 0}.
template <typename T>
HeroWrite Written(game::ObjField<T> field, std::uint64_t value) {
    Bytes bytes;
    for (std::size_t k = 0; k < sizeof(T); ++k) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * k)));
    return {field.Offset(), bytes};
}
// For status counters, which the cases name by raw offset instead of by field. Counter(406, 3) is
// {3, 0} at offset 406.
HeroWrite Counter(std::uint16_t offset, std::uint16_t turns) {
    return {offset, {static_cast<std::uint8_t>(turns), static_cast<std::uint8_t>(turns >> 8)}};
}

// What the item's record should become; empty: untouched.
using ItemEdit = std::function<void(game::ObjView)>;
// Expects these seals to be added in this order. The bits are rebuilt after the last id so that
// they match the ids in the compared bytes.
ItemEdit Sealed(std::initializer_list<std::uint8_t> list) {
    // The list's storage ends with the call: the edit keeps a copy.
    return [ids = std::vector<std::uint8_t>(list)](game::ObjView item) {
        for (const std::uint8_t id : ids) game::AddSealIfRoom(item, id);
        game::RebuildSealBits(item);
    };
}
// Takes the final number, not the change: a fall of 2 from 99 is Numbered(97).
ItemEdit Numbered(std::int32_t number) {
    return [number](game::ObjView item) { game::SetItemNumber(item, number); };
}

// The draws must be exactly the random values the attack uses, in order. The hero writes are
// listed in the order they are made, and an empty list or edit means that nothing may be written
// there. The table fills the members by position, so reordering them here breaks its rows.
struct Case {
    const char* name;
    std::uint16_t kind;
    std::int32_t number;
    HeroSetup hero;
    ItemSetup weapon;
    ItemSetup shield;
    std::vector<int> draws;
    std::vector<std::string> messages;
    std::vector<HeroWrite> heroWrites;
    ItemEdit weaponEdit;
    ItemEdit shieldEdit;
};

// Check is the entry point: it runs the set-up methods, applies the attack and calls CheckItem for
// both items. The helpers work on the attached game's memory, which lives on from one case to the
// next within a test.
class AttackItemEffect : public sim::AttachedGameTest {
protected:
    game::GameAddress Hero() { return game.Record(game::ObjTable::kHeroRecord); }

    // The counters are zeroed before the case's own one is set. Otherwise the sleep of "kind 101
    // asleep" would still be running in "kind 101 awake", which comes next and expects the hero to
    // fall asleep. A counter takes two bytes, hence kCount * 2.
    void SetUpHero(const HeroSetup& h) {
        game.Hero().Level(h.level).Hp(h.hp);
        auto hero = game.Hero();
        hero.Set(CharaRecord::kMaxHp, h.maxHp).Set(CharaRecord::kStrength, h.strength);
        hero.Set(CharaRecord::kFullness, h.fullness).Set(CharaRecord::kMaxFullness, h.maxFullness);
        hero.Set(CharaRecord::kGitan, h.gitan).Set(CharaRecord::kExperience, h.experience);
        Mem().Fill((Hero() + CharaRecord::kStatusCounters).address, CharaRecord::kStatusCounters.kCount * 2, 0);
        if (h.counter != 0) Mem().Set(game::GameValueAt<std::uint16_t>(Hero() + h.counter), h.counterTurns);
    }

    // Empties the record and the inventory row before looking at the kind, so for kind 0 an item
    // of the previous case is gone by the early return.
    void SetUpItem(std::uint32_t index, std::uint32_t row, const ItemSetup& setup) {
        Mem().Fill(game.Record(index), game::ObjTable::kRecordSize, 0);
        const game::GameAddress inventory = game.Record(game::ObjTable::kHeroInventoryRecord);
        Mem().Set(inventory + game::HeroInventoryRecord::kItems[row], 0);
        if (setup.kind == 0) return;
        auto item = game.Item(index).Kind(setup.kind).Number(setup.number).InInventory(row);
        item.Set(ItemRecord::kBaseStrength, setup.base).Set(ItemRecord::kSealCapacity, setup.capacity);
        Mem().SetBytes((game.Record(index) + ItemRecord::kSealIds).address, setup.seals);
        item.Set(ItemRecord::kSealCount, static_cast<std::int64_t>(setup.seals.size()));
    }

    Bytes RecordBytes(game::GameAddress record) { return Mem().Bytes(record, game::ObjTable::kRecordSize); }

    // Sets the case up, applies the attack with its draws and checks the
    // messages, every byte of the hero's and the items' records, the writes
    // and the snapshot.
    void Check(const Case& c) {
        SCOPED_TRACE(c.name);
        SetUpHero(c.hero);
        SetUpItem(kWeaponRecord, 0, c.weapon);
        SetUpItem(kShieldRecord, 1, c.shield);
        // Has to follow the set-up. With the previous case's values still in the snapshot, fields
        // the attack leaves alone would differ in the comparison at the end.
        game::ReadGameSnapshot();
        // The expected bytes start from these copies, so a stray change anywhere in a record shows
        // up.
        const Bytes heroBefore = RecordBytes(Hero());
        const Bytes weaponBefore = RecordBytes(game.Record(kWeaponRecord));
        const Bytes shieldBefore = RecordBytes(game.Record(kShieldRecord));
        // The set-up wrote to the same records; its writes must not count as the attack's.
        game.ClearWriteLog();

        game::AttackItemData attack;
        attack.item.kind = c.kind;
        attack.item.number = c.number;
        hack::VeyraHackSubWindowMessageControl messages;
        game::ScriptRandom(c.draws);
        net::ApplyAttackItemEffect(attack, messages);

        // A draw left over means the attack drew fewer times than the case says, which fails even
        // if the result is right.
        EXPECT_EQ(game::ScriptedDrawsLeft(), 0u);
        EXPECT_EQ(messages.messages, std::deque<std::string>(c.messages.begin(), c.messages.end()));

        // An expected write is used twice: laid over the old bytes to get the final record, and
        // kept with its absolute address for the check of the order below.
        Bytes heroExpected = heroBefore;
        std::vector<Write> heroWrites;
        for (const HeroWrite& w : c.heroWrites) {
            std::copy(w.bytes.begin(), w.bytes.end(), heroExpected.begin() + w.offset);
            heroWrites.emplace_back((Hero() + w.offset).Value(), w.bytes);
        }
        EXPECT_EQ(RecordBytes(Hero()), heroExpected);
        CheckItem(kWeaponRecord, weaponBefore, c.weaponEdit);
        CheckItem(kShieldRecord, shieldBefore, c.shieldEdit);

        // The hero's fields one write each, in order; items whole.
        std::vector<Write> heroWritten;
        // A write outside the hero's record passes only if it starts at the weapon's or shield's
        // record, covers that whole record and the case expects the item to change. An item
        // rewritten with the same bytes therefore still fails a case whose edit is empty.
        for (const Write& w : Writes()) {
            if (InRecord(w.first, Hero())) {
                heroWritten.push_back(w);
            } else {
                const bool wholeItem = (w.first == game.Record(kWeaponRecord).Value() && c.weaponEdit) ||
                                       (w.first == game.Record(kShieldRecord).Value() && c.shieldEdit);
                EXPECT_TRUE(wholeItem && w.second.size() == game::ObjTable::kRecordSize) << std::hex << w.first;
            }
        }
        EXPECT_EQ(heroWritten, heroWrites);

        // Later steps and hooks of the tick see what was written.
        const game::HeroValues seen = game::TheGameSnapshot().hero;
        // Reads the memory over the snapshot the attack left behind. That is why the values seen
        // before are a copy: a reference would compare the new values with themselves.
        game::ReadGameSnapshot();
        const game::HeroValues& now = game::TheGameSnapshot().hero;
        EXPECT_EQ(seen.hp, now.hp);
        EXPECT_EQ(seen.maxHp, now.maxHp);
        EXPECT_EQ(seen.strength, now.strength);
        EXPECT_EQ(seen.fullness, now.fullness);
        EXPECT_EQ(seen.maxFullness, now.maxFullness);
        EXPECT_EQ(seen.level, now.level);
        EXPECT_EQ(seen.gitan, now.gitan);
        EXPECT_EQ(seen.experience, now.experience);
        EXPECT_EQ(seen.statusCounters, now.statusCounters);
    }

    // The edit works in place on a local copy of the old bytes, so the game's memory is not
    // touched. Without an edit the copy stays as it was, and the record must be unchanged.
    void CheckItem(std::uint32_t index, const Bytes& before, const ItemEdit& edit) {
        Bytes expected = before;
        if (edit) edit(game::ObjView(expected.data()));
        EXPECT_EQ(RecordBytes(game.Record(index)), expected) << "record " << index;
    }

    // The end is exclusive. Just the start of a write is tested, not its length.
    static bool InRecord(std::uint32_t address, game::GameAddress record) {
        return address >= record.Value() && address < record.Value() + game::ObjTable::kRecordSize;
    }
};

// Number 0 and room for four seals keep both limits out of the way in cases that are about
// something else.
const ItemSetup kPlainWeapon{.kind = 10, .number = 0, .base = 4, .capacity = 4, .seals = {}};
const ItemSetup kPlainShield{.kind = 60, .number = 0, .base = 4, .capacity = 4, .seals = {}};

TEST_F(AttackItemEffect, StepsByKindWriteTheGameAndSayWhatHappened) {
    const HeroSetup hero;
    HeroSetup level3 = hero;
    level3.level = 3;
    // Draws 3 and 5 must take 12 off the maximum, 2 plus the draw for each of the two levels. HP
    // starts at the maximum and so falls to 28 with it, while the level 10 row keeps its 30 HP
    // under a new maximum of 40.
    level3.hp = level3.maxHp = 40;
    level3.experience = 30;
    HeroSetup level1 = hero;
    level1.level = 1;
    // At level 1 there is nothing to lose: no draw, no write, and a message that reports 0 levels.
    level1.experience = 0;
    HeroSetup asleep = hero;
    // The awake row expects its sleep turns at this same offset, so this hero already sleeps and
    // the attack must leave the 2 turns alone.
    asleep.counter = 406;
    asleep.counterTurns = 2;
    // Returns a changed copy, so a row can show the one field it is about right where it is used.
    auto with = [&hero](auto change) {
        HeroSetup h = hero;
        change(h);
        return h;
    };
    // Kind 97 tries three seals. Two fit; the third reports that nothing happened.
    ItemSetup roomForTwo{.kind = 5, .number = 0, .base = 4, .capacity = 2, .seals = {}};
    ItemSetup at99{.kind = 5, .number = 99, .base = 4, .capacity = 4, .seals = {}};
    // Already at the bottom for base 4: the draws are used up, but nothing is written.
    ItemSetup atLowest{.kind = 5, .number = -4, .base = 4, .capacity = 4, .seals = {}};
    ItemSetup twoSeals{.kind = 10, .number = 0, .base = 4, .capacity = 4, .seals = {3, 26}};
    ItemSetup shieldAt3{.kind = 60, .number = 3, .base = 4, .capacity = 4, .seals = {}};
    // No room to rise. The draw of 31 chooses the rise, and the item must not be written at all.
    ItemSetup shieldAt99{.kind = 60, .number = 99, .base = 4, .capacity = 4, .seals = {}};
    // A fall of 2 from -3 would reach -5. It stops at -4, and the message reports the 1 that was
    // really lost.
    ItemSetup oneAboveLowest{.kind = 5, .number = -3, .base = 4, .capacity = 4, .seals = {}};

    // Neighbouring draws pin the borders: 31 gains and 32 loses for kind 566 and shield kind 45,
    // 49 hits and 50 misses for kind 92. Amounts are drawn as well: kind 219 with 45 deals 20 + 45
    // mod 20 = 25, so 100 HP become 75. Messages give the change after the limits, as when 999,900
    // gitan gain 99 and not 500. Kind 83 uses three draws per item, the first giving the fall as 1
    // plus the draw.
    const Case cases[] = {
        {"4 arrows at level 10, 30 HP", 128, 4, hero, {}, {}, {}, {"12 ダメージを受けた"},
         {Written(CharaRecord::kHp, 18)}, {}, {}},
        {"4 arrows at level 10, 20 HP: HP stops at the level", 128, 4, with([](HeroSetup& h) { h.hp = 20; }), {}, {},
         {}, {"10 ダメージを受けた"}, {Written(CharaRecord::kHp, 10)}, {}, {}},
        {"kind 569 at 30 HP", 569, 0, hero, {}, {}, {}, {"20 ダメージを受けた"}, {Written(CharaRecord::kHp, 10)}, {}, {}},
        {"kind 219: 20 + r mod 20", 219, 0, with([](HeroSetup& h) { h.hp = 100; }), {}, {}, {45},
         {"25 ダメージを受けた"}, {Written(CharaRecord::kHp, 75)}, {}, {}},
        {"kind 88 at level 3: two levels, experience, level, HP, maximum HP in order", 88, 0, level3, {}, {}, {3, 5},
         {"レベルが 2 さがった"},
         {Written(CharaRecord::kExperience, 0), Written(game::LowByte(CharaRecord::kLevel), 1),
          Written(CharaRecord::kHp, 28), Written(CharaRecord::kMaxHp, 28)}, {}, {}},
        {"kind 88 at level 10: five levels", 88, 0, hero, {}, {}, {0, 0, 0, 0, 0}, {"レベルが 5 さがった"},
         {Written(CharaRecord::kExperience, 100), Written(game::LowByte(CharaRecord::kLevel), 5),
          Written(CharaRecord::kHp, 30), Written(CharaRecord::kMaxHp, 40)}, {}, {}},
        {"kind 88 at level 1", 88, 0, level1, {}, {}, {}, {"レベルが 0 あがった"}, {}, {}, {}},
        {"kind 82 at 3500 gitan", 82, 0, with([](HeroSetup& h) { h.gitan = 3500; }), {}, {}, {0},
         {"3500 ギタン失った"}, {Written(CharaRecord::kGitan, 0)}, {}, {}},
        {"kind 82 at 0 gitan", 82, 0, with([](HeroSetup& h) { h.gitan = 0; }), {}, {}, {0}, {"0 ギタン獲得"}, {}, {}, {}},
        {"kind 566, flip draw 31: gains", 566, 100, hero, {}, {}, {31}, {"500 ギタン獲得"},
         {Written(CharaRecord::kGitan, 1500)}, {}, {}},
        {"kind 566, flip draw 32: loses", 566, 100, hero, {}, {}, {32}, {"500 ギタン失った"},
         {Written(CharaRecord::kGitan, 500)}, {}, {}},
        {"kind 566 gains up to 999,999", 566, 100, with([](HeroSetup& h) { h.gitan = 999900; }), {}, {}, {0},
         {"99 ギタン獲得"}, {Written(CharaRecord::kGitan, 999999)}, {}, {}},
        {"kind 101 asleep", 101, 0, asleep, {}, {}, {}, {std::string(kNothing)}, {}, {}, {}},
        {"kind 101 awake", 101, 0, hero, {}, {}, {}, {"睡眠状態になった"}, {Counter(406, 3)}, {}, {}},
        {"kind 179: 1 + r mod 3 turns", 179, 0, hero, {}, {}, {2}, {"キグニ状態になった"}, {Counter(422, 3)}, {}, {}},
        {"kind 362 under its own name", 362, 0, hero, {}, {}, {}, {"とうめい状態になった"}, {Counter(412, 20)}, {}, {}},
        {"kind 97, one weapon with room for two seals", 97, 0, hero, roomForTwo, {}, {0, 0, 0},
         {"八 印がついた", "八 印がついた", std::string(kNothing)}, {}, Sealed({26, 26}), {}},
        {"kind 203 at number 99", 203, 0, hero, at99, {}, {1, 0, 0}, {"修正値が 2 さがった"}, {}, Numbered(97), {}},
        {"kind 203 at its lowest", 203, 0, hero, atLowest, {}, {0, 0, 0}, {std::string(kNothing)}, {}, {}, {}},
        {"kind 203 falling 2 one above its lowest: stops at it", 203, 0, hero, oneAboveLowest, {}, {1, 0, 0},
         {"修正値が 1 さがった"}, {}, Numbered(-4), {}},
        {"weapon kind without own seal, no weapon carried", 5, 1, hero, {}, kPlainShield, {0},
         {std::string(kNothing)}, {}, {}, {}},
        {"weapon kind with own seal 1: its durability is renewed", 6, 1, hero, kPlainWeapon, {}, {0, 10},
         {"堀 印がついた"}, {},
         [](game::ObjView item) {
             // Both the seal and the durability belong to the expected record; leaving out either
             // would fail the byte comparison.
             Sealed({1})(item);
             item.Set(ItemRecord::kDurability, 70);
         }, {}},
        {"shield kind with own seal 2", 47, 1, hero, kPlainWeapon, kPlainShield, {0}, {"必 印がついた"}, {}, {},
         Sealed({2})},
        {"shield kind without own seal: -1 on draw 32", 45, 1, hero, {}, shieldAt3, {32, 0}, {"修正値が 1 さがった"},
         {}, {}, Numbered(2)},
        {"shield kind without own seal: +1 on draw 31", 45, 1, hero, {}, shieldAt3, {31, 0}, {"修正値が 1 あがった"},
         {}, {}, Numbered(4)},
        {"shield kind without own seal at 99: +1 writes nothing", 45, 1, hero, {}, shieldAt99, {31, 0},
         {std::string(kNothing)}, {}, {}, {}},
        {"kind 83: a draw for each amount", 83, 0, hero, kPlainWeapon, kPlainShield, {0, 0, 0, 1, 0, 0},
         {"修正値が 1 さがった", "修正値が 2 さがった"}, {}, Numbered(-1), Numbered(-2)},
        {"kind 164 at maximum fullness 10, draw 0", 164, 0,
         with([](HeroSetup& h) { h.fullness = h.maxFullness = 10; }), {}, {}, {0}, {"最大満腹度が 5 さがった"},
         {Written(CharaRecord::kMaxFullness, 5)}, {}, {}},
        {"kind 164 at maximum fullness 10, draw 15: not below 0", 164, 0,
         with([](HeroSetup& h) { h.fullness = h.maxFullness = 10; }), {}, {}, {15}, {"最大満腹度が 10 さがった"},
         {Written(CharaRecord::kMaxFullness, 0)}, {}, {}},
        {"kind 162: maximum HP not below 15, HP untouched", 162, 0,
         with([](HeroSetup& h) { h.hp = h.maxHp = 30; }), {}, {}, {}, {"最大HPが 15 さがった"},
         {Written(CharaRecord::kMaxHp, 15)}, {}, {}},
        {"kind 107: strength, then fullness", 107, 0, with([](HeroSetup& h) { h.strength = 1; }), {}, {}, {20},
         {"ちからが 1 さがった", "満腹度が 35 さがった"},
         {Written(CharaRecord::kStrength, 0), Written(CharaRecord::kFullness, 65)}, {}, {}},
        {"kind 92, chance drawn: the seal goes to the shield", 92, 0, hero, kPlainWeapon, kPlainShield, {49, 128, 0},
         {"満腹度が 30 さがった", "飯 印がついた"}, {Written(CharaRecord::kFullness, 70)}, {}, Sealed({93})},
        {"kind 92, chance missed", 92, 0, hero, kPlainWeapon, kPlainShield, {50}, {"満腹度が 30 さがった"},
         {Written(CharaRecord::kFullness, 70)}, {}, {}},
        {"kind 99: a weapon seal goes, no shield", 99, 0, hero, twoSeals, {}, {0, 1},
         {"印が消えてしまった", std::string(kNothing)}, {},
         [](game::ObjView item) {
             // Removal needs its own chain, since Sealed can only add. The bits are rebuilt last,
             // from the ids that are left.
             game::RemoveSeal(item, 26, 1);
             game::CompactSeals(item);
             game::RebuildSealBits(item);
         }, {}},
        {"a kind without effect", 80, 0, hero, kPlainWeapon, {}, {}, {"しかし、何もおこらなかった"}, {}, {}, {}},
        {"a kind past the table", 600, 0, hero, {}, {}, {}, {"しかし、何もおこらなかった"}, {}, {}, {}},
    };
    for (const Case& c : cases) Check(c);
}

// Numbers from a peer: 64-bit amounts, no healing, HP at least the level,
// gitan within 0 .. 999,999.
TEST_F(AttackItemEffect, HostileNumbersAreClamped) {
    // Both ends of the 32-bit range, -1 and zero: values where a 32-bit product or a negative
    // amount would go wrong.
    const std::int32_t numbers[] = {std::numeric_limits<std::int32_t>::min(), -1, 0,
                                    std::numeric_limits<std::int32_t>::max()};
    for (std::uint16_t kind = 128; kind <= 145; ++kind) {
        for (const std::int32_t number : numbers) {
            // Tripled in 64 bits, since 3 * 2,147,483,647 does not fit in 32. The cap of 20 is the
            // default hero's 30 HP less level 10.
            const std::int64_t damage = number > 0 ? std::min<std::int64_t>(3LL * number, 20) : 0;
            std::vector<HeroWrite> writes;
            // Zero damage still gives a message but must not write HP, not even the same value.
            if (damage > 0) writes.push_back(Written(CharaRecord::kHp, 30 - damage));
            const std::string name = "kind " + std::to_string(kind) + " number " + std::to_string(number);
            Check({name.c_str(), kind, number, {}, {}, {}, {}, {std::to_string(damage) + " ダメージを受けた"}, writes, {}, {}});
        }
    }
    struct GitanCase {
        std::int32_t number;
        int flipDraw;
        const char* message;
        std::uint32_t gitan;
    };
    // The amount is five times the number, and the draw gives the direction: 0 gains, 255 loses. A
    // negative number turns that round, so -1 with 255 gains 5. The lowest number with 255 would
    // gain far more than fits and stops at 999,999, from 5000 a gain of 994,999; with 0 it takes
    // just the 5000 there are.
    const GitanCase gitanCases[] = {
        {std::numeric_limits<std::int32_t>::min(), 255, "994999 ギタン獲得", 999999},
        {std::numeric_limits<std::int32_t>::min(), 0, "5000 ギタン失った", 0},
        {std::numeric_limits<std::int32_t>::max(), 255, "5000 ギタン失った", 0},
        {std::numeric_limits<std::int32_t>::max(), 0, "994999 ギタン獲得", 999999},
        {-1, 255, "5 ギタン獲得", 5005},
        {0, 255, "0 ギタン獲得", 5000},
    };
    HeroSetup rich;
    rich.gitan = 5000;
    for (const GitanCase& g : gitanCases) {
        std::vector<HeroWrite> writes;
        if (g.gitan != rich.gitan) writes.push_back(Written(CharaRecord::kGitan, g.gitan));
        const std::string name = "kind 566 number " + std::to_string(g.number);
        Check({name.c_str(), 566, g.number, rich, {}, {}, {g.flipDraw}, {g.message}, writes, {}, {}});
    }
    // HP at or below the level: the hero takes nothing and is not healed.
    for (const std::uint16_t hp : {10, 5, 1}) {
        // At 10 HP nothing is left above the level to lose. At 5 and 1, simply setting HP to the
        // level would raise it to 10.
        HeroSetup low;
        low.hp = hp;
        Check({"HP at or below the level", 128, 4, low, {}, {}, {}, {"0 ダメージを受けた"}, {}, {}, {}});
        Check({"fixed damage, HP at or below the level", 569, 0, low, {}, {}, {}, {"0 ダメージを受けた"}, {}, {}, {}});
    }
}

// The item steps follow only addresses of the object table that can be read.
TEST_F(AttackItemEffect, ItemStepsRefuseAddressesOutsideTheTable) {
    const game::GameAddress weapon = game.Item(kWeaponRecord).Kind(10).Number(3).Address();
    // Room for four seals, so that id 96 further down is turned away for its number and not for
    // lack of space.
    Mem().Set(weapon + ItemRecord::kSealCapacity, 4);
    game.ClearWriteLog();
    // An address inside the record but not at its start, one from ExtRecord, and an empty one.
    for (const game::GameAddress bad : {weapon + 4, game.ExtRecord(5), game::GameAddress{}}) {
        EXPECT_EQ(net::AttackAddSeal(bad, 26), kNothing);
        EXPECT_EQ(net::AttackChangeNumber(bad, -1), kNothing);
    }
    EXPECT_TRUE(game.WriteLog().empty());
    // The same steps on the record itself; a seal id outside 1-95 adds nothing.
    EXPECT_EQ(net::AttackAddSeal(weapon, 96), kNothing);
    EXPECT_EQ(net::AttackChangeNumber(weapon, 0), kNothing);
    EXPECT_TRUE(game.WriteLog().empty());
    // From 3 to the top of 99 is 96. Adding the 64-bit maximum straight to 3 would overflow, so
    // the amount has to be limited first.
    EXPECT_EQ(net::AttackChangeNumber(weapon, std::numeric_limits<std::int64_t>::max()), "修正値が 96 あがった");
    EXPECT_EQ(game::GetItemNumberAt(weapon), 99);
    // With the handle closed the item can no longer be read, so an address accepted above now
    // changes nothing.
    CloseHandle();
    EXPECT_EQ(net::AttackAddSeal(weapon, 26), kNothing);
}

// A hack whose attack check applies every attack it gets.
class AttackingHack : public hack::VeyraHackNormalHackBase {
public:
    AttackingHack() { menuIndex = 12; }
    std::string GetHackName() const override { return "AttackingHack"; }
    std::uint16_t Network_GetAttackItemId() const override { return 410; }
    // The returned function holds a pointer to networkData, so it must not be called once the hack
    // is gone. Passing the network data as the message target is what brings the attack's message
    // into Messages().
    hack::VeyraHackNetwork::AttackCheckFunc Network_AttackCheck() const override {
        return [log = log_](const game::AttackItemData& attack) { net::ApplyAttackItemEffect(attack, *log); };
    }

private:
    hack::VeyraHackNetwork::NetworkData* log_ = &networkData;
};

// Follows an attack from the received queue to the game: NetworkInit enables the attack record,
// ObjConvert gets the hero's record, and the attack check applies what is queued. Afterwards the
// queue must be empty, HP written once and the message last in the list.
TEST_F(AttackItemEffect, AReceivedAttackReachesTheHeroThroughTheHacksAttackCheck) {
    hack::HackContext& context = hack::TheHackContext();
    context.OptionShareItem = 1;
    context.askYesNo = [](const std::string&, const std::string&) { return true; };
    AttackingHack hack;
    ASSERT_EQ(hack.NetworkInit(), 0);
    ASSERT_TRUE(hack.networkData.attackData.enabled);
    // Only the attack record takes part.
    for (hack::VeyraHackNetwork::NetworkDataBase* record : hack.networkData.Records()) {
        // With the other records off, their work can add no writes to the log compared at the end.
        record->enabled = record == &hack.networkData.attackData;
    }

    SetUpHero({});
    // Has to come before the floor and turn values below, which a later read would overwrite.
    game::ReadGameSnapshot();
    game::GameSnapshot& s = game::TheGameSnapshot();
    s.currentFloor = 3;
    s.floorTurns = 6;
    s.previousFloorTurns = 5;
    s.totalTurns = 100;
    game::AttackItemData arrows;
    arrows.item.kind = 130;
    // Four arrows at 3 damage each: 30 HP become 18, still above the stop at level 10.
    arrows.item.number = 4;
    arrows.item.randomId = 77;
    hack.networkData.attackData.received.push_back(arrows);
    game.ClearWriteLog();

    game::ObjRecordBuffer heroRecord{};
    game::ReadObjRecord(Hero(), heroRecord);
    hack.networkData.ObjConvert(game::ObjView(heroRecord), Hero());

    EXPECT_TRUE(hack.networkData.attackData.received.empty());
    EXPECT_EQ(Writes(), (std::vector<Write>{{(Hero() + CharaRecord::kHp).address.Value(), {18, 0}}}));
    EXPECT_EQ(hack.networkData.Messages().back(), "12 ダメージを受けた");
}

}  // namespace
