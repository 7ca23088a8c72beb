#include <iostream>

#include "app/app_main.hpp"
#include "app/game_hooks.hpp"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // Standard output carries the driver's answers only: anything else printed through
    // std::cout goes to standard error.
    std::ostream answers(std::cout.rdbuf());
    std::cout.rdbuf(std::cerr.rdbuf());
    const int status = app::AppMain::Run(args, std::cin, answers, std::cerr, app::CommandLine::ProcessEnvironment(),
                                         [] { return app::CreateGameHooks(); });
    answers.flush();
    std::cout.rdbuf(answers.rdbuf());
    return status;
}
