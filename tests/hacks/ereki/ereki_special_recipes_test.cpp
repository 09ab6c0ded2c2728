// ErekiSpecialSynthesis's recipes: what a 怪盗ペリカン makes of a box and the
// items it holds after it, through the per-object pass.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/ereki_box.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "hacks/ereki/ereki_special_synthesis.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using Kinds = std::vector<std::uint16_t>;

// One held item as the case sets it up.
struct Held {
    // The cases fill these fields by position, so their order matters: {109, 0, 0, 0, 12} sets a
    // durability of 12 and {191, 0, 0, 0, 0, 6000} a price of 6000. A field inserted in the middle
    // would silently shift the values of the cases.
    std::uint16_t kind;
    std::uint16_t written = 0;  // on a 215 or 225
    std::uint8_t flags = 0;
    std::int32_t number = 0;
    std::uint16_t durability = 0;
    // Put treats 0 and above as a price, so a price of 0 also makes the item stolen; only a
    // negative value means unpriced.
    std::int64_t price = -1;  // priced: in place state 104
};

// Hold lays the items out in records and places the monster that holds them, Pass runs the
// per-object pass with the scripted draws, and HeldKinds reads the outcome through the monster's
// held slots.
class ErekiSpecialRecipesTest : public HakujaHackTest<hacks::VeyraHackErekiSpecialSynthesis> {
protected:
    static constexpr std::uint16_t kPerikan = 123;
    static constexpr std::uint32_t kFirstHeld = 310;
    // Twenty records above the first held item, so a pot's contents never share a record with the
    // held items, of which there are at most five.
    static constexpr std::uint32_t kFirstContent = 330;
    // Out of reach of the item rules: not a state they take.
    static constexpr std::uint8_t kHeldPlace = game::ItemRecord::kPlaceState48;
    static constexpr std::uint8_t kStolenPlace = 104;

    void SetUp() override { Play(5); }

