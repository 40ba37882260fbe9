/*
 * Opens a Store on a temporary folder, harms its files, fills its disk or kills its process, and
 * checks what a Store opened afterwards still knows. The save is an SQLite file with a copy beside
 * it, and whatever was damaged is kept under a numbered name. A Store holds its folder while it
 * lives, so the tests close one, mostly by ending a scope, before they open the next. Time is
 * counted in calls of commit, one for each frame, so minutes of play pass without waiting.
 */
#include "engine/platform/store.hpp"

#include "drive/temporary_folder.hpp"
#include "engine/core/game_clock.hpp"
#include "engine/platform/database.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/store_file.hpp"
#include "support/full_disk.hpp"
#include "support/log_capture.hpp"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

namespace engine::test {
namespace {

using testing::HasSubstr;

constexpr IntKey kCoins{"Coins"};
constexpr FloatKey kTimer{"Timer"};
constexpr KeyAndList<std::string> kName{"Name"};
constexpr KeyTable<int> kOwned{"Owned"};

// `file` is built from `folder`, and members are initialised in the order they are declared, so
// the folder has to come first.
struct StoreTest : testing::Test {
    snooker::TemporaryFolder folder;
    std::string file = folder.path() + "/store.db";
    LogCapture log;

    /// As the file holds it, which the game that holds the file need not have closed.
    Database::Value valueOnDisk(const std::string& name, const std::string& path = {}) {
        // Reads a copy of the bytes, since the game may hold a lock on the file itself. Only the
        // main file is copied, so a value that was still in a log beside it would not be found. An
        // absent key gives an empty Value.
        const std::string look = folder.path() + "/look";
        std::filesystem::copy_file(path.empty() ? file : path, look,
                                   std::filesystem::copy_options::overwrite_existing);
        const auto rows = Database(look).run("SELECT value FROM settings WHERE key = ?", {name});
        std::filesystem::remove(look);
        return rows.empty() ? Database::Value() : rows.at(0).at(0);
    }
};

/// Runs `work` in a process of its own, which ends as a kill would end it, with no store closed,
/// when `work` calls `_exit`.
void inDoomedProcess(const std::function<void()>& work) {
    // The parent waits for the child to end, so by the time this returns the child's locks are
    // gone and its files no longer change.
    const pid_t child = ::fork();
    if (child == 0) {
        work();
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
}

TEST_F(StoreTest, ScratchWritesAreUndoneAndNeverReachTheDisk) {
    {
        Store first(folder.path());
        first.set(kCoins, 10);  // Not yet committed.
        {
            // While this lives, reads see the new values but commit writes none of them. When it
            // ends, the 10 that was still waiting must be back, not lost along with the scratch
            // values, and must reach the disk when the store closes.
            const ScratchWrites scratch;
            EXPECT_EQ(first.add(kCoins, 5), 15);
            first.set(kName, "Eve");
            first.commit();
        }
        EXPECT_EQ(first.get(kCoins), 10);
        EXPECT_FALSE(first.has(kName));
    }
    const Store second(folder.path());
    EXPECT_EQ(second.get(kCoins), 10);
    EXPECT_FALSE(second.has(kName));
}

TEST_F(StoreTest, KeepsEachKindUnderItsFullNameAcrossRuns) {
    // A quote and a comment mark that would break a statement put together from text, and a zero
    // byte that would end a C string. The length of 12 is given because the constructor would
    // otherwise stop at that zero; the ë takes two bytes.
    const std::string awkward("Zoë'); --\0x", 12);
    {
        Store first(folder.path());
        EXPECT_FALSE(first.has(kCoins));
        first.set(kCoins, INT_MAX - 1);
        // The sum would be 4 more than an int can hold, so it stops at INT_MAX and does not wrap
        // round to a negative number.
        EXPECT_EQ(first.add(kCoins, 5), INT_MAX);
        first.set(kTimer, 60.0F);
        first.set(kName, awkward);
        first.set(kName[0], "12");
        // Indices are put after the name as they stand: [2][13] becomes Owned213, and [0] on a
        // plain list becomes Name0.
        first.set(kOwned[2][13], 0);
    }
    Store second(folder.path());
    EXPECT_EQ(second.get(kCoins), INT_MAX);
    EXPECT_EQ(second.value("Timer"), StoredValue(60.0F));
    EXPECT_EQ(second.get(kName), awkward);
    EXPECT_EQ(second.value("Name0"), StoredValue("12"));
    EXPECT_EQ(second.value("Owned213"), StoredValue(0));
    // The text "12" looks like a number, but a key for whole numbers does not convert it and reads
    // 0.
    EXPECT_EQ(second.get(IntKey("Name0")), 0) << "a key of another kind";
    EXPECT_EQ(second.get(IntKey("coins")), 0);
    EXPECT_EQ(second.notice(), "");
}

TEST_F(StoreTest, StartsAfreshOnlyWhenTheCopyIsDamagedToo) {
    // The temporary Store closes at the end of this statement, so the bytes read next are those of
    // a finished save.
    Store(folder.path()).set(kCoins, 7);
    const std::string sound = *readFile(file);
    // No database at all, one that has lost its last 4096 bytes, and one whose first 4096 are
    // sound while the rest is not. The last still looks like SQLite from its header.
    const std::string damages[] = {
        std::string(5000, 'x'),
        sound.substr(0, sound.size() - 4096),
        sound.substr(0, 4096) + std::string(sound.size() - 4096, '\xFF'),
    };
    for (const std::string& damage : damages) {
        // File and copy get the same damage, so there is nothing to go back to. Each stream is a
        // temporary that is flushed and closed before the Store opens.
        std::ofstream(file, std::ios::binary) << damage;
        std::ofstream(file + ".copy", std::ios::binary) << damage;
        Store afresh(folder.path());
        EXPECT_THAT(afresh.notice(), HasSubstr("starts afresh"));
        EXPECT_FALSE(afresh.has(kCoins));
        afresh.set(kCoins, 8);
    }
    // The damaged files are numbered from 1 and kept byte for byte, and a later one does not
    // replace an earlier one.
    for (int i = 0; i < std::ssize(damages); ++i) {
        EXPECT_EQ(readFile(fmt::format("{}.damaged-{}", file, i + 1)), damages[i]);
    }
    EXPECT_EQ(Store(folder.path()).get(kCoins), 8);
}

TEST_F(StoreTest, GoesBackToTheLastGoodCopyAndSaysFromWhen) {
    {
        Store game(folder.path());
        game.set(kCoins, 7);
        game.set(kName, "Ann");
    }
    const std::string sound = *readFile(file);
    std::string valueFlipped = sound;
    // Flipping this bit turns a small letter into its capital, 0x6E into 0x4E. Length and
    // structure stay the same, so the Store has to notice it by a check of its own on the value.
    valueFlipped[valueFlipped.rfind("Ann") + 1] ^= 0x20;  // Ann becomes AnN: sound to SQLite.
    const std::string damages[] = {"", std::string(5000, 'x'), valueFlipped};
    for (const std::string& damage : damages) {
        std::ofstream(file, std::ios::binary) << damage;
        Store restored(folder.path());
        EXPECT_THAT(restored.notice(), testing::AllOf(HasSubstr("last good copy, from "),
                                                      HasSubstr(file + ".damaged-")));
        EXPECT_EQ(restored.get(kCoins), 7);
        EXPECT_EQ(restored.get(kName), "Ann");
    }
    // Without a copy there is nothing to go back to: a new player's store is empty.
    std::filesystem::remove(file + ".copy");
    // An empty file counts as damage in the loop above, where a copy exists. Without one, the same
    // empty file must open with no notice.
    std::ofstream(file, std::ios::binary).flush();
    EXPECT_EQ(Store(folder.path()).notice(), "");
}

TEST_F(StoreTest, GoesBackToTheCopyOfAMissingSaveWhereverAKillCutTheWayBackShort) {
    { Store(folder.path()).set(kCoins, 7); }
    const std::string copy = *readFile(file + ".copy");
    // The lambda it returns runs later, in the loop, when the argument may be gone, so it keeps
    // its own copy of the bytes.
    const auto leave = [&](const std::string& bytes) {
        return [&, bytes] { std::ofstream(file + ".copy.restoring", std::ios::binary) << bytes; };
    };
    // What a player who removed the file leaves, and what a kill leaves as the copy is made
    // again, once it is made, and once it has taken the file's place.
    const std::function<void()> leftovers[] = {
        [] {},
        leave(copy.substr(0, copy.size() / 2)),
        leave(copy),
        [&] {
            // The child opens the Store, which puts the copy in the file's place, and ends before
            // anyone could have seen the notice. The next Store must therefore give it again,
            // though the file is no longer missing.
            inDoomedProcess([&] {
                const Store killed(folder.path());
                ::_exit(0);
            });
        },
    };
    for (const auto& leftover : leftovers) {
        std::filesystem::remove(file);
        leftover();
        {
            Store restored(folder.path());
            EXPECT_THAT(restored.notice(),
                        HasSubstr("was missing, so the game has gone back to its last good copy"));
            EXPECT_EQ(restored.get(kCoins), 7);
            // Once a commit has shown the notice it is not given again, which the Store opened
            // below checks.
            restored.commit();  // Shows the notice.
        }
        EXPECT_FALSE(std::filesystem::exists(file + ".copy.restoring"));
        // Going back must not use up the copy: it is still there, whole, for the next time.
        EXPECT_EQ(valueOnDisk("Coins", file + ".copy"), Database::Value{7});
        const Store again(folder.path());
        EXPECT_EQ(again.notice(), "");
        EXPECT_EQ(again.get(kCoins), 7);
    }
    // A copy that is damaged too is kept aside, and the game starts afresh.
    std::filesystem::remove(file);
    std::ofstream(file + ".copy", std::ios::binary) << std::string(5000, 'x');
    const Store afresh(folder.path());
    EXPECT_THAT(afresh.notice(), HasSubstr("missing and its copy damaged, so the game starts "
                                           "afresh. The damaged copy is kept as " +
                                           file + ".copy.damaged-1"));
    EXPECT_EQ(readFile(file + ".copy.damaged-1"), std::string(5000, 'x'));
}

TEST_F(StoreTest, CopiesWhateverACopyCutShortLeftAndTellsOfACopyThatCannotBeMade) {
    Store game(folder.path());
    int failures = 0;
    game.onSavingFails = [&] { ++failures; };
    // Each commit counts as one frame, so this is five minutes to the Store but only a moment to
    // the test.
    const auto playFiveMinutes = [&] {
        for (int frame = 0; frame < 5 * 60 * kFramesPerSecond; ++frame) game.commit();
    };
    // What a kill leaves while a copy is being written. It must not be taken for a copy or stand
    // in the way of the next one.
    std::ofstream(file + ".copy.new", std::ios::binary) << std::string(5000, 'x');
    game.set(kCoins, 7);
    playFiveMinutes();
    EXPECT_EQ(valueOnDisk("Coins", file + ".copy"), Database::Value{7});

    // The 8 reaches the save itself before the disk fills up, so below it is the copy that cannot
    // be made.
    game.set(kCoins, 8);
    game.commit();
    {
        const FullDisk full;
        playFiveMinutes();
        EXPECT_EQ(game.saveFailure(), "the disk is full or cannot be written to");
        // Five minutes of failing tries must call the handler once, not once for each try.
        EXPECT_EQ(failures, 1);
        EXPECT_FALSE(game.saveNow());
    }
    // The old copy is still whole, so a new one takes its place only when it is complete.
    EXPECT_EQ(valueOnDisk("Coins", file + ".copy"), Database::Value{7});
    // A second of frames is enough for the next try, which now succeeds and clears the failure.
    for (int frame = 0; frame < kFramesPerSecond; ++frame) game.commit();
    EXPECT_EQ(game.saveFailure(), "");
    EXPECT_EQ(valueOnDisk("Coins", file + ".copy"), Database::Value{8});
}

TEST_F(StoreTest, OpensTheSaveOfTheLastVersionWithWhatItsLogHeldAndNoSharedMemory) {
    {
        Database older(file);  // As the last version left it when it was killed.
        older.runScript(R"(
            PRAGMA journal_mode = WAL;
            CREATE TABLE settings (key TEXT PRIMARY KEY, value, seal) WITHOUT ROWID;
            INSERT INTO settings VALUES ('Name', 'Ann', NULL);
        )");
        older.run("INSERT INTO settings VALUES ('Coins', 1000, NULL)");
        // Leaves the log beside the file when the database closes, as a kill would. Both rows may
        // then exist only in that log.
        older.setTidyOnClose(false);
    }
    // Makes sure that the log does hold something. If it were empty, the test would pass without
    // showing that the log is read.
    ASSERT_GT(std::filesystem::file_size(file + "-wal"), 0U);
    // The shared memory file can be read but not written, so the Store has to get at the log
    // without relying on it.
    std::filesystem::permissions(file + "-shm", std::filesystem::perms::owner_read);
    {
        Store game(folder.path());
        EXPECT_EQ(game.get(kCoins), 1000);
        EXPECT_EQ(game.get(kName), "Ann");
        EXPECT_EQ(game.notice(), "");
        game.set(kCoins, 500);
        game.commit();
        EXPECT_EQ(game.saveFailure(), "");
        // Checked while the game is still open: the Store has brought the log into the main file
        // and goes on without either of the two.
        for (const char* suffix : {"-wal", "-shm"}) {
            EXPECT_FALSE(std::filesystem::exists(file + suffix)) << suffix;
        }
    }
    EXPECT_EQ(Store(folder.path()).get(kCoins), 500);
}

TEST_F(StoreTest, CopiesTheFileEveryFiveMinutesOfPlay) {
    Store game(folder.path());
    game.set(kCoins, 7);
    const auto copied = [&] {
        return Database(file + ".copy").run("SELECT value FROM settings WHERE key = 'Coins'");
    };
    // Starts at 1 and so makes one commit too few. The copy is still the one made at the opening,
    // before Coins was set, and the next commit completes the five minutes.
    for (int frame = 1; frame < 5 * 60 * kFramesPerSecond; ++frame) game.commit();
    EXPECT_THAT(copied(), testing::IsEmpty()) << "the copy of the opening";
    game.commit();
    EXPECT_THAT(copied(), testing::ElementsAre(Database::Row{7}));
}

TEST_F(StoreTest, ANumberThatDoesNotFitItsKindReadsAsUnsetAndIsLoggedOnce) {
    {
        Database older(file);  // As an earlier version left it, without checksums.
        older.runScript(R"(
            CREATE TABLE settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID;
            INSERT INTO settings VALUES ('Huge', 99999999999999), ('Low', -3000000000),
                ('Blob', x'0102'), ('Word', 'seven'), ('Far', 1e300), ('Coins', 12);
        )");
    }
    const Store game(folder.path());
    // 99999999999999 and -3000000000 lie outside an int, and 1e300 outside a float as well. The
    // first two would fit a float, yet they read as 0 under a FloatKey too.
    for (const char* name : {"Huge", "Low", "Blob", "Far"}) {
        EXPECT_EQ(game.get(IntKey(name)), 0) << name;
        EXPECT_EQ(game.get(FloatKey(name)), 0) << name;
    }
    EXPECT_EQ(game.get(IntKey("Word")), 0);
    // Read twice on purpose. The list below holds one warning for each name, however often and by
    // whichever kind of key it was read, and none for Coins read as text.
    EXPECT_EQ(game.get(IntKey("Word")), 0);
    EXPECT_EQ(game.get(TextKey("Coins")), "") << "a number where text is read, as RANK has it";
    EXPECT_EQ(game.get(kCoins), 12);
    EXPECT_THAT(log.warnings,
                testing::UnorderedElementsAre(HasSubstr("Huge, 99999999999999,"), HasSubstr("Low"),
                                              HasSubstr("Blob, a blob,"), HasSubstr("Far"),
                                              HasSubstr("Word is not a whole number")));
}

TEST_F(StoreTest, RefusesAFolderThatIsInUseOrIsNoFolder) {
    const auto refusal = [](const char* text) {
        return testing::ThrowsMessage<std::runtime_error>(HasSubstr(text));
    };
    const StoreFile otherGame(folder.path());
    EXPECT_THAT([&] { Store second(folder.path()); }, refusal("another game"));
    // `lock` is a file in the folder, so no folder can be made below it, whatever rights the user
    // has.
    EXPECT_THAT([&] { Store second(folder.path() + "/lock/below"); }, refusal("cannot use"));
}

TEST_F(StoreTest, HoldsItsFileSoThatNoOtherGameOrProgramCanWriteIt) {
    Store(folder.path()).set(kCoins, 400);  // A save that the opening need not write to.
    Store game(folder.path());
    // With the lock file gone a second game could make a new one and lock that, so it has to be
    // the hold on the database itself that stops it.
    std::filesystem::remove(folder.path() + "/lock");      // As a player tidying the folder might.
    EXPECT_THAT([&] { StoreFile(folder.path()).load(); },  // What a second game opens.
                testing::ThrowsMessage<std::runtime_error>(
                    HasSubstr("another game is already using the data folder")));
    Database onlooker(file);
    // Asks SQLite for the right to write at once, without changing anything, so it fails just
    // because the game holds the file.
    EXPECT_THROW(onlooker.run("BEGIN IMMEDIATE"), DatabaseError);
    game.set(kCoins, 500);
    game.commit();
    EXPECT_EQ(game.saveFailure(), "");
}

TEST_F(StoreTest, KeepsWhatAFullDiskWouldNotTakeAndSavesItLater) {
    Store game(folder.path());
    game.set(kCoins, 500);
    game.commit();
    {
        const FullDisk full;
        game.set(kCoins, 100);
        // Three seconds cover several tries, yet the log must have a single error at the end. The
        // value stays in memory meanwhile.
        for (int frame = 0; frame < 3 * kFramesPerSecond; ++frame) game.commit();
        EXPECT_EQ(game.saveFailure(), "the disk is full or cannot be written to");
        EXPECT_FALSE(game.saveNow());
        EXPECT_EQ(game.get(kCoins), 100);
    }
    EXPECT_THAT(log.errors, testing::ElementsAre(HasSubstr("Cannot save")));
    // The disk has room again, but a single frame does not bring the next try. saveNow does not
    // wait for it.
    game.commit();
    EXPECT_EQ(game.saveFailure(), "the disk is full or cannot be written to")
        << "it waits a second between tries";
    EXPECT_TRUE(game.saveNow());
    EXPECT_EQ(game.saveFailure(), "");
    EXPECT_EQ(valueOnDisk("Coins"), Database::Value{100});
}

/// Pays a coin for an item in every frame, and tells `pipe` of each frame that is complete.
[[noreturn]] void shopForEver(const std::string& folder, int pipe) {
    Store game(folder);
    while (true) {
        game.add(kCoins, -1);
        game.add(kOwned[1][1], 1);
        game.commit();
        // Tells of the frame only after its commit, so each mark that the parent reads stands for
        // a frame that must survive the kill.
        if (::write(pipe, "f", 1) != 1) ::_exit(1);
    }
}

// Coins start at 0 and go down by one as the items go up by one. If the two no longer add up to 0,
// half a frame was saved.
TEST_F(StoreTest, HoldsAWholeFrameAfterBeingKilled) {
    int framesSeen = 0;
    for (int round = 1; round <= 8; ++round) {
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t child = ::fork();
        // Does not return, so the child cannot run on into the rest of the test.
        if (child == 0) shopForEver(folder.path(), pipe[1]);
        ::close(pipe[1]);
        // The parent has closed its own writing end, so if the child dies early the read below
        // gives 0 and the test fails at once, where it would otherwise wait for ever.
        char mark = 0;
        for (int frame = 0; frame < round * 7; ++frame, ++framesSeen)
            ASSERT_EQ(::read(pipe[0], &mark, 1), 1);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ::close(pipe[0]);

        const Store survivor(folder.path());
        // The child may have completed more frames than were read before the kill, so the count is
        // a lower bound. It adds up over the rounds, 7, then 21, up to 252, since each child goes
        // on from the same save.
        EXPECT_GE(survivor.get(kOwned[1][1]), framesSeen);
        EXPECT_EQ(survivor.get(kOwned[1][1]), -survivor.get(kCoins));
    }
}

}  // namespace
}  // namespace engine::test
