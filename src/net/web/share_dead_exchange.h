#pragma once

// One exchange with the maker's web service for the hack that shares deaths:
// the hack fills the form (kill or bury), the exchange posts it on a thread
// of its own, and the answer's tokens (separated by "<>") become items for
// the hero (a token that is an item kind's name) or messages (any other
// non-empty token).
//
//   request.form = ...;                        // GUI thread, while not busy
//   request.Start(networkOption.shareDeadHost); // busy until the thread is done
//   ...                                        // the GUI thread shows the messages under messagesLock
//   // destroying the request waits for a running exchange

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include "hack/add_item_system.h"
#include "hack/sub_window_message_control.h"
#include "net/web/http_client.h"

namespace net {

inline constexpr char kShareDeadPath[] = "/veyrahack/sharedead_p2.php";
inline constexpr char kShareDeadAgent[] = "VeyraTools";
inline constexpr char kShareDeadSeparator[] = "<>";

// The two forms, fields in the service's order; texts (Shift-JIS) go
// through EncodeFormText.
std::string ShareDeadKillForm(int monsterKind, int monsterLevel, int floor, const std::string& player);
std::string ShareDeadBuryForm(int floor, const std::string& player, const std::string& item);
// "&" becomes "_", then UTF-8, then UrlEncode.
std::string EncodeFormText(const std::string& text);

class ShareDeadRequest {
public:
    ShareDeadRequest() = default;
    // Waits for a running exchange.
    ~ShareDeadRequest();
    ShareDeadRequest(const ShareDeadRequest&) = delete;
    ShareDeadRequest& operator=(const ShareDeadRequest&) = delete;

    // 1 while an exchange runs.
    std::atomic<std::int32_t> busy = 0;
    // The form body (ShareDead form fields, URL-encoded).
    std::string form;
    // The hack's message list, and the lock under which it is written and read.
    hack::VeyraHackSubWindowMessageControl* messages = nullptr;
    std::mutex messagesLock;
    // The hack's queue of items for the hero.
    hack::AddItemSystem* items = nullptr;
    int readTimeoutSeconds = kReadTimeoutSeconds;

    // Starts the exchange with the service at `host` ("name" or
    // "name:port"; plain HTTP, port 80 unless given). False while one runs;
    // an empty host starts nothing (busy stays 0).
    bool Start(const std::string& host);
    // Waits for a running exchange.
    void Join();

private:
    std::thread thread_;
};

// The exchange on the calling thread: posts the form, gives the answer's
// items (identified) and adds its messages, then clears busy. A failed
// request (no connection, no answer in time, an error status) gives no item
// and one failure message.
void ShareDeadWebThread(ShareDeadRequest& request, const std::string& host);

}  // namespace net
