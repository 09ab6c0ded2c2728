// The ShinsouMPI family's special synthesis through the per-object pass of
// each variant, on the items a synthesis monster holds and in a synthesis
// pot, after a floor start through the driver.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <utility>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "smpi_pass.h"

namespace {

using game::CharaRecord;
using game::GameAddress;
using game::ItemRecord;
using game::ObjRecord;

using Variant = sim::SmpiVariant;
constexpr auto& kVariants = sim::kSmpiVariants;

constexpr std::uint16_t kSynthesisMonster = 123;
constexpr std::uint16_t kMagicStaff = 375;
constexpr std::uint16_t kPlainPot = 403;
constexpr std::uint16_t kWeapon = 2;
constexpr std::uint16_t kShield = 50;

struct Held {
    std::uint16_t kind;
    std::int32_t number = 0;
    std::vector<std::uint8_t> seals = {};
    std::uint16_t baseStrength = 0;
    std::uint8_t flags = 0;
    std::uint16_t writtenKind = 0;
};

// What became of an item: its kind and number, or freed.
struct After {
    std::uint16_t kind;
    std::int32_t number;
    bool operator==(const After&) const = default;
};
constexpr After kFreed{0xFFFF, -1};

std::ostream& operator<<(std::ostream& out, const After& a) { return out << "{" << a.kind << ", " << a.number << "}"; }

class SmpiSynthesis : public sim::SmpiPass {
protected:
    static constexpr std::uint32_t kFirstItem = 310;
    static constexpr std::uint16_t kFloor = 5;

    // The variant selected and its floor start run; then a tick on the floor.
    void PlayAs(Variant variant) {
        SelectedAs(variant);
        StartFloor(kFloor);
        OnFloor(kFloor);
    }

    // Seen by the hack's item rules already.
    static void Stamp(sim::ItemBuilder& item, std::uint16_t kind) {
        item.Set(ItemRecord::kKindStamp, kind).Set(ItemRecord::kKindStampCopy, kind);
        item.Set(ItemRecord::kKindStamp2, kind).Set(ItemRecord::kKindStamp2Copy, kind);
    }
    GameAddress Put(std::uint32_t index, const Held& held) {
        ClearRecord(index);
        auto item = game.Item(index).Kind(held.kind).Number(held.number);
        item.Set(ItemRecord::kCategory, game::ItemCategoryOfKind(held.kind));
        Stamp(item, held.kind);
        item.Set(ItemRecord::kSealCapacity, 16).Set(ObjRecord::kFlags, held.flags);
        item.Set(ItemRecord::kBaseStrength, held.baseStrength).Set(ItemRecord::kWrittenKind, held.writtenKind);
        Mem().SetBytes(item.Address() + ItemRecord::kSealIds.Offset(), held.seals);
        item.Set(ItemRecord::kSealCount, static_cast<std::int64_t>(held.seals.size()));
        return item.Address();
    }
    std::vector<GameAddress> PutAll(const std::vector<Held>& held) {
        std::vector<GameAddress> items;
        for (std::size_t k = 0; k < held.size(); ++k) {
            items.push_back(Put(kFirstItem + static_cast<std::uint32_t>(k), held[k]));
        }
        return items;
    }
    // Held by a synthesis monster at kRecord, in order.
    std::vector<GameAddress> Hold(const std::vector<Held>& held) {
        // Marked as changed once already.
        PlaceMonster(kSynthesisMonster, 1, 20, 20, "ケルナ+");
        const std::vector<GameAddress> items = PutAll(held);
        for (std::size_t k = 0; k < items.size(); ++k) {
            Mem().Set(game.Record(kRecord) + CharaRecord::kHeldItems[k], items[k].Value());
        }
        return items;
    }
    // In a synthesis pot at kRecord, in order.
    std::vector<GameAddress> InPot(const std::vector<Held>& held) {
        ClearRecord();
        const std::vector<GameAddress> items = PutAll(held);
        sim::ItemBuilder pot = game.Item(kRecord).Kind(game::ItemKind::kSynthesisPot).Number(3).At(5, 6);
        pot.Contents({items[0], items[1]});
        Stamp(pot, game::ItemKind::kSynthesisPot);
        return items;
    }

