// ShareDead through the real selection, driver and per-object pass against
// the simulated game and a fake web service on 127.0.0.1: the death report,
// the burial of what is put into the send pot, the answers' items and
// messages, the refill, the adventure-start reset and the item tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_data.h"
#include "game/records/item_edits.h"
#include "game/records/item_record.h"
#include "game/records/item_texts.h"
#include "game/records/obj_table.h"
#include "game/util/text.h"
#include "hack/current_hack.h"
#include "hack/hack_context.h"
#include "hack/hack_factory.h"
#include "hacks/cooperate/share_dead.h"
#include "hacks/monster/written_pop_rows.h"
#include "settings/ini_file.h"
#include "support/fake_share_dead_service.h"
#include "support/hero_inventory.h"
#include "support/monster_hacks.h"
#include "support/temp_dir.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using hacks::VeyraHackShareDead;

// The dungeon that the fixture and the tests enter. A change reaches the tests about floors,
// refill, adventure start and item tables together.
constexpr std::uint8_t kUraHakuja = 16;
constexpr std::uint16_t kSendPot = 403;
// Lower than the content records' indices, which is the order the comment on the content records
// relies on.
constexpr std::uint32_t kPotRecord = 300;
// Content records lie after the pot's, so the pass meets them after the burial.
constexpr std::uint32_t kFirstContent = 310;
constexpr std::uint32_t kSecondContent = 311;
constexpr std::uint16_t kFirstKind = 157;
constexpr std::uint16_t kSecondKind = 2;
// "ケルナ" in Shift-JIS, as the game holds the hero's name, and in the form.
constexpr char kHeroName[] = "\x83\x50\x83\x8B\x83\x69";
// UTF-8 with percent escapes: the six Shift-JIS bytes of the three characters become nine bytes
// here, three per character. The two constants must be changed together.
constexpr char kEncodedHeroName[] = "%E3%82%B1%E3%83%AB%E3%83%8A";

// Gives each test its own settings folder, a local service and recorded prompts. A test selects
// the hack with Play(), changes records through the base class, ticks, and joins the exchange with
// Settle() before looking at what the service received. The members are destroyed after the
// destructor's body, so the hack is already gone when the service goes.
class ShareDeadTest : public MonsterHackTest {
protected:
    ShareDeadTest() : MonsterHackTest(kUraHakuja, 5) {
        settings::IniFile::SetDirectoryForTesting(folder_.Path());
        SetHost(service.Host());
        hack::HackContext& context = hack::TheHackContext();
        // The prompts are recorded instead of shown. The lambda reads answerYes when the question
        // comes, so a test can change the answer after construction. Both lambdas capture this, so
        // they must be taken out of the context before the fixture goes.
        context.askYesNo = [this](const std::string& text, const std::string& caption) {
            questions.emplace_back(text, caption);
            return answerYes;
        };
        context.showMessage = [this](const std::string& text, const std::string& caption) {
            told.emplace_back(text, caption);
        };
        SetHeroName(kHeroName);
    }
    ~ShareDeadTest() override {
        // The exchange ends before the service and the prompts go.
        hack::TheHackContext().hack.reset();
        hack::TheHackContext().askYesNo = nullptr;
        hack::TheHackContext().showMessage = nullptr;
        // The directory is static state that would otherwise still name this fixture's folder
        // after the test.
        settings::IniFile::SetDirectoryForTesting({});
    }

