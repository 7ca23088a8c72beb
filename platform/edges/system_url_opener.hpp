#pragma once
#include <string>
#include <sys/types.h>
#include <vector>

#include "platform/edges/url_opener.hpp"

namespace platform {

// Runs the desktop's opener program ("xdg-open") with the URL as its one argument: no
// shell ever sees the URL. The program's output is discarded so the driver's standard
// output stays clean; its exit is collected on later calls.
class SystemUrlOpener final : public UrlOpener {
public:
    explicit SystemUrlOpener(std::string program = "xdg-open") : _program(std::move(program)) {}
    ~SystemUrlOpener() override;

    // Blocks until every opener started so far has exited (tests, orderly quit).
    void WaitForChildren();
    std::size_t runningChildren() const { return _children.size(); }

protected:
    bool OnOpen(const std::string& url) override;

private:
    void Reap(bool wait);

    std::string _program;
    std::vector<pid_t> _children;
};

}  // namespace platform
