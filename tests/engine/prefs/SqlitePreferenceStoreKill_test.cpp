// A writer process saving in a loop is killed at random (seeded) moments; the store must
// always reopen with exactly one committed state: never torn, never older than a save the
// writer saw finish.
#include "engine/prefs/SqlitePreferenceStore.h"

#include "PrefsTestFolder.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

// Large enough to span several database pages, so a torn commit would show.
std::string Payload(int counter) {
    std::string s;
    const std::string unit = std::to_string(counter) + ";";
    while (s.size() < 9000) s += unit;
    return s;
}

[[noreturn]] void RunWriter(const fs::path& file, int reportFd) {
    engine::SqlitePreferenceStore store(file);
    if (!store.IsPersistent()) _exit(2);
    int counter = store.GetInt("counter");
    for (int i = 0; i < 100000; ++i) {
        ++counter;
        store.SetInt("counter", counter);
        store.SetString("payload", Payload(counter));
        store.SetFloat("half", static_cast<float>(counter) * 0.5f);
        store.DeleteKey("odd");
        if (counter % 2 == 1) store.SetInt("odd", counter);
        if (!store.Save()) _exit(3);
        if (write(reportFd, &counter, sizeof counter) != static_cast<ssize_t>(sizeof counter)) _exit(4);
    }
    _exit(0);
}

// Reads one reported counter; false at end of stream.
bool ReadReport(int fd, int& value) {
    std::size_t got = 0;
    auto* bytes = reinterpret_cast<char*>(&value);
    while (got < sizeof value) {
        const ssize_t n = read(fd, bytes + got, sizeof value - got);
        if (n <= 0) return false;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

TEST(SqlitePreferenceStoreKill, KilledWriterLeavesTheLastCommittedValues) {
    zxtest::PrefsTestFolder folder;
    const fs::path file = folder / "prefs.sqlite";
    std::mt19937 random(20260214);
    std::uniform_int_distribution<int> savesBeforeKill(0, 25);
    std::uniform_int_distribution<int> extraMicros(0, 4000);

    int committed = 0;
    for (int round = 0; round < 16; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            RunWriter(file, fds[1]);
        }
        close(fds[1]);

        int confirmed = committed;
        const int wanted = savesBeforeKill(random);
        int value = 0;
        for (int seen = 0; seen < wanted && ReadReport(fds[0], value); ++seen) confirmed = value;
        usleep(static_cast<useconds_t>(extraMicros(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status)) << "writer exited early with " << WEXITSTATUS(status);
        while (ReadReport(fds[0], value)) confirmed = value;
        close(fds[0]);

        engine::LogCapture capture;
        engine::SqlitePreferenceStore store(file);
        ASSERT_TRUE(store.IsPersistent());
        EXPECT_TRUE(capture.Lines().empty()) << capture.Lines().front();
        const int counter = store.GetInt("counter");
        // The save in flight when the kill came may or may not have landed; nothing else.
        EXPECT_GE(counter, confirmed);
        EXPECT_LE(counter, confirmed + 1);
        const std::string payload = store.GetString("payload");
        EXPECT_TRUE(payload == (counter == 0 ? "" : Payload(counter)))
            << "counter " << counter << " beside payload " << payload.substr(0, 12) << "...";
        EXPECT_EQ(store.GetFloat("half"), static_cast<float>(counter) * 0.5f);
        EXPECT_EQ(store.HasKey("odd"), counter % 2 == 1);
        committed = counter;
    }
    EXPECT_FALSE(fs::exists(folder / "prefs.sqlite.corrupt"));
    EXPECT_GT(committed, 0);
}

}  // namespace