    // Replaces the whole settings file. The stream is a temporary, so it is closed at the end of
    // the statement and the file is complete when the host is next read.
    void SetHost(const std::string& host) {
        std::ofstream(folder_.Path() / settings::kSettingsFileName, std::ios::binary)
            << "[VeyraNetwork]\nShareDeadHost=" << host << "\n";
    }
    // Takes Shift-JIS bytes. The buffer has the field's full length and starts as zeros, so a
    // shorter name leaves no tail of the one before. The name must not be longer than the field,
    // because the copy has no bound of its own.
    void SetHeroName(const std::string& name) {
        std::vector<std::uint8_t> bytes(game::GameWorkArea::kHeroName.kCount, 0);
        std::copy(name.begin(), name.end(), bytes.begin());
        Mem().SetBytes(game.ObjTable() + game::GameWorkArea::kHeroName.Offset(), bytes);
    }
    VeyraHackShareDead& Play() { return Select<VeyraHackShareDead>(); }
    // The cast is unchecked, so this and the helpers built on it need Play() to have succeeded
    // first.
    VeyraHackShareDead& Hack() { return static_cast<VeyraHackShareDead&>(Current()); }
    // Waits for the running exchange.
    void Settle() { Hack().request.Join(); }
    // Returns a copy made under the lock, since a running exchange may add its answer's messages
    // meanwhile. The list can still grow after the call, so tests that expect the answer call
    // Settle() first.
    std::vector<std::string> Messages() {
        std::lock_guard lock(Hack().request.messagesLock);
        return {Hack().messages.messages.begin(), Hack().messages.messages.end()};
    }
    // Kinds, flags and values of the queued items, oldest first; the queue emptied.
    std::vector<game::ItemData> Queued() {
        std::vector<game::ItemData> queued;
        // Answering true takes the item off the queue, and the loop ends when PlaceOldest finds
        // nothing more to hand over. A second call therefore returns an empty list unless
        // something was queued in between.
        while (Hack().addItemSystem.PlaceOldest([&](const game::ItemData& item) {
            queued.push_back(item);
            return true;
        })) {
        }
        return queued;
    }
    std::uint16_t HeroWord398() { return HeroField(game, CharaRecord::kWord398); }
    void KilledBy(std::uint8_t family, std::uint8_t level) {
        // Family in the high byte, level in the low one: family 57 and level 3 give 57 * 256 + 3 =
        // 14595. Zero means that there is no death to report.
        SetHeroField(game, CharaRecord::kWord398, family << 8 | level);
    }

    // The send pot in inventory entry 0 holding the records, with `free` places left.
    void PotHolding(std::initializer_list<GameAddress> contents, std::int32_t free = 1) {
        // The pot's number field counts the places still free, not its size: two contents with
        // free = 1 make a pot of three places.
        game.Item(kPotRecord).Kind(kSendPot).Number(free).Contents(contents).InInventory(0);
    }
    // The record as the game holds it.
    game::ObjRecordBuffer Held(std::uint32_t index) { return ReadRecord(index); }
    // The record with the burial's changes: kind 639 as the game's items
    // change kind, then freed.
    game::ObjRecordBuffer AsBuried(game::ObjRecordBuffer record) {
        // The record is taken by value, so the caller's snapshot stays as it was. Using the game's
        // own kind change brings in whatever other fields it touches, which lets the tests compare
        // whole records.
        Run([&] { game::ChangeItemKind(game::ObjView(record), 639); });
        game::ObjView(record).Set(ItemRecord::kTypeWord, game::kFreeObjMarker);
        return record;
    }
    // A name the game knows, as the service sends it.
    static std::string Utf8NameOf(std::uint16_t kind) { return game::AnsiToUtf8(game::ItemNameOfKind(kind)); }

    FakeShareDeadService service;
    bool answerYes = true;
    std::vector<std::pair<std::string, std::string>> questions;
    std::vector<std::pair<std::string, std::string>> told;

private:
    support::TempDir folder_{"veyra_share_dead_"};
};

TEST_F(ShareDeadTest, SelectionAsksOnceRegistersTheSendPotAndIsNeverNetworked) {
    // The option is on for the whole test, so the zeros from GetNetworkInfo below hold even with
    // item sharing switched on.
    hack::TheHackContext().OptionShareItem = true;
    VeyraHackShareDead& hack = Play();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].first,
              "VeyraToolsがインターネットに接続可能な環境である必要があります。\n\n"
              "動作がおかしいと感じた場合、直ちにプログラムを終了して下さい。\n\n"
              "本プログラムを使用する事でいかなる損害が生じても、作者は一切の責任を負いません。\n\n"
              "ケルナの名前をサーバーへ送信します。");
    EXPECT_EQ(questions[0].second, "ShareDead");
    ASSERT_EQ(hack.OriginalItems().size(), 1u);
    EXPECT_EQ(hack.OriginalItems()[0].itemKind, kSendPot);
    EXPECT_EQ(hack.OriginalItems()[0].firstFloor, 1);
    EXPECT_EQ(hack.OriginalItems()[0].lastFloor, 9999);
    EXPECT_EQ(hack.GetVersion(), "0.1.3");
    EXPECT_EQ(hack.GetSubWindowSize(), (hack::SubWindowSize{28, 10}));
    for (const auto what : {hack::NetworkInfo::kHackId, hack::NetworkInfo::kPeerCount}) {
        EXPECT_EQ(hack.GetNetworkInfo(what), 0);
    }
    EXPECT_TRUE(told.empty());
    // The context outlives the test, so the option is put back for the tests that follow.
    hack::TheHackContext().OptionShareItem = false;
}

