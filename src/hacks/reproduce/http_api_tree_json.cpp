#include "hacks/reproduce/http_api_tree.h"

namespace hacks {

std::string HttpApiTree::HackDataJson() const { return "{}"; }

std::string HttpApiTree::HackDataPost(std::string_view) { return "{}"; }

void HttpApiTree::TreeToJson(std::string&) const {}

void HttpApiTree::GroupToJson(std::int32_t, std::string&) const {}

void HttpApiTree::NodeToJson(const SkillTreeNode&, std::string&) {}

}  // namespace hacks