    game::GameAddress Put(std::uint32_t index, const Held& item) {
        // The cases of a loop reuse the same records, so whatever the previous case left there has
        // to go first.
        ClearRecord(index);
        auto builder = game.Item(index).Kind(item.kind).Number(item.number).PlaceState(kHeldPlace);
        // Both stamps equal the kind, which is how an item looks once the pass has handled it
        // before.
        builder.Set(ItemRecord::kCategory, game::ItemCategoryOfKind(item.kind))
            .Set(ItemRecord::kFlags, item.flags)
            .Set(ItemRecord::kWrittenKind, item.written)
            .Set(ItemRecord::kDurability, item.durability)
            .Set(ItemRecord::kSealCapacity, 16)
            .Set(ItemRecord::kKindStamp, item.kind)
            .Set(ItemRecord::kKindStampCopy, item.kind);
        // This second place state replaces kHeldPlace; the recipes tell stolen goods by it and by
        // the price.
        if (item.price >= 0) builder.PlaceState(kStolenPlace).Set(ItemRecord::kBuyPrice, item.price);
        return builder.Address();
    }
    // The Perikan holding the items, in records 310 on.
    std::vector<game::GameAddress> Hold(const std::vector<Held>& items) {
        std::vector<game::GameAddress> at;
        // The item at position k goes into record 310 + k and into held slot k, so the returned
        // addresses can be indexed by position.
        for (std::size_t k = 0; k < items.size(); ++k) at.push_back(Put(kFirstHeld + k, items[k]));
        PlaceMonster(kPerikan, 1, 20, 20, "ケルナ+").Holding(at);
        return at;
    }
    std::uint16_t KindAt(game::GameAddress at) { return Mem().U16(at + ItemRecord::kKind.Offset()); }
    // A type word of 0xFFFF marks a record as free.
    bool Freed(game::GameAddress at) { return Mem().U16(at + game::ObjRecord::kTypeWord.Offset()) == 0xFFFF; }
    game::GameAddress HeldSlot(std::size_t position) {
        return game::GameAddress(Mem().U32(game.Record(kRecord) + CharaRecord::kHeldItems[position].Offset()));
    }
    // Per position: the kind at the held address, 0 for a cleared slot (its
    // record then freed).
    Kinds HeldKinds(const std::vector<game::GameAddress>& at) {
        Kinds kinds;
        for (std::size_t k = 0; k < at.size(); ++k) {
            const game::GameAddress slot = HeldSlot(k);
            kinds.push_back(slot.IsZero() ? 0 : KindAt(slot));
            // A consumed item must lose both its slot and its record. A surviving one must keep
            // its own slot: the items behind a consumed one do not move up, so a merge leaves gaps
            // such as {517, 0, 459, 0}.
            if (slot.IsZero()) {
                EXPECT_TRUE(Freed(at[k])) << "position " << k;
            } else {
                EXPECT_EQ(slot, at[k]) << "position " << k;
            }
        }
        return kinds;
    }
    // The writes into the object table.
    std::vector<Write> TableWrites(const std::vector<Write>& writes) {
        const std::uint32_t table = game.ObjTable().Value();
        const std::uint32_t end = table + game::ObjTable::kRecordCount * game::ObjLayout::kSize;
        std::vector<Write> inTable;
        for (const Write& write : writes) {
            // A write belongs to the table by its start address; the end of the range is
            // exclusive.
            if (write.first >= table && write.first < end) inTable.push_back(write);
        }
        return inTable;
    }
    // Every write into the table lands in a held record, a pot's contents
    // or the monster's held slots.
    void ExpectWritesInPlace(const std::vector<Write>& writes) {
        const std::uint32_t table = game.ObjTable().Value();
        const std::uint32_t slots = game.Record(kRecord).Value() + CharaRecord::kHeldItems[0].Offset();
        for (const auto& [address, bytes] : TableWrites(writes)) {
            const std::uint32_t end = address + static_cast<std::uint32_t>(bytes.size());
            // Five held slots of four bytes each make the 20. The end of the write is checked too,
            // so one that starts in place but runs past the slots fails.
            const bool inSlots = address >= slots && end <= slots + 20;
            // One window covers records 310 to 339, held items and pot contents together.
            const bool inItems = address >= table + kFirstHeld * game::ObjLayout::kSize &&
                                 end <= table + (kFirstContent + 10) * game::ObjLayout::kSize;
            EXPECT_TRUE(inSlots || inItems) << std::hex << address;
        }
    }
};

// The after list gives one kind per held position, with 0 for an item that was consumed.
struct RecipeCase {
    const char* what;
    std::vector<Held> held;
    std::vector<int> draws;
    Kinds after;
};

