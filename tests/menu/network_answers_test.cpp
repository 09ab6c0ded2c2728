// What each sharing hack answers the network set-up, selected from the menu
// as the player selects it (the yes/no question answered yes), in
// the dungeon types 16, 31 and 15 with the co-op option on and off: the
// share id and partners, the send pot, refused kinds, the carriers, the
// shared states and switches, what leaves the send pot, what a received item
// becomes, the records switched on and the network items registered.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/hack_context.h"
#include "hack/hack_menu_table.h"
#include "hack/veyra_hack.h"
#include "items/network_items.h"
#include "menu/hack_list.h"
#include "menu/hack_selection.h"
#include "support/hack_pass.h"
#include "support/item_buffer.h"

namespace {

using hack::NetworkInfo;
using hack::VeyraHack;

// The stamp cases use this floor as 5 and kFloor - 1 as 4. It must stay above 1, so that the stamp
// of another floor differs both from the current floor and from the plain 0 in the last pot item.
constexpr std::uint16_t kFloor = 5;
constexpr std::uint16_t kSendPot = 411;

// How the share id is made.
enum class IdRule {
    // Type 16 with menu index 10 gives (16 << 16) + 10 = 1048586. While the index stays below
    // 65536, two dungeon types can't produce the same id.
    kMenuIndexAbove16Bits,  // dungeon type << 16 + menu index, whatever the option says
    // Type 16 with family 4114 gives 1600 + 4114 = 5714, the same for each entry of that family.
    // The families in Cases run from 4114 to 4128, a span below 100, so ids of different dungeon
    // types don't meet.
    kFamily,                // dungeon type * 100 + the family's number, whatever the option says
    // Type 16 with menu index 10 gives 65536 + 10 = 65546. With the option off the id is 0, which
    // the test reads as not networked.
    kOptionAndMenuIndex,    // with the option on only: dungeon type * 4096 + menu index
};
// What may leave the send pot.
enum class PotRule {
    kNotStampedHere,  // an item not stamped with the current floor
    kUnmarked,        // an item whose place state lacks bit 0x40
};
enum class Cap { kToPlus5, kNone };

// Both bounds belong to the range: {1, 79} refuses 1 and 79 but not 0 or 80.
struct Kinds {
    std::uint16_t first;
    std::uint16_t last;
};

// The expected answers of one hack. The defaults fit an entry such as ShareItem-Weapon, which sets
// nothing but its id rule. The other constants and rows name just the fields that differ, so
// changing a default here changes what many rows expect.
struct Answers {
    IdRule id;
    std::int32_t family = 0;
    std::int32_t partners = 1;
    std::vector<Kinds> refused{};
    std::uint16_t weaponCarrier = 0;
    std::uint16_t shieldCarrier = 0;
    std::vector<std::uint16_t> states{};
    bool identified = true;
    bool sendsFloor = false;
    bool sharesNedayashi = false;
    std::int32_t sendMode = 0;
    PotRule pot = PotRule::kNotStampedHere;
    Cap cap = Cap::kToPlus5;
};

struct Case {
    std::string_view name;
    Answers want;
};

const std::vector<Kinds> kWeaponsAndShields{{1, 79}};
// State lists are compared element by element, so their order counts. This one holds the even
// numbers from 400 to 444; kFiveStates is not ascending and has to match the order in which the
// hack returns its ids.
const std::vector<std::uint16_t> kTwentyThreeStates{400, 402, 404, 406, 408, 410, 412, 414, 416, 418, 420, 422,
                                                    424, 426, 428, 430, 432, 434, 436, 438, 440, 442, 444};
const std::vector<std::uint16_t> kFiveStates{416, 438, 412, 420, 434};

const Answers kShareItemPair{.id = IdRule::kMenuIndexAbove16Bits};
const Answers kShareItem3{.id = IdRule::kFamily, .family = 4114, .partners = 2, .pot = PotRule::kUnmarked,
                          .cap = Cap::kNone};
const Answers kShareItem4{.id = IdRule::kFamily, .family = 4115, .partners = 3, .identified = false,
                          .sendMode = 1, .pot = PotRule::kUnmarked, .cap = Cap::kNone};
// This copies kWeaponsAndShields and kFiveStates while it is initialized. Objects at namespace
// scope in one file are initialized from top to bottom, so both lists must stay above this line,
// or the copies would be taken from vectors that aren't constructed yet.
const Answers k2020{.id = IdRule::kFamily, .family = 4128, .refused = kWeaponsAndShields, .states = kFiveStates,
                    .sendsFloor = true, .sharesNedayashi = true};

Answers With(Answers answers, std::vector<Kinds> refused) {
    answers.refused = std::move(refused);
    return answers;
}
// In each use one of the two carriers is 0, meaning that no such item is expected: the Weapon
// entries carry 72 as a shield, the Shield entries 15 as a weapon.
Answers Carrying(Answers answers, std::uint16_t weapon, std::uint16_t shield) {
    answers.weaponCarrier = weapon;
    answers.shieldCarrier = shield;
    return answers;
}

std::vector<Case> Cases() {
    const Answers shareWeaponShield{.id = IdRule::kFamily, .family = 4127, .refused = kWeaponsAndShields};
    // MenuIndexOf compares these names exactly with GetHackName, so they are hack names and not
    // the class names used in the shared answers test.
    return {
        {"ShareItem-Weapon", kShareItemPair},
        {"ShareItem-Shield", kShareItemPair},
        {"ShareItem-Short-Weapon", kShareItemPair},
        {"ShareItem-Short-Shield", kShareItemPair},
        {"ShareItem3-Weapon", With(kShareItem3, {{1, 43}, {128, 145}, {146, 155}, {351, 386}})},
        {"ShareItem3-Shield", With(kShareItem3, {{44, 79}, {190, 254}, {255, 350}, {565, 566}})},
        {"ShareItem3-Grass", With(kShareItem3, {{80, 127}, {156, 189}})},
        {"ShareItem4-Weapon", kShareItem4},
        {"ShareItem4-Shield", kShareItem4},
        {"ShareItem4-Scroll", kShareItem4},
        {"ShareItem4-Staff", kShareItem4},
        {"ShareState-Weapon", {.id = IdRule::kFamily, .family = 4126, .states = kTwentyThreeStates}},
        {"ShareState-Shield", {.id = IdRule::kFamily, .family = 4126, .states = kTwentyThreeStates}},
        {"ShareWeaponShield-Weapon", Carrying(shareWeaponShield, 0, 72)},
        {"ShareWeaponShield-Shield", Carrying(shareWeaponShield, 15, 0)},
        {"ShareItemHard-Weapon", {.id = IdRule::kFamily, .family = 4124}},
        {"ShareItemHard-Shield", {.id = IdRule::kFamily, .family = 4124}},
        {"ShareWeaponShield2020-Weapon", Carrying(k2020, 0, 72)},
        {"ShareWeaponShield2020-Shield", Carrying(k2020, 15, 0)},
        {"MonsterPlus2020", {.id = IdRule::kOptionAndMenuIndex, .refused = kWeaponsAndShields}},
    };
}

std::int32_t ShareId(const Answers& want, std::int32_t type, std::int32_t menuIndex, bool option) {
    switch (want.id) {
    case IdRule::kMenuIndexAbove16Bits:
        return (type << 16) + menuIndex;
    case IdRule::kFamily:
        return type * 100 + want.family;
    case IdRule::kOptionAndMenuIndex:
        return option ? type * 4096 + menuIndex : 0;
    }
    // Reached just for a value outside the enum. The switch has no default, which lets a compiler
    // warn when a new rule is added without a case.
    return -1;
}

bool Refuses(const Answers& want, std::uint16_t kind) {
    return std::ranges::any_of(want.refused, [kind](Kinds k) { return kind >= k.first && kind <= k.last; });
}

// Both edges of every class range, a separator kind and kinds past the table.
constexpr std::uint16_t kSampleKinds[] = {0,   1,   43,  44,  79,  80,  127, 128, 145, 146, 155, 156, 189, 190,
                                          254, 255, 350, 351, 386, 387, 411, 412, 565, 566, 567, 639, 640, 65535};

class NetworkAnswers : public sim::HackPassTest {
protected:
    NetworkAnswers() {
        hack::HackContext& context = hack::TheHackContext();
        // Answers yes to any question at once, so that a hack which asks something during
        // selection is still selected without a player.
        context.askYesNo = [](const std::string&, const std::string&) { return true; };
        context.makeNetworkItem = items::MakeNetworkItem;
    }