// A refused selection leaves the menu's entry as it was (menu::SelectHack).
TEST_F(ShareDeadTest, NoInTheBoxAnEmptyHostOrAnUnreadableFileRefuseTheSelection) {
    // The two counts tell the ways of refusal apart: a "No" is one question and no message, a
    // settings problem is one message and no question.
    struct Case {
        const char* title;
        bool yes;
        std::string iniText;
        std::size_t questions;
        std::size_t told;
    };
    // The host is read before the question is asked, so the three settings cases expect zero
    // questions although their answer would be yes.
    const std::vector<Case> cases{
        {"No", false, "[VeyraNetwork]\nShareDeadHost=" + service.Host() + "\n", 1, 0},
        {"an empty host", true, "[VeyraNetwork]\nShareDeadHost=\n", 0, 1},
        {"no host key", true, "[VeyraNetwork]\nPort=1\n", 0, 1},
        {"a broken file", true, "[VeyraNetwork\n", 0, 1},
    };
    for (const Case& c : cases) {
        questions.clear();
        told.clear();
        answerYes = c.yes;
        // A folder per case, so no settings file carries over to the next one. The file is written
        // and closed before the selection reads it.
        support::TempDir other("veyra_share_dead_case_");
        std::ofstream(other.Path() / settings::kSettingsFileName, std::ios::binary) << c.iniText;
        settings::IniFile::SetDirectoryForTesting(other.Path());
        EXPECT_FALSE(hack::MakeCurrentHack(hack::TheHackContext(), hack::MakeFactory<VeyraHackShareDead>(), 0))
            << c.title;
        EXPECT_EQ(hack::TheHackContext().hack, nullptr) << c.title;
        EXPECT_EQ(questions.size(), c.questions) << c.title;
        ASSERT_EQ(told.size(), c.told) << c.title;
        for (const auto& message : told) EXPECT_EQ(message.second, "ShareDead") << c.title;
    }
    // No refusal may send the hero's name, not even the "No" that comes after a valid host was
    // read.
    EXPECT_TRUE(service.Bodies().empty());
}

TEST_F(ShareDeadTest, TheKillerIsReportedOnceAsTheServiceKnowsItAndTheWordCleared) {
    // The form names the floor number, not the current floor.
    game.EnterDungeon(kUraHakuja, 13, 12);
    SetTurns(10);
    Tick();
    Play();
    struct Case {
        std::uint8_t family;
        std::uint8_t level;
        const char* sent;
    };
    // Families 132 and 130 are sent as 131 and 129 with their level kept. Families 91, 94 and 95
    // keep their number, but their level is sent as 1, so 91 with level 7 becomes type=91&level=1.
    // Family 57 goes out unchanged.
    const Case cases[] = {
        {132, 2, "type=131&level=2"}, {130, 4, "type=129&level=4"}, {91, 7, "type=91&level=1"},
        {94, 3, "type=94&level=1"},   {95, 9, "type=95&level=1"},   {57, 3, "type=57&level=3"},
    };
    std::vector<std::string> sent;
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.family});
        KilledBy(c.family, c.level);
        const std::vector<Write> writes = DriverTick();
        // Without this wait the next case's death would meet a running post and stay in the
        // record.
        Settle();
        sent.push_back(std::string("version=2&") + c.sent + "&floorNum=12&mode=kill&player=" + kEncodedHeroName);
        EXPECT_EQ(HeroWord398(), 0);
        const std::uint32_t word = game.Record(0).Value() + CharaRecord::kWord398.Offset();
        // Exactly one two-byte write of zero to the word per death. Reading the word back as 0
        // would not show a repeated write.
        EXPECT_EQ(std::ranges::count(writes, Write{word, {0, 0}}), 1);
    }
    EXPECT_EQ(service.Bodies(), sent);
    // Nothing to report: nothing sent, nothing written there.
    DriverTick();
    Settle();
    EXPECT_EQ(service.Bodies().size(), std::size(cases));
    for (const auto& [offset, size] : RecordWrites(0)) {
        // An overlap test for the word's two bytes: a write that covers either byte fails, while
        // one that ends just before the word or starts just after it passes.
        EXPECT_FALSE(offset <= CharaRecord::kWord398.Offset() + 1 && CharaRecord::kWord398.Offset() < offset + size);
    }

    // The hook's answer names the word alone.
    game::ObjRecordBuffer hero = ReadRecord(0);
    game::ObjView(hero).Set(CharaRecord::kWord398, 132 << 8 | 2);
    // The hook is called directly on a copy of the hero's record. The equality also excludes
    // further write-back bits, which would make the driver write more than the word.
    EXPECT_EQ(HookAnswer(&hack::VeyraHack::ObjConvertVeyra, hero), game::WriteBack::kWord398);
    Settle();
}

