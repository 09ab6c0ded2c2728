/*
 * Tests the local server over real connections, with a handler that records what it is given.
 * Requests for game data go through Ask or Send, because their jobs run only inside a tick of the
 * test thread. Requests that must be answered without the game go straight through SendHttp with
 * no tick at all, and the job queue is then checked to be empty. The list of calls in EchoApi
 * shows which requests reached the handler and in what order.
 */
#include "net/http/local_http_server.h"

#include <httplib.h>

#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include "hack/hack_context.h"
#include "hack/http_api.h"
#include "hack/veyra_hack.h"
#include "net/http/local_http_fixture.h"
#include "platform/clock.h"

namespace {

using nettest::HttpAsk;
using nettest::HttpReply;

constexpr char kJsonType[] = "application/json; charset=utf-8";

// Answers with what it was sent; throws for the body "throw".
class EchoApi : public hack::HttpApi {
public:
    void Get(const httplib::Request&, httplib::Response& res) override {
        calls.push_back("GET");
        res.set_content("{\"got\":1}", kJsonType);
    }
    void Post(const httplib::Request& req, httplib::Response& res) override {
        calls.push_back(req.body);
        if (req.body == "throw") {
            // This content is set before the throw so that the test can see it replaced: the
            // client must get "{}" as JSON, not "half".
            res.set_content("half", "text/plain");
            throw std::runtime_error("bad body");
        }
        res.set_content(req.body, kJsonType);
    }
    // Holds "GET" for a GET and the body for a POST. The jobs run on the test thread, so the tests
    // read it without a lock.
    std::vector<std::string> calls;
};

class LocalHttp : public nettest::LocalHttpTest {
protected:
    explicit LocalHttp(std::uint32_t waitMs = 3000) : LocalHttpTest(waitMs) {}

    // A running hack with the echo handler (or none).
    void RunHack(hack::HttpApi* api) {
        // Each call replaces the running hack with a new one. The handler is a plain pointer, and
        // the fixture keeps owning echo.
        hack::HackContext& context = hack::TheHackContext();
        context.hack = std::make_unique<hack::VeyraHack>();
        context.hack->apiHandler = api;
    }

    EchoApi echo;
};

TEST_F(LocalHttp, HackDataWithoutHandlerIs404AndAHandlerAnswersOrFailsWith400) {
    ASSERT_NE(port, 0);
    const HttpAsk get{"GET", "/api/hackData"};
    const HttpAsk post{"POST", "/api/hackData", {}, "{\"buy\":3}"};
    // The first round has no hack at all, the second a hack without a handler; GET and POST must
    // answer alike in both.
    for (const bool hackRuns : {false, true}) {
        if (hackRuns) RunHack(nullptr);
        for (const HttpAsk& ask : {get, post}) {
            const HttpReply reply = Ask(ask);
            EXPECT_EQ(reply.status, 404) << ask.method << hackRuns;
            EXPECT_EQ(reply.body, "{}");
            EXPECT_EQ(reply.contentType, kJsonType);
        }
    }
    RunHack(&echo);
    HttpReply reply = Ask(post);
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, "{\"buy\":3}");
    reply = Ask(get);
    EXPECT_EQ(reply.body, "{\"got\":1}");
    // The exception ends in a 400 for this request alone.
    reply = Ask({"POST", "/api/hackData", {}, "throw"});
    EXPECT_EQ(reply.status, 400);
    EXPECT_EQ(reply.body, "{}");
    EXPECT_EQ(reply.contentType, kJsonType);
    // The four requests answered with 404 left no entry, and the one that threw was still
    // recorded.
    EXPECT_EQ(echo.calls, (std::vector<std::string>{"{\"buy\":3}", "GET", "throw"}));
}

TEST_F(LocalHttp, ImageIsThePngOfTheCaptureAnd404WithoutOne) {
    HttpReply reply = Ask({"GET", "/api/image"});
    EXPECT_EQ(reply.status, 404);
    EXPECT_EQ(reply.body, "");

    // 3 x 2 pixels, B G R x each.
    platform::ScreenImage image{3, 2, {}};
    // Each byte of a pixel differs from its neighbours, so swapped channels or pixels would show:
    // pixel 1 is 40, 41, 42 and pixel 5 is 200, 201, 202.
    for (int k = 0; k < 6; ++k) {
        const auto v = static_cast<std::uint8_t>(k * 40);
        image.bgrx.insert(image.bgrx.end(), {v, static_cast<std::uint8_t>(v + 1), static_cast<std::uint8_t>(v + 2), 0});
    }
    host.screenImages[0x10010] = image;
    reply = Ask({"GET", "/api/image"});
    ASSERT_EQ(reply.status, 200);
    EXPECT_EQ(reply.contentType, "image/png");
    int width = 0, height = 0, channels = 0;
    // The last argument makes stb return three bytes per pixel whatever the file holds, so its row
    // size matches the width * height * 3 copied below.
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(reply.body.data()),
                                            static_cast<int>(reply.body.size()), &width, &height, &channels, 3);
    ASSERT_NE(pixels, nullptr);
    std::vector<std::uint8_t> rgb(pixels, pixels + width * height * 3);
    stbi_image_free(pixels);
    std::vector<std::uint8_t> expected;
    for (int k = 0; k < 6; ++k) {
        const auto v = static_cast<std::uint8_t>(k * 40);
        // The PNG holds R G B, so pixel 1, stored as 40, 41, 42, must come back as 42, 41, 40.
        expected.insert(expected.end(), {static_cast<std::uint8_t>(v + 2), static_cast<std::uint8_t>(v + 1), v});
    }
    EXPECT_EQ(width, 3);
    EXPECT_EQ(height, 2);
    EXPECT_EQ(rgb, expected);
}