    // The index of the hack's menu entry.
    std::int32_t MenuIndexOf(std::string_view hackName) const {
        for (int index = 0; index < list.Count(); ++index) {
            const hack::VeyraHackType& entry = list.Entry(index);
            // IsLeaf is tested first, so the factory isn't called for an entry that is no leaf.
            // Each leaf tried makes a temporary hack that lives until the comparison is done, and
            // the first matching name wins.
            if (entry.IsLeaf() && entry.factory()->GetHackName() == hackName) return index;
        }
        ADD_FAILURE() << hackName << " has no menu entry";
        return -1;
    }
    // The hack of the entry, selected as the player selects it.
    VeyraHack& SelectEntry(std::int32_t index) {
        EXPECT_TRUE(menu::SelectHack(list, index, menu::SelectMode::kForce));
        return Current();
    }

    // The network items registered, in order.
    static std::vector<std::uint16_t> NetworkItemKinds(const VeyraHack& hack) {
        std::vector<std::uint16_t> kinds;
        for (const hack::OriginalItemEntry& entry : hack.OriginalItems()) {
            // Besides the send pot and the two carriers, the filter lets 410 through. No expected
            // list holds 410, so a hack that registers it here fails the comparison, while a
            // hack's other original items are ignored.
            if (entry.itemKind == kSendPot || entry.itemKind == 410 || entry.itemKind == 15 || entry.itemKind == 72) {
                kinds.push_back(entry.itemKind);
            }
        }
        return kinds;
    }
    static std::vector<bool> Enabled(VeyraHack& hack) {
        std::vector<bool> enabled;
        for (const auto* record : hack.networkData.Records()) enabled.push_back(record->enabled);
        return enabled;
    }

