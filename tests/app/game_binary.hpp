#pragma once
#include <filesystem>

// The test programs live in build/X/tests, the game in build/X/app.
inline std::filesystem::path GameBinary() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / "bankgame";
}
