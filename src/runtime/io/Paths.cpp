/*
 * Decides what an address refers to: something to fetch over HTTP, a file that may be read, or a
 * refusal with its reason. The content and data folders are kept in one shared record behind a
 * mutex, set by the host side and read by resolve. A file path is decoded first, then has its
 * links resolved, and is compared with the allowed folders last, so the comparison sees the path
 * that will be opened.
 */
#include "runtime/io/Paths.h"

#include <algorithm>
#include <cctype>
#include <mutex>

namespace runtime::io {

namespace fs = std::filesystem;

namespace {

constexpr int kHexBase = 16;

struct Folders {
    std::mutex mutex;
    fs::path contentRoot;
    fs::path dataFolder;
};

Folders& folders()
{
    // Made on first use, so it is ready even for calls during static initialization.
    static Folders instance;
    return instance;
}

bool startsWithNoCase(std::string_view text, std::string_view prefix)
{
    // The length is tested first because std::equal reads as many characters of text as prefix
    // has. The casts are needed since tolower is undefined for negative char values.
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

// "name://" with a scheme name of letters, digits, "+", "-" and ".".
bool hasScheme(std::string_view url)
{
    std::size_t colon = url.find("://");
    if (colon == std::string_view::npos || colon == 0) {
        return false;
    }
    return std::all_of(url.begin(), url.begin() + static_cast<std::ptrdiff_t>(colon),
        [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '+' || c == '-' || c == '.'; });
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

std::string percentDecode(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // "%41" becomes 4 * 16 + 1 = 65, an "A". A "%" without two hex digits after it stays as it
        // is, and the output is not decoded again: "%2541" gives "%41".
        if (text[i] == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 && hexDigit(text[i + 2]) >= 0) {
            out += static_cast<char>(hexDigit(text[i + 1]) * kHexBase + hexDigit(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

Paths::Location refused(std::string reason)
{
    Paths::Location location;
    location.reason = std::move(reason);
    return location;
}

// The path with every link resolved, as far as it exists.
fs::path real(const fs::path& path)
{
    std::error_code error;
    fs::path resolved = fs::weakly_canonical(path, error);
    return error ? path.lexically_normal() : resolved;
}

} // namespace

void Paths::setContentRoot(const fs::path& folder)
{
    std::lock_guard lock(folders().mutex);
    folders().contentRoot = fs::absolute(folder).lexically_normal();
}

fs::path Paths::contentRoot()
{
    // The mutex is not recursive, so none of these accessors may be called while it is held.
    std::lock_guard lock(folders().mutex);
    return folders().contentRoot.empty() ? fs::current_path() : folders().contentRoot;
}

void Paths::setDataFolder(const fs::path& folder)
{
    std::lock_guard lock(folders().mutex);
    folders().dataFolder = folder.empty() ? fs::path() : fs::absolute(folder).lexically_normal();
}

fs::path Paths::dataFolder()
{
    std::lock_guard lock(folders().mutex);
    return folders().dataFolder;
}

// Compares whole path parts, so "/game-old" is not inside "/game", as it would be by comparing
// characters. A ".." is not worked out: callers normalize first. An empty folder holds every path.
bool Paths::inside(const fs::path& path, const fs::path& folder)
{
    auto pathPart = path.begin();
    for (const fs::path& part : folder) {
        if (part.empty()) {
            continue; // the trailing slash of "dir/"
        }
        if (pathPart == path.end() || *pathPart != part) {
            return false;
        }
        ++pathPart;
    }
    return true;
}

Paths::Location Paths::resolve(std::string_view url)
{
    // File calls stop at a NUL, so the path opened would be shorter than the one checked.
    if (url.find('\0') != std::string_view::npos) {
        return refused("a path with a NUL byte");
    }
    if (startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://")) {
        Location location;
        location.kind = Location::Kind::Http;
        location.url = std::string(url);
        return location;
    }

    std::string path;
    if (startsWithNoCase(url, "file://")) {
        std::string_view rest = url.substr(std::string_view("file://").size());
        // Cut before decoding, so an encoded "%3F" remains part of the file name.
        rest = rest.substr(0, rest.find_first_of("?#"));
        if (startsWithNoCase(rest, "localhost/")) {
            rest.remove_prefix(std::string_view("localhost").size());
        }
        if (!rest.starts_with('/')) {
            return refused("a file address with a host: " + std::string(url));
        }
        path = percentDecode(rest);
        // Checked again because "%00" turns into a NUL only by decoding.
        if (path.find('\0') != std::string::npos) {
            return refused("a path with a NUL byte");
        }
    } else if (hasScheme(url)) {
        return refused("an address of a kind that is not read: " + std::string(url));
    } else {
        path = std::string(url.substr(0, url.find('?'))); // "?v=2" only defeats caches
    }

    fs::path root = real(contentRoot());
    fs::path target = fs::path(path);
    Location location;
    location.kind = Location::Kind::File;
    if (target.is_relative()) {
        fs::path joined = (contentRoot() / target).lexically_normal();
        location.file = real(joined);
        // Two checks for two ways out. With the root "/game", "../x" becomes "/x" and fails the
        // first; "img/a.png", where img is a link to "/other", passes the first but resolves to
        // "/other/a.png" and fails the second. The second compares with the resolved root, as the
        // root may itself be reached through a link.
        if (!inside(joined, contentRoot().lexically_normal()) || !inside(location.file, root)) {
            return refused("a path that leads out of the content folder: " + std::string(url));
        }
        return location;
    }
    location.file = real(target);
    fs::path data = dataFolder();
    // The data folder is tested for being empty first, since inside would accept any path for an
    // empty folder.
    if (!inside(location.file, root) && (data.empty() || !inside(location.file, real(data)))) {
        return refused("a path outside the content and data folders: " + std::string(url));
    }
    return location;
}

} // namespace runtime::io
