/*
 * Serves a small HTTP interface on the loopback address and hands the routes' work to the GUI
 * thread. Requests first pass Screen, which refuses by host, origin, body type or path; a route
 * handler then queues its job through RunOnMainThread and blocks its connection's thread until the
 * queue gives a result. Listen registers the handlers, binds, and starts one thread that accepts
 * connections, while httplib's pool runs the handlers. Stop must end the listening and close the
 * job queue before it joins, because handlers may still be waiting in that queue.
 */
#include "net/http/local_http_server.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

#include "game/attach/game_window_capture.h"
#include "game/util/png_writer.h"
#include "game/util/thread_body.h"
#include "hack/hack_context.h"
#include "hack/http_api.h"
#include "hack/veyra_hack.h"
#include "net/http/info_json.h"
#include "platform/listen_socket.h"

namespace net {

namespace fs = std::filesystem;
using httplib::Request;
using httplib::Response;

namespace {

constexpr char kLoopback[] = "127.0.0.1";
constexpr char kPngContentType[] = "image/png";
// Idle keep-alive connections end soon, so stopping does not wait on them.
constexpr time_t kKeepAliveSeconds = 1;

// httplib's pool of connection threads, each task under a catch: what a
// connection throws past the library ends that connection alone.
class CatchingTaskQueue final : public httplib::TaskQueue {
public:
    // The wrapper owns the task, which runs after enqueue has returned. An exception that left a
    // pool thread's function would end the whole process.
    void enqueue(std::function<void()> task) override {
        pool_.enqueue([task = std::move(task)] { game::RunThreadBody(task); });
    }
    void shutdown() override { pool_.shutdown(); }

private:
    httplib::ThreadPool pool_{CPPHTTPLIB_THREAD_POOL_COUNT};
};

// What a route answers when its job did not run or failed.
enum class FailureBody { kJson, kEmpty };

// set_header adds an entry and replaces none, so a response that may already hold a Content-Type
// needs its headers cleared first, as RunOnMainThread does.
void AnswerEmptyJson(Response& res, int status) {
    res.status = status;
    res.body = "{}";
    res.set_header("Content-Type", kJsonContentType);
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // std::tolower is undefined for negative values, so the bytes go in as unsigned char.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// "localhost" or "127.0.0.1", any case, with or without ":<port>".
bool IsLocalHost(std::string_view host) {
    // "LOCALHOST:8080" splits into "LOCALHOST" and "8080" and passes; "localhost:" and "[::1]:80"
    // fail, as what follows their first colon is not one to five digits. An empty host matches
    // neither name.
    const std::size_t colon = host.find(':');
    if (colon != std::string_view::npos) {
        const std::string_view port = host.substr(colon + 1);
        if (port.empty() || port.size() > 5 ||
            !std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c) != 0; })) {
            return false;
        }
        host = host.substr(0, colon);
    }
    const std::string name = Lower(host);
    return name == "localhost" || name == kLoopback;
}

bool IsLocalOrigin(std::string_view origin) {
    constexpr std::string_view kScheme = "http://";
    // The second substr would throw on a text shorter than the scheme; the comparison before it
    // has already ruled that out. The origin "null" and https origins fail here.
    return Lower(origin.substr(0, kScheme.size())) == kScheme && IsLocalHost(origin.substr(kScheme.size()));
}

bool HasParentSegment(std::string_view path) {
    std::size_t start = 0;
    // The bound includes path.size(), so the segment after the last slash is checked too: "/a/.."
    // gives "", "a" and "..". A name such as "a..b" is no match, since whole segments are
    // compared.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..") return true;
        start = end + 1;
    }
    return false;
}

// The file a static path names lies inside the folder (after links).
bool ResolvesInside(const fs::path& folder, std::string_view path) {
    // All leading slashes go, because appending an absolute path to the folder would replace the
    // folder: "/a.css" becomes "a.css", and "/" becomes empty.
    const std::string_view relative = path.substr(path.find_first_not_of('/') == std::string_view::npos
                                                      ? path.size()
                                                      : path.find_first_not_of('/'));
    // Built from char8_t so that the bytes are taken as UTF-8; a plain char string would be read
    // in the ANSI code page on Windows.
    fs::path file = folder / fs::path(std::u8string(relative.begin(), relative.end()));
    if (path.empty() || path.back() == '/') file /= "index.html";
    std::error_code error;
    // The API routes depend on this as well: "/api/info" normally names no file, and false would
    // make Screen answer 404 before the route is reached.
    if (!fs::exists(file, error)) return true;  // nothing to serve
    const fs::path resolved = fs::canonical(file, error);
    if (error) return false;
    // A comparison of path texts only, so the folder must be canonical like the file. With
    // "/srv/html", "/srv/html/a/b.css" gives "a/b.css" and passes, while a link to "/srv/data/x"
    // gives "../data/x" and fails. The result is empty when the roots differ.
    const fs::path inside = resolved.lexically_relative(folder);
    return !inside.empty() && *inside.begin() != "..";
}

}  // namespace

