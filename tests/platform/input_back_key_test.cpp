#include <gtest/gtest.h>

#include <string>

#include "platform/input/back_key.hpp"

using platform::BackKey;

namespace {

TEST(BackKeyTest, TheHighestPriorityHandlerThatDealsWithItEndsThePress) {
    std::string asked;
    auto page = BackKey::Add(10, [&] { asked += "page "; return true; });
    auto video = BackKey::Add(100, [&] { asked += "video "; return false; });  // no video showing
    auto dialog = BackKey::Add(10, [&] { asked += "dialog "; return true; });   // opened after the page
    EXPECT_TRUE(BackKey::Press());
    EXPECT_EQ(asked, "video dialog ");

    dialog.Reset();
    video.Reset();
    asked.clear();
    EXPECT_TRUE(BackKey::Press());
    EXPECT_EQ(asked, "page ");
    page.Reset();
    EXPECT_FALSE(BackKey::Press()) << "nobody left to answer";
}

TEST(BackKeyTest, AHandlerMayDropAnotherDuringAPress) {
    platform::Subscription second;
    bool secondAsked = false;
    auto first = BackKey::Add(5, [&] { second.Reset(); return false; });
    second = BackKey::Add(1, [&] { secondAsked = true; return true; });
    EXPECT_FALSE(BackKey::Press());
    EXPECT_FALSE(secondAsked);
}

}  // namespace