TEST_F(ErekiSpecialRecipesTest, RecipesAsData) {
    const Held wetScroll{226};
    // A recipe looks at the items directly behind the box: 445 and 104 make 517, but with 191
    // between them nothing happens. Single draws pick from a set by remainder, 6 mod 4 = 2 and 17
    // mod 10 = 7. A box with fewer items behind it than the recipe needs is left alone, as is one
    // outside the recipe's box range: 438 takes the four different items, 445 does not.
    const RecipeCase cases[] = {
        {"one next kind, at the box's level", {{445}, {104}}, {}, {517, 0}},
        {"at level 2", {{446}, {104}}, {}, {518, 0}},
        {"one of a set", {{445}, {199}}, {}, {420, 0}},
        {"a transcription scroll counts as its written kind", {{445}, {225, 220}}, {}, {540, 0}},
        {"a blessed staff", {{445}, {371, 0, ItemRecord::kFlagBlessed}}, {}, {494, 0}},
        {"a staff not blessed", {{445}, {371}}, {}, {445, 371}},
        {"r mod 4", {{445}, {158}}, {6}, {559, 0}},
        {"r mod 10", {{445}, {157}}, {17}, {467, 0}},
        {"a pair of different fire items", {{445}, {224}, {181}}, {}, {462, 0, 0}},
        {"the same fire item twice", {{445}, {181}, {181}}, {}, {445, 181, 181}},
        {"three gold items, repeats allowed", {{445}, {28}, {28}, {205}}, {}, {481, 0, 0, 0}},
        {"three items need the room", {{4}, {7}, {445}, {28}, {67}}, {}, {4, 7, 445, 28, 67}},
        {"a pair in either order", {{445}, {94}, {95}}, {}, {429, 0, 0}},
        {"91 and 92: a byte draw below 128", {{445}, {91}, {92}}, {10}, {453, 0, 0}},
        {"91 and 92: a byte draw above 127", {{445}, {92}, {91}}, {200}, {480, 0, 0}},
        {"91 and a rice ball", {{445}, {150}, {91}}, {}, {450, 0, 0}},
        {"a triple, direct", {{445}, {398}, {394}, {393}}, {}, {512, 0, 0, 0}},
        {"four different in a box range", {{438}, {161}, {362}, wetScroll, {214}}, {}, {455, 0, 0, 0, 0}},
        {"four different outside the box range",
         {{445}, {161}, {362}, wetScroll, {214}},
         {},
         {445, 161, 362, 226, 214}},
        {"the dragon recipe", {{468}, {225, 197}, {160}, {225, 198}, {377}}, {}, {432, 0, 0, 0, 0}},
        {"the dragon recipe with a blank scroll",
         {{468}, {215, 197}, {160}, {225, 198}, {377}},
         {},
         {468, 215, 160, 225, 377}},
        {"paired with the item", {{445}, {174}}, {}, {460, 0}},
        {"paired with the item in its box range", {{423}, {363}}, {}, {508, 0}},
        {"paired with the item outside its box range", {{445}, {363}}, {}, {445, 363}},
        {"evolution: 447 into 448", {{447}, {167}}, {}, {448, 0}},
        {"devolution: 448 into 447", {{448}, {169}}, {}, {447, 0}},
        {"no devolution at the first level", {{445}, {182}}, {}, {445, 182}},
        {"a second box after a merge", {{445}, {104}, {445}, {173}}, {}, {517, 0, 459, 0}},
        {"the box found after a non-box", {{191}, {445}, {87}}, {}, {191, 500, 0}},
        {"nothing matches", {{445}, {191}, {104}}, {}, {445, 191, 104}},
    };
    for (const RecipeCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<game::GameAddress> at = Hold(c.held);
        const std::vector<Write> writes = Pass(c.draws);
        EXPECT_EQ(HeldKinds(at), c.after);
        ExpectWritesInPlace(writes);
        // A leftover number would mean that the recipe reached its result without the draw the
        // case is about.
        EXPECT_EQ(drawsLeft, 0u);
    }
}

TEST_F(ErekiSpecialRecipesTest, CarriedLevelKeepsSealsAndEmptyGauge) {
    const std::vector<game::GameAddress> at = Hold({{446}, {104}});
    // Level, gauge and seals are written after Hold, because Put clears the record.
    Mem().SetU32(at[0] + ItemRecord::kExperience.Offset(), game::ErekiExperienceOfLevel(3));
    Mem().SetU16(at[0] + ItemRecord::kGauge.Offset(), 0);
    SetSeals({3, 9}, kFirstHeld);
    Pass();
    // If the merge did not happen, the checks below would describe the old box, so the test stops
    // here.
    ASSERT_EQ(KindAt(at[0]), 518);
    EXPECT_EQ(HeldSeals(kFirstHeld), (std::vector<std::uint8_t>{3, 9}));
    // The synthetic status table allows 518 level 3.
    EXPECT_EQ(ItemValue(ItemRecord::kExperience, kFirstHeld), game::ErekiExperienceOfLevel(3));
    // The merge does not refill the gauge: an empty one stays empty.
    EXPECT_EQ(ItemValue(ItemRecord::kGauge, kFirstHeld), 0);
    // The stamp moves along with the kind, so the new box still looks like an item already
    // handled.
    EXPECT_EQ(ItemValue(ItemRecord::kKindStamp, kFirstHeld), 518);
    EXPECT_TRUE(Freed(at[1]));
    EXPECT_TRUE(HeldSlot(1).IsZero());
}

