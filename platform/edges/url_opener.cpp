/*
 * Vets a URL's scheme, host and characters before passing it to the derived class's OnOpen.
 */
#include "platform/edges/url_opener.hpp"

#include <cctype>

#include "platform/log/log.hpp"

namespace platform {
namespace {
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}
}  // namespace

bool IsOpenableUrl(std::string_view url) {
    std::size_t rest;
    if (StartsWithNoCase(url, "https://")) rest = 8;
    else if (StartsWithNoCase(url, "http://")) rest = 7;
    else return false;
    if (rest >= url.size() || url[rest] == '/' || url[rest] == '?' || url[rest] == '#') return false;  // no host
    // Bytes above 0x7f pass.
    for (char ch : url) {
        const auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c == 0x7f) return false;
    }
    return true;
}

bool UrlOpener::Open(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("URL not opened: \"" + std::string(url) + "\" is not an http or https address");
        return false;
    }
    return OnOpen(std::string(url));
}

}  // namespace platform
