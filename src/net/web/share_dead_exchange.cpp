/*
 * Posts a prepared form to a web service on a background thread and turns the answer into items
 * and messages. Start sets busy and launches ShareDeadWebThread, which runs Exchange and clears
 * busy at the end. The GUI side and the thread share the request object: the form must stay
 * unchanged while busy is set, and the message list is written under messagesLock. The thread uses
 * the request by reference, so the destructor joins it.
 */
#include "net/web/share_dead_exchange.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <string_view>
#include <system_error>

#include "game/util/text.h"
#include "game/util/thread_body.h"
#include "game/records/item_record.h"
#include "game/records/item_texts.h"

namespace net {

namespace {

// "name" or "name:port" (a port of 1 to 65535; 0 for none).
std::pair<std::string, std::uint16_t> SplitHost(const std::string& host) {
    // "name:8080" gives "name" and 8080. "name:70000" gives "name" and 0, which SetServer turns
    // into port 80. When the part after the colon is not a number, the whole text stays the name.
    const std::size_t colon = host.rfind(':');
    if (colon == std::string::npos) return {host, 0};
    const std::string port = host.substr(colon + 1);
    if (port.empty() || port.size() > 5 ||
        !std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c) != 0; })) {
        return {host, 0};
    }
    // At most five digits get here, so the value is 99999 at most and stoul cannot overflow.
    const unsigned long number = std::stoul(port);
    return {host.substr(0, colon), static_cast<std::uint16_t>(number <= 65535 ? number : 0)};
}

void AddMessage(ShareDeadRequest& request, const std::string& message) {
    // Without a list the message is dropped. The lock is taken for one message at a time, so a
    // reader may see part of an answer's messages.
    if (request.messages == nullptr) return;
    std::lock_guard lock(request.messagesLock);
    request.messages->AddMessage(message);
}

}  // namespace

std::string EncodeFormText(const std::string& text) {
    std::string plain = text;
    std::replace(plain.begin(), plain.end(), '&', '_');  // never a Shift-JIS trail byte
    return UrlEncode(game::AnsiToUtf8(plain));
}

std::string ShareDeadKillForm(int monsterKind, int monsterLevel, int floor, const std::string& player) {
    // The numbers go in as they are and only the text is encoded: kind 3, level 2, floor 5 and
    // player "A B" give "version=2&type=3&level=2&floorNum=5&mode=kill&player=A+B".
    return "version=2&type=" + std::to_string(monsterKind) + "&level=" + std::to_string(monsterLevel) +
           "&floorNum=" + std::to_string(floor) + "&mode=kill&player=" + EncodeFormText(player);
}

std::string ShareDeadBuryForm(int floor, const std::string& player, const std::string& item) {
    return "version=2&floorNum=" + std::to_string(floor) + "&mode=bury&player=" + EncodeFormText(player) +
           "&item=" + EncodeFormText(item);
}

ShareDeadRequest::~ShareDeadRequest() { Join(); }

bool ShareDeadRequest::Start(const std::string& host) {
    if (busy != 0) return false;
    // A finished thread stays joinable until it is joined, and assigning a new std::thread over it
    // would end the process.
    Join();
    if (host.empty()) return false;
    // Set before the thread exists; set afterwards, it could overwrite the 0 of an exchange that
    // had already finished, and busy would stay 1.
    busy = 1;
    try {
        // The host is copied into the lambda, since the caller's string may be gone before the
        // thread reads it.
        thread_ = std::thread([this, host] { ShareDeadWebThread(*this, host); });
    } catch (const std::system_error&) {
        busy = 0;  // no thread: a later post may start one
        return false;
    }
    return true;
}

void ShareDeadRequest::Join() {
    if (thread_.joinable()) thread_.join();
}

namespace {

// Before the error of an exchange that failed.
constexpr char kExchangeErrorText[] = " 通信エラー: ";
constexpr char kNoServerText[] = "サーバーに接続できません";
constexpr char kNoAnswerText[] = "応答がありません";
constexpr char kStatusText[] = "HTTP ";

// An answer of the service, or one read up to the most kept (no status then).
bool IsServiceAnswer(int status) { return status == 0 || (status >= 200 && status < 300); }

void Exchange(ShareDeadRequest& request, const std::string& host) {
    HttpClient client(kShareDeadAgent);
    const auto [name, port] = SplitHost(host);
    client.SetServer(name, port, HttpScheme::kHttp);
    client.SetTimeouts(kConnectTimeoutSeconds, request.readTimeoutSeconds);
    const int result = client.Post(kShareDeadPath, request.form, HttpAnswer::kRead);
    if (result != kHttpOk) {
        AddMessage(request, kExchangeErrorText + std::string(result == kHttpNoServer ? kNoServerText : kNoAnswerText));
        return;
    }
    if (!IsServiceAnswer(client.Status())) {
        AddMessage(request, kExchangeErrorText + std::string(kStatusText) + std::to_string(client.Status()));
        return;
    }
    // Converted before splitting, so the tokens are in the game's own encoding when they are
    // looked up as item names and shown as messages.
    const std::string text = game::Utf8ToAnsi(client.GetResponseText());
    for (const std::string& token : game::SplitString(text, kShareDeadSeparator)) {
        // Two separators in a row, or one at the end, leave an empty token.
        if (token.empty()) continue;
        const std::uint16_t kind = game::FindItemKindByDefinitionName(token);
        if (kind == 0) {
            AddMessage(request, " " + token);
            continue;
        }
        if (request.items != nullptr) request.items->Add(kind, game::ItemRecord::kFlagIdentified, 0);
        AddMessage(request, " " + token + "を受け取った");
    }
}

}  // namespace

void ShareDeadWebThread(ShareDeadRequest& request, const std::string& host) {
    game::RunThreadBody([&] { Exchange(request, host); },
                        [&](const std::string& error) { AddMessage(request, kExchangeErrorText + error); });
    // The last access to the request, reached after a failure too: once busy is 0, Start may be
    // called again and the form refilled.
    request.busy = 0;
}

}  // namespace net