TEST_F(ErekiSpecialRecipesTest, GitanFedToABox) {
    struct GitanCase {
        std::uint8_t flags;
        std::int32_t amount;
        std::uint32_t experience;  // from 50
    };
    // The factor is 100 for blessed, 10 for plain and 1 for cursed gitan: from 50, an amount of
    // 100 gives 10050, 1050 and 150. The result is held within 32 unsigned bits at both ends, so a
    // plain -100 gives 50 - 1000 = -950, stored as 0.
    const GitanCase cases[] = {
        {ItemRecord::kFlagBlessed, 100, 10050},
        {ItemRecord::kFlagCursed, 100, 150},
        {0, 100, 1050},
        // Computed in 64 bits, then saturated.
        {ItemRecord::kFlagBlessed, 0x7FFFFFFF, 0xFFFFFFFF},
        {0, -100, 0},
    };
    for (const GitanCase& c : cases) {
        SCOPED_TRACE(c.amount);
        const std::vector<game::GameAddress> at =
            Hold({{445}, {game::ItemKind::kGitanPile, 0, c.flags, c.amount}, {191}});
        Mem().SetU32(at[0] + ItemRecord::kExperience.Offset(), 50);
        const std::vector<Write> writes = Pass();
        EXPECT_EQ(ItemValue(ItemRecord::kExperience, kFirstHeld), c.experience);
        // The gitan is used up in each case, even when it lowers the experience, and the item
        // behind it stays.
        EXPECT_EQ(HeldKinds(at), (Kinds{445, 0, 191}));
        ExpectWritesInPlace(writes);
    }
}

TEST_F(ErekiSpecialRecipesTest, PotRecipesEmptyThePotsFirst) {
    // A やりすごしの壺 with one item in it.
    const game::GameAddress content = Put(kFirstContent, {191});
    std::vector<game::GameAddress> at = Hold({{445}, {389}});
    // The contents are linked after Hold, since Put would clear the pot's record and the link with
    // it.
    game.Item(kFirstHeld + 1).Contents({content});
    Pass();
    EXPECT_EQ(HeldKinds(at), (Kinds{454, 0}));
    EXPECT_TRUE(Freed(content));

    // 回復の壺 counted until their numbers reach 10; each consumed pot's contents go.
    const game::GameAddress first = Put(kFirstContent, {191});
    const game::GameAddress second = Put(kFirstContent + 1, {191});
    const game::GameAddress kept = Put(kFirstContent + 2, {191});
    at = Hold({{445}, {392, 0, 0, 4}, {392, 0, 0, 6}, {392, 0, 0, 6}});
    game.Item(kFirstHeld + 1).Contents({first});
    game.Item(kFirstHeld + 2).Contents({second});
    game.Item(kFirstHeld + 3).Contents({kept});
    Pass();
    // 4 + 6 = 10 is reached at the second pot, so the third is neither consumed nor emptied,
    // although it would match as well.
    EXPECT_EQ(HeldKinds(at), (Kinds{527, 0, 0, 392}));
    EXPECT_TRUE(Freed(first));
    EXPECT_TRUE(Freed(second));
    EXPECT_FALSE(Freed(kept));

    // 合成の壺 that never reach 6 leave everything.
    at = Hold({{445}, {397, 0, 0, 2}, {397, 0, 0, 3}});
    const std::vector<Write> writes = Pass();
    EXPECT_EQ(HeldKinds(at), (Kinds{445, 397, 397}));
    // 2 + 3 = 5 falls short of 6. The count has to be finished before anything is changed, so not
    // even a temporary write to the table is allowed.
    EXPECT_TRUE(TableWrites(writes).empty());
}

TEST_F(ErekiSpecialRecipesTest, ThreeWishBraceletsNeedNothingAt404) {
    std::vector<game::GameAddress> at = Hold({{445}, {109}, {109}, {109}});
    Pass({48});  // 48 mod 45 = 3
    EXPECT_EQ(HeldKinds(at), (Kinds{419, 0, 0, 0}));

    at = Hold({{445}, {109}, {109, 0, 0, 0, 12}, {109}});
    // The bracelet with durability 12 spoils the whole set, not just its own part. No draw is
    // scripted because nothing is made.
    Pass();
    EXPECT_EQ(HeldKinds(at), (Kinds{445, 109, 109, 109}));
}

