#include "hacks/reproduce/http_api_tree.h"

#include <httplib.h>

#include <string>
#include <utility>

#include "net/http/info_json.h"

namespace hacks {

namespace {

void AnswerTreeJson(httplib::Response& response, std::string body) {
    response.body = std::move(body);
    response.set_header("Content-Type", net::kJsonContentType);
}

}  // namespace

void HttpApiTree::Get(const httplib::Request&, httplib::Response& response) {
    AnswerTreeJson(response, HackDataJson());
}

// A body that is not a purchase throws out of the handler: a failed request.
void HttpApiTree::Post(const httplib::Request& request, httplib::Response& response) {
    AnswerTreeJson(response, HackDataPost(request.body));
}

}  // namespace hacks
