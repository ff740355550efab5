#include "engine/platform/WorkerPriority.h"

#include <gtest/gtest.h>

#include <thread>

#ifdef __linux__
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace {

#ifdef __linux__
struct Priority {
    int policy = -1;
    int nice = 0;
};

Priority OfThisThread() {
    return {sched_getscheduler(0), getpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)))};
}

// A worker only gets the core when the game leaves it: the scheduler's idle class, which a busy
// game thread always goes ahead of (the lowest niceness alone would still take a share of it),
// and the lowest niceness as well. The thread that starts the worker keeps its own.
TEST(WorkerPriority, AWorkerTakesTheCoreOnlyWhenTheGameLeavesIt) {
    const Priority game = OfThisThread();
    Priority worker;
    std::thread([&worker] {
        engine::YieldToTheGame();
        worker = OfThisThread();
    }).join();
    EXPECT_EQ(worker.policy, SCHED_IDLE);
    EXPECT_EQ(worker.nice, 19);
    const Priority after = OfThisThread();
    EXPECT_EQ(after.policy, game.policy);
    EXPECT_EQ(after.nice, game.nice);
}
#endif

}  // namespace
