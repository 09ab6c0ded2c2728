/*
 * Connects the transport's payloads with the running hack: HandleFrame checks a received payload
 * and passes its records on, MakePushData collects records to send, and ServerSlots asks how many
 * peers the hack takes. Each looks at the hack under hackLock, keeps the outcome as a verdict and
 * reports it after the lock is released.
 */
#include "net/coop/veyra_network_payload.h"

#include <array>
#include <mutex>

#include "hack/hack_context.h"
#include "hack/hack_in_dungeon.h"
#include "hack/veyra_hack.h"

namespace net {
namespace {

using settings::NetworkLogLevel;
using Verdict = PayloadVerdict;

struct VerdictMessage {
    const char* text;  // null: no message
    NetworkLogLevel level;
};

// Indexed by the verdict's number, so the rows must keep the order of PayloadVerdict: kOtherHack
// is 5 and takes the sixth row. The two null rows, kNoRecords and kAccepted, log nothing.
constexpr std::array<VerdictMessage, static_cast<std::size_t>(Verdict::kCount)> kVerdictMessages{{
    {"異常なデータです。", NetworkLogLevel::kCritical},
    {"Networkのバージョンが異なります。", NetworkLogLevel::kCritical},
    {"VeyraHackを起動していません。", NetworkLogLevel::kWarning},
    {"VeyraHackが有効になっていません。", NetworkLogLevel::kInfo},
    {"Network対応のHackではありません。", NetworkLogLevel::kWarning},
    {"プレイしているHackが異なります。", NetworkLogLevel::kWarning},
    {nullptr, NetworkLogLevel::kCritical},
    {nullptr, NetworkLogLevel::kCritical},
}};

void Report(settings::VeyraNetworkOption& option, Verdict verdict) {
    const VerdictMessage& message = kVerdictMessages[static_cast<std::size_t>(verdict)];
    if (message.text != nullptr) option.LogAtLevel(message.level, message.text);
}

// Under hackLock: the running hack when it plays a network game in this
// dungeon, else null with `verdict` saying why.
hack::VeyraHack* RunningNetworkHack(Verdict& verdict, Verdict whenNone) {
    // Must come first: the hack pointer is dereferenced below without a null test.
    if (!hack::HackAcceptsDungeon()) {
        verdict = whenNone;
        return nullptr;
    }
    hack::VeyraHack* running = hack::TheHackContext().hack.get();
    // An id of 0 marks a hack without a network game.
    if (running->GetNetworkInfo(hack::NetworkInfo::kHackId) == 0) {
        verdict = Verdict::kNotNetworked;
        return nullptr;
    }
    verdict = Verdict::kAccepted;
    return running;
}

// A payload that is a header alone is never sent.
void DropBareHeader(std::vector<std::uint8_t>& data) {
    // A 6-byte result holds no records and is emptied, which the transport takes as nothing to
    // send; 7 bytes stay.
    if (data.size() <= kCoopPayloadHeaderSize) data.clear();
}

}  // namespace

std::vector<std::uint8_t> HandleFrame(settings::VeyraNetworkOption& option, std::vector<std::uint8_t> payload,
                                      int peer) {
    std::vector<std::uint8_t> reply;
    // Needs no hack, so a short payload or one of another version is turned away without waiting
    // for hackLock.
    Verdict verdict = CheckPayloadHeader(payload);
    if (verdict == Verdict::kAccepted) {
        hack::HackContext& context = hack::TheHackContext();
        std::lock_guard lock(context.hackLock);
        hack::VeyraHack* running = RunningNetworkHack(verdict, Verdict::kNoHackRunning);
        if (running != nullptr) {
            const auto hackId = static_cast<std::uint32_t>(running->GetNetworkInfo(hack::NetworkInfo::kHackId));
            verdict = CheckPayloadSender(payload, hackId);
            if (verdict == Verdict::kAccepted) {
                WritePayloadHeader(reply, hackId);
                // The hack gets the records alone: an 8-byte payload reaches it as 2 bytes.
                payload.erase(payload.begin(), payload.begin() + kCoopPayloadHeaderSize);
                running->NetworkReceive(payload, 0, peer);
            }
        }
    }
    Report(option, verdict);
    DropBareHeader(reply);
    return reply;
}

std::vector<std::uint8_t> MakePushData(settings::VeyraNetworkOption& option, int peer) {
    std::vector<std::uint8_t> out;
    Verdict verdict = Verdict::kAccepted;
    {
        hack::HackContext& context = hack::TheHackContext();
        std::lock_guard lock(context.hackLock);
        hack::VeyraHack* running = RunningNetworkHack(verdict, Verdict::kNoHackRunning);
        if (running != nullptr) {
            // The header goes in before NetworkSend, so the records follow it; the size test in
            // DropBareHeader relies on that.
            WritePayloadHeader(out, static_cast<std::uint32_t>(running->GetNetworkInfo(hack::NetworkInfo::kHackId)));
            running->NetworkSend(out, peer);
        }
    }
    Report(option, verdict);
    DropBareHeader(out);
    return out;
}

int ServerSlots(settings::VeyraNetworkOption& option) {
    Verdict verdict = Verdict::kAccepted;
    int slots = 0;
    {
        hack::HackContext& context = hack::TheHackContext();
        std::lock_guard lock(context.hackLock);
        if (!hack::HackAcceptsDungeon()) {
            // A separate verdict from the kNoHackRunning used for payloads, so a refused server
            // start logs its own text, at info level.
            verdict = Verdict::kNoHackSelected;
        } else {
            slots = context.hack->GetNetworkInfo(hack::NetworkInfo::kPeerCount);
            // A count of 0 or below becomes 0, so callers never see a negative number.
            if (slots <= 0) {
                slots = 0;
                verdict = Verdict::kNotNetworked;
            }
        }
    }
    Report(option, verdict);
    return slots;
}

}  // namespace net
