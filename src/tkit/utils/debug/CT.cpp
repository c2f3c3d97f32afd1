/*
 * Builds the debug lines and hands them to the runtime's trace. Function names arrive as the
 * compiler's text, are cut down to the qualified name and then shortened to owner and method by
 * one shared helper. Two function-local statics keep state between calls: the stack of open
 * stretches and the numbers given to callbacks. Here only traceObj tests the trace mode; scan and
 * the write helpers don't look at it.
 */
#include "tkit/utils/debug/CT.h"

#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "tkit/utils/json/Json.h"

#include <fmt/format.h>

#include <unordered_map>
#include <vector>

namespace tkit::utils::debug {

namespace {

std::vector<std::int64_t>& scanStarts()
{
    static std::vector<std::int64_t> starts;
    return starts;
}

// The last two "::" parts of a qualified name, outside template arguments: {"Class", "method"}.
std::pair<std::string_view, std::string_view> lastTwoParts(std::string_view qualified)
{
    // For "demo::Panel::open" the cuts are 4 and 11, so the owner is bytes 6 to 10, "Panel", and
    // the name starts at 13. Colons inside "<...>" are skipped, as they belong to a template
    // argument.
    std::vector<std::size_t> cuts;
    int depth = 0;
    for (std::size_t i = 0; i + 1 < qualified.size(); ++i) {
        const char c = qualified[i];
        if (c == '<') {
            ++depth;
        } else if (c == '>') {
            --depth;
        } else if (depth == 0 && c == ':' && qualified[i + 1] == ':') {
            cuts.push_back(i);
            ++i;
        }
    }
    if (cuts.empty()) {
        return {{}, qualified};
    }
    const std::size_t last = cuts.back();
    const std::size_t before = cuts.size() > 1 ? cuts[cuts.size() - 2] + 2 : 0;
    return {qualified.substr(before, last - before), qualified.substr(last + 2)};
}

std::string joined(std::string_view qualified)
{
    auto [owner, name] = lastTwoParts(qualified);
    return owner.empty() ? std::string(name) : fmt::format("{}/{}", owner, name);
}

} // namespace

std::string CT::tagOf(std::string_view functionName)
{
    // "void demo::Panel::open(int) const": the name ends at the parameter list and starts after the
    // return type, the last space outside template arguments.
    std::string_view name = functionName.substr(0, functionName.find('('));
    int depth = 0;
    // Walking backwards meets '>' before its '<', so the depth counts up on '>'; the space inside
    // "Map<int, long>" thus doesn't end the search.
    for (std::size_t i = name.size(); i-- > 0;) {
        const char c = name[i];
        if (c == '>') {
            ++depth;
        } else if (c == '<') {
            --depth;
        } else if (c == ' ' && depth == 0) {
            name = name.substr(i + 1);
            break;
        }
    }
    return fmt::format("[{}()]", joined(name));
}

void CT::write(const std::string& tag, std::initializer_list<runtime::core::Value> args)
{
    std::string line = tag;
    for (const runtime::core::Value& arg : args) {
        line += ' ';
        line += arg.toString();
    }
    runtime::core::trace(line);
}

void CT::traceObj(const runtime::core::Value& obj)
{
    // Tested before encoding, so while tracing is off no JSON is built and a value that holds
    // itself throws nothing.
    if (TkitSetting::traceMode) {
        write("[CT/traceObj()]", {runtime::core::Value(json::Json::encode(obj))});
    }
}

bool CT::scan(std::string_view s, double minMS)
{
    auto& starts = scanStarts();
    const std::int64_t now = runtime::core::Clock::now();
    if (s.empty()) {
        starts.push_back(now);
        return false;
    }
    // Starts are taken last in, first out, so stretches nest: after two opening calls, the first
    // label closes the inner stretch and the second the outer one. The start is popped even when
    // the time stays below minMS and nothing is written.
    std::int64_t elapsed = 0;
    if (!starts.empty()) {
        elapsed = now - starts.back();
        starts.pop_back();
    }
    if (static_cast<double>(elapsed) < minMS) {
        return false;
    }
    runtime::core::trace(fmt::format("[scan] {} : {} ms", s, elapsed));
    return true;
}

void CT::writeFunc(std::string_view flag, const std::string& name)
{
    runtime::core::trace(fmt::format("[{}] {}", flag, name));
}

void CT::writePoolSaving(const std::string& className, std::int64_t saved)
{
    runtime::core::trace(fmt::format("★[{}]x{} 使用对象池节省时间:{}", className, kPoolRounds, saved));
}

std::string CT::nameOfPointer(std::string_view prettyFunction)
{
    // "... [with auto F = &demo::Panel::open; ...]"
    constexpr std::string_view kMarker = "F = ";
    std::size_t from = prettyFunction.find(kMarker);
    if (from == std::string_view::npos) {
        return std::string(prettyFunction);
    }
    from += kMarker.size();
    std::string_view name = prettyFunction.substr(from);
    name = name.substr(0, name.find_first_of(";]"));
    if (name.starts_with('&')) {
        name.remove_prefix(1);
    }
    return joined(name);
}

std::string CT::anonymousName(std::size_t key)
{
    static std::unordered_map<std::size_t, int> numbers;
    // The number is worked out before the insertion, so the first key gets 1 and the next new one
    // 2. For a known key emplace changes nothing and returns the entry already there.
    auto [found, added] = numbers.emplace(key, static_cast<int>(numbers.size()) + 1);
    return fmt::format("Function-{}", found->second);
}

} // namespace tkit::utils::debug
