#include "hacks/reproduce/http_api_tree.h"

namespace hacks {

void HttpApiTree::Get(const httplib::Request&, httplib::Response&) {}

void HttpApiTree::Post(const httplib::Request&, httplib::Response&) {}

}  // namespace hacks
