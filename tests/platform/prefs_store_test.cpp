/*
 * Checks the preference store against real files in a temporary folder: what a flush makes
 * durable, what is lost without one, and how the store reacts to damaged, foreign or unwritable
 * files. Most tests write through one store, let it close or copy its files while it is open, then
 * read the result through a second store. The static PlayerPrefs front end is process-wide state,
 * so tests that attach a store to it must also detach it or let the store end. Log lines are part
 * of the checked behaviour, which is why the log is cleared before the steps whose messages are
 * counted.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/log/log.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "platform/prefs/preference_store.hpp"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Gives each test its own folder, so no file carries over from one test to the next.
struct PrefsStoreTest : ::testing::Test {
    fs::path root;
    // Left uncreated on purpose of the setup: opening a store has to make it, and helpers that
    // plant files first create it themselves.
    fs::path dir;
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs the string's own writable
        // buffer, and the name is read back from it afterwards.
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        root = tmpl;
        dir = root / "data";
        Log::Clear();
        Log::SetEcho(false);
    }
    void TearDown() override {
        // The error-code overloads keep a failed cleanup from throwing out of TearDown.
        std::error_code ec;
        fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(root, ec);
    }
    std::size_t ErrorLines() const {
        std::size_t n = 0;
        for (auto& l : Log::Lines()) n += l.level == Log::Level::Error ? 1 : 0;
        return n;
    }
    // Directory order is unspecified, so the paths are sorted. A name sorts before the same name
    // with a suffix, which puts a moved database ahead of its \"-wal\" companion.
    std::vector<fs::path> FilesStartingWith(const std::string& prefix) const {
        std::vector<fs::path> out;
        for (auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path());
        std::sort(out.begin(), out.end());
        return out;
    }
    // Binary mode keeps the bytes exact for comparison. A file that cannot be opened reads as an
    // empty string.
    static std::string ReadFile(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(PrefsStoreTest, ValuesSurviveAReopen) {
    // The length is given because construction from a plain literal would stop at the zero byte
    // and leave just \"a\".
    const std::string withNul("a\0b", 3);
    {
        PreferenceStore store;
        ASSERT_TRUE(store.Open(dir));
        store.SetInt("DayIndex", 7);
        store.SetInt("min", INT_MIN);
        store.SetInt("max", INT_MAX);
        store.SetString("KEY_UserData", R"({"Day":16,"LastDifficultyIndex":1,"PromotionLevel":2,"Currency":1290})");
        store.SetString("empty", "");
        store.SetString("unicode", "caf\xc3\xa9 \xe2\x82\xac");
        store.SetString("nul", withNul);
        EXPECT_TRUE(store.Flush());
    }
    PreferenceStore store;
    ASSERT_TRUE(store.Open(dir));
    EXPECT_EQ(store.GetInt("DayIndex"), 7);
    EXPECT_EQ(store.GetInt("min"), INT_MIN);
    EXPECT_EQ(store.GetInt("max"), INT_MAX);
    EXPECT_EQ(store.GetString("KEY_UserData"), R"({"Day":16,"LastDifficultyIndex":1,"PromotionLevel":2,"Currency":1290})");
    EXPECT_TRUE(store.HasKey("empty"));
    // The fallback differs from the stored value, so an empty string that was saved cannot be
    // mistaken for a missing key.
    EXPECT_EQ(store.GetString("empty", "default"), "");
    EXPECT_EQ(store.GetString("unicode"), "caf\xc3\xa9 \xe2\x82\xac");
    EXPECT_EQ(store.GetString("nul"), withNul);
    EXPECT_EQ(ErrorLines(), 0u);
}

TEST_F(PrefsStoreTest, IntAndTextAreKeptApartAlsoOnDisk) {
    {
        PreferenceStore store;
        ASSERT_TRUE(store.Open(dir));
        store.SetInt("number", 5);
        store.SetString("text", "5");
        // Reading with the wrong type yields the caller's default; the text \"5\" is not converted
        // to a number, nor the number to text.
        EXPECT_EQ(store.GetString("number", "none"), "none");
        EXPECT_EQ(store.GetInt("text", -1), -1);
        store.SetString("switched", "first a text");
        store.SetInt("switched", 3);  // replaces the text
        ASSERT_TRUE(store.Flush());
    }
    PreferenceStore store;
    ASSERT_TRUE(store.Open(dir));
    EXPECT_EQ(store.GetInt("number", -1), 5);
    EXPECT_EQ(store.GetString("number", "none"), "none");
    EXPECT_EQ(store.GetString("text", "none"), "5");
    EXPECT_EQ(store.GetInt("text", -1), -1);
    EXPECT_EQ(store.GetInt("switched", -1), 3);
    EXPECT_EQ(store.GetString("switched", "none"), "none");
    // Entries come back ordered by key, not by insertion: \"switched\" was set last but stands
    // between \"number\" and \"text\".
    const std::vector<PrefEntry> expected{{"number", 5}, {"switched", 3}, {"text", std::string("5")}};
    EXPECT_EQ(store.Entries(), expected);
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"number", "switched", "text"}));
}

TEST_F(PrefsStoreTest, DeletionsReachTheFile) {
    {
        PreferenceStore store;
        ASSERT_TRUE(store.Open(dir));
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        store.SetInt("c", 3);
        ASSERT_TRUE(store.Flush());
        // The key is already on disk from the first flush, so this deletion has to remove a stored
        // row and not merely cancel a pending write.
        store.DeleteKey("b");
        ASSERT_TRUE(store.Flush());
    }
    {
        PreferenceStore store;
        ASSERT_TRUE(store.Open(dir));
        EXPECT_EQ(store.Keys(), (std::vector<std::string>{"a", "c"}));
        // Delete-all then a new value in the same flush: only the new value remains.
        store.DeleteAll();
        // The wipe shows in memory at once, before any flush.
        EXPECT_FALSE(store.HasKey("a"));
        store.SetString("fresh", "x");
        ASSERT_TRUE(store.Flush());
    }
    PreferenceStore store;
    ASSERT_TRUE(store.Open(dir));
    EXPECT_EQ(store.Keys(), std::vector<std::string>{"fresh"});
}

TEST_F(PrefsStoreTest, ClosingWithoutFlushDropsTheChanges) {
    {
        PreferenceStore store;
        ASSERT_TRUE(store.Open(dir));
        store.SetInt("kept", 1);
        ASSERT_TRUE(store.Flush());
        // An overwrite, a new key and a wipe are all left pending, and closing must discard each
        // of them.
        store.SetInt("kept", 2);
        store.SetInt("lost", 1);
        store.DeleteAll();
        EXPECT_TRUE(store.hasUnflushedChanges());
    }
    PreferenceStore store;
    ASSERT_TRUE(store.Open(dir));
    EXPECT_EQ(store.GetInt("kept"), 1);
    EXPECT_FALSE(store.HasKey("lost"));
}

TEST_F(PrefsStoreTest, FlushOfNothingWritesNothing) {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(dir));
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Flush());
    // The commit count tells a flush that wrote from one that returned true with nothing to do: it
    // stays at 1 through the no-op changes and reaches 2 after a real one.
    EXPECT_EQ(store.commitCount(), 1);

    EXPECT_TRUE(store.Flush());
    store.SetInt("a", 1);       // the value it already has
    store.DeleteKey("missing");  // nothing to delete
    EXPECT_FALSE(store.hasUnflushedChanges());
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(store.commitCount(), 1);

    store.SetInt("a", 2);
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(store.commitCount(), 2);
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(PrefsStoreTest, EveryFlushReachesTheMainFileSoALostJournalLosesNothing) {
    {
        PreferenceStore store;
        ASSERT_TRUE(store.Open(dir));
        store.SetString("KEY_UserData", "{\"Day\":7}");
        store.SetInt("DayIndex", 6);
        ASSERT_TRUE(store.Flush());
        // The second flush changes one value, so a main file lagging one flush behind would show 6
        // instead of 7.
        store.SetInt("DayIndex", 7);
        ASSERT_TRUE(store.Flush());
        // Killed here: the main file alone is copied, as a journal lost with the session.
        const fs::path copy = root / "copy";
        fs::create_directories(copy);
        // The first store is still open here, so nothing done at closing can have helped to bring
        // the values into the main file.
        fs::copy_file(dir / "prefs.sqlite", copy / "prefs.sqlite");
        PreferenceStore second;
        ASSERT_TRUE(second.Open(copy));
        EXPECT_EQ(second.GetInt("DayIndex", -1), 7);
        EXPECT_EQ(second.GetString("KEY_UserData"), "{\"Day\":7}");
    }
    EXPECT_TRUE(Log::Lines().empty());
}

// Whatever happens to the journal after a flush - lost, cut short, bytes flipped - the flushed
// values are in the main file.
struct JournalDamage {
    const char* name;
    // A plain function pointer, which the captureless lambdas in the parameter list convert to.
    void (*damage)(const fs::path& wal);
};

// Joins the temporary-folder fixture with a damage case, so each test body runs once per way of
// harming the journal.
class PrefsJournalDamageTest : public PrefsStoreTest, public ::testing::WithParamInterface<JournalDamage> {};

TEST_P(PrefsJournalDamageTest, LosesNoFlushedValue) {
    {
        PreferenceStore store;
        ASSERT_TRUE(store.Open(dir));
        // Five flushes leave day 5 with index 4 as the last state; an older pair after reopening
        // would mean that a flush was lost.
        for (int day = 1; day <= 5; ++day) {
            store.SetString("KEY_UserData", "{\"Day\":" + std::to_string(day) + "}");
            store.SetInt("DayIndex", day - 1);
            ASSERT_TRUE(store.Flush());
        }
        // Killed: the file is left as it is, journal and all.
        const fs::path copy = root / "killed";
        fs::create_directories(copy);
        // The journal is copied only when there is one, since copying a missing file would throw.
        for (const char* f : {"prefs.sqlite", "prefs.sqlite-wal"})
            if (fs::exists(dir / f)) fs::copy_file(dir / f, copy / f);
        // The damage hits the copy, so the open store and its own files stay out of it.
        GetParam().damage(copy / "prefs.sqlite-wal");
        PreferenceStore reopened;
        ASSERT_TRUE(reopened.Open(copy));
        EXPECT_EQ(reopened.GetString("KEY_UserData"), "{\"Day\":5}");
        EXPECT_EQ(reopened.GetInt("DayIndex", -1), 4);
    }
}

// The last argument turns each case's name into the test's suffix, so a failure names the damage
// instead of an index.
INSTANTIATE_TEST_SUITE_P(
    Journal, PrefsJournalDamageTest,
    ::testing::Values(JournalDamage{"Lost", [](const fs::path& wal) { fs::remove(wal); }},
                      JournalDamage{"CutShort",
                                    [](const fs::path& wal) {
                                        // The check is needed because resizing a missing file
                                        // throws, whereas removing one, as in the case above, does
                                        // not.
                                        if (fs::exists(wal)) fs::resize_file(wal, fs::file_size(wal) / 2);
                                    }},
                      JournalDamage{"BytesFlipped",
                                    [](const fs::path& wal) {
                                        if (!fs::exists(wal)) return;
                                        // Opening for both reading and writing keeps the existing
                                        // content; output mode alone would truncate the file.
                                        std::fstream f(wal, std::ios::binary | std::ios::in | std::ios::out);
                                        // Overwrites single bytes at 40, 137, 234 and so on,
                                        // staying below the file size so the journal keeps its
                                        // length.
                                        for (std::streamoff at = 40; at < static_cast<std::streamoff>(fs::file_size(wal)); at += 97) {
                                            f.seekp(at);
                                            f.put('\x5A');
                                        }
                                    }}),
    [](const auto& info) { return std::string(info.param.name); });

// Saves inside a batch are remembered and carried out as one flush when the outermost batch ends.
TEST_F(PrefsStoreTest, ABatchHoldsItsSavesBackToOneCommit) {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(dir));
    PlayerPrefs::Use(&store);
    {
        PlayerPrefs::SaveBatch outer;
        PlayerPrefs::SetInt("Day", 3);
        // Save reports success here although nothing has been committed yet.
        EXPECT_TRUE(PlayerPrefs::Save());
        {
            PlayerPrefs::SaveBatch inner;
            PlayerPrefs::SetInt("DayIndex", 2);
            PlayerPrefs::Save();
        }
        EXPECT_EQ(store.commitCount(), 0) << "an inner batch does not end the outer one";
        EXPECT_TRUE(store.hasUnflushedChanges());
    }
    // Two saves in two nested scopes end as a single commit.
    EXPECT_EQ(store.commitCount(), 1);
    EXPECT_FALSE(store.hasUnflushedChanges());
    {
        PlayerPrefs::SaveBatch nothingSaved;
        // The value changes in the store but no save was asked for, so it stays pending and the
        // count stays at 1.
        PlayerPrefs::SetInt("Day", 4);
    }
    EXPECT_EQ(store.commitCount(), 1) << "a batch without a save does not flush by itself";
    // Detaches the static front end while the local store still exists.
    PlayerPrefs::Use(nullptr);
}

TEST_F(PrefsStoreTest, CreatesAPrivateFolderAndFile) {
    // Neither folder level exists yet, so opening must create both.
    const fs::path nested = root / "a" / "b";
    PreferenceStore store;
    ASSERT_TRUE(store.Open(nested));
    struct stat st {};
    ASSERT_EQ(::stat(nested.c_str(), &st), 0);
    // The mask strips the file-type bits, leaving the permissions: the owner alone may enter the
    // folder.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat((nested / "prefs.sqlite").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Flush());
    // The journal is inspected after a flush and with the store still open, because that is when
    // it is expected to exist. It holds the same values as the main file and needs the same
    // privacy.
    ASSERT_EQ(::stat((nested / "prefs.sqlite-wal").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(store.filePath(), nested / "prefs.sqlite");
}

TEST_F(PrefsStoreTest, EmptyKeysAreRefusedWithAWarning) {
    PreferenceStore store;
    // The store was never opened, so the refusal does not depend on a file. Each of the two writes
    // logs a line, while the lookup of an empty key logs none.
    store.SetInt("", 1);
    store.SetString("", "x");
    EXPECT_FALSE(store.HasKey(""));
    EXPECT_EQ(Log::Lines().size(), 2u);
    EXPECT_TRUE(Log::Contains("empty key"));
}

// A damaged file is moved aside untouched, once, and a new empty store takes its place.
struct DamageCase {
    const char* name;
    // Receives the data folder and must leave a bad prefs.sqlite in it before the store under test
    // opens.
    void (*damage)(const fs::path& dir);
};

void WriteGarbage(const fs::path& dir) {
    fs::create_directories(dir);
    // The temporary streams close at the end of their statements, so the bytes are in the files
    // before anyone opens them.
    std::ofstream(dir / "prefs.sqlite", std::ios::binary) << std::string(5000, 'G') << "not a database at all";
    std::ofstream(dir / "prefs.sqlite-wal", std::ios::binary) << "garbage journal";
}

// Makes a store that is valid at the start and broken further in, so looking at the file's
// beginning is not enough to notice the damage.
void SmashAPage(const fs::path& dir) {
    {
        PreferenceStore store;
        ASSERT_TRUE(store.Open(dir));
        // 300 values of 200 bytes come to 60,000 bytes, enough to push the file well past the
        // range overwritten below.
        for (int i = 0; i < 300; ++i) store.SetString("key" + std::to_string(i), std::string(200, 'v'));
        ASSERT_TRUE(store.Flush());
    }  // closing checkpoints the journal into the file
    std::fstream f(dir / "prefs.sqlite", std::ios::binary | std::ios::in | std::ios::out);
    // The junk covers bytes 4112 to 7111. The first 4096 bytes, which include SQLite's header,
    // remain intact.
    f.seekp(4096 + 16);
    const std::string junk(3000, '\xAB');
    f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
}

// Real databases, but not ours: a table of our name in another shape, or other tables.
void WriteDatabase(const fs::path& dir, const char* sql) {
    // SQLite creates a missing file but not a missing folder.
    fs::create_directories(dir);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "prefs.sqlite").c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}
void WriteForeignPrefsTable(const fs::path& dir) {
    // The table name matches but the columns do not, so the store has to check the table's shape
    // and not just its name.
    WriteDatabase(dir, "CREATE TABLE prefs (name, number); INSERT INTO prefs VALUES ('a', 1);");
}
void WriteOtherTables(const fs::path& dir) {
    WriteDatabase(dir, "CREATE TABLE scores (who, points); INSERT INTO scores VALUES ('a', 1);");
}

// The same pairing as for the journal cases, here with ways to spoil the database itself.
class PrefsDamageTest : public PrefsStoreTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(PrefsDamageTest, DamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    GetParam().damage(dir);
    // Taken after the damage and before the store opens, as the reference for showing that the
    // file was moved unchanged.
    const std::string before = ReadFile(dir / "prefs.sqlite");
    // Drops whatever the damage step logged, since one case uses a store itself.
    Log::Clear();

    PreferenceStore store;
    EXPECT_TRUE(store.Open(dir));
    EXPECT_TRUE(store.Keys().empty());
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines()[0].level, Log::Level::Error);
    EXPECT_EQ(Log::Lines()[0].text.find('\n'), std::string::npos) << "the reason is on the one line";
    EXPECT_TRUE(Log::Contains("prefs.sqlite.corrupt-"));

    auto moved = FilesStartingWith("prefs.sqlite.corrupt-");
    ASSERT_FALSE(moved.empty());
    // Sorting puts the database first even when its journal was moved too, so index 0 is the file
    // to compare.
    EXPECT_EQ(ReadFile(moved[0]), before);
    // The time stamp varies, so only the length is checked: 21 characters of prefix plus 15 of
    // stamp make 36.
    EXPECT_EQ(moved[0].filename().string().size(), std::string("prefs.sqlite.corrupt-YYYYMMDD-HHMMSS").size());

    // The new store works and keeps what is flushed.
    store.SetInt("DayIndex", 2);
    ASSERT_TRUE(store.Flush());
    // Closes explicitly so that the second store opens the file after the first has let go of it.
    store.Close();
    PreferenceStore again;
    ASSERT_TRUE(again.Open(dir));
    EXPECT_EQ(again.GetInt("DayIndex"), 2);
    // Still the one line from the first open: the replacement is a valid store and is not moved
    // aside again.
    EXPECT_EQ(Log::Lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Damage, PrefsDamageTest,
                         ::testing::Values(DamageCase{"NotADatabase", WriteGarbage}, DamageCase{"SmashedPage", SmashAPage},
                                           DamageCase{"ForeignPrefsTable", WriteForeignPrefsTable},
                                           DamageCase{"OtherTables", WriteOtherTables}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsStoreTest, GarbageJournalFilesMoveAsideWithTheFile) {
    WriteGarbage(dir);
    PreferenceStore store;
    store.Open(dir);
    auto moved = FilesStartingWith("prefs.sqlite.corrupt-");
    ASSERT_EQ(moved.size(), 2u);
    // Both files carry the same stamp, so the pair can be matched up later.
    EXPECT_EQ(moved[1].string(), moved[0].string() + "-wal");
    EXPECT_EQ(ReadFile(moved[1]), "garbage journal");
}

// What the file system holds under the store's names that no store of ours would leave there.
TEST_F(PrefsStoreTest, APipeOrDeviceNamedLikeTheStoreIsRefusedAtOnce) {
    for (const char* name : {"prefs.sqlite", "prefs.sqlite-wal"}) {
        SCOPED_TRACE(name);
        // Clears the previous round's files, so each round has the pipe under one name only.
        fs::remove_all(dir);
        fs::create_directories(dir);
        // A FIFO has a path like a file, but a plain blocking open for reading waits until a
        // writer appears. The store therefore has to look at the file type before it opens
        // anything.
        ASSERT_EQ(::mkfifo((dir / name).c_str(), 0600), 0);
        Log::Clear();
        PreferenceStore store;
        EXPECT_FALSE(store.Open(dir)) << "opening a pipe would wait for a writer for ever";
        ASSERT_EQ(Log::Lines().size(), 1u);
        EXPECT_TRUE(Log::Contains("is not a regular file"));
        store.SetInt("DayIndex", 3);
        EXPECT_EQ(store.GetInt("DayIndex"), 3) << "the game plays on in memory";
    }
}

TEST_F(PrefsStoreTest, AStoreThatWasEmptiedSaysSoWhenItOpens) {
    fs::create_directories(dir);
    // Closing an output stream that wrote nothing leaves a file of length zero.
    std::ofstream(dir / "prefs.sqlite").close();  // zero bytes: never one of ours
    {
        Log::Clear();
        PreferenceStore store;
        EXPECT_TRUE(store.Open(dir));
        EXPECT_TRUE(Log::Contains("is an empty file"));
        // Puts a value on disk, so the file has a record of having held something when its rows
        // vanish below.
        store.SetString("KEY_UserData", "{}");
        ASSERT_TRUE(store.Flush());
    }
    // Its rows wiped behind its back: the header still says it held values.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "prefs.sqlite").c_str(), &db), SQLITE_OK);
    // Goes through SQLite directly, so the store has no chance to note that the emptying was
    // intended.
    EXPECT_EQ(sqlite3_exec(db, "DELETE FROM prefs", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    Log::Clear();
    {
        PreferenceStore store;
        EXPECT_TRUE(store.Open(dir));
        EXPECT_TRUE(Log::Contains("held saved values but opens without any"));
        // The player's own wipe is not damage.
        store.SetInt("a", 1);
        // Flushed before the wipe, so the file really goes from holding a value to holding none
        // through the store itself.
        ASSERT_TRUE(store.Flush());
        store.DeleteAll();
        ASSERT_TRUE(store.Flush());
    }
    Log::Clear();
    PreferenceStore store;
    EXPECT_TRUE(store.Open(dir));
    // An empty table alone is no cause for a message; this one was emptied through the store.
    EXPECT_TRUE(Log::Lines().empty());
}

// A location that cannot hold the file: the game goes on in memory after one log line.
TEST_F(PrefsStoreTest, UnwritableLocationKeepsWorkingInMemory) {
    fs::path target;
    // Each branch picks an obstacle that works for the user running the test.
    if (::geteuid() == 0) {
        // Permissions do not stop root, but nothing can be made under a regular file.
        std::ofstream(root / "plain-file") << "x";
        target = root / "plain-file" / "data";
    } else {
        fs::create_directories(root / "locked");
        // Mode 0500 lets the owner list and enter the folder but not create anything in it.
        fs::permissions(root / "locked", fs::perms(0500));
        target = root / "locked" / "data";
    }
    PreferenceStore store;
    EXPECT_FALSE(store.Open(target));
    EXPECT_FALSE(store.onDisk());
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines()[0].level, Log::Level::Error);
    // The message has to name the place that failed, so the path is built from the same choice as
    // above.
    EXPECT_TRUE(Log::Contains((root / (::geteuid() == 0 ? "plain-file" : "locked")).string()));

    store.SetInt("DayIndex", 3);
    store.SetString("KEY_UserData", "{}");
    EXPECT_EQ(store.GetInt("DayIndex"), 3);
    EXPECT_EQ(store.GetString("KEY_UserData"), "{}");
    // Each flush reports failure to its caller, but the log keeps the single line from opening, so
    // repeated saves do not flood it.
    EXPECT_FALSE(store.Flush());
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(Log::Lines().size(), 1u);
}

TEST_F(PrefsStoreTest, PlayerPrefsFollowsTheStoreInUse) {
    // No store attached: values live in memory and Save says they are not on disk.
    PlayerPrefs::SetInt("FirstLoop", 0);
    // The fallback of 1 differs from the stored 0, so a value that was not kept would show.
    EXPECT_EQ(PlayerPrefs::GetInt("FirstLoop", 1), 0);
    EXPECT_FALSE(PlayerPrefs::Save());
    {
        PreferenceStore store;
        ASSERT_TRUE(store.Open(dir));
        PlayerPrefs::Use(&store);
        // Attaching a store switches to its values; those held in memory are not carried over.
        EXPECT_FALSE(PlayerPrefs::HasKey("FirstLoop"));
        PlayerPrefs::SetString("KEY_UserData", "{}");
        PlayerPrefs::SetInt("DayIndex", 4);
        EXPECT_TRUE(PlayerPrefs::Save());
        // Reads the store directly to show that the static calls went to it and not to the memory
        // values.
        EXPECT_EQ(store.GetInt("DayIndex"), 4);
        PlayerPrefs::DeleteKey("DayIndex");
        EXPECT_FALSE(store.HasKey("DayIndex"));
    }
    // The store ended: back to memory rather than a dangling store.
    EXPECT_EQ(PlayerPrefs::GetInt("FirstLoop", 1), 0);
    // The memory values belong to the process and not to the fixture, so they are cleared here to
    // keep them from reaching later tests.
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("FirstLoop"));
}

}  // namespace
