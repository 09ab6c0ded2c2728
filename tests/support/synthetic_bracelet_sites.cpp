// The script tests of bracelet kinds at every listed site of the synthetic
// master block, in their pristine form; each test has its own result
// variable, so a patch that loses it shows. The game's result variables
// are its own: its data is held to the command, the kind and the function's
// parameter.

#include <algorithm>
#include <string>
#include <vector>

#include "game/patches/bracelet_patches.h"
#include "support/synthetic_pristine_sites.h"

namespace sim {

namespace {

// Both ends are included, which makes 48 kinds, and each fits the single kind byte of a test.
constexpr int kFirstKind = 80;
constexpr int kLastKind = 127;

// The result variable of the n-th test written: 0x80 0x01 upwards.
std::vector<std::uint8_t> ResultVariable(std::uint32_t n) {
    // The second byte wraps: n = 254 gives 0xFF, n = 255 gives 0x00 and n = 256 gives 0x01 again,
    // so variables stay distinct within 256 tests.
    return {0x80, static_cast<std::uint8_t>(0x01 + n)};
}

// Copies without a bounds check, so the site plus the test's length must lie within the resource.
void Put(ResourceBytes resource, game::DataOffset site, const std::vector<std::uint8_t>& test) {
    std::ranges::copy(test, resource.begin() + site.Value());
}

void WriteBraceletSites(ResourceBytes resource) {
    // Counts on across kinds and across the function and call forms; starting it again for each
    // kind would repeat result variables.
    std::uint32_t n = 0;
    for (int kind = kFirstKind; kind <= kLastKind; ++kind) {
        const auto k = static_cast<std::uint8_t>(kind);
        for (const game::DataOffset site : game::BraceletSiteList(kind)) {
            const std::vector<std::uint8_t> r = ResultVariable(n++);
            // The parameter goes to bytes 6 and 7, low byte first, so 0x1065 is stored as 0x65
            // 0x10; the kind follows at byte 10.
            const std::uint16_t p = game::BraceletFunctionTestParameter(site);
            Put(resource, site,
                {0x1A, r[0], r[1], 0x33, 0x00, 0x56, static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 8),
                 0x01, 0x00, k});
        }
        auto putCalls = [&](const Data::Array<game::DataOffset>& sites) {
            for (const game::DataOffset site : sites) {
                const std::vector<std::uint8_t> r = ResultVariable(n++);
                Put(resource, site, {0x1A, r[0], r[1], 0x35, 0xEF, 0xB0, 0x01, 0x00, k});
            }
        };
        putCalls(game::BraceletCallSiteList(kind));
        putCalls(game::BraceletRedirectOnlySiteList(kind));
        for (const game::DataOffset site : game::BraceletSiteListMain(kind)) {
            // This form keeps the fixed variable 0x80 0x01 and leaves n alone, because the
            // comparison checks all thirteen bytes at the sites of kind 108.
            Put(resource, site, {0x1A, 0x80, 0x01, 0x33, 0x00, 0x56, 0x65, 0x10, 0x02, 0x00, k, 0x00, 0x01});
        }
    }
}

// One shape of test: the function listing its sites for a kind, the position of the kind byte
// counted from the site, and the command expected at byte 3.
struct TestForm {
    Data::Array<game::DataOffset> (*sites)(int);
    std::uint32_t kindAt;
    std::uint8_t command;
};
constexpr TestForm kFunction{game::BraceletSiteList, game::kBraceletFunctionKindAt, 0x33};
constexpr TestForm kCall{game::BraceletCallSiteList, game::kBraceletCallKindAt, 0x35};
constexpr TestForm kRedirectOnly{game::BraceletRedirectOnlySiteList, game::kBraceletCallKindAt, 0x35};
constexpr TestForm kTwoArgument{game::BraceletSiteListMain, game::kBraceletTwoArgumentKindAt, 0x33};

void CompareBraceletSites(DataBytes data, Mismatches& out) {
    for (int kind = kFirstKind; kind <= kLastKind; ++kind) {
        for (const TestForm& form : {kFunction, kCall, kRedirectOnly, kTwoArgument}) {
            for (const game::DataOffset site : form.sites(kind)) {
                // subspan needs a site within the data. The result variable in bytes 1 and 2 is
                // not looked at here.
                const DataBytes at = data.subspan(site.Value());
                if (at[0] != 0x1A || at[3] != form.command || at[form.kindAt] != kind) {
                    out.push_back("bracelet test of kind " + std::to_string(kind) + " at " +
                                  std::to_string(site.Value()));
                }
            }
        }
        for (const game::DataOffset site : game::BraceletSiteList(kind)) {
            const std::uint16_t parameter = game::BraceletFunctionTestParameter(site);
            const std::uint8_t bytes[] = {static_cast<std::uint8_t>(parameter),
                                          static_cast<std::uint8_t>(parameter >> 8)};
            // Offset 6 must agree with where the writer puts the parameter.
            CompareBytes(data, site.Value() + 6, bytes, "bracelet function parameter", out);
        }
    }
    // 0x6C is 108, so this full sequence can match only that kind's sites; other kinds have just
    // the three bytes checked above.
    const std::uint8_t twoArgument[] = {0x1A, 0x80, 0x01, 0x33, 0x00, 0x56, 0x65, 0x10, 0x02, 0x00, 0x6C, 0x00, 0x01};
    for (const game::DataOffset site : game::BraceletSiteListMain(108)) {
        CompareBytes(data, site.Value(), twoArgument, "bracelet two-argument test", out);
    }
}

const PristineSiteTable kBraceletSites{"bracelet tests", WriteBraceletSites, CompareBraceletSites};

}  // namespace

}  // namespace sim
