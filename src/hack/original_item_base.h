#pragma once

// What the hack knows of a custom item: it is reset for the game item kind
// it replaces when registered, and deleted with its registration. The custom
// item classes (items layer) derive from it.

#include <cstdint>
#include <optional>

#include "game/memory/game_address.h"
#include "game/records/record_field.h"
#include "game/records/write_back.h"

namespace hack {

// The records of other kinds that a class's object hook may change.
enum class ObjHookReach : std::uint8_t { kEveryRecord, kHeroOnly, kNone };

class OriginalItemBase {
public:
    virtual ~OriginalItemBase() = default;

    // Clears the item's state, stores the kind, then fills the definition
    // (SetItemInfo).
    void Reset(std::uint16_t kind);
    // Fills the definition for `itemKind`. The base fills nothing.
    virtual void SetItemInfo();
    // The per-object pass's call for every record while the item is active
    // on the floor; answers the write-back bits. The base changes nothing.
    virtual game::WriteBackMask DispatchObj(std::uint16_t kind, game::ObjView record, game::ObjExtView ext,
                                            game::GameAddress address);

    std::uint16_t itemKind = 0;

    // Declared by a class whose hook leaves every record of other kinds,
    // or all but the hero's, alone: the pass offers it no others.
    virtual ObjHookReach HookReach() const { return ObjHookReach::kEveryRecord; }
    // Declared by a class whose hook acts, of the records of other kinds,
    // on those of one record type alone (+0): the pass offers it no others.
    virtual std::optional<std::uint8_t> HookRecordType() const { return std::nullopt; }

    // Whether DispatchObj is known to leave records of other kinds alone:
    // learned once a call for such a record reached no hook of the class.
    bool ActsOnOwnKindOnly() const { return actsOnOwnKindOnly_; }

protected:
    // The item's own state back to how it was constructed. The base has none.
    virtual void ClearState();
    // Called by a hook that does nothing for any record: the class has none.
    void NoteNoObjHook() { actsOnOwnKindOnly_ = true; }

private:
    bool actsOnOwnKindOnly_ = false;

public:
    // The driver's calls while the item is active on the floor: at the
    // floor start (writes the definition into the game), every tick and on
    // a new turn. The base does nothing.
    virtual int WriteItemData(std::uint16_t kind);
    virtual void OnTick(std::uint16_t kind);
    virtual void OnNewTurn(std::uint16_t kind);
};

}  // namespace hack
