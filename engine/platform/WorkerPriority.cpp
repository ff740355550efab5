#include "engine/platform/WorkerPriority.h"

#include <cstdint>

#ifdef __linux__
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace engine {

// A worker runs at the lowest priority, so frames keep their pace while music renders even
// where the cores are few (or busy); it still gets all the time the game leaves. The lowest
// niceness alone still takes a worker's share of a busy core, several per cent of it with a
// few workers (the start-up's frames on one core lost some 10 ms to the renderers and to the
// freeing of the item table), so the worker runs in the scheduler's idle class, whose share of
// a busy core is a fifth of that: it runs when the game leaves the core, as between a window's
// frames and in the loader's waits.
// Where that class is not there, the lowest niceness stays. A low priority makes its turns on
// the core rare, not short: where the game shares its one core with a worker, a turn of the
// scheduler's usual length (some 4 ms) would land in the middle of a frame. So the worker also
// asks for short turns (a tenth of a millisecond), which the kernels that choose by deadline
// grant; older kernels keep their own length.
void YieldToTheGame() {
#ifdef __linux__
    const auto self = static_cast<id_t>(syscall(SYS_gettid));
    setpriority(PRIO_PROCESS, self, 19);
#ifdef SYS_sched_setattr
    struct {
        std::uint32_t size;
        std::uint32_t policy;
        std::uint64_t flags;
        std::int32_t nice;
        std::uint32_t priority;
        std::uint64_t runtime, deadline, period;
    } attr{};
    attr.size = sizeof attr;
    attr.policy = SCHED_IDLE;
    attr.nice = 19;
    attr.runtime = 100'000;  // the turn asked for, in nanoseconds
    (void)syscall(SYS_sched_setattr, 0, &attr, 0u);
#endif
#endif
}

}  // namespace engine
