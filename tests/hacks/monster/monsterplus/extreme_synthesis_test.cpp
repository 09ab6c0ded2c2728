// ExtremeInsane's technique-book synthesis on a synthesis monster through
// the per-object pass: the book rules, the seal transfer of the made books,
// and that the other two Extreme hacks have neither.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/seals.h"
#include "hack/hack_context.h"
#include "hacks/monster/monsterplus/monster_plus_extreme.h"
#include "hacks/monster/monsterplus/monster_plus_extreme2.h"
#include "hacks/monster/monsterplus/monster_plus_extreme_insane.h"
#include "monster_plus_pass.h"

using namespace hacks;
using game::CharaRecord;
using game::GameAddress;
using game::ItemRecord;
using game::ObjRecord;

namespace {

// Runs book synthesis on simulated items and checks what becomes of each one. Hold places a
// monster, builds the items in consecutive records and links them into the monster's held slots;
// Pass then lets the selected hack act on them. Afterwards the tests read the records, slots and
// seals back from memory. Records are captured before the pass, because an item that takes no part
// must come out byte for byte the same.
constexpr std::uint16_t kSynthesisFamily = 123;
constexpr std::uint16_t kBook = 255;
constexpr std::uint8_t kOldSeal = 2;

// The members are filled in order, so {12, 4, 2} is kind 12 with four seal slots, two of them
// taken. Left out, they mean no slots, no seals and not blessed.
struct Held {
    std::uint16_t kind;
    std::uint16_t capacity = 0;
    std::uint8_t seals = 0;  // of kOldSeal, already in place
    bool blessed = false;
};

// What became of a held item: unchanged, freed with its slot cleared, or
// rebuilt as another kind and identified.
constexpr int kSame = 0;
// Negative, so it can't be mistaken for an item kind, which is an unsigned 16-bit number. Values
// other than this and kSame are read as the new kind.
constexpr int kFreed = -1;

class ExtremeSynthesis : public sim::MonsterPlusPass {
protected:
    // Held items take the records from here upwards; the pot contents at 320 and 321 keep clear of
    // them.
    static constexpr std::uint32_t kFirstItem = 310;

    std::vector<GameAddress> Hold(const std::vector<Held>& held) {
        PlaceMonster(kSynthesisFamily, 1);
        std::vector<GameAddress> items;
        for (std::size_t k = 0; k < held.size(); ++k) {
            const std::uint32_t index = kFirstItem + static_cast<std::uint32_t>(k);
            // The same records are used again for each case, so seals or flags of the previous one
            // must be wiped first.
            Mem().SetBytes(game.Record(index), std::vector<std::uint8_t>(512, 0));
            // Already seen by the hack's item rules.
            auto item = game.Item(index).Kind(held[k].kind);
            item.Set(ItemRecord::kKindStamp, held[k].kind).Set(ItemRecord::kKindStamp2, held[k].kind);
            item.Set(ItemRecord::kSealCapacity, held[k].capacity);
            if (held[k].seals != 0) {
                std::vector<std::uint8_t> ids(held[k].seals, kOldSeal);
                Mem().SetBytes(item.Address() + ItemRecord::kSealIds.Offset(), ids);
                item.Set(ItemRecord::kSealCount, held[k].seals);
            }
            if (held[k].blessed) item.Set(ObjRecord::kFlags, ItemRecord::kFlagBlessed);
            items.push_back(item.Address());
            // Links the item to the monster. The slot holds the item's address, and the tests
            // later expect 0 there once the item is consumed.
            Mem().Set(game.Record(kRecord) + CharaRecord::kHeldItems[k], item.Address().Value());
        }
        return items;
    }