TEST_F(ShareDeadTest, AHeroNameWithAnAmpersandAndABlankIsSentEncoded) {
    OnFloor(kUraHakuja, 3);
    Play();
    // A hex escape takes in all hex digits that follow it, so a digit or a letter from A to F
    // typed directly after one of these would change the byte. The ampersand and the blank end
    // theirs.
    SetHeroName("\x83\x50&\x83\x8B \x83\x69");  // ケ&ル ナ
    KilledBy(57, 1);
    DriverTick();
    Settle();
    // The ampersand arrives as an underscore and the blank as a plus sign. A bare ampersand would
    // end the player field, since it separates the fields of a form.
    const std::string sent = "version=2&type=57&level=1&floorNum=3&mode=kill&player=%E3%82%B1_%E3%83%AB+%E3%83%8A";
    EXPECT_EQ(service.Bodies(), std::vector<std::string>{sent});
}

TEST_F(ShareDeadTest, ADeathWhileAPostRunsWaitsInTheRecord) {
    Play();
    // The delay keeps the first post running through the second tick. The second death must then
    // still be in the record, and it is sent by the first tick after the exchange has ended.
    service.SetDelayMs(300);
    KilledBy(57, 1);
    DriverTick();
    KilledBy(60, 2);
    DriverTick();
    EXPECT_EQ(HeroWord398(), 60 << 8 | 2);
    Settle();
    DriverTick();
    Settle();
    EXPECT_EQ(HeroWord398(), 0);
    ASSERT_EQ(service.Bodies().size(), 2u);
    // The 26 characters are 10 for the version, 8 for the type and 8 for the level, each with its
    // ampersand. The floor and the player after them are left to other tests.
    EXPECT_EQ(service.Bodies()[1].substr(0, 26), "version=2&type=60&level=2&");
}

TEST_F(ShareDeadTest, TwoItemsInThePotAreBuriedOneAfterTheOther) {
    game.EnterDungeon(kUraHakuja, 6, 5);
    Play();
    game.Item(kFirstContent).Kind(kFirstKind);
    game.Item(kSecondContent).Kind(kSecondKind).Number(3);
    // Two contents and one free place. Each burial moves one from the contents to the free places:
    // 2 and 1, then 1 and 2, then 0 and 3.
    PotHolding({game.Record(kFirstContent), game.Record(kSecondContent)});
    service.SetDelayMs(300);
    DriverTick();  // stamps the new items; the same turn buries nothing
    ASSERT_TRUE(service.Bodies().empty());
    const game::ObjRecordBuffer pot = Held(kPotRecord);
    const game::ObjRecordBuffer first = Held(kFirstContent);
    const game::ObjRecordBuffer second = Held(kSecondContent);

    NewTurn(11);
    // The expected pot starts as the full snapshot, so the comparisons also show that no other
    // byte of the record changed.
    game::ObjRecordBuffer wantPot = pot;
    const game::ObjView view(wantPot);
    // The remaining content moves up to the first slot and the slot it left is zeroed, so the
    // contents stay without a gap.
    view.Set(ItemRecord::kPotContents[0], game.Record(kSecondContent).Value());
    view.Set(ItemRecord::kPotContents[1], 0);
    view.Set(ItemRecord::kPotCount, 1);
    view.Set(ItemRecord::kNumber, 2);
    EXPECT_EQ(Held(kPotRecord), wantPot);
    EXPECT_EQ(Held(kFirstContent), AsBuried(first));
    // The second item is untouched, because a turn buries one item even when more are waiting.
    EXPECT_EQ(Held(kSecondContent), second);

    // The post runs: the next turn buries nothing.
    NewTurn(12);
    EXPECT_EQ(Held(kPotRecord), wantPot);
    Settle();
    NewTurn(13);
    // The view still refers to wantPot, so these edits build on the state after the first burial.
    view.Set(ItemRecord::kPotContents[0], 0);
    view.Set(ItemRecord::kPotCount, 0);
    view.Set(ItemRecord::kNumber, 3);
    EXPECT_EQ(Held(kPotRecord), wantPot);
    EXPECT_EQ(Held(kSecondContent), AsBuried(second));
    Settle();

    // The name goes through the same form encoding as the hack's text. The floor is 5, the floor
    // number, although the current floor is 6.
    const auto buried = [](std::uint16_t kind) {
        return std::string("version=2&floorNum=5&mode=bury&player=") + kEncodedHeroName +
               "&item=" + net::EncodeFormText(game::ItemNameOfKind(kind));
    };
    EXPECT_EQ(service.Bodies(), (std::vector<std::string>{buried(kFirstKind), buried(kSecondKind)}));
    EXPECT_EQ(Messages(), (std::vector<std::string>{" " + game::ItemNameOfKind(kFirstKind) + " を埋めた。",
                                                    " " + game::ItemNameOfKind(kSecondKind) + " を埋めた。"}));
}