    // The moment is a constant, noon UTC, and not the clock, so the list is given the same time on
    // whatever day the tests run.
    menu::HackList list{1781524800};  // 15 June 2026
};

TEST_F(NetworkAnswers, EachSharingHackConfiguresItsRecordsAsItsTableSays) {
    for (const std::uint8_t type : {16, 31, 15}) {
        OnFloor(type, kFloor);
        for (const bool option : {true, false}) {
            for (const Case& c : Cases()) {
                SCOPED_TRACE(testing::Message() << c.name << " in dungeon type " << int{type} << ", option "
                                                << option);
                // The option has to be set before SelectEntry, since the records and network items
                // checked further down are set up by the selection and depend on whether the hack
                // is networked.
                hack::TheHackContext().OptionShareItem = option ? 1 : 0;
                const std::int32_t menuIndex = MenuIndexOf(c.name);
                VeyraHack& hack = SelectEntry(menuIndex);
                const Answers& want = c.want;
                const std::int32_t id = ShareId(want, type, menuIndex, option);
                // Among the cases only MonsterPlus2020 with the option off gets id 0. Its peer
                // count is then 0, its second window the default and its records and network items
                // absent, while the plain answers, such as the send pot and the refused kinds,
                // must stay as they are with the option on.
                const bool networked = id != 0;

                EXPECT_EQ(hack.GetNetworkInfo(NetworkInfo::kHackId), id);
                EXPECT_EQ(hack.GetNetworkInfo(NetworkInfo::kPeerCount), networked ? want.partners : 0);
                EXPECT_EQ(hack.GetNetworkInfo(static_cast<NetworkInfo>(0)), 0);
                EXPECT_EQ(hack.GetNetworkInfo(static_cast<NetworkInfo>(3)), 0);
                const hack::SubWindowSize window = networked ? hack::SubWindowSize{30, 10} : hack::SubWindowSize{};
                EXPECT_EQ(hack.GetSubWindow2Size(), window);
                EXPECT_EQ(hack.Network_GetSendItemId(), kSendPot);
                EXPECT_EQ(hack.Network_GetSendItemMode(), want.sendMode);
                EXPECT_EQ(hack.Network_GetShareWsWeaponItemId(), want.weaponCarrier);
                EXPECT_EQ(hack.Network_GetShareWsShieldItemId(), want.shieldCarrier);
                const Data::Array<std::uint16_t> states = hack.Network_GetShareStateIds();
                EXPECT_EQ(std::vector<std::uint16_t>(states.begin(), states.end()), want.states);
                EXPECT_EQ(hack.Network_IsShareIdentified(), want.identified);
                EXPECT_EQ(hack.Network_IsSendFloor(), want.sendsFloor);
                EXPECT_FALSE(hack.Network_IsShareExp());
                EXPECT_EQ(hack.Network_IsShareNedayashi(), want.sharesNedayashi);
                const auto removes = hack.Network_IsRemoveItem();
                for (const std::uint16_t kind : kSampleKinds) EXPECT_EQ(removes(kind), Refuses(want, kind)) << kind;

                // Selected networked: the records and the items of these answers.
                const bool carries = want.weaponCarrier != 0 || want.shieldCarrier != 0;
                // The flags stand in the order of networkData.Records(), so a record added or
                // moved there needs the same change here. ShareWeaponShield2020-Weapon, for
                // example, expects true, false, true, true, true, true, false, true, false.
                const std::vector<bool> enabled{true,     false,          !want.states.empty(), want.identified,
                                                carries,  want.sendsFloor, false, want.sharesNedayashi, false};
                EXPECT_EQ(Enabled(hack), networked ? enabled : std::vector<bool>(9, false));
                // The order matters as well: the pot comes first, then a carrier.
                // ShareWeaponShield-Weapon expects {411, 72}, ShareItem-Weapon just {411}.
                std::vector<std::uint16_t> items;
                if (networked) items.push_back(kSendPot);
                if (networked && want.weaponCarrier != 0) items.push_back(want.weaponCarrier);
                if (networked && want.shieldCarrier != 0) items.push_back(want.shieldCarrier);
                EXPECT_EQ(NetworkItemKinds(hack), items);
                if (networked) {
                    const hack::VeyraHackNetwork::SendItemData& send = hack.networkData.sendItemData;
                    EXPECT_EQ(send.itemId, kSendPot);
                    EXPECT_EQ(send.mode, want.sendMode);
                    EXPECT_EQ(send.peerCount, want.partners);
                }
            }
        }
    }
}

// A pot item with place-state bit 0x40 set or clear, stamped (+498) with
// the current floor or another.
TEST_F(NetworkAnswers, WhatLeavesTheSendPotIsTheFloorStampOrTheMarkByFamily) {
    OnFloor(16, kFloor);
    struct PotItem {
        std::uint8_t placeState;
        std::uint16_t stamp;
    };
    // The first and fourth items tell the two rules apart. Place state 0x00 with stamp 5 leaves
    // under kUnmarked but not under kNotStampedHere; 0x40 with stamp 4 does the opposite. The last
    // item, 0x50, has a further bit set, so a hack that compared the whole byte with 0x40 instead
    // of masking it would fail.
    constexpr PotItem kPotItems[] = {{0x00, kFloor}, {0x00, kFloor - 1}, {0x40, kFloor}, {0x40, kFloor - 1},
                                     {0x50, 0}};
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        const auto canAdd = SelectEntry(MenuIndexOf(c.name)).Network_CanAddItem();
        for (const PotItem& item : kPotItems) {
            game::ObjRecordBuffer record = sim::ItemBuffer(200, 0, item.placeState);
            game::ObjView(record).Set(game::ItemRecord::kRememberedPosition, item.stamp);
            const bool sent = c.want.pot == PotRule::kUnmarked ? (item.placeState & 0x40) == 0 : item.stamp != kFloor;
            EXPECT_EQ(canAdd(game::ConstObjView(record)), sent)
                << "place state " << int{item.placeState} << ", stamped " << item.stamp;
        }
    }
}

