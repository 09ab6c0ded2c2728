/*
 * Builds the tree's JSON by hand into one string and reads a purchase request through
 * nlohmann::json. Scope objects write the brackets and commas. Each writer takes the string handed
 * out by the enclosing scope, so the text grows strictly from front to back and no intermediate
 * document is built. A purchase body is checked in full before Acquire is called, so a malformed
 * one leaves the store untouched.
 */
#include "hacks/reproduce/http_api_tree.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "settings/setting_number.h"

namespace hacks {

namespace {

// Decimal digits of an int32 with its sign.
using TreeJsonDigits = std::array<char, 12>;

// The view points into the caller's buffer, which must outlive it. The longest value, -2147483648,
// takes 11 of the 12 characters, so the conversion cannot run out of room.
std::string_view TreeJsonDecimal(std::int32_t value, TreeJsonDigits& digits) {
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    return {digits.data(), static_cast<std::size_t>(end - digits.data())};
}

void AppendTreeJsonNumber(std::int32_t value, std::string& out) {
    TreeJsonDigits digits;
    out += TreeJsonDecimal(value, digits);
}

void AppendTreeJsonBool(bool value, std::string& out) { out += value ? "true" : "false"; }

// A JSON string: quote, backslash and control characters escaped, every
// other byte (UTF-8 included) as it is.
void AppendTreeJsonText(std::string_view text, std::string& out) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    // Start of the run of bytes not yet copied. Runs are appended whole: for a"b the quote at 1
    // flushes a, writes the escape and moves the start to 2, and the b follows after the loop.
    std::size_t plain = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Unsigned, so that UTF-8 bytes from 0x80 up do not compare below 0x20 as negative chars.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(text, plain, i - plain);
        plain = i + 1;
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 0x0F];
        }
    }
    out.append(text, plain);
    out += '"';
}

// An object or array being written: its brackets and the commas between
// its entries. Members go in the order given, sorted by the caller.
class TreeJsonScope {
public:
    TreeJsonScope(std::string& out, char open, char close) : out_(out), close_(close) { out_ += open; }
    // The closing bracket appears only when the scope ends, so an inner scope must end before its
    // parent writes again.
    ~TreeJsonScope() { out_ += close_; }
    // A copy would write the closing bracket a second time.
    TreeJsonScope(const TreeJsonScope&) = delete;
    TreeJsonScope& operator=(const TreeJsonScope&) = delete;

    // Where the next element goes.
    std::string& Next() {
        if (!empty_) out_ += ',';
        empty_ = false;
        return out_;
    }
    // Where the value of the next member goes.
    std::string& Member(std::string_view name) {
        AppendTreeJsonText(name, Next());
        out_ += ':';
        return out_;
    }

private:
    std::string& out_;
    char close_;
    bool empty_ = true;
};

// A node of a group with its member name, the id in decimal.
struct TreeJsonMember {
    const SkillTreeNode* node = nullptr;
    TreeJsonDigits digits{};
    std::size_t length = 0;

    // Built on each call from the member's own digits, because sorting moves members and a stored
    // view would point into the wrong one.
    std::string_view Name() const { return {digits.data(), length}; }
};

// The id in the request's "acquire"; throws for anything else.
std::int32_t TreeJsonAcquireId(std::string_view body) {
    // With exceptions off, malformed text gives a discarded value. That is not an object, so it
    // fails the next test with the same exception type.
    const nlohmann::json request =
        nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/false);
    if (!request.is_object()) throw std::invalid_argument("hackData: the body is not a JSON object");
    const auto acquire = request.find("acquire");
    if (acquire == request.end() || !acquire->is_string()) {
        throw std::invalid_argument("hackData: \"acquire\" is not a string");
    }
    const std::optional<int> id = settings::ParseLeadingInt(acquire->get_ref<const std::string&>());
    if (!id) throw std::invalid_argument("hackData: \"acquire\" is not a 32-bit decimal number");
    return *id;
}

}  // namespace

std::string HttpApiTree::HackDataJson() const {
    std::string out;
    // Room for the shipped tree's texts in one allocation.
    out.reserve(64 + nodes.size() * 320);
    {
        // The block ends the scope before the return, so the final brace is in the string that is
        // handed back.
        TreeJsonScope answer(out, '{', '}');
        std::string& id = answer.Member("id");
        // A counter of 1 gives "ID1".
        id += "\"ID";
        AppendTreeJsonNumber(changeCounter, id);
        id += '"';
        AppendTreeJsonNumber(point, answer.Member("point"));
        TreeToJson(answer.Member("tree"));
    }
    return out;
}

std::string HttpApiTree::HackDataPost(std::string_view body) {
    const std::int32_t id = TreeJsonAcquireId(body);
    // A refused purchase is a normal answer; only a malformed body throws.
    return Acquire(id, SkillBudget::kPlayer) ? R"({"result":"ok"})" : R"({"result":"error"})";
}

void HttpApiTree::TreeToJson(std::string& out) const {
    TreeJsonScope tree(out, '[', ']');
    // A group is recorded even when its node was a duplicate, so it may come out as an empty
    // object.
    for (const std::int32_t group : groups) GroupToJson(group, tree.Next());
}

void HttpApiTree::GroupToJson(std::int32_t group, std::string& out) const {
    std::vector<TreeJsonMember> members;
    members.reserve(nodes.size());
    for (const auto& [id, node] : nodes) {
        if (node.group != group) continue;
        TreeJsonMember& member = members.emplace_back(TreeJsonMember{.node = &node});
        member.length = TreeJsonDecimal(node.id, member.digits).size();
    }
    // The map runs in numeric order, but the members go by text: 2, 10 and 100 come out as 10,
    // 100, 2.
    std::sort(members.begin(), members.end(),
              [](const TreeJsonMember& left, const TreeJsonMember& right) { return left.Name() < right.Name(); });
    TreeJsonScope object(out, '{', '}');
    for (const TreeJsonMember& member : members) NodeToJson(*member.node, object.Member(member.Name()));
}

void HttpApiTree::NodeToJson(const SkillTreeNode& node, std::string& out) {
    TreeJsonScope object(out, '{', '}');
    // The names below are written in ascending order by hand, since the scope does not sort; a new
    // member belongs at its sorted place.
    AppendTreeJsonBool(node.acquired, object.Member("acquired"));
    AppendTreeJsonBool(node.available, object.Member("available"));
    AppendTreeJsonText(node.description, object.Member("description"));
    {
        TreeJsonScope alternatives(object.Member("parents"), '[', ']');
        // Prerequisites {1,2} or {3} give [[1,2],[3]]. One empty alternative gives [[]], and none
        // gives [], which keeps the two cases apart.
        for (const std::vector<std::int32_t>& alternative : node.parents) {
            TreeJsonScope ids(alternatives.Next(), '[', ']');
            for (const std::int32_t id : alternative) AppendTreeJsonNumber(id, ids.Next());
        }
    }
    AppendTreeJsonNumber(node.point, object.Member("point"));
    AppendTreeJsonText(node.title, object.Member("title"));
}

}  // namespace hacks