TEST_F(ShareDeadTest, TheAnswerGivesItsItemIdentifiedAndShowsWhatNamesNoItem) {
    Play();
    game.Item(kFirstContent).Kind(kSecondKind);
    PotHolding({game.Record(kFirstContent)});
    // The answer is split at "<>", giving a known item name, an empty part and "xyz". The name
    // becomes an item and a message, the empty part gives nothing, and "xyz" is shown as text with
    // a blank before it.
    service.SetAnswer(Utf8NameOf(kFirstKind) + "<><>xyz");
    DriverTick();
    NewTurn(11);
    Settle();
    const std::vector<game::ItemData> queued = Queued();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].kind, kFirstKind);
    EXPECT_EQ(queued[0].flags, ItemRecord::kFlagIdentified);
    EXPECT_EQ(queued[0].number, 0);
    const std::vector<std::string> want{" " + game::ItemNameOfKind(kSecondKind) + " を埋めた。",
                                        " " + game::ItemNameOfKind(kFirstKind) + "を受け取った", " xyz"};
    EXPECT_EQ(Messages(), want);
    // The info window shows the same lines in the same order, each ended by a line break.
    std::string text;
    for (const std::string& line : want) text += line + "\n";
    EXPECT_EQ(InfoWindowText(), text);
}

TEST_F(ShareDeadTest, AFailedPostShowsOneFailureAndTheBurialStands) {
    Play();
    game.Item(kFirstContent).Kind(kSecondKind);
    PotHolding({game.Record(kFirstContent)});
    DriverTick();
    const game::ObjRecordBuffer content = Held(kFirstContent);
    // Stopped after the items were stamped and before the turn that buries, so the burial's own
    // post is the one that fails.
    service.Stop();
    NewTurn(11);
    Settle();
    EXPECT_EQ(Hack().request.busy, 0);
    // The item is not given back: the burial changes the record without waiting for the post's
    // result.
    EXPECT_EQ(Held(kFirstContent), AsBuried(content));
    EXPECT_EQ(Messages(), (std::vector<std::string>{" " + game::ItemNameOfKind(kSecondKind) + " を埋めた。",
                                                    " 通信エラー: サーバーに接続できません"}));
    EXPECT_TRUE(Queued().empty());
}

