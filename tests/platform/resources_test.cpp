/*
 * Checks the two things fetched by path: objects built by functions registered under a name, and
 * text files read from the assets folder. A test works in a temporary folder of its own, with one
 * file placed just outside the assets to show whether a path can escape. Templates and the folder
 * are set through static calls, so the test that registers a working template removes it and
 * TearDown puts the project's folder back. A failed lookup gives null or nullopt together with one
 * log line.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/resources/resources.hpp"

using namespace platform;
namespace fs = std::filesystem;

namespace {

struct ResourcesTest : ::testing::Test {
    World world;
    fs::path root;
    void SetUp() override {
        Log::Clear();
        Log::SetEcho(false);
        // mkdtemp writes the real name over the six X characters in place, so it needs this
        // writable copy, which afterwards holds the path of the new folder.
        std::string tmpl = (fs::temp_directory_path() / "resources-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        root = tmpl;
        fs::create_directories(root / "assets" / "Bank");
        Write(root / "assets" / "Names.txt", "Ada\nGrace\n");
        Write(root / "assets" / "Bank" / "Report", "plain");
        Write(root / "assets" / "Bank" / "Report.txt", "with extension");
        // The first three bytes are the UTF-8 byte order mark, which loading has to strip. The
        // escape ends at the t only because t is not a hex digit.
        Write(root / "assets" / "Marked.txt", "\xEF\xBB\xBFtext after a mark");
        Write(root / "secret.txt", "outside the assets folder");
        Resources::SetAssetsDir(root / "assets");
    }
    void TearDown() override {
        Resources::SetAssetsDir(BANKGAME_ASSETS_DIR);
        // With an error code remove_all reports a failure instead of throwing, so a failed
        // clean-up does not fail the test.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // anything reads it.
    static void Write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
};

TEST_F(ResourcesTest, InstantiatesRegisteredTemplates) {
    Transform* seenParent = nullptr;
    // The return type has to be spelled out, since a lambda would otherwise deduce a plain
    // GameObject and not a reference. The builder also refers to a local variable, so it must not
    // stay registered after the test.
    Resources::RegisterTemplate("Bank/Prefabs/Bills/Bill_1", [&](World& w, Transform* parent) -> GameObject& {
        seenParent = parent;
        GameObject& g = w.CreateObject("Bill_1", parent);
        w.CreateObject("Label", g);
        return g;
    });
    EXPECT_TRUE(Resources::HasTemplate("Bank/Prefabs/Bills/Bill_1"));
    GameObject& stack = world.CreateObject("Stack");
    // Moving the parent tells world from local: read as a local position, {1, 2, 3} would put the
    // bill at x = 11.
    stack.transform().SetPosition({10, 0, 0});

    GameObject* bill = Resources::Instantiate("Bank/Prefabs/Bills/Bill_1", &stack.transform(), {1, 2, 3});
    ASSERT_NE(bill, nullptr);
    EXPECT_EQ(seenParent, &stack.transform());
    EXPECT_EQ(bill->transform().parent(), &stack.transform());
    EXPECT_EQ(bill->transform().position(), Vec3(1, 2, 3));
    EXPECT_EQ(bill->transform().childCount(), 1u);

    // Registering again replaces the builder.
    Resources::RegisterTemplate("Bank/Prefabs/Bills/Bill_1",
                                [](World& w, Transform* parent) -> GameObject& { return w.CreateObject("Other", parent); });
    EXPECT_EQ(Resources::Instantiate("Bank/Prefabs/Bills/Bill_1")->name(), "Other");
    Resources::RemoveTemplate("Bank/Prefabs/Bills/Bill_1");
    EXPECT_FALSE(Resources::HasTemplate("Bank/Prefabs/Bills/Bill_1"));
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(ResourcesTest, MissingTemplateIsOneLogLineAndNull) {
    EXPECT_FALSE(Resources::HasTemplate("Bank/Prefabs/Nothing"));
    EXPECT_EQ(Resources::Instantiate("Bank/Prefabs/Nothing", nullptr, {0, 0, 0}), nullptr);
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines()[0].level, Log::Level::Error);
    EXPECT_TRUE(Log::Contains("\"Bank/Prefabs/Nothing\""));
    EXPECT_EQ(world.ObjectCount(), 0u);
    // A null builder counts as no template at all.
    Resources::RegisterTemplate("Bank/Prefabs/Empty", nullptr);
    EXPECT_FALSE(Resources::HasTemplate("Bank/Prefabs/Empty"));
}

TEST_F(ResourcesTest, LoadsTextFiles) {
    // A name without an extension falls back to the .txt file.
    EXPECT_EQ(Resources::LoadText("Names"), "Ada\nGrace\n");
    EXPECT_EQ(Resources::LoadText("Names.txt"), "Ada\nGrace\n");
    EXPECT_EQ(Resources::LoadText("Bank/Report"), "plain");  // the exact name wins
    EXPECT_EQ(Resources::LoadText("Marked"), "text after a mark");
    EXPECT_TRUE(Log::Lines().empty());
    EXPECT_EQ(Resources::LoadText("Bank"), std::nullopt);  // a folder is not a text
    EXPECT_EQ(Resources::LoadText("Missing"), std::nullopt);
    EXPECT_EQ(Log::Lines().size(), 2u);
    EXPECT_TRUE(Log::Contains("\"Missing\""));
}

TEST_F(ResourcesTest, PathsCannotLeaveTheAssetsFolder) {
    // "Bank/../../secret" starts inside and climbs out, while "Bank/.." ends at the assets folder
    // itself. An absolute path needs its own refusal, because joining it to the folder would
    // replace the folder altogether.
    const std::vector<std::string> paths{"../secret",     "../secret.txt", "Bank/../../secret",         "..",
                                         "Bank/..",       "",              (root / "secret.txt").string(), "/etc/hostname"};
    for (const std::string& path : paths) {
        Log::Clear();
        EXPECT_EQ(Resources::LoadText(path), std::nullopt) << path;
        EXPECT_EQ(Log::Lines().size(), 1u) << path;
        EXPECT_TRUE(Log::Contains("refused")) << path;
    }
}

TEST_F(ResourcesTest, DefaultFolderIsTheProjectAssets) {
    Resources::SetAssetsDir(BANKGAME_ASSETS_DIR);
    EXPECT_EQ(Resources::assetsDir(), fs::path(BANKGAME_ASSETS_DIR));
    EXPECT_TRUE(Resources::LoadText("README.md").has_value());
}

}  // namespace