    After AfterAt(GameAddress at) {
        if (Mem().U16(at) == 0xFFFF) return kFreed;
        return {Mem().U16(at + ItemRecord::kKind.Offset()),
                static_cast<std::int32_t>(Mem().U32(at + ItemRecord::kNumber.Offset()))};
    }
    std::vector<After> AfterAll(const std::vector<GameAddress>& items) {
        std::vector<After> all;
        for (const GameAddress at : items) all.push_back(AfterAt(at));
        return all;
    }
    std::uint8_t FlagsAt(GameAddress at) { return Mem().U8(at + ObjRecord::kFlags.Offset()); }
    std::uint16_t DurabilityAt(GameAddress at) { return Mem().U16(at + ItemRecord::kDurability.Offset()); }
    std::vector<std::uint8_t> SealsAt(GameAddress at) {
        const std::vector<std::uint8_t> bytes = Mem().Bytes(at + ItemRecord::kSealIds.Offset(), 16);
        return {bytes.begin(), bytes.begin() + Mem().U8(at + ItemRecord::kSealCount.Offset())};
    }
};

// The rules of the synthesis monsters, in every variant alike.
TEST_F(SmpiSynthesis, MonsterRulesByVariant) {
    struct Case {
        const char* name;
        std::vector<Held> held;
        std::vector<After> after;
        // The first is a staff made with the draw: Hard's number is one less.
        bool drawnStaff = false;
    };
    const Case cases[] = {
        {"two healing bracelets", {{98}, {98}}, {{113, 0}, kFreed}},
        // Kind 146 has no definition in the game's table (a separator), so
        // the kind change leaves the rice ball; the bonito still goes.
        {"big rice ball and bonito", {{149}, {40}}, {{149, 0}, kFreed}},
        {"odd rice ball and bonito", {{153}, {40}}, {{153, 0}, kFreed}},
        {"bonito first", {{40}, {149}}, {{40, 0}, {149, 0}}},
        {"plain pot, weapon with %&", {{kPlainPot, 4}, {kWeapon, 0, {7, '%', '&'}}}, {{405, 1}, kFreed}},
        // The scan ends where the next slot is empty, not at an empty slot.
        {"plain pot, weapon with _%&", {{kPlainPot, 4}, {kWeapon, 0, {0, '%', '&'}}}, {{405, 1}, kFreed}},
        {"plain pot, weapon with 7_%&", {{kPlainPot, 4}, {kWeapon, 0, {7, 0, '%', '&'}}},
         {{kPlainPot, 4}, {kWeapon, 0}}},
        {"plain pot, weapon with &%", {{kPlainPot, 4}, {kWeapon, 0, {'&', '%'}}}, {{kPlainPot, 4}, {kWeapon, 0}}},
        {"plain pot, shield with %&", {{kPlainPot, 4}, {kShield, 0, {'%', '&'}}}, {{kPlainPot, 4}, {kShield, 0}}},
        {"plain pot, shield with _Q", {{kPlainPot, 4}, {kShield, 0, {'_', 'Q'}}}, {{399, 4}, kFreed}},
        {"plain pot, weapon with _Q", {{kPlainPot, 4}, {kWeapon, 0, {'_', 'Q'}}}, {{kPlainPot, 4}, {kWeapon, 0}}},
        {"weapon +1 of strength 2, weakening", {{kWeapon, 1, {}, 2}, {393}}, {{kWeapon, -2}, kFreed}},
        {"weapon +5 of strength 9, weakening", {{kWeapon, 5, {}, 9}, {393}}, {{kWeapon, 2}, kFreed}},
        {"shield -1 of strength 0, weakening", {{kShield, -1}, {393}}, {{kShield, 0}, kFreed}},
        {"staff of 2, weakening", {{352, 2}, {393}}, {{352, 0}, kFreed}},
        {"weapon +98, strengthening", {{kWeapon, 98}, {390}}, {{kWeapon, 99}, kFreed}},
        {"staff of 97, strengthening", {{352, 97}, {390}}, {{352, 99}, kFreed}},
        {"bracelet, strengthening", {{98, 1}, {390}}, {{98, 1}, {390, 0}}},
        {"magic staff, misfortune seed", {{kMagicStaff}, {169}}, {{381, 3}, kFreed}, true},
        {"magic staff, confusion grass", {{kMagicStaff}, {174}}, {{380, 4}, kFreed}, true},
        {"magic staff, sleeping grass", {{kMagicStaff}, {175}}, {{382, 4}, kFreed}, true},
        {"magic staff, Kiguni seed", {{kMagicStaff}, {179}}, {{378, 4}, kFreed}, true},
        {"magic staff, pot with bit 0x08", {{kMagicStaff}, {389, 0, {}, 0, 0x08}}, {{379, 2}, kFreed}, true},
        {"magic staff, pot without it", {{kMagicStaff}, {389}}, {{kMagicStaff, 0}, {389, 0}}},
        {"grass before the magic staff", {{169}, {kMagicStaff}}, {{169, 0}, {kMagicStaff, 0}}},
        {"staff 381 recharged", {{381, 5}, {kMagicStaff}}, {{381, 8}, kFreed}},
        {"staff 378 recharged", {{378, 98}, {kMagicStaff}}, {{378, 99}, kFreed}},
        {"other staff, magic staff", {{352, 5}, {kMagicStaff}}, {{352, 5}, {kMagicStaff, 0}}},
    };
    for (const Variant variant : kVariants) {
        PlayAs(variant);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(variant) << ": " << c.name);
            const std::vector<GameAddress> items = Hold(c.held);
            // Draw 17 of 100 picks the second number of Normal's and Easy's
            // weights, the first of Hard's.
            Pass({17});
            std::vector<After> expected = c.after;
            if (c.drawnStaff && variant >= Variant::kHard) --expected[0].number;
            EXPECT_EQ(AfterAll(items), expected);
            if (expected[1] == kFreed) {
                EXPECT_EQ(Mem().U32((game.Record(kRecord) + CharaRecord::kHeldItems[1]).address), 0u);
            }
        }
    }
}