TEST_F(LocalHttp, HostileRequestsAreRefusedAndTheStaticFolderServesOnlyItsOwnFiles) {
    // The link lies inside the static folder but points at the file beside it, so a check of the
    // path text alone would let it through.
    std::filesystem::create_symlink(temp.Path() / nettest::kSecretText, temp.Path() / "html" / "link");
    struct Case {
        const char* name;
        HttpAsk ask;
        int status;
        const char* body;  // null: anything but the secret
    };
    // 1024 bytes over the limit, which must give 413.
    const std::string big(net::kMaxBodyBytes + 1024, 'x');
    // The local name may come in any case and with any of the ports tried here, but
    // "localhost.evil.example" shows that a matching prefix is not enough. The path cases depend
    // on the client sending "%2f", "%5c" and ".." as written.
    const Case cases[] = {
        {"index", {"GET", "/"}, 200, nettest::kIndexText},
        {"local host in capitals with a port", {"GET", "/", {{"Host", "LocalHost:8080"}}}, 200, nettest::kIndexText},
        {"local origin", {"GET", "/", {{"Origin", "http://127.0.0.1:9"}}}, 200, nettest::kIndexText},
        {"foreign host", {"GET", "/api/info", {{"Host", "evil.example"}}}, 403, "{}"},
        {"foreign host, local port", {"GET", "/", {{"Host", "evil.example:8080"}}}, 403, "{}"},
        {"host with a local prefix", {"GET", "/", {{"Host", "localhost.evil.example"}}}, 403, "{}"},
        {"foreign origin", {"GET", "/api/info", {{"Origin", "http://evil.example"}}}, 403, "{}"},
        {"local name under another scheme", {"GET", "/", {{"Origin", "https://localhost"}}}, 403, "{}"},
        {"null origin", {"GET", "/", {{"Origin", "null"}}}, 403, "{}"},
        {"body above 64 KiB", {"POST", "/api/hackData", {}, big}, 413, nullptr},
        {"parent", {"GET", "/../secret"}, 404, nullptr},
        {"encoded slash", {"GET", "/..%2fsecret"}, 404, nullptr},
        {"backslash", {"GET", "/..\\secret"}, 404, nullptr},
        {"encoded backslash", {"GET", "/..%5csecret"}, 404, nullptr},
        {"NUL", {"GET", "/%00"}, 404, nullptr},
        {"drive", {"GET", "/C:/secret"}, 404, nullptr},
        {"down and up twice", {"GET", "/a/../../secret"}, 404, nullptr},
        {"link out of the folder", {"GET", "/link"}, 404, nullptr},
    };
    for (const Case& c : cases) {
        // Nothing ticks during this call, so an answer that needed the game could not come back
        // with the expected status.
        const HttpReply reply = nettest::SendHttp(port, c.ask);
        EXPECT_EQ(reply.status, c.status) << c.name;
        if (c.body != nullptr) {
            EXPECT_EQ(reply.body, c.body) << c.name;
        }
        // Checked for every case, since the rows with a null body compare nothing else of the
        // text.
        EXPECT_EQ(reply.body.find(nettest::kSecretText), std::string::npos) << c.name;
        EXPECT_EQ(reply.corsHeaders, 0) << c.name;
    }
    EXPECT_EQ(option.jobs.Queued(), 0u);
}