TEST_F(ShareDeadTest, WhatCannotBeBuriedIsLeftAlone) {
    Play();
    // The separator kind has no definition, so no name.
    game.Item(kFirstContent).Kind(156);
    struct Case {
        const char* title;
        std::uint32_t address;
        std::int32_t free;
    };
    // An address of 0 stands for an empty pot. Its 1000 free places check that the number field is
    // not taken as a count of contents to walk through. The address 4 bytes into a record lies
    // within the table but is not the start of a record.
    const Case cases[] = {
        {"a content outside the table", 0x00401000, 1},
        {"a content inside a record", game.Record(kFirstContent).Value() + 4, 1},
        {"a content without a name", game.Record(kFirstContent).Value(), 1},
        {"no content, more places than slots", 0, 1000},
    };
    for (const Case& c : cases) {
        ClearRecord(kPotRecord);
        if (c.address != 0) {
            PotHolding({GameAddress{c.address}}, c.free);
        } else {
            PotHolding({}, c.free);
        }
        // The new records are stamped here, so the snapshots below differ from the later state
        // only by what the next turn does.
        DriverTick();
        const game::ObjRecordBuffer pot = Held(kPotRecord);
        const game::ObjRecordBuffer content = Held(kFirstContent);
        NewTurn(11);
        EXPECT_EQ(Held(kPotRecord), pot) << c.title;
        EXPECT_EQ(Held(kFirstContent), content) << c.title;
        // Back to 10, so that the next case's NewTurn(11) is a change of turn again.
        SetTurns(10);
    }
    Settle();
    EXPECT_TRUE(service.Bodies().empty());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ShareDeadTest, AFloorFromTwoOnWithoutASendPotGivesOneAtItsFirstTurn) {
    Play();
    struct Case {
        const char* title;
        std::uint16_t floor;
        std::uint16_t floorNumber;
        std::uint16_t turns;
        bool potHeld;
        bool given;
    };
    // By the current floor, whatever the floor number.
    const Case cases[] = {
        {"floor 2", 2, 2, 1, false, true},
        {"floor 7", 7, 7, 1, false, true},
        {"current floor 2 on floor number 1", 2, 1, 1, false, true},
        {"current floor 1 on floor number 2", 1, 2, 1, false, false},
        {"the second turn", 2, 2, 2, false, false},
        {"floor 1, the starting items given", 1, 1, 1, false, false},
        {"a pot carried", 2, 2, 1, true, false},
    };
    for (const Case& c : cases) {
        EmptyInventory(game);
        if (c.potHeld) PotHolding({});
        // Marks the starting items as given, so a pot seen below comes from the refill and not
        // from the adventure's start.
        game.FloorState(kFloorStateRecord).Set(game::FloorStateRecord::kStartItemsGiven, 1);
        game.EnterDungeon(kUraHakuja, c.floor, c.floorNumber);
        // One tick on the turn before lets the tick under test see the turn advance, from 0 to 1
        // or, for the second-turn case, from 1 to 2.
        SetTurns(c.turns - 1);
        Tick();
        {
            std::lock_guard lock(Hack().request.messagesLock);
            // Drops what the preparing tick may have shown, so the count below covers the tick
            // under test. The lock is needed because the exchange shares this list.
            Hack().messages.Clear();
        }
        SetTurns(c.turns);
        DriverTick();
        const game::GameAddress first = InventoryItemAt(game, 0);
        const bool placed = !c.potHeld && !first.IsZero() && Mem().Get(first + ItemRecord::kKind) == kSendPot;
        const std::vector<game::ItemData> queued = Queued();
        // The new pot may already lie in the inventory or still wait in the queue, and either
        // counts as given. A pot that the case itself put there does not.
        EXPECT_EQ(placed || !queued.empty(), c.given) << c.title;
        for (const game::ItemData& item : queued) {
            EXPECT_EQ(item.kind, kSendPot) << c.title;
            EXPECT_EQ(item.flags, ItemRecord::kFlagIdentified) << c.title;
            EXPECT_EQ(item.number, 3) << c.title;
        }
        EXPECT_EQ(std::ranges::count(Messages(), std::string(" 送信の壺 を受け取った")), c.given ? 1 : 0) << c.title;
        // The same turn again: nothing more.
        DriverTick();
        EXPECT_TRUE(Queued().empty()) << c.title;
    }
}

