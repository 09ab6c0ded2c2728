// The per-object pass: every record of the object table through the hooks of
// the hack, its custom items and traps and its co-op records, written back
// by the union of their masks.

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "game/attach/game_process_state.h"
#include "game/memory/game_memory.h"
#include "game/memory/obj_table_view.h"
#include "game/snapshot/game_snapshot.h"
#include "game/data/dungeon_data.h"
#include "game/data/dungeon_edits.h"
#include "game/data/game_data_resource.h"
#include "game/floor/floor_map.h"
#include "game/floor/object_positions.h"
#include "game/patches/work_area_routines.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/fixed_records.h"
#include "game/records/identification.h"
#include "game/records/inventory.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/obj_classify.h"
#include "game/records/obj_record.h"
#include "game/records/obj_record_io.h"
#include "game/records/obj_table.h"
#include "hack/equip_seal_bonus.h"
#include "hack/floor_queries.h"
#include "hack/hack_context.h"
#include "hack/object_colors.h"
#include "hack/object_write_back.h"
#include "hack/special_synthesis.h"
#include "hack/veyra_hack.h"
#include "hack/write_back_guard.h"

namespace hack {

namespace {

using game::CharaRecord;
using game::ConstObjView;
using game::GameAddress;
using game::ItemRecord;
using game::KindStamp;
using game::ObjExtRecord;
using game::ObjRecord;
using game::ObjType;
using game::ObjView;
using game::WriteBack;
using game::WriteBackMask;

constexpr std::uint8_t kDungeonTypeLiftedFloor = 23;
constexpr std::uint16_t kLiftFromFloor = 99;
constexpr std::uint16_t kLiftedFloor = 9999;
constexpr std::uint16_t kSpeciesRenamed = 73;
constexpr std::uint16_t kSynthesisMonsterA = 123;
constexpr std::uint16_t kSynthesisMonsterB = 66;
constexpr std::uint16_t kSynthesisPotKind = 397;
constexpr std::uint16_t kFirstBraceletKind = 80;
constexpr std::uint16_t kLastBraceletKind = 127;
// Arrows and the like, kept unstamped while carried in a pot.
constexpr std::uint16_t kFirstUnstampedInPot = 128;
constexpr std::uint16_t kLastUnstampedInPot = 145;
constexpr std::uint8_t kTaggedSubState = ObjRecord::kSubStateTagged;
constexpr std::uint8_t kUntaggedSubState = 4;
constexpr std::uint8_t kExtShown = 1;
constexpr std::uint8_t kExtShownDimmed = 0x11;
constexpr std::uint8_t kNoSpriteFrame = 0xFF;
constexpr std::uint8_t kFirstSpriteFrame = 2;
constexpr std::uint32_t kPixelsPerCell = 64;
constexpr std::uint32_t kSpeedScale = 128;
// Place-48 items whose look is set again.
constexpr std::uint16_t kPlace48LookKind = 214;
constexpr std::uint16_t kPlace48WrittenKinds[] = {215, 225};
constexpr std::uint16_t kPlace48Look = 0x1E10;
constexpr std::uint16_t kPlace48SpriteClass = 6;
// Floor cells on which the hero keeps bit 0x04 of +98.
constexpr std::uint16_t kHeroCellKept[] = {0x5140, 0x4140};
constexpr std::uint8_t kHeroCellBit = 0x04;
// The hero's status counter +432 (index in the 50-byte block from +400).
constexpr std::size_t kHeroStatus432 = 32;

constexpr game::ObjField<std::uint16_t> kItemWord456 = ItemRecord::kDefinitionWords[4];
constexpr game::ObjField<std::uint8_t> kFloorItemCounter{492};
constexpr game::ObjField<std::uint16_t> kCharaWord410 = CharaRecord::kStatusCounters[5];
constexpr game::ObjField<std::uint8_t> kCharaMoveByte = LowByte(CharaRecord::kSpeeds[0]);
constexpr game::ObjField<std::uint16_t> kCharaSpeed = CharaRecord::kSpeeds[1];
constexpr game::ObjField<std::uint16_t> kCharaWord386 = CharaRecord::kSpeeds[2];
constexpr game::ObjField<std::uint8_t> kColorCode = ItemRecord::kColorCode;

bool IsHero(ConstObjView obj) {
    return obj[ObjRecord::kType] == ObjType::kChara && obj[LowByte(ObjRecord::kSpecies)] == CharaRecord::kHeroSpecies;
}

bool IsPlaced(ConstObjView obj) { return obj[ObjRecord::kX] != 0 && obj[ObjRecord::kY] != 0; }

// A character other than the hero, standing on the map.
bool IsMonsterAt(ConstObjView obj) {
    return obj[ObjRecord::kType] == ObjType::kChara && !IsHero(obj) && IsPlaced(obj);
}

bool IsMonster(ConstObjView obj) { return obj[ObjRecord::kType] == ObjType::kChara && !IsHero(obj); }

bool IsItemInPlaceState(ConstObjView obj, std::uint8_t a, std::uint8_t b) {
    const std::uint8_t place = obj[ObjRecord::kPlaceState];
    return obj[ObjRecord::kType] == ObjType::kItem && (place == a || place == b) &&
           obj[ObjRecord::kSubState] != kTaggedSubState;
}

bool IsKindIn(std::uint16_t kind, std::uint16_t first, std::uint16_t last) { return first <= kind && kind <= last; }

// Whether [start, start + size) and the range of `area` overlap.
bool Overlaps(std::uint64_t start, std::uint64_t size, GameAddress area, std::uint64_t areaSize) {
    return !area.IsZero() && start < area.Value() + areaSize && area.Value() < start + size;
}

// The extension record of a record as just read: only a live record has one,
// where extension records lie (apart from the table with its work area and
// from the master data block). A freed record keeps a stale address, by now
// another record's extension.
GameAddress LiveExtAddress(ConstObjView obj) {
    if (obj[ObjRecord::kTypeWord] == game::kFreeObjMarker) return {};
    const GameAddress ext{obj[ObjRecord::kExtAddress]};
    constexpr std::uint64_t kSize = game::ObjExtLayout::kSize;
    if (ext.IsZero() || ext.Value() + kSize > (std::uint64_t{1} << 32)) return {};
    const game::GameProcessState& state = game::TheGameProcessState();
    if (Overlaps(ext.Value(), kSize, state.objTableAddress, game::ObjTableLayout::kSize) ||
        Overlaps(ext.Value(), kSize, state.dataBlockAddress, game::GameDataResource::kMasterBlockSize)) {
        return {};
    }
    return ext;
}

void WriteFields(GameAddress address, ConstObjView obj, std::initializer_list<game::RecordRange> ranges) {
    game::WriteRecordRanges(address, obj.Bytes(), ranges);
}

void WriteExtFields(GameAddress extAddress, game::ConstObjExtView ext, std::initializer_list<game::RecordRange> ranges) {
    game::WriteRecordRanges(extAddress, ext.Bytes(), ranges);
}

constexpr game::RecordRange kStampRange{148, 2};
constexpr game::RecordRange kStampCopiesRange{492, 8};

void StampAndWrite(ObjView obj, GameAddress objAddress) {
    game::StampItemKind(obj, KindStamp::kFirst);
    WriteFields(objAddress, obj, {kStampRange, kStampCopiesRange});
}

// The pass leaves the floor alone outside the dungeon's floors and while
// the next floor is being generated.
bool SkipsFloor() {
    const game::GameSnapshot& s = game::TheGameSnapshot();
    if (s.currentFloor == 0 || s.currentFloor > game::LastFloorOf(s.dungeonType)) return true;
    return s.currentFloor + 1 == s.floorIndex && s.floorTurns == 0;
}

// The weight totals of the floor, then the floor values the dungeon-state
// record changed to, for the rest of the pass and the context.
void TakeOverFloorChange(ConstObjView obj) {
    game::UpdateTrapPopWeightTotal();
    game::UpdateMonsterPopWeightTotal();
    game::GameSnapshot& s = game::TheGameSnapshot();
    s.currentFloor = obj[game::DungeonStateRecord::kCurrentFloor];
    s.floorIndex = obj[game::DungeonStateRecord::kFloorIndex];
    HackContext& context = TheHackContext();
    context.floor = s.currentFloor;
    context.floorNumberAtStart = s.floorIndex;
}

// The identification table's byte of the item's kind follows the item, and
// the item the table. The byte comes from the tick's snapshot, which our
// writes of the tables keep current.
void SyncIdentification(ObjView obj, GameAddress objAddress) {
    const std::uint16_t kind = obj[ObjRecord::kKind];
    const game::IdentificationTable* table = game::IdentificationTableOfKind(kind);
    if (table == nullptr) return;
    const GameAddress byteAddress = table->shikibetsu + (kind - table->firstKind);
    std::uint8_t& held = table->copy(game::TheGameSnapshot())[kind - table->firstKind];
    const std::uint8_t t = held;
    const bool identified = (obj[ObjRecord::kFlags] & ItemRecord::kFlagIdentified) != 0;
    if (identified && t != game::kIdentified) {
        if (game::WriteGameValue(game::GameValueAt<std::uint8_t>(byteAddress), game::kIdentified)) held = game::kIdentified;
    } else if (!identified && t == game::kIdentified && table->category != game::IdCategory::kStaffs) {
        obj.Set(ObjRecord::kFlags, obj[ObjRecord::kFlags] | ItemRecord::kFlagIdentified);
        WriteFields(objAddress, obj, {{97, 1}});
    }
}

// An item's kind stamped in the buffer when its kind is new or changed;
// true when the stamp changed.
bool StampItemInBuffer(ObjView obj, bool hasExt, WriteBackMask mask) {
    if (game::IsItemObjectTagged8(obj)) {
        if (mask == 0 || !game::IsNewOrChangedItem(obj, KindStamp::kFirst)) return false;
        game::StampItemKind(obj, KindStamp::kFirst);
        return true;
    }
    if (!game::IsItemObject(obj)) return false;
    const std::uint16_t kind = obj[ObjRecord::kKind];
    const bool keptInPot = IsKindIn(kind, kFirstUnstampedInPot, kLastUnstampedInPot) &&
                           obj[ObjRecord::kPlaceState] == ItemRecord::kPlaceState32 && hasExt;
    bool stamped = false;
    if (!keptInPot && game::IsNewOrChangedItem(obj, KindStamp::kFirst)) {
        game::StampItemKind(obj, KindStamp::kFirst);
        stamped = true;
    }
    return game::StampItemKindOnce(obj, KindStamp::kFirst) || stamped;
}

// Kinds, species and identification as the game's bookkeeping has them.
void SyncKinds(ObjView obj, GameAddress objAddress, bool hasExt, WriteBackMask mask) {
    const bool turnsRunning = game::TheGameSnapshot().floorTurns != 0;
    if (IsMonsterAt(obj)) {
        if (turnsRunning && obj[kCharaWord410] == 0 && game::IsCharaChanged(obj)) {
            game::SetCharaOriginal(obj);
            WriteFields(objAddress, obj, {kStampCopiesRange});
        }
        return;
    }
    const bool tagged8 = game::IsItemObjectTagged8(obj);
    if (tagged8 || game::IsItemObject(obj)) {
        if (StampItemInBuffer(obj, hasExt, mask)) WriteFields(objAddress, obj, {kStampRange, kStampCopiesRange});
        if (!tagged8) SyncIdentification(obj, objAddress);
    } else if (game::IsActiveTrap(obj) && obj[ObjRecord::kKind] != obj[ItemRecord::kKindStampCopy]) {
        obj.Set(ItemRecord::kKindStampCopy, obj[ObjRecord::kKind]);
        WriteFields(objAddress, obj, {kStampCopiesRange});
    }
}

// Colour codes of objects that changed their kind are dropped before the
// hooks see them.
void DropColourOfChangedKind(ObjView obj, game::ObjExtView ext, GameAddress extAddress) {
    const bool coloured = obj[kColorCode] != 0 && !IsHero(obj);
    if (coloured && game::IsMonsterPlaced(obj) && game::IsCharaChanged(obj)) {
        obj.Set(kColorCode, 0);
    } else if (coloured && game::IsActiveTrap(obj) && game::IsObjKindChanged(obj, KindStamp::kFirst)) {
        obj.Set(kColorCode, 0);
        if (!extAddress.IsZero()) {
            ext.Set(ObjExtRecord::kColor, kDefaultObjColor);
            WriteExtFields(extAddress, ext, {{176, 4}});
        }
    }
}

// A lying item without its sprite position or sprite gets them again.
void RepairItemSprite(ConstObjView obj, game::ObjExtView ext, GameAddress extAddress) {
    if (ext[ObjExtRecord::kByte0] == kExtShown &&
        (ext[ObjExtRecord::kMapX] == 0 || ext[ObjExtRecord::kMapY] == 0)) {
        ext.Set(ObjExtRecord::kMapX, obj[ObjRecord::kX] * kPixelsPerCell);
        ext.Set(ObjExtRecord::kMapY, obj[ObjRecord::kY] * kPixelsPerCell);
        game::UpdateItemSprite(obj, ext);
        if (ext[ObjExtRecord::kByte58] == kNoSpriteFrame) ext.Set(ObjExtRecord::kByte58, kFirstSpriteFrame);
        WriteExtFields(extAddress, ext, {{58, 1}, {68, 4}, {196, 16}});
    }
    if (game::UpdateItemSprite(obj, ext) != 0) {
        if (ext[ObjExtRecord::kByte58] == kNoSpriteFrame) {
            ext.Set(ObjExtRecord::kByte58, kFirstSpriteFrame);
            WriteExtFields(extAddress, ext, {{58, 1}});
        }
        WriteExtFields(extAddress, ext, {{196, 16}});
    }
}

// Held-item slots that name a freed record are emptied.
void DropFreedHeldItems(ObjView obj, GameAddress objAddress) {
    if (game::GetCharaHeldItemAddress(obj).IsZero()) return;
    for (std::size_t k = 0; k < CharaRecord::kHeldItems.kCount; ++k) {
        const auto slot = CharaRecord::kHeldItems[k];
        const GameAddress held{obj[slot]};
        if (held.IsZero() || !game::ObjRecordIndexAt(held)) continue;
        std::uint16_t typeWord = 0;
        if (!game::ReadGameValue(held + ObjRecord::kTypeWord, typeWord) || typeWord != game::kFreeObjMarker) continue;
        obj.Set(slot, 0);
        game::WriteGameValue(objAddress + slot, 0);
    }
}

void RepairPlace48Item(ObjView obj, game::ObjExtView ext, GameAddress objAddress, GameAddress extAddress) {
    if (ext[ObjExtRecord::kByte132] != 2) return;
    ext.Set(ObjExtRecord::kByte132, 0);
    WriteExtFields(extAddress, ext, {{132, 1}});
    const std::uint16_t kind = obj[ObjRecord::kKind];
    const bool written = kind == kPlace48WrittenKinds[0] || kind == kPlace48WrittenKinds[1];
    if (!(game::IsTrapItemKind(kind) || kind == kPlace48LookKind ||
          (written && obj[ItemRecord::kWrittenKind] == kPlace48LookKind))) {
        return;
    }
    obj.Set(kItemWord456, kPlace48Look);
    obj.Set(ItemRecord::kSpriteClass, kPlace48SpriteClass);
    WriteFields(objAddress, obj, {{456, 2}, {474, 2}});
}

void RepairMonsterSprite(ConstObjView obj, game::ObjExtView ext, GameAddress extAddress, bool newTurn) {
    if (!IsMonsterAt(obj) || extAddress.IsZero()) return;
    if (obj[kCharaWord386] == 0 && !game::IsCharaChanged(obj)) return;
    const std::uint8_t move = obj[kCharaMoveByte];
    if (!newTurn && move != 3 && move != 5 && move < 7) return;
    if (ext[ObjExtRecord::kByte0] != kExtShown) return;
    const std::uint32_t x = obj[ObjRecord::kX] * kPixelsPerCell;
    const std::uint32_t y = obj[ObjRecord::kY] * kPixelsPerCell;
    if (ext[ObjExtRecord::kMapX] == x && ext[ObjExtRecord::kMapY] == y) return;
    ext.Set(ObjExtRecord::kMapX, x);
    ext.Set(ObjExtRecord::kMapY, y);
    WriteExtFields(extAddress, ext, {{68, 4}});
}

void CheckHeroCell(ObjView obj, GameAddress objAddress) {
    if ((obj[CharaRecord::kFlagByte98] & kHeroCellBit) == 0) return;
    const game::GameSnapshot& s = game::TheGameSnapshot();
    if (s.hero.x >= game::FloorMap::kColumns || s.hero.y >= game::FloorMap::kRows) return;
    const std::uint16_t cell = game::FloorCellAt(s.hero.x, s.hero.y);
    if (cell == kHeroCellKept[0] || cell == kHeroCellKept[1]) return;
    obj.Set(CharaRecord::kFlagByte98, obj[CharaRecord::kFlagByte98] & ~kHeroCellBit);
    WriteFields(objAddress, obj, {{98, 1}});
}

// The equipment's strength with its seals and the hack's set bonuses, into
// the hero's records where the game holds other values. The set bonuses
// ride in this write rather than one of the hack's own, which this one would
// undo on the same tick: one write of record 9 +348 carries both.
void WriteEquipSealBonus(const VeyraHack& hack) {
    const game::GameSnapshot& s = game::TheGameSnapshot();
    if (s.equippedItems[0].IsZero() && s.equippedItems[1].IsZero()) return;
    game::ObjRecordBuffer inventory{};
    const GameAddress inventoryAddress = game::ObjRecordAddress(game::ObjTable::kHeroInventoryRecord);
    if (!game::ReadObjRecord(inventoryAddress, inventory)) return;
    EquipStrength strength;
    CalcEquipSealBonus(strength, ConstObjView(inventory), PairBonus::kCounted);
    hack.AddEquipSetBonus(strength);
    constexpr auto kBlock = game::HeroInventoryRecord::kEquipStrength;
    constexpr std::size_t kBlockSize = sizeof(std::uint16_t) * kBlock.kCount;
    std::array<std::uint8_t, kBlockSize> held{};
    std::copy_n(inventory.begin() + kBlock.Offset(), kBlockSize, held.begin());
    ObjView view(inventory);
    const std::array<std::int64_t, 6> words{strength.weaponBase,  strength.weaponNumber, strength.attack,
                                            strength.shieldBase, strength.shieldNumber, strength.defence};
    for (std::size_t k = 0; k < words.size(); ++k) {
        view.Set(kBlock[k], static_cast<std::uint16_t>(words[k]));
    }
    game::WriteGameValueWhereDiffers(game::ObjRecordAddress(game::ObjTable::kHeroRecord) + CharaRecord::kAttack2,
                                     static_cast<std::uint16_t>(strength.weaponNumber));
    // The block goes whole, and only when part of it differs.
    if (std::ranges::equal(held, view.Bytes().subspan(kBlock.Offset(), kBlockSize))) return;
    WriteFields(inventoryAddress, view, {{kBlock.Offset(), kBlockSize}});
}

}  // namespace

void VeyraHack::UpdateObjects() {
    // Every record of the pass comes from one read of the table.
    const game::ObjTableView view;
    WriteBackGuard* const guard = TheWriteBackGuard();
    const bool newTurn = TurnCounterChanged();
    game::ObjRecordBuffer objBuffer;
    game::ObjExtBuffer extBuffer;
    const ObjView obj(objBuffer);
    const ObjExtView ext(extBuffer);
    for (std::uint32_t index = 0; index < game::ObjTable::kRecordCount; ++index) {
        if (SkipsFloor()) continue;
        // A read that succeeds fills the whole buffer.
        const GameAddress objAddress = game::ObjRecordAddress(index);
        if (!game::ReadObjRecord(objAddress, obj)) continue;
        GameAddress extAddress = LiveExtAddress(obj);
        if (extAddress.IsZero() || !game::ReadGameMemory(extAddress, extBuffer.data(), game::ObjExtLayout::kSize)) {
            extBuffer.fill(0);
            extAddress = GameAddress{};
        }
        const bool hasExt = !extAddress.IsZero();

        // The pass's own edit comes before the hooks, which the guard checks.
        DropColourOfChangedKind(obj, ext, extAddress);
        const auto convert = [&] {
            const WriteBackMask mask = ObjConvertMain(obj, ext, extAddress, objAddress);
            if (obj[kColorCode] != 0 && hasExt && (game::IsActiveTrap(obj) || obj[CharaRecord::kHp] != 0)) {
                VeyraHack::ChangeColor(obj, objAddress, extAddress);
                ChangeColor(obj, objAddress, extAddress);
            }
            return mask;
        };
        const WriteBackMask mask =
            guard == nullptr ? convert() : guard->Watch(*this, index, obj, ext, objAddress, extAddress, convert);

        // A record written whole takes its new kind stamp in the same write.
        if ((mask & WriteBack::kWholeRecord) != 0 && (mask & WriteBack::kSkipKindSync) == 0) {
            StampItemInBuffer(obj, hasExt, mask);
        }
        WriteBackObject(mask & ~WriteBack::kFloorChange, obj, ext, objAddress, extAddress);
        if ((mask & WriteBack::kFloorChange) != 0) {
            TakeOverFloorChange(obj);
            WriteBackObject(WriteBack::kFloorChange, obj, ext, objAddress, extAddress);
        }

        if ((mask & WriteBack::kSkipKindSync) == 0) SyncKinds(obj, objAddress, hasExt, mask);

        if (newTurn) {
            if (hasExt && IsItemInPlaceState(obj, ItemRecord::kPlaceState16, ItemRecord::kPlaceState80)) {
                RepairItemSprite(obj, ext, extAddress);
            }
            if (IsMonster(obj)) DropFreedHeldItems(obj, objAddress);
            if (UseSwitch(HackSwitch::kRepairPlace48Items) && hasExt && game::IsItemObjectState48(obj)) {
                RepairPlace48Item(obj, ext, objAddress, extAddress);
            }
        }
        RepairMonsterSprite(obj, ext, extAddress, newTurn);
        if (newTurn && IsHero(obj)) CheckHeroCell(obj, objAddress);
    }

    const game::GameSnapshot& s = game::TheGameSnapshot();
    if (UseSwitch(HackSwitch::kSealBonusOnNewTurn) && newTurn && s.hero.statusCounters[kHeroStatus432] == 0) {
        WriteEquipSealBonus(*this);
    }
}

VeyraHack::Mask VeyraHack::ObjConvertMain(ObjView obj, ObjExtView ext, GameAddress extAddress,
                                          GameAddress objAddress) {
    const game::GameSnapshot& s = game::TheGameSnapshot();
    const bool hasExt = !extAddress.IsZero();

    Mask mask = ObjConvert(obj, ext, objAddress);

    if (IsHero(obj) && !TurnCounterChanged()) game::WriteItemCounts();
    if (obj[ObjRecord::kType] == ObjType::kDungeonState && UseSwitch(HackSwitch::kLiftFloorTo9999) &&
        s.dungeonType == kDungeonTypeLiftedFloor) {
        const std::uint16_t floor = obj[game::DungeonStateRecord::kFloorIndex];
        if (floor >= kLiftFromFloor && floor != kLiftedFloor) {
            obj.Set(game::DungeonStateRecord::kFloorIndex, kLiftedFloor);
            mask |= WriteBack::kFloorChange | WriteBack::kSkipKindSync;
        }
    }

    if ((mask & WriteBack::kMainFields) != 0 && hasExt) {
        const std::int64_t speed = static_cast<std::int64_t>(obj[kCharaSpeed]) * kSpeedScale;
        const std::uint16_t before = ext[ObjExtRecord::kWord28];
        ext.Set(ObjExtRecord::kWord28, speed);
        if (ext[ObjExtRecord::kWord28] != before) mask |= WriteBack::kExtBytes;
    }
    if ((mask & WriteBack::kWholeRecord) != 0 && hasExt) mask |= game::UpdateItemSprite(obj, ext);

    if (mask == 0 || mask == WriteBack::kSkipKindSync) {
        if (game::IsMonsterPlaced(obj) && game::IsCharaChanged(obj) && obj[ObjRecord::kSpecies] == kSpeciesRenamed) {
            game::AppendCharaNameText(obj, "", true);
            mask = (mask | WriteBack::kMainFields) & ~WriteBack::kSkipKindSync;
        }
        if (game::IsItemObject(obj) && TheHackContext().OptionRing &&
            IsKindIn(obj[ObjRecord::kKind], kFirstBraceletKind, kLastBraceletKind) &&
            (obj[ObjRecord::kFlags] & ItemRecord::kFlagCorrosionProof) == 0) {
            obj.Set(ObjRecord::kFlags, obj[ObjRecord::kFlags] | ItemRecord::kFlagCorrosionProof);
            mask |= WriteBack::kWholeRecord;
        }
    }

    if ((mask & WriteBack::kWholeRecord) != 0 && game::IsState16Item(obj)) {
        HackContext& context = TheHackContext();
        ++context.floorStateCounter;
        if (!context.floorStateAddress.IsZero()) {
            game::WriteGameValue(context.floorStateAddress + kFloorItemCounter, context.floorStateCounter);
        }
    }
    return mask;
}

VeyraHack::Mask VeyraHack::DispatchOriginalItems(ObjView obj, ObjExtView ext, GameAddress objAddress,
                                                 std::int32_t floorIndex) {
    if (itemsForAllKindsStale_) {
        itemsForAllKindsStale_ = false;
        const auto ownKindOnly = [&](std::uint32_t at) { return originalItems_[at].ownKindOnly; };
        std::erase_if(itemsForHero_, ownKindOnly);
        std::erase_if(itemsForAllKinds_, ownKindOnly);
    }
    Mask mask = 0;
    const auto dispatch = [&](OriginalItemEntry& entry) {
        if (!IsActiveOnFloor(entry.firstFloor, entry.lastFloor, floorIndex)) return;
        mask |= entry.item->DispatchObj(entry.itemKind, obj, ext, objAddress);
        if (entry.item->ActsOnOwnKindOnly() && !entry.ownKindOnly) {
            entry.ownKindOnly = true;
            itemsForAllKindsStale_ = true;
        }
    };
    const std::uint16_t kind = obj[ObjRecord::kKind];
    const bool hero = game::IsHeroRecord(obj);
    // Whether a hook may change this record although it is of another kind.
    const auto reaches = [&](const OriginalItemEntry& entry) {
        return !entry.ownKindOnly && (!entry.heroOnly || hero) &&
               (!entry.recordType || *entry.recordType == obj[ObjRecord::kType]);
    };
    // The registrations of the record's kind merged, in order, with those
    // that may act on every kind, until a hook changes the kind.
    std::span<const std::pair<std::uint16_t, std::uint32_t>> own;
    if (registeredKinds_.test(kind)) {
        own = std::ranges::equal_range(registrationsByKind_, kind, {},
                                       &std::pair<std::uint16_t, std::uint32_t>::first);
    }
    const std::vector<std::uint32_t>& forAll = hero ? itemsForHero_ : itemsForAllKinds_;
    auto ownAt = own.begin();
    auto allAt = forAll.begin();
    std::size_t from = 0;
    while (ownAt != own.end() || allAt != forAll.end()) {
        std::uint32_t at = 0;
        if (allAt == forAll.end() || (ownAt != own.end() && ownAt->second <= *allAt)) {
            at = ownAt->second;
            if (allAt != forAll.end() && *allAt == at) ++allAt;
            ++ownAt;
        } else {
            at = *allAt++;
            if (!reaches(originalItems_[at])) continue;
        }
        dispatch(originalItems_[at]);
        if (obj[ObjRecord::kKind] != kind) {
            from = at + 1;
            break;
        }
    }
    if (obj[ObjRecord::kKind] == kind) return mask;
    for (std::size_t at = from; at < originalItems_.size(); ++at) {
        OriginalItemEntry& entry = originalItems_[at];
        // A hook may change the kind: read for each registration.
        if (obj[ObjRecord::kKind] != entry.itemKind && !reaches(entry)) continue;
        dispatch(entry);
    }
    return mask;
}

VeyraHack::Mask VeyraHack::ObjConvert(ObjView obj, ObjExtView ext, GameAddress objAddress) {
    const game::GameSnapshot& s = game::TheGameSnapshot();
    const bool newTurn = TurnCounterChanged();
    const bool heroAtAdventureStart = IsHero(obj) && s.currentFloor == 1 && IsFloorStart();
    Mask mask = ObjConvertAll(obj, ext, objAddress);

    if (GetNetworkInfo(NetworkInfo::kHackId) != 0) {
        if (heroAtAdventureStart) networkData.Reset(GetNetworkInfo(NetworkInfo::kPeerCount));
        mask |= networkData.ObjConvert(obj, objAddress);
    }

    const std::uint8_t type = obj[ObjRecord::kType];
    if (IsHero(obj)) {
        mask |= ObjConvertVeyra(obj, ext, objAddress);
    } else if (game::IsFloorStateObject(obj)) {
        mask |= ObjConvertFloorState(obj, objAddress);
    } else if (type == ObjType::kFloorNumber) {
        mask |= ObjConvertType79(obj, objAddress);
    } else if (type == ObjType::kInventoryPoint) {
        mask |= ObjConvertHaveItem(obj, objAddress);
    } else if (type == ObjType::kDungeonState) {
        mask |= ObjConvertDungeonState(obj, objAddress);
    } else if (game::IsItemObject(obj)) {
        mask |= ObjConvertItem(obj, ext, objAddress);
        if ((!tokushuGouseiRows_.empty() || !tokushuGouseiEntries_.empty()) && newTurn) {
            mask |= game::SealCombinationUpgrade(obj, objAddress);
        }
    } else if (game::IsActiveTrap(obj)) {
        mask |= ObjConvertTrap(obj, ext, objAddress);
    } else if (game::IsMonsterPlaced(obj)) {
        mask |= ObjConvertMonster(obj, ext, objAddress);
    } else if (game::IsItemObjectTagged8(obj)) {
        mask |= ObjConvertItemTagged8(obj, ext, objAddress);
    }

    if (game::IsItemObject(obj) && obj[ObjRecord::kKind] == kSynthesisPotKind) {
        ApplySpecialSynthesis(obj, objAddress);
    }
    if (game::IsMonsterPlaced(obj) &&
        (obj[ObjRecord::kSpecies] == kSynthesisMonsterA || obj[ObjRecord::kSpecies] == kSynthesisMonsterB)) {
        ApplySpecialSynthesis(obj, objAddress);
        if (const int mode = GetTsuboGouseiMode(); mode != -1) {
            game::MergeHeldTsubos(obj, objAddress, static_cast<game::TsuboMergeMode>(mode));
        }
    }

    // The floor is read once for all registrations.
    const std::int32_t floorIndex = s.floorIndex;
    mask |= DispatchOriginalItems(obj, ext, objAddress, floorIndex);
    for (const OriginalTrapSet& set : originalTraps_) {
        if (!IsActiveOnFloor(set.firstFloor, set.lastFloor, floorIndex)) continue;
        if (obj[ObjRecord::kKind] == set.trapKind && game::IsActiveTrap(obj) &&
            game::IsObjKindChanged(obj, KindStamp::kFirst)) {
            mask |= set.trap->WriteTrapObj(set.trapKind, obj, ext, objAddress);
        }
        mask |= set.trap->ObjConvert(set.trapKind, obj, ext, objAddress);
    }

    // Only these two records can take a waiting item: the queue's lock is taken for them alone.
    if ((heroAtAdventureStart || type == ObjType::kInventoryPoint) && !addItemSystem.Empty()) {
        if (heroAtAdventureStart && TheHackContext().startingItemCounter == 0) {
            addItemSystem.Clear();
        } else if (type == ObjType::kInventoryPoint && s.totalTurns != 0 &&
                   game::HasObjectsMoreThan({ObjType::kItem, 0, 0})) {
            addItemSystem.PlaceOldestInInventory(
                [this](const std::string& text) { TheHackContext().ShowMessage(text, GetHackName()); });
        }
    }
    return mask;
}

void VeyraHack::ChangeColor(ObjView obj, GameAddress objAddress, GameAddress extAddress) {
    const std::uint8_t code = obj[kColorCode];
    game::WriteGameValueWhereDiffers(extAddress + ObjExtRecord::kColor, ObjColorOf(code));
    if (const auto scale = ObjScaleBitsOf(code)) {
        game::WriteGameValueWhereDiffers(extAddress + ObjExtRecord::kScaleX, *scale);
        game::WriteGameValueWhereDiffers(extAddress + ObjExtRecord::kScaleY, *scale);
    }
    constexpr std::uint8_t kDimmedCode = 113;
    constexpr std::uint8_t kShownCode = 114;
    constexpr std::uint8_t kDimmedBit = 0x04;
    constexpr std::uint8_t kHiddenBit = 0x20;
    const std::uint8_t flags = obj[CharaRecord::kFlagByte100];
    if (code == kDimmedCode) {
        std::uint8_t shown = 0;
        if (!game::ReadGameValue(extAddress + ObjExtRecord::kByte0, shown)) return;
        if ((flags & kDimmedBit) == 0 && shown != kExtShownDimmed) {
            game::WriteGameValue(extAddress + ObjExtRecord::kByte0, kExtShownDimmed);
        } else if ((flags & kDimmedBit) != 0 && shown == kExtShownDimmed) {
            game::WriteGameValue(extAddress + ObjExtRecord::kByte0, kExtShown);
        }
    } else if (code == kShownCode) {
        game::WriteGameValueWhereDiffers(extAddress + ObjExtRecord::kByte0, kExtShown);
        if (!objAddress.IsZero() && (flags & kHiddenBit) != 0) {
            obj.Set(CharaRecord::kFlagByte100, flags & ~kHiddenBit);
            game::WriteGameValue(objAddress + CharaRecord::kFlagByte100, obj[CharaRecord::kFlagByte100]);
        }
    }
}

void VeyraHack::StampInventoryItems() {
    const game::GameSnapshot& s = game::TheGameSnapshot();
    const auto readStamp = [](GameAddress item, std::uint16_t& stamp) {
        return game::ObjRecordIndexAt(item) && game::ReadGameValue(item + ItemRecord::kKindStamp, stamp);
    };
    if (s.floorTurns <= 1) {
        const auto stampOnce = [&](GameAddress item) {
            std::uint16_t stamp = 0;
            if (item.IsZero() || !readStamp(item, stamp) || stamp != 0) return;
            game::ObjRecordBuffer record{};
            if (!game::ReadObjRecord(item, record)) return;
            StampAndWrite(record, item);
            std::uint8_t subState = 0;
            if (game::ReadGameValue(item + ObjRecord::kSubState, subState) && subState == kTaggedSubState) {
                game::WriteGameValue(item + ObjRecord::kSubState, kUntaggedSubState);
            }
        };
        for (const game::InventoryMirrorRow& row : s.inventoryMirror) {
            for (const GameAddress content : row.contents) stampOnce(content);
            stampOnce(row.item);
        }
        return;
    }
    constexpr std::size_t kFifthEquipped = 4;
    for (const game::InventoryMirrorRow& row : s.inventoryMirror) {
        const GameAddress item = row.item;
        std::uint16_t stamp = 0;
        std::uint8_t subState = 0;
        if (item.IsZero() || !readStamp(item, stamp) || stamp != 0) continue;
        if (!game::ReadGameValue(item + ObjRecord::kSubState, subState) || subState != kTaggedSubState) continue;
        if (item != s.equippedItems[kFifthEquipped]) {
            game::WriteGameValue(item + ObjRecord::kSubState, kUntaggedSubState);
            continue;
        }
        game::ObjRecordBuffer record{};
        if (!game::ReadObjRecord(item, record)) continue;
        ObjView view(record);
        view.Set(ObjRecord::kSubState, kUntaggedSubState);
        game::StampItemKind(view, KindStamp::kFirst);
        WriteFields(item, view, {{38, 1}, kStampCopiesRange});
    }
}

}  // namespace hack
