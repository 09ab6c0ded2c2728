// The network window's model on the connection thread, per received frame:
// HandleFrame hands a payload with one item to the running hack (a server
// of three clients passing items round the ring, so the item is queued for
// the next client), then MakePushData builds that client's push. Both take
// the hack lock; a new random id each frame keeps the item from being a
// duplicate. Reported as the median of five runs.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "settings/veyra_network_option.h"
#include "game/util/bytes.h"
#include "game/records/item_data.h"
#include "hack/hack_context.h"
#include "hack/veyra_hack.h"
#include "hack/veyra_hack_network_data.h"
#include "net/coop/veyra_network_payload.h"
#include "object_pass_timing.h"

namespace {

constexpr std::int32_t kClients = 3;
constexpr std::uint16_t kItemKind = 5;

class RingHack final : public hack::VeyraHackNormalHackBase {
public:
    bool CanPlayDungeon(std::uint8_t) const override { return true; }
    std::int32_t GetNetworkInfo(hack::NetworkInfo what) const override {
        return what == hack::NetworkInfo::kPeerCount ? kClients : VeyraHackNormalHackBase::GetNetworkInfo(what);
    }
    int Network_GetSendItemMode() const override { return hack::VeyraHackNetwork::SendItemData::kRing; }
};

void OnFloor(sim::Game& game) { game.EnterDungeon(2, 5); }

void BM_HandleFrameAndPush(benchmark::State& bench) {
    sim::OnBenchFloor(OnFloor, [&](sim::Game&) {
        hack::HackContext& context = hack::TheHackContext();
        context.OptionShareItem = 1;
        context.askYesNo = [](const std::string&, const std::string&) { return true; };
        context.hack = std::make_unique<RingHack>();
        context.hack->NetworkInit();
        settings::VeyraNetworkOption option;

        std::vector<std::uint8_t> payload;
        net::WritePayloadHeader(payload, static_cast<std::uint32_t>(
                                             context.hack->GetNetworkInfo(hack::NetworkInfo::kHackId)));
        game::AppendU16LE(payload, hack::VeyraHackNetwork::SendItemData::kTypeId);
        game::AppendU32LE(payload, static_cast<std::uint32_t>(game::ItemData::kWireSize));
        const std::size_t body = payload.size();
        payload.resize(body + game::ItemData::kWireSize);
        game::ItemData item = game::ItemData::Plain(kItemKind, 0, 3);

        std::size_t pushed = 0;
        for (auto _ : bench) {
            ++item.randomId;
            item.Encode(payload.data() + body);
            benchmark::DoNotOptimize(net::HandleFrame(option, payload, 0));
            pushed += net::MakePushData(option, 1).size();
        }
        bench.counters["pushed bytes/frame"] =
            benchmark::Counter(static_cast<double>(pushed), benchmark::Counter::kAvgIterations);

        context.hack.reset();
        context.askYesNo = {};
        context.OptionShareItem = 0;
    });
}
BENCHMARK(BM_HandleFrameAndPush)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