TEST_F(ShareDeadTest, TheAdventureStartEmptiesTheMessagesAndLeavesARunningPostAlone) {
    Play();
    // A message of the adventure before.
    service.SetAnswer("before");
    KilledBy(57, 1);
    DriverTick();
    Settle();
    ASSERT_EQ(Messages(), std::vector<std::string>{" before"});
    service.SetDelayMs(300);
    service.SetAnswer("hello");
    KilledBy(57, 1);
    DriverTick();
    // Makes sure that the post is still running when the adventure starts, as the rest of the test
    // depends on it.
    ASSERT_EQ(Hack().request.busy, 1);
    game.EnterDungeon(kUraHakuja, 1);
    // Floor 1 with turn 0 is what counts as the adventure's start. Turn 2 of floor 1 and turn 0 of
    // floor 2, tried at the end, keep the messages.
    SetTurns(0);
    DriverTick();
    EXPECT_EQ(Messages(), std::vector<std::string>{"ShareDead 0.1.3"});
    EXPECT_EQ(InfoWindowText(), "ShareDead 0.1.3\n");
    EXPECT_EQ(Hack().request.busy, 1);
    Settle();
    EXPECT_EQ(Hack().request.busy, 0);
    // The answer of the post begun before the reset is still delivered, after the title line.
    EXPECT_EQ(Messages(), (std::vector<std::string>{"ShareDead 0.1.3", " hello"}));
    // Later turns of floor 1 and a later floor start keep the list.
    SetTurns(2);
    DriverTick();
    EXPECT_EQ(Messages().size(), 2u);
    game.EnterDungeon(kUraHakuja, 2);
    SetTurns(0);
    DriverTick();
    EXPECT_EQ(Messages().size(), 2u);
}

TEST_F(ShareDeadTest, TheStartingSendPotIsIdentifiedWithThreePlaces) {
    Play();
    // An empty inventory puts the new pot in entry 0, where it is looked for.
    EmptyInventory(game);
    EXPECT_EQ(RunAddHaveItem(), 1);
    const game::GameAddress pot = InventoryItemAt(game, 0);
    ASSERT_FALSE(pot.IsZero());
    EXPECT_EQ(Mem().Get(pot + ItemRecord::kKind), kSendPot);
    EXPECT_EQ(Mem().Get(pot + ItemRecord::kFlags), ItemRecord::kFlagIdentified);
    EXPECT_EQ(Mem().Get(pot + ItemRecord::kNumber), 3);
}

using ShareDeadTables = WrittenPopRows<ShareDeadTest, 1, 1>;

TEST_F(ShareDeadTables, OneWeaponAndOneShieldTheShopFilteredAndThreeBraceletsGone) {
    DungeonBlockSpec spec = DeepDungeonSpec(kUraHakuja);
    // The pairs here have the item kind second, while the rows read back have it first: {6, 100}
    // here is {100, 6} below.
    AddOwnItemLists(spec, {
                              {0, {{5, 2}, {5, 30}}},
                              {1, {{5, 50}}},
                              {2, {{4, 99}, {6, 100}, {3, 103}, {2, 105}, {7, 120}}},
                              {7, {{9, 200}}},
                              {15, {{3, 1}, {4, 2}, {5, 43}, {6, 44}, {7, 46}, {8, 79}, {9, 80}, {2, 99}, {1, 390}}},
                              {21, {{4, 99}, {5, 101}}},
                          });
    UseDungeon(spec);
    Dungeon().Enter(5);
    SetTurns(10);
    Tick();
    const ItemListRow kOnlyWeapon{1, 100};
    const ItemListRow kOnlyShield{46, 100};
    // Read before the hack is selected, as the reference for a list that must come through
    // unchanged.
    const std::vector<ItemListRow> scrollsBefore = ItemListRows(Mem(), 7);
    Play();
    StartFloor(5);
    // List 2 loses kinds 99, 103 and 105 and ends with a row for 401 that the spec does not have.
    // List 15 loses 2, 43, 44, 79 and 99 but keeps 1, 46, 80 and 390. Lists 16 and 17 are not in
    // the spec, yet must hold the same single weapon and shield as lists 0 and 1.
    const std::map<int, std::vector<ItemListRow>> want{
        {0, {kOnlyWeapon}},
        {1, {kOnlyShield}},
        {2, {{100, 6}, {120, 7}, {401, 1}}},
        {15, {{1, 3}, {46, 7}, {80, 9}, {390, 1}}},
        {16, {kOnlyWeapon}},
        {17, {kOnlyShield}},
        {21, {{101, 5}}},
    };
    for (const auto& [popType, rows] : want) EXPECT_EQ(ItemListRows(Mem(), popType), rows) << popType;
    EXPECT_EQ(ItemListRows(Mem(), 7), scrollsBefore);
}

}  // namespace
}  // namespace sim
