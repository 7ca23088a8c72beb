/*
 * Checks the order in which registered back-key handlers are asked, and that a press stops at the
 * first one returning true.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/input/back_key.hpp"

using platform::BackKey;

namespace {

TEST(BackKeyTest, TheTopmostHandlerThatDealsWithItEndsThePress) {
    std::string asked;
    auto page = BackKey::Add(BackKey::Layer::Page, [&] { asked += "page "; return true; });
    auto video = BackKey::Add(BackKey::Layer::Overlay, [&] { asked += "video "; return false; });  // none showing
    auto dialog = BackKey::Add(BackKey::Layer::Dialog, [&] { asked += "dialog "; return true; });
    auto second = BackKey::Add(BackKey::Layer::Dialog, [&] { asked += "second "; return true; });
    // The overlay is asked first and passes the press on; within the Dialog layer the handler
    // added first answers, so second and page are not asked.
    EXPECT_TRUE(BackKey::Press());
    EXPECT_EQ(asked, "video dialog ");

    dialog.Reset();
    second.Reset();
    video.Reset();
    asked.clear();
    EXPECT_TRUE(BackKey::Press());
    EXPECT_EQ(asked, "page ");
    page.Reset();
    EXPECT_FALSE(BackKey::Press()) << "nobody left to answer";
}

}  // namespace
