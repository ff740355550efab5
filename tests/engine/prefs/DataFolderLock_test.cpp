/*
 * Checks the lock that keeps copies of the game apart on one data folder: a single writer, or
 * several readers and no writer. Acquire returns a result together with an object that owns the
 * lock, so a test keeps the lock by keeping that variable and gives it up by resetting it. The
 * second test holds a lock in this process and starts the real program against the same folder.
 */
#include "engine/prefs/DataFolderLock.h"

#include "PrefsTestFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/wait.h>

namespace {

using engine::DataFolderLock;
using Result = DataFolderLock::Result;

TEST(DataFolderLock, OneCopyHoldsAFolderUntilItEnds) {
    zxtest::PrefsTestFolder folder;
    auto first = DataFolderLock::Acquire(folder.Path(), true);
    ASSERT_EQ(first.result, Result::Acquired);
    EXPECT_TRUE(std::filesystem::exists(folder / DataFolderLock::kFileName));
    EXPECT_EQ(DataFolderLock::Acquire(folder.Path(), true).result, Result::HeldElsewhere);
    EXPECT_EQ(DataFolderLock::Acquire(folder.Path(), false).result, Result::HeldElsewhere);  // even to read

    zxtest::PrefsTestFolder other;  // another folder is another player's
    EXPECT_EQ(DataFolderLock::Acquire(other.Path(), true).result, Result::Acquired);

    // The lock file has to stay behind after the release: the read-only request below succeeds,
    // while in the bare folder at the end, which has no such file, it gives Unavailable.
    first.lock.reset();
    auto reader = DataFolderLock::Acquire(folder.Path(), false);
    EXPECT_EQ(reader.result, Result::Acquired);
    // This second reader's lock is a temporary and ends with the statement, leaving only `reader`
    // to keep the writer out.
    EXPECT_EQ(DataFolderLock::Acquire(folder.Path(), false).result, Result::Acquired);  // readers share
    EXPECT_EQ(DataFolderLock::Acquire(folder.Path(), true).result, Result::HeldElsewhere);
    reader.lock.reset();
    EXPECT_EQ(DataFolderLock::Acquire(folder.Path(), true).result, Result::Acquired);

    // A folder that cannot be written and holds no lock file has nothing to lock.
    zxtest::PrefsTestFolder bare;
    EXPECT_EQ(DataFolderLock::Acquire(bare.Path(), false).result, Result::Unavailable);
    EXPECT_FALSE(std::filesystem::exists(bare / DataFolderLock::kFileName));
}

// The program itself: a second copy on a data folder in use says so and exits with code 1.
TEST(DataFolderLock, ASecondCopyOfTheGameExitsWithCodeOne) {
    zxtest::PrefsTestFolder folder;
    // Must stay in scope until the program has exited, or it would find the folder free.
    auto running = DataFolderLock::Acquire(folder.Path(), true);
    ASSERT_EQ(running.result, Result::Acquired);
    const std::string program = std::string(ZENTRIX_BUILD_DIR) + "/zentrix";
    ASSERT_TRUE(std::filesystem::exists(program)) << program;
    const std::filesystem::path err = folder / "stderr.txt";
    const std::string command = "'" + program + "' --headless --frames 2 --data-dir '" + folder.Path().string() +
                                "' --assets '" + ZENTRIX_SOURCE_DIR + "/assets' > /dev/null 2> '" + err.string() + "'";
    const int status = std::system(command.c_str());
    // WEXITSTATUS means something only for a normal exit, so that is checked first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::ifstream in(err);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(text.find("another copy of the game is running on the data folder"), std::string::npos) << text;
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.sqlite"));  // it wrote nothing
}

}  // namespace