    // The record as the game holds it (outside a tick).
    game::ObjRecordBuffer Read(GameAddress at) {
        game::ObjRecordBuffer buffer{};
        const std::vector<std::uint8_t> bytes = Mem().Bytes(at, buffer.size());
        std::copy(bytes.begin(), bytes.end(), buffer.begin());
        return buffer;
    }
    std::uint32_t HeldSlot(std::size_t k) {
        return Mem().U32((game.Record(kRecord) + CharaRecord::kHeldItems[k]).address);
    }
    std::vector<std::uint8_t> Seals(GameAddress at) {
        const std::vector<std::uint8_t> bytes = Mem().Bytes(at + ItemRecord::kSealIds.Offset(), 16);
        // Cuts the sixteen id bytes down to the count in use. The count must not exceed 16, or the
        // range would end past the bytes read; the full weapon with fifteen old seals and one new
        // is right at that limit.
        return {bytes.begin(), bytes.begin() + Mem().U8(at + ItemRecord::kSealCount.Offset())};
    }
};

TEST_F(ExtremeSynthesis, BookRulesAndSealTransfer) {
    struct Case {
        const char* name;
        std::vector<Held> held;
        std::vector<int> after;
        // The first item's seals afterwards.
        std::vector<std::uint8_t> seals;
    };
    const std::vector<std::uint8_t> none;
    const std::vector<std::uint8_t> fifteenOld(15, kOldSeal);
    std::vector<std::uint8_t> fifteenOldAnd45 = fifteenOld;
    fifteenOldAnd45.push_back(45);
    // `after` has one entry for each held item. `seals` is checked only if the first item isn't a
    // book, so the book cases pass `none` there.
    const Case cases[] = {
        {"book, 12", {{kBook}, {12}}, {261, kFreed}, none},
        {"12, book: the book must come first", {{12, 4}, {kBook}}, {kSame, kSame}, none},
        {"12, book 261: its weapon seal", {{12, 4}, {261}}, {kSame, kFreed}, {4}},
        {"weapon without a free slot, book 261", {{12, 2, 2}, {261}}, {kSame, kSame}, {kOldSeal, kOldSeal}},
        {"shield, book 261: no shield seal", {{50, 4}, {261}}, {kSame, kSame}, none},
        {"book, 176, unblessed 176", {{kBook}, {176}, {176}}, {kSame, kSame, kSame}, none},
        {"book, 176, blessed 176", {{kBook}, {176}, {176, 0, 0, true}}, {306, kFreed, kFreed}, none},
        {"book 297 on two free slots", {{12, 4, 2}, {297}}, {kSame, kFreed}, {kOldSeal, kOldSeal, 45, 45}},
        // A capacity byte of 200 counts as 16: one seal, not three past the slots.
        {"book 297 on a capacity of 200", {{12, 200, 15}, {297}}, {kSame, kFreed}, fifteenOldAnd45},
        {"book, 84, 85: the second rule of 84", {{kBook}, {84}, {85}}, {291, kFreed, kFreed}, none},
        {"a made book made again", {{261}, {9}}, {310, kFreed}, none},
    };
    Select<VeyraHackMonsterPlusExtremeInsane>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<GameAddress> items = Hold(c.held);
        std::vector<game::ObjRecordBuffer> before;
        // Must be read before the pass, which changes the records in place.
        for (const GameAddress at : items) before.push_back(Read(at));
        Pass();
        for (std::size_t k = 0; k < items.size(); ++k) {
            SCOPED_TRACE(k);
            if (c.after[k] == kFreed) {
                // A freed record shows as kind 0xFFFF, and its slot in the monster is expected to
                // be cleared along with it.
                EXPECT_EQ(Mem().U16(items[k]), 0xFFFF);
                EXPECT_EQ(HeldSlot(k), 0u);
                continue;
            }
            EXPECT_EQ(HeldSlot(k), items[k].Value());
            const game::ObjRecordBuffer now = Read(items[k]);
            if (c.after[k] == kSame) {
                // A weapon or shield is written back only with a new seal.
                if (k != 0 || c.seals.size() == c.held[0].seals) {
                    EXPECT_EQ(now, before[k]);
                }
                continue;
            }
            EXPECT_EQ(game::ConstObjView(now)[ObjRecord::kKind], c.after[k]);
            EXPECT_NE(now[97] & ItemRecord::kFlagIdentified, 0);
        }
        // Kinds below 255 in these cases are the weapon 12 and the shield 50, which have seals to
        // compare.
        if (c.held[0].kind < kBook) {
            EXPECT_EQ(Seals(items[0]), c.seals);
        }
    }
}

TEST_F(ExtremeSynthesis, PotsConsumedByARuleLoseTheirContents) {
    Select<VeyraHackMonsterPlusExtremeInsane>();
    const std::vector<GameAddress> items = Hold({{kBook}, {402}, {402}});
    // Each pot gets one item of its own, so a clean-up that reached just one of the two pots would
    // leave a live record behind.
    const GameAddress inFirst = game.Item(320).Kind(160).Address();
    const GameAddress inSecond = game.Item(321).Kind(12).Address();
    game.Item(kFirstItem + 1).Contents({inFirst});
    game.Item(kFirstItem + 2).Contents({inSecond});
    Pass();
    // Rule 16 (402, 402) comes before rule 17 (402, 200).
    EXPECT_EQ(game::ConstObjView(Read(items[0]))[ObjRecord::kKind], 296);
    // The pots are freed and so are the items inside them, four records in all.
    for (const GameAddress at : {items[1], items[2], inFirst, inSecond}) EXPECT_EQ(Mem().U16(at), 0xFFFF);
}

TEST_F(ExtremeSynthesis, SynthesisPotsAndTheOtherExtremeHacksChangeNothing) {
    Select<VeyraHackMonsterPlusExtremeInsane>();
    // The monster's record is emptied because the pot is built in that same record.
    ClearRecord();
    const GameAddress book = game.Item(311).Kind(kBook).Address();
    const GameAddress sword = game.Item(312).Kind(12).Address();
    // The same pair, 255 and 12, turns into 261 on a monster, so leaving it alone here comes from
    // the holder and not from the items.
    game.Item(kRecord).Kind(397).Number(2).At(5, 6).Contents({book, sword});
    Pass();
    EXPECT_EQ(game::ConstObjView(Read(book))[ObjRecord::kKind], kBook);
    EXPECT_EQ(game::ConstObjView(Read(sword))[ObjRecord::kKind], 12);
    EXPECT_EQ(game::ConstObjView(Read(game.Record(kRecord)))[ItemRecord::kPotCount], 2);

    for (const hack::HackFactory& make :
         {hack::MakeFactory<VeyraHackMonsterPlusExtreme>(), hack::MakeFactory<VeyraHackMonsterPlusExtreme2>()}) {
        hack::VeyraHack& hack = Select(make);
        SCOPED_TRACE(hack.GetHackName());
        // Both lists are empty for these hacks, so there is no rule for the pass to apply.
        EXPECT_TRUE(hack.TokushuGouseiRows().empty());
        EXPECT_TRUE(hack.TokushuGouseiEntries().empty());
        const std::vector<GameAddress> items = Hold({{kBook}, {12}});
        Pass();
        EXPECT_EQ(game::ConstObjView(Read(items[0]))[ObjRecord::kKind], kBook);
        // The second item must still be linked, since a match would have consumed it and cleared
        // the slot.
        EXPECT_EQ(HeldSlot(1), items[1].Value());
    }
}

}  // namespace