// The state of one run. The listening thread holds a reference to it, so it may be destroyed only
// after that thread has been joined.
struct LocalHttpApi::Server {
    httplib::Server http;
    std::thread thread;
    std::atomic<bool> ended = false;
    // The canonical static folder; empty without one.
    fs::path staticFolder;
};

namespace {

// The GUI thread's queue and how long a handler waits for it.
struct GuiQueue {
    settings::MainThreadJobs& jobs;
    std::uint32_t waitMs;
};

// Runs `work` on the GUI thread and answers for it when it did not run
// (503) or threw (400). The response may hold what the work wrote before
// it threw: that goes.
void RunOnMainThread(const GuiQueue& gui, Response& res, std::function<void()> work, FailureBody failureBody) {
    // Stays kFailed when Run itself throws, which then answers 400.
    settings::JobResult result = settings::JobResult::kFailed;
    try {
        result = gui.jobs.Run(std::move(work), gui.waitMs);
    } catch (...) {
    }
    // After a finished job the response is left as the work wrote it, including an error status
    // the work chose itself.
    if (result == settings::JobResult::kDone) return;
    const int status = result == settings::JobResult::kFailed ? 400 : 503;
    res.headers.clear();
    res.body.clear();
    if (failureBody == FailureBody::kJson) {
        AnswerEmptyJson(res, status);
    } else {
        res.status = status;
    }
}

using HackHandler = void (hack::HttpApi::*)(const Request&, Response&);

void HackData(const GuiQueue& gui, const Request& req, Response& res, HackHandler handler) {
    RunOnMainThread(
        gui, res,
        [&] {
            hack::HackContext& context = hack::TheHackContext();
            // Held for the lookup and the handler call together, so the hack is used under the
            // same lock under which it was found.
            std::lock_guard lock(context.hackLock);
            hack::HttpApi* api = context.hack ? context.hack->apiHandler : nullptr;
            // No hack, or one without an HTTP handler. The job still counts as done, so this 404
            // reaches the caller unchanged.
            if (api == nullptr) {
                AnswerEmptyJson(res, 404);
                return;
            }
            (api->*handler)(req, res);
        },
        FailureBody::kJson);
}

void Image(const GuiQueue& gui, Response& res) {
    // Only the capture runs in the tick; the encoding follows here.
    std::optional<platform::ScreenImage> captured;
    RunOnMainThread(
        gui, res,
        [&] { game::CaptureGameWindow([&](const platform::ScreenImage& image) { captured = image; }); },
        FailureBody::kEmpty);
    // The capture job sets no status, so a value from 400 up can only come from RunOnMainThread.
    if (res.status >= 400) return;
    std::vector<std::uint8_t> png;
    if (captured) {
        png = game::EncodePng(
            game::PixelImage{captured->bgrx, captured->width, captured->height, game::PixelFormat::kBgrx});
    }
    // Covers both a capture that delivered no image and an encoder that returned nothing.
    if (png.empty()) {
        res.status = 404;
        return;
    }
    res.status = 200;
    res.set_content(std::string(png.begin(), png.end()), kPngContentType);
}

void Info(const GuiQueue& gui, Response& res) {
    RunOnMainThread(
        gui, res,
        [&] {
            // A throw from here, such as for text that is not UTF-8, makes the job fail, and the
            // caller gets 400 with "{}".
            res.body = BuildInfoJson();
            res.set_header("Content-Type", kJsonContentType);
        },
        FailureBody::kJson);
}

// A body of type text/plain (any case, any parameters): a page of another
// site may post it without the browser asking first, and it can hold JSON.
bool IsPlainTextBody(const Request& req) {
    // Kept in a named string because the views below point into it. " Text/Plain; charset=utf-8"
    // is lowered, cut at the semicolon and trimmed to "text/plain"; a missing header gives an
    // empty text and returns false.
    const std::string type = Lower(req.get_header_value("Content-Type"));
    const std::string_view media = std::string_view(type).substr(0, type.find(';'));
    const std::size_t first = media.find_first_not_of(" \t");
    if (first == std::string_view::npos) return false;
    return media.substr(first, media.find_last_not_of(" \t") + 1 - first) == "text/plain";
}

// Refusals before any route or file.
httplib::Server::HandlerResponse Screen(const fs::path& staticFolder, const Request& req, Response& res) {
    // A request without an Origin passes this test, as programs other than browsers usually send
    // none; a missing Host is refused below.
    const bool foreignOrigin = req.has_header("Origin") && !IsLocalOrigin(req.get_header_value("Origin"));
    if (!IsLocalHost(req.get_header_value("Host")) || foreignOrigin) {
        AnswerEmptyJson(res, 403);
        return httplib::Server::HandlerResponse::Handled;
    }
    if (req.method == "POST" && IsPlainTextBody(req)) {
        AnswerEmptyJson(res, 415);
        return httplib::Server::HandlerResponse::Handled;
    }
    // The explicit length 3 keeps the NUL in the set; without it the literal would end after the
    // colon.
    const bool unsafePath = req.path.find_first_of(std::string_view("\\:\0", 3)) != std::string::npos ||
                            HasParentSegment(req.path);
    if (unsafePath || (!staticFolder.empty() && !ResolvesInside(staticFolder, req.path))) {
        res.status = 404;
        return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
}

}  // namespace

void LocalHttpApi::VeyraNetworkServerThread(Server& server) {
    game::RunThreadBody([&server] { server.http.listen_after_bind(); });
    // Set however the listening ended. Listen waits for either this or is_running, and would spin
    // forever if a failed start left both false.
    server.ended = true;
}

LocalHttpApi::LocalHttpApi(settings::MainThreadJobs& jobs, fs::path staticFolder, std::uint32_t waitMs)
    : jobs_(jobs), staticFolder_(std::move(staticFolder)), waitMs_(waitMs) {}

LocalHttpApi::~LocalHttpApi() { Stop(); }

bool LocalHttpApi::ServesPort(int httpPort) { return httpPort >= 1 && httpPort <= 65535; }

bool LocalHttpApi::Start(int httpPort) {
    // The range is checked before the cast: 65536 would become 0, which Listen takes as a request
    // for a free port.
    return ServesPort(httpPort) && Listen(static_cast<std::uint16_t>(httpPort)).has_value();
}

std::optional<std::uint16_t> LocalHttpApi::Listen(std::uint16_t port) {
    Stop();
    auto server = std::make_unique<Server>();
    httplib::Server& http = server->http;
    // The handlers copy this small struct, since the local is gone once Listen returns; the queue
    // it refers to must outlive the server.
    const GuiQueue gui{jobs_, waitMs_};
    http.Get("/api/hackData", [gui](const Request& req, Response& res) { HackData(gui, req, res, &hack::HttpApi::Get); });
    http.Post("/api/hackData", [gui](const Request& req, Response& res) { HackData(gui, req, res, &hack::HttpApi::Post); });
    http.Get("/api/image", [gui](const Request&, Response& res) { Image(gui, res); });
    http.Get("/api/info", [gui](const Request&, Response& res) { Info(gui, res); });
    std::error_code error;
    if (fs::is_directory(staticFolder_, error)) {
        // Fixes a relative folder to an absolute path now, and gives ResolvesInside the canonical
        // form it compares with. When this or the mounting fails, the path is cleared and Screen
        // skips the file check.
        server->staticFolder = fs::canonical(staticFolder_, error);
        if (error || !http.set_mount_point("/", server->staticFolder.string())) server->staticFolder.clear();
    }
    // The lambda copies the folder, so it has to be set after the folder's final value is known.
    http.set_pre_routing_handler(
        [folder = server->staticFolder](const Request& req, Response& res) { return Screen(folder, req, res); });
    // The library's own default would share the port with a second server on Linux.
    http.set_socket_options([](socket_t socket) {
        platform::PrepareListenSocket(static_cast<std::uintptr_t>(socket));
    });
    http.new_task_queue = [] { return new CatchingTaskQueue; };
    http.set_payload_max_length(kMaxBodyBytes);
    http.set_keep_alive_timeout(kKeepAliveSeconds);

    int bound = -1;
    if (port == 0) {
        bound = http.bind_to_any_port(kLoopback);
    } else if (http.bind_to_port(kLoopback, port)) {
        bound = port;
    }
    // No thread has been started yet, so the server can simply be dropped.
    if (bound <= 0) return std::nullopt;
    // Refers to the heap object and not to the unique_ptr, so it stays valid when ownership moves
    // to server_ below.
    Server& running = *server;
    server->thread = std::thread([&running] { VeyraNetworkServerThread(running); });
    // Stop must find it listening (stopping before that would not end it).
    while (!http.is_running() && !server->ended) std::this_thread::yield();
    server_ = std::move(server);
    return static_cast<std::uint16_t>(bound);
}

bool LocalHttpApi::Listening() const { return server_ && !server_->ended && server_->http.is_running(); }

void LocalHttpApi::Stop() {
    if (!server_) return;
    // The order matters: first no new connections, then Close releases the handlers waiting for
    // the GUI thread, then the join. Joining before Close on the GUI thread would wait for
    // handlers that are themselves waiting for that thread.
    server_->http.stop();
    jobs_.Close();
    server_->thread.join();
    server_.reset();
}

}  // namespace net