TEST_F(ErekiSpecialRecipesTest, StolenGoodsTillTheirPricesReach10000) {
    // The first priced item decides: only stolen goods count then.
    std::vector<game::GameAddress> at =
        Hold({{416}, {191, 0, 0, 0, 0, 6000}, {191, 0, 0, 0, 0, 4000}, {104, 0, 0, 0, 0, 5000}});
    // 6000 + 4000 is exactly 10000, which is enough, so the third item is not taken.
    Pass({10});
    EXPECT_EQ(HeldKinds(at), (Kinds{414, 0, 0, 104}));

    at = Hold({{435}, {191, 0, 0, 0, 0, 9000}, {104}});
    // The unpriced 104 does not count towards the sum, which stays at 9000.
    Pass();
    EXPECT_EQ(HeldKinds(at), (Kinds{435, 191, 104}));

    at = Hold({{445}, {104, 0, 0, 0, 0, 20000}});
    // For 445 a price of 20000 brings nothing, and the stolen 104 doesn't fall back to the
    // ordinary recipe that would give 517.
    Pass();
    EXPECT_EQ(HeldKinds(at), (Kinds{445, 104}));
}

TEST_F(ErekiSpecialRecipesTest, HeldAddressOutsideTheTableChangesNothing) {
    const game::GameAddress outside = game.ObjTable() + 512 * game::ObjLayout::kSize;
    // This address lies inside the table but four bytes into a record, so a plain range check
    // would accept it.
    const game::GameAddress inside = game.Record(kFirstHeld + 1) + 4;
    for (const game::GameAddress stray : {outside, inside}) {
        std::vector<game::GameAddress> at = Hold({{445}, {104}});
        // The stray address stands first in the ingredient's slot and further down in the box's
        // slot. The monster is placed again each time so that its held slots take the altered
        // list.
        at[1] = stray;
        PlaceMonster(kPerikan, 1, 20, 20, "ケルナ+").Holding(at);
        // The monster's own record lies in the table too, so its held slots must also stay
        // unwritten.
        EXPECT_TRUE(TableWrites(Pass()).empty());

        at = Hold({{445}, {104}});
        at[0] = stray;
        PlaceMonster(kPerikan, 1, 20, 20, "ケルナ+").Holding(at);
        EXPECT_TRUE(TableWrites(Pass()).empty());
    }
}

// The using declarations make two static helpers of the hack public, so they can be tested without
// a game.
class RecipeLevels : public hacks::VeyraHackErekiSpecialSynthesis {
public:
    using VeyraHackErekiSpecialSynthesis::GetBoxKindOfLevel_;
    using VeyraHackErekiSpecialSynthesis::GetBoxLevel_;
};

TEST(ErekiSpecialRecipeLevels, BoxLevelsAndFamilyKinds) {
    struct LevelCase {
        std::uint16_t kind;
        int level;
    };
    // The level is the kind's position in its family, counted from 1: 445 is level 1 and 449 level
    // 5, while the family of 441 ends with 444 at level 4.
    for (const LevelCase c : {LevelCase{442, 2}, {443, 3}, {444, 4}, {448, 4}, {449, 5}, {445, 1}, {433, 2}}) {
        EXPECT_EQ(RecipeLevels::GetBoxLevel_(c.kind), c.level) << c.kind;
    }
    struct KindCase {
        std::uint16_t kind;
        int level;
        std::uint16_t result;
    };
    // A level outside the family is brought back to its nearest end: 441 at 5 gives 444, 444 at 0
    // gives 441 and 446 at 9 gives 449. The starting kind only selects the family, so 449 at 1
    // goes back down to 445.
    const KindCase kinds[] = {
        {441, 5, 444}, {444, 0, 441}, {442, 3, 443}, {449, 1, 445}, {445, 4, 448}, {446, 9, 449}, {432, 2, 433},
    };
    for (const KindCase& c : kinds) {
        EXPECT_EQ(RecipeLevels::GetBoxKindOfLevel_(c.kind, c.level), c.result) << c.kind << " at " << c.level;
    }
}

}  // namespace
}  // namespace sim
