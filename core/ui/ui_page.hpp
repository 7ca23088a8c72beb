#pragma once

namespace core {

enum class UIPage { DayStart = 0, GameEnd = 1, InGame = 2 };

// "DayStart", "GameEnd", "InGame": what the driver's state reports.
inline const char* UIPageName(UIPage page) {
    switch (page) {
        case UIPage::DayStart: return "DayStart";
        case UIPage::GameEnd: return "GameEnd";
        case UIPage::InGame: return "InGame";
    }
    return "none";
}

}  // namespace core
