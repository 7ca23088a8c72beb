#include "backends/sdl/sdl_library.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

int& DrawingUsers() {
    static int users = 0;
    return users;
}

}  // namespace

SdlLibrary::SdlLibrary(Use use) : _use(use) {
    if (DrawingUsers() == 0) {
        if (TTF_Init() != 0) {
            _error = std::string("SDL_ttf could not start: ") + TTF_GetError();
            return;
        }
        // PNG writing works without it on some builds; asking keeps the others working.
        IMG_Init(IMG_INIT_PNG);
    }
    ++DrawingUsers();
    _drawing = true;
    if (_use == Use::Window) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            _error = std::string("SDL could not open the display: ") + SDL_GetError();
            return;
        }
        _video = true;
        // Without a display SDL falls back to drivers that show nothing; a window there is
        // only wanted when asked for by name (tests use "dummy").
        const char* driver = SDL_GetCurrentVideoDriver();
        const char* asked = std::getenv("SDL_VIDEODRIVER");
        const bool invisible = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
        if (invisible && !(asked && std::strcmp(asked, driver) == 0))
            _error = std::string("no display: SDL found only its \"") + driver + "\" video driver";
    }
}

SdlLibrary::~SdlLibrary() {
    if (_video) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (_drawing && --DrawingUsers() == 0) {
        IMG_Quit();
        TTF_Quit();
    }
}

}  // namespace platform