// The made items are identified; the bracelet gets the variant's durability.
TEST_F(SmpiSynthesis, MadeItemsAreIdentified) {
    PlayAs(Variant::kNormal);
    const std::vector<Held> pairs[] = {
        {{kPlainPot, 4}, {kWeapon, 0, {'%', '&'}}},
        {{kPlainPot, 4}, {kShield, 0, {'_', 'Q'}}},
        {{kMagicStaff}, {169}},
    };
    for (const std::vector<Held>& pair : pairs) {
        SCOPED_TRACE(pair[1].kind);
        const std::vector<GameAddress> items = Hold(pair);
        Pass({17});
        EXPECT_NE(FlagsAt(items[0]) & ItemRecord::kFlagIdentified, 0);
    }
    const std::vector<GameAddress> bracelets = Hold({{98}, {98}});
    Pass();
    EXPECT_EQ(DurabilityAt(bracelets[0]), 16);
}

// A written blank scroll is no longer blank; an empty one takes every seal off.
TEST_F(SmpiSynthesis, BlankScrollTakesTheSealsOff) {
    PlayAs(Variant::kHard);
    const std::vector<std::uint8_t> seals{7, 8, 9};
    const std::vector<GameAddress> written = Hold({{kWeapon, 0, seals}, {215, 0, {}, 0, 0, 197}});
    Pass();
    EXPECT_EQ(SealsAt(written[0]), seals);
    EXPECT_EQ(AfterAt(written[1]).kind, 215);

    const std::vector<GameAddress> blank = Hold({{kShield, 0, seals}, {215}});
    Pass({0, 0, 0});
    EXPECT_EQ(SealsAt(blank[0]), std::vector<std::uint8_t>{});
    EXPECT_EQ(AfterAt(blank[1]), kFreed);
}

// In the pot only the two proof bracelets combine, in either order; the
// combined one draws its durability.
TEST_F(SmpiSynthesis, PotCombinesOnlyTheProofBracelets) {
    struct Case {
        const char* name;
        std::vector<Held> held;
        std::vector<After> after;
    };
    const Case cases[] = {
        {"112 then 114", {{112}, {114}}, {{124, 0}, kFreed}},
        {"114 then 112", {{114}, {112}}, {{124, 0}, kFreed}},
        {"two healing bracelets", {{98}, {98}}, {{98, 0}, {98, 0}}},
        {"magic staff, seed", {{kMagicStaff}, {169}}, {{kMagicStaff, 0}, {169, 0}}},
        {"weapon, strengthening", {{kWeapon, 3}, {390}}, {{kWeapon, 3}, {390, 0}}},
    };
    for (const Variant variant : {Variant::kNormal, Variant::kHard}) {
        PlayAs(variant);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(variant) << ": " << c.name);
            const std::vector<GameAddress> items = InPot(c.held);
            Pass(std::vector<int>(8, 3));
            EXPECT_EQ(AfterAll(items), c.after);
            const bool made = c.after[1] == kFreed;
            EXPECT_EQ(Mem().U16(game.Record(kRecord) + ItemRecord::kPotCount.Offset()), made ? 1 : 2);
            if (made) {
                EXPECT_EQ(DurabilityAt(items[0]), 59);
            }
        }
    }
}

// The seal rows: a weapon or shield takes the seals of the material after it.
TEST_F(SmpiSynthesis, SealRowsOnWeaponsAndShields) {
    PlayAs(Variant::kEasy);
    struct Case {
        std::uint16_t material;
        std::vector<std::uint8_t> weapon;
        std::vector<std::uint8_t> shield;
    };
    const Case cases[] = {
        {100, {'#'}, {'T'}},
        {113, {'&', '\'', '-'}, {'R', 'S', 'T'}},
        {569, {'-'}, {'T'}},
        {133, {'4', '4', '4'}, {'^', '^', '^'}},
    };
    for (const Case& c : cases) {
        for (const auto& [base, seals] : {std::pair{kWeapon, c.weapon}, std::pair{kShield, c.shield}}) {
            SCOPED_TRACE(testing::Message() << base << " with " << c.material);
            const std::vector<GameAddress> items = Hold({{base}, {c.material}});
            Pass();
            EXPECT_EQ(SealsAt(items[0]), seals);
            EXPECT_EQ(AfterAt(items[1]), kFreed);
        }
    }
}

}  // namespace
