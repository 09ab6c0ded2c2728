#pragma once

// The base of the custom traps: a trap kind that a hack defines and lays
// over one of the game's trap kinds (0-40) for a range of floors. The
// definition is data keyed by offsets of the game's 512-byte object record;
// text ids from 8192 up belong to the game's trap table and never reach a
// record.
//
//   class Pit : public OriginalTrap {
//       void SetTrapInfo() override {
//           colour = 0xFF22FF22;
//           recordFields[346] = routineId;
//           SetNameTexts("落とし穴", "穴", "", "落とし穴");
//       }
//   };
//   auto pit = std::make_unique<Pit>();
//   pit->routineId = 4937;
//   hack.AddOriginalTrap(std::move(pit), 20, 1, hack::kToLastFloor);
//
// At each floor start the definition goes into the game's trap table
// (WriteTrapData); in the per-object pass each placed trap of the kind that
// has not been converted yet takes the definition (WriteTrapObj), and every
// record is offered to ObjConvert.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "game/memory/game_address.h"
#include "game/records/record_field.h"
#include "game/records/write_back.h"

namespace hack {

// Keys of `texts`.
struct TrapTextId {
    // The trap's name, read by the hack's trap-name lookup.
    static constexpr std::int32_t kName = 8192;
    // The name fitted to n bytes (n = 4, 6, ... 16).
    static constexpr std::int32_t NameForm(int bytes) { return kName + bytes; }
    static constexpr int kShortestForm = 4;
    static constexpr int kLongestForm = 16;
    // Ids up to this are record offsets.
    static constexpr std::int32_t kLastRecordOffset = 512;
};

class OriginalTrap {
public:
    static constexpr std::uint32_t kNoColour = 0xFEFFFFFF;

    virtual ~OriginalTrap() = default;

    // Fills the definition. The base fills nothing.
    virtual void SetTrapInfo();
    // Copies the definition into a placed trap record of the kind: each
    // field that lies wholly in the record (a field at 340 also into
    // extension bytes 17 and 18 when the record has an extension), then each
    // text with its NUL that fits before the record's end. Answers
    // WriteBack::kTrapObject when a field was stored, else 0.
    virtual game::WriteBackMask WriteTrapObj(std::uint16_t trapKind, game::ObjView record, game::ObjExtView ext,
                                             game::GameAddress recordAddress);
    // Called for every record of the floor. The base gives the placed,
    // active traps of the kind their colour on a new turn (straight into
    // the game's extension record) and answers 0.
    virtual game::WriteBackMask ObjConvert(std::uint16_t trapKind, game::ObjView record, game::ObjExtView ext,
                                           game::GameAddress recordAddress);
    // At floor start: the fields that have a trap-table column into the
    // kind's record (kind 11 also into 12-15), then every text in id order
    // through WriteTrapDataText.
    virtual void WriteTrapData(std::uint16_t trapKind);
    // Every tick and on a new turn; the base does nothing.
    virtual void OnTick(std::uint16_t trapKind);
    virtual void OnNewTurn(std::uint16_t trapKind);

    // One text into the game's trap table: a name form over the kind's name
    // when the name is exactly the form's length (an empty form empties
    // it), nothing for the name itself. -1 for any other id, else 0.
    int WriteTrapDataText(std::uint16_t trapKind, std::int32_t id, const std::string& text);
    // The name and its forms 4, 6, ... 16 bytes long. With no 4-byte form, a
    // name of a form's length becomes that form; then each empty form from
    // 6 on takes the one before it.
    void SetNameTexts(const std::string& name, std::string name4 = {}, std::string name6 = {},
                      std::string name8 = {}, std::string name10 = {}, std::string name12 = {},
                      std::string name14 = {}, std::string name16 = {});
    // Takes over the other trap's definition but its routine id.
    void CopyDefinitionFrom(const OriginalTrap& other);

    // No colour and empty maps, as registration starts it.
    void ResetDefinition();
    // The text under the id; empty when there is none.
    std::string Text(std::int32_t id) const;

    // The trap's routine in the game's TRAP script bank, and the value most
    // traps give record field 344; set by the hack that creates the trap.
    std::uint16_t routineId = 0;
    std::uint16_t trapDataValue = 0;
    // ARGB colour of the trap's objects; kNoColour: left as the game has it.
    std::uint32_t colour = kNoColour;
    // Record offset -> u16 value.
    std::map<std::int32_t, std::uint16_t> recordFields;
    // TrapTextId or record offset -> Shift-JIS text.
    std::map<std::int32_t, std::string> texts;
};

// A trap that holds several traps under keys and passes each operation to
// the one its selector names, so one registration can change its trap from
// floor to floor. With no selector, or a key without a trap, every
// operation does nothing and answers 0. OnNewTurn is the base's (nothing).
class OriginalTrapComposite : public OriginalTrap {
public:
    // Fills the trap's definition, then keeps it under the key (replacing
    // and deleting a trap kept there before).
    void AddTrap(std::int32_t key, std::unique_ptr<OriginalTrap> trap);

    game::WriteBackMask WriteTrapObj(std::uint16_t trapKind, game::ObjView record, game::ObjExtView ext,
                                     game::GameAddress recordAddress) override;
    game::WriteBackMask ObjConvert(std::uint16_t trapKind, game::ObjView record, game::ObjExtView ext,
                                   game::GameAddress recordAddress) override;
    // Takes over the chosen trap's definition first, so the name lookup
    // follows the trap of this floor.
    void WriteTrapData(std::uint16_t trapKind) override;
    void OnTick(std::uint16_t trapKind) override;

    // Names the trap of the moment; set by the creating hack.
    std::function<std::int32_t()> selector;
    // What the selector answered last.
    std::int32_t lastKey = 0;

private:
    // The trap the selector names now; null when none.
    OriginalTrap* Chosen();

    std::map<std::int32_t, std::unique_ptr<OriginalTrap>> traps_;
};

}  // namespace hack
