#pragma once

#include <filesystem>

#include "game/records/identification.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Escape" > "SelectingBracelets": the hero starts with chosen bracelets, under its own item and floor rules.
class VeyraHackSelectingBracelets
    : public hack::ProfiledHack<VeyraHackSelectingBracelets, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "SelectingBracelets", .version = "1.0.12", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kSealBonusOnNewTurn
    };

    // Floor-start patches, pop tables, monster statuses and new-turn rules
    // (selecting_bracelets_floor.cpp).
    void Cds1Veyra() override;
    void Cds1Trap() override;
    void Cds1Item() override;
    void Cds1Map() override;
    void Cds1MonsterStatus() override;
    void Cds3Veyra() override;
    void Cds3Item() override;
    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override;

    // Special synthesis (selecting_bracelets_synthesis.cpp): the held items of synthesis monsters.
    void InitTokushuGouseiTable() override;
    // A bracelet other than 111 and 127; the list is not read.
    static bool IsBaseBraceletItem(game::ConstObjView item, const game::SynthesisArgs& kinds);
    // Kind kinds[0], then that staff's charges.
    void ChangeToStaffKind(game::ObjView item, const game::SynthesisArgs& kinds);

    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }

    // The custom items and traps, in order.
    int Init() override;
    // The bracelets the selection file names, or the ten in their pots.
    int AddHaveItem() override;
    // The granted techniques' values and the script values they rely on.
    void Cds1Higi() override;
    // The hero keeps exactly the granted techniques.
    void ChangeHigi() override;
    // Tests read the selection file from this folder (empty: the executable's).
    static void SetSelectionFolderForTesting(const std::filesystem::path& folder);

    // Per-object rules (selecting_bracelets_objects.cpp).
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertTrap(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertHaveItem(ObjView obj, GameAddress objAddress) override;
    // A bracelet met as a new item, or again on a later tick.
    enum class RingVisit : std::uint8_t { kFresh, kAgain };
    // The bracelet's wear (+404) and +406 by its kind; true when changed.
    static bool SetRingData(game::ObjView item, RingVisit visit);
    // The charges of a fresh staff by its kind; other kinds keep theirs.
    static void SetStaffData(game::ObjView item);

    // Its custom items (selecting_bracelets_items.h).
    class OriginalItemRingBakufuu_takatobi_l;
    class OriginalItemRingKamihitoe2_l;
    class OriginalItemScrollYarisugoshi_l;
    class OriginalItemRingRing_l;
};

}  // namespace hacks
