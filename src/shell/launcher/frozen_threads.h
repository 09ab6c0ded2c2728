#pragma once

// The record of the game's threads the tool proper holds suspended, shared
// with the launcher: the launcher makes it and names it to the tool in an
// environment variable; when the tool ends without having resumed them
// (it crashed, it was killed), the launcher resumes them.

#include <memory>
#include <string>

#include "game/attach/frozen_thread_record.h"
#include "platform/game_host.h"
#include "platform/shared_block.h"

namespace shell {

// Holds the record's name for the tool proper.
inline constexpr char kFrozenRecordVariable[] = "VEYRA_FROZEN_RECORD";

// One side's hold on the shared record.
class SharedFrozenRecord {
public:
    explicit SharedFrozenRecord(std::unique_ptr<platform::SharedBlock> block);
    // Launcher: makes the record under a name of its own and names it to the
    // children started from now on. Empty when it cannot be made.
    static SharedFrozenRecord ShareWithChildren();
    // Tool proper: the launcher's record; empty without one.
    static SharedFrozenRecord OpenLaunchers();

    // Null when empty.
    game::FrozenThreadRecord* Record() const { return record_; }
    // Resumes what the record holds through `host`; nothing to do when it is
    // empty.
    void ResumeLeftOvers(platform::GameHost& host) const;

private:
    std::unique_ptr<platform::SharedBlock> block_;
    game::FrozenThreadRecord* record_ = nullptr;
};

// Tool proper: while it lives, a fault or an exception that ends the program
// first resumes what `record` holds (null: nothing).
class ResumeOnFatalError {
public:
    explicit ResumeOnFatalError(game::FrozenThreadRecord* record);
    ~ResumeOnFatalError();
    ResumeOnFatalError(const ResumeOnFatalError&) = delete;
    ResumeOnFatalError& operator=(const ResumeOnFatalError&) = delete;
};

}  // namespace shell
