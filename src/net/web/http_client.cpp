/*
 * Sends one blocking HTTP request per call and keeps the answer's text and status for the caller
 * to fetch afterwards. SetServer and SetTimeouts only store values; Request builds a fresh httplib
 * client from them, collects the body up to a fixed limit and turns the library's errors into the
 * kHttp codes. A server must be set before the first request. UrlEncode stands apart and prepares
 * form values for a body.
 */
#include "net/web/http_client.h"

#include <httplib.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace net {

namespace {

constexpr char kFormContentType[] = "application/x-www-form-urlencoded";

}  // namespace

HttpClient::HttpClient(std::string agent) : agent_(std::move(agent)) {}

void HttpClient::SetServer(const std::string& server, std::uint16_t port, HttpScheme scheme) {
    server_ = server;
    scheme_ = scheme;
    port_ = port != 0 ? port : (scheme == HttpScheme::kHttps ? 443 : 80);
}

void HttpClient::SetTimeouts(int connectSeconds, int readSeconds) {
    connectSeconds_ = connectSeconds;
    readSeconds_ = readSeconds;
}

int HttpClient::Request(const std::string& path, const std::string& body, HttpVerb verb, HttpAnswer answer) {
    // Cleared first, so that an early return does not leave the status of the previous request.
    status_ = 0;
    if (server_.empty()) return kHttpNoServer;
    const std::string scheme = scheme_ == HttpScheme::kHttps ? "https://" : "http://";
    std::unique_ptr<httplib::Client> client;
    try {
        client = std::make_unique<httplib::Client>(scheme + server_ + ":" + std::to_string(port_));
    } catch (...) {
        return kHttpNoServer;  // a scheme this build cannot speak
    }
    if (!client->is_valid()) return kHttpNoServer;
    client->set_connection_timeout(connectSeconds_);
    client->set_read_timeout(readSeconds_);
    client->set_write_timeout(readSeconds_);
    client->set_keep_alive(false);

    httplib::Request request;
    request.method = verb == HttpVerb::kPost ? "POST" : "GET";
    request.path = path;
    request.set_header("User-Agent", agent_);
    if (verb == HttpVerb::kPost) {
        request.body = body;
        request.set_header("Content-Type", kFormContentType);
    }
    std::string received;
    request.content_receiver = [&](const char* data, std::size_t length, std::uint64_t, std::uint64_t) {
        if (answer == HttpAnswer::kIgnore) return true;
        // The size never passes the limit, so the subtraction cannot wrap. With 65000 bytes held
        // and 2000 arriving, 536 are added, the total is 65536, and the false below cancels the
        // transfer.
        received.append(data, std::min(length, kMaxAnswerBytes - received.size()));
        return received.size() < kMaxAnswerBytes;  // enough: the rest is not read
    };
    const httplib::Result result = client->send(request);
    status_ = result ? result->status : 0;
    // With kIgnore the answer of an earlier request stays in place.
    if (answer == HttpAnswer::kRead) response_ = std::move(received);
    // The receiver's own cancel at the limit counts as success, although the library reports an
    // error. There is no result then, so Status() is 0 together with kHttpOk.
    const bool truncated = answer == HttpAnswer::kRead && response_.size() == kMaxAnswerBytes &&
                           result.error() == httplib::Error::Canceled;
    if (!result && !truncated) {
        return result.error() == httplib::Error::Connection ? kHttpNoServer : kHttpSendFailed;
    }
    return kHttpOk;
}

int HttpClient::Post(const std::string& path, const std::string& body, HttpAnswer answer) {
    return Request(path, body, HttpVerb::kPost, answer);
}

std::string HttpClient::GetResponseText() const {
    std::string text = response_;
    std::replace(text.begin(), text.end(), '\0', ' ');
    return text;
}

std::string UrlEncode(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        // Unsigned, because a negative char would give a negative index into kHex. The byte 0xE3
        // has the halves 14 and 3 and becomes "%E3".
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
            byte == '-' || byte == '.' || byte == '_') {
            encoded += c;
        } else if (byte == ' ') {
            encoded += '+';
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0x0F];
        }
    }
    return encoded;
}

}  // namespace net
