#pragma once
#include <string>

namespace platform {

// Holds SDL, its font library and its image library open while it lives. Drawing (texts,
// PNG files) needs no display; a window also needs the video and event subsystems. Several
// may live at once: each part is shut down when the last holder goes.
class SdlLibrary {
public:
    enum class Use { Drawing, Window };

    explicit SdlLibrary(Use use);
    ~SdlLibrary();
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;

    bool ok() const { return _error.empty(); }
    // Why it could not start, naming the part that failed.
    const std::string& error() const { return _error; }

private:
    Use _use;
    bool _drawing = false;
    bool _video = false;
    std::string _error;
};

}  // namespace platform
