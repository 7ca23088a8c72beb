#pragma once
#include <string>
#include <vector>

#include "platform/edges/url_opener.hpp"

namespace platform {

// Keeps every URL that would have been opened.
class RecordingUrlOpener final : public UrlOpener {
public:
    const std::vector<std::string>& opened() const { return _opened; }
    void Clear() { _opened.clear(); }

protected:
    bool OnOpen(const std::string& url) override {
        _opened.push_back(url);
        return true;
    }

private:
    std::vector<std::string> _opened;
};

}  // namespace platform