// The received item's number as the hack leaves it before it is added.
TEST_F(NetworkAnswers, AReceivedWeaponOrShieldAbovePlus5BecomesPlus5ButNotInShareItem3Or4) {
    OnFloor(16, kFloor);
    struct Received {
        std::uint16_t kind;
        std::int32_t number;
        std::int32_t capped;
    };
    // The third value is the number expected under kToPlus5; under kNone the second is expected
    // unchanged. The sampled kinds from 1 to 79 come down to 5 when above it, while 5, 3 and -3
    // stay, so the cap never raises a number. Kinds 81, 127 and 128 keep 7 and 9 although these
    // exceed 5.
    constexpr Received kReceived[] = {
        {46, 7, 5}, {46, 6, 5}, {46, 5, 5}, {46, 3, 3}, {46, -3, -3}, {79, 99, 5},
        {1, 8, 5},  {43, 6, 5}, {81, 7, 7}, {127, 9, 9}, {128, 7, 7},
    };
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        const auto change = SelectEntry(MenuIndexOf(c.name)).Network_AddHaveItemChange();
        for (const Received& item : kReceived) {
            game::ObjRecordBuffer record = sim::ItemBuffer(item.kind, item.number);
            // Taken before the change runs. Once the original number has been written back into
            // the record, comparing the whole buffers shows whether any other byte was touched.
            const game::ObjRecordBuffer before = record;
            change(game::ObjView(record));
            const std::int32_t want = c.want.cap == Cap::kToPlus5 ? item.capped : item.number;
            EXPECT_EQ(game::GetItemNumber(game::ConstObjView(record)), want) << item.kind << " +" << item.number;
            // Nothing but the number changes.
            game::ObjView(record).Set(game::ItemRecord::kNumber, item.number);
            EXPECT_EQ(record, before) << item.kind;
        }
    }
}

}  // namespace
