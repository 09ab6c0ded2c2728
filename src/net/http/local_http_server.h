#pragma once

// The local HTTP interface: programs on the same PC read the game's state
// ("/api/info"), a PNG of the game window ("/api/image") and the running
// hack's own data ("/api/hackData", GET and POST), and the files of a static
// folder. The server listens on 127.0.0.1 only. Its handlers never touch the
// game: each hands its work to the GUI thread through the options' job queue
// and waits for it, at most that queue's bound (then 503).
//
// Refused before anything else: a Host other than localhost or 127.0.0.1
// (any port, any case), an Origin other than http:// one of those (403,
// "{}"); a POST whose Content-Type is text/plain, any case, any parameters
// (415, "{}"); a body above kMaxBodyBytes (413). Static paths holding "\", NUL,
// ":" or a ".." segment, and files that resolve outside the folder, are
// never served (404).
//
//   net::LocalHttpApi http(option.jobs);   // the queue outlives it
//   http.Start(option.httpPort);           // 1 to 65535, else nothing
//   ...                                     // GUI thread: each tick of the main window runs one job
//   http.Stop();                            // also in the destructor

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "settings/main_thread_jobs.h"

namespace net {

inline constexpr std::size_t kMaxBodyBytes = 64 * 1024;

class LocalHttpApi {
public:
    // `staticFolder` is served at "/" when it is a directory at the start;
    // the program's is the current directory's "html". A handler waits
    // `waitMs` for the GUI thread.
    explicit LocalHttpApi(settings::MainThreadJobs& jobs, std::filesystem::path staticFolder = "html",
                          std::uint32_t waitMs = settings::kJobWaitMs);
    ~LocalHttpApi();
    LocalHttpApi(const LocalHttpApi&) = delete;
    LocalHttpApi& operator=(const LocalHttpApi&) = delete;

    // The setting's ports that start the server: 1 to 65535.
    static bool ServesPort(int httpPort);
    // Listens on the setting's port when it serves one; false when nothing
    // listens (no such port, or binding failed: the interface stays off).
    bool Start(int httpPort);
    // Listens on 127.0.0.1 at `port` (0: a free one) on a thread of its own;
    // the port, nothing when binding failed.
    std::optional<std::uint16_t> Listen(std::uint16_t port);
    bool Listening() const;

    // Stops listening, closes the job queue (every waiting handler answers
    // 503 at once; the queue takes no job any more) and joins the thread.
    // Nothing when not started.
    void Stop();

private:
    struct Server;
    // Listens until stopped; a failure just ends it.
    static void VeyraNetworkServerThread(Server& server);

    settings::MainThreadJobs& jobs_;
    std::filesystem::path staticFolder_;
    std::uint32_t waitMs_;
    std::unique_ptr<Server> server_;
};

}  // namespace net
