#include <iostream>

#include "app/app_main.hpp"
#include "app/game_hooks.hpp"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return app::AppMain::Run(args, std::cin, std::cout, std::cerr, app::CommandLine::ProcessEnvironment(),
                             [] { return app::CreateGameHooks(); });
}