TEST_F(LocalHttp, APlainTextPostIsRefused415BeforeAnyRouteAndOtherBodyTypesReachTheRoute) {
    RunHack(&echo);
    // The type is compared without regard to case, outer spaces or parameters, but as a whole:
    // "text/plainer" must pass.
    const struct {
        // Also the body; empty: no Content-Type (the client sends its own
        // text/plain with any body).
        const char* type;
        int status;
    } cases[] = {
        {"text/plain", 415},
        {"Text/Plain; charset=UTF-8", 415},
        {" TEXT/PLAIN ;charset=utf-8", 415},
        {"", 200},
        {"application/json", 200},
        {"application/x-www-form-urlencoded", 200},
        {"text/plainer", 200},
        {"text/html", 200},
    };
    std::vector<std::string> reached;
    for (const auto& c : cases) {
        // The type is sent as the body too, so the handler's list of bodies tells which types got
        // through.
        const HttpReply reply = Ask({"POST", "/api/hackData", {{"Content-Type", c.type}}, c.type});
        EXPECT_EQ(reply.status, c.status) << c.type;
        if (c.status == 415) {
            EXPECT_EQ(reply.body, "{}") << c.type;
            EXPECT_EQ(reply.contentType, kJsonType) << c.type;
        } else {
            reached.push_back(c.type);
        }
    }
    // Nor a static path, nor a job.
    EXPECT_EQ(nettest::SendHttp(port, {"POST", "/", {{"Content-Type", "text/plain"}}}).status, 415);
    EXPECT_EQ(option.jobs.Queued(), 0u);
    // Equal lists mean that each accepted type reached the handler once and in order, and that no
    // refused one did.
    EXPECT_EQ(echo.calls, reached);
}

class LocalHttpShortWait : public LocalHttp {
protected:
    // A wait of 300 ms in place of 3000 keeps the run into the time limit short.
    LocalHttpShortWait() : LocalHttp(300) {}
};

TEST_F(LocalHttpShortWait, WithoutTheGameTheAnswerIs503AndTheJobNeverRunsLater) {
    RunHack(&echo);
    std::future<HttpReply> reply = Send({"POST", "/api/hackData", {}, "late"});
    // This blocks the test thread, so no tick can run the job and the server has to give up by
    // itself.
    const HttpReply answer = reply.get();
    EXPECT_EQ(answer.status, 503);
    EXPECT_EQ(answer.body, "{}");
    EXPECT_EQ(option.jobs.Queued(), 0u);
    // A job left in the queue would run in one of these ticks and show up in echo.calls.
    for (int k = 0; k < 3; ++k) GuiTick();
    EXPECT_TRUE(echo.calls.empty());
}

TEST_F(LocalHttp, TwoWaitingRequestsRunOnePerTickInArrivalOrder) {
    RunHack(&echo);
    std::future<HttpReply> first = Send({"POST", "/api/hackData", {}, "1"});
    // The second request is sent only once the first is queued; otherwise the two threads could
    // arrive in either order.
    WaitQueued(1);
    std::future<HttpReply> second = Send({"POST", "/api/hackData", {}, "2"});
    WaitQueued(2);
    GuiTick();
    EXPECT_EQ(echo.calls, (std::vector<std::string>{"1"}));
    // The first answer arrives while the second request still waits for its tick.
    EXPECT_EQ(first.get().body, "1");
    GuiTick();
    EXPECT_EQ(echo.calls, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(second.get().body, "2");
}

TEST_F(LocalHttp, StoppingWithAHandlerWaitingEndsAtOnce) {
    RunHack(&echo);
    std::future<HttpReply> reply = Send({"POST", "/api/hackData", {}, "never"});
    // Stop must meet a request that is already waiting, not one still on its way.
    WaitQueued(1);
    const std::uint64_t start = platform::MonotonicMs();
    api.Stop();
    // The request could wait 3000 ms, so less than 1000 shows that Stop woke it and did not sit
    // out its time limit.
    EXPECT_LT(platform::MonotonicMs() - start, 1000u);
    EXPECT_FALSE(api.Listening());
    EXPECT_EQ(reply.get().status, 503);
    // The job must be gone as well: a later tick may not call the handler for a client that
    // already has its 503.
    GuiTick();
    EXPECT_TRUE(echo.calls.empty());
}

TEST_F(LocalHttp, OnlyPortsOneTo65535StartTheServerAndAPortInUseStartsNothing) {
    // The values just outside the range matter most: cut to 16 bits, 65536 would become 0 and
    // 70000 would become 4464, a valid port.
    for (const auto& [httpPort, serves] : {std::pair{0, false}, {-1, false}, {70000, false}, {65536, false},
                                           {1, true}, {65535, true}}) {
        EXPECT_EQ(net::LocalHttpApi::ServesPort(httpPort), serves) << httpPort;
    }
    // The second server gets a job queue of its own, apart from the fixture's.
    settings::MainThreadJobs jobs;
    net::LocalHttpApi other(jobs, temp.Path() / "html");
    // Start refuses 0, while the fixture's Listen(0) takes it as a request for a free port.
    EXPECT_FALSE(other.Start(0));
    EXPECT_FALSE(other.Start(70000));
    EXPECT_FALSE(other.Listening());
    ASSERT_TRUE(api.Listening());
    // The fixture's server holds this port, and the failed start must not disturb it.
    EXPECT_FALSE(other.Start(port));
    EXPECT_FALSE(other.Listening());
    EXPECT_TRUE(api.Listening());
}

}  // namespace
