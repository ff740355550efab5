#include "engine/platform/WorkerPriority.h"

#include <cstdint>

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace engine {

// A worker runs at the lowest priority, so frames keep their pace while music renders even
// where the cores are few (or busy); it still gets all the time the game leaves. A low
// priority makes its turns on the core rare, not short: where the game shares its one core
// with a worker, a turn of the scheduler's usual length (some 4 ms) would land in the middle
// of a frame. So the worker also asks for short turns (a tenth of a millisecond), which the
// kernels that choose by deadline grant; older kernels keep their own length.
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
    attr.policy = 0;  // SCHED_OTHER
    attr.nice = 19;
    attr.runtime = 100'000;  // the turn asked for, in nanoseconds
    (void)syscall(SYS_sched_setattr, 0, &attr, 0u);
#endif
#endif
}

}  // namespace engine
