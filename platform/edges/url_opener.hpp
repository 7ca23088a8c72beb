#pragma once
#include <string>
#include <string_view>

namespace platform {

// True for an http:// or https:// URL with a host and no spaces or control characters.
bool IsOpenableUrl(std::string_view url);

// Opens a URL in the system browser. Anything but http and https is refused here, with a
// log line, before an implementation sees it.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    bool Open(std::string_view url);

protected:
    virtual bool OnOpen(const std::string& url) = 0;
};

}  // namespace platform
