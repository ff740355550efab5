#pragma once
// UpdateBatch: one kernel that runs the frame of many live components of one kind, in place of
// their own Update calls. A bullet that only flies does the same small thing every frame; run
// from one loop, its frame skips the update list's walk and virtual call, and the loop loads the
// next bullets ahead.
//
//     class Flight final : public engine::UpdateBatch {
//         void Run(engine::Component* const* members, std::size_t count) override;  // nullptr: left
//     };
//     void Bullet::OnEnable() {
//         auto& batches = engine::UpdateBatches::Of(world());
//         batches.Join(*this, batches.Kernel<Flight>());
//     }
//
// Each World keeps one kernel of each class (made on first use, in the UpdateBatches service)
// and runs them in the Update stage, after the Start pass and before the update list, each over
// its members in the order they joined. A component that joins leaves the update list at the
// next Update stage, and from then on its kernel runs it instead: as a component enabled during
// a frame first updates the next frame, one that joins during a frame is first run by its kernel
// the next frame. It leaves when it stops being live (disabled, deactivated, destroyed: a member
// that leaves while its kernel runs reads as nullptr from then on), or when sent back
// (UpdateBatches::Leave), after which it updates from the update list again from the next frame.
// A kernel stands in for Update alone: a component that overrides Start or LateUpdate is refused.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class World;

class UpdateBatch {
public:
    UpdateBatch() = default;
    virtual ~UpdateBatch() = default;
    UpdateBatch(const UpdateBatch&) = delete;
    UpdateBatch& operator=(const UpdateBatch&) = delete;

    // One frame of members[0..count); a member that left reads as nullptr.
    virtual void Run(Component* const* members, std::size_t count) = 0;

    // The components it runs now.
    std::size_t size() const { return members_.size() - holes_; }

private:
    friend class World;
    friend class UpdateBatches;
    std::vector<Component*> members_;  // in join order; holes are nullptr
    std::size_t holes_ = 0;
    std::size_t runCount_ = 0;  // the members this frame's run takes (counted as the stage began)
    std::uint32_t id_ = 0;      // its place among the World's kernels
    bool running_ = false;
};

// The kernels of a World, a service on it (world.services()).
class UpdateBatches {
public:
    UpdateBatches() = default;
    UpdateBatches(const UpdateBatches&) = delete;
    UpdateBatches& operator=(const UpdateBatches&) = delete;

    // The World's kernels (installed on first use).
    static UpdateBatches& Of(World& world);
    // The kernel of class K, made on first use.
    template <class K>
    K& Kernel();

    // Hands a live component over to the kernel (from the next Update stage on); false, and
    // it keeps its Update, when it is not live or its class T overrides Start or LateUpdate.
    template <class T>
    bool Join(T& component, UpdateBatch& kernel) {
        constexpr std::uint8_t kRefused = Component::kStartHook | Component::kLateUpdateHook;
        if constexpr ((Component::FrameHooksOf<T>() & kRefused) != 0) {
            return false;
        } else {
            return Queue(component, kernel);
        }
    }
    // Sends a member back to the update list (from the next Update stage on).
    void Leave(Component& component);

    // Kernels store their members' places in 26 bits and their own number in 5.
    static constexpr std::uint32_t kMostKernels = 32;

private:
    friend class World;
    struct Move {
        Ref<Component> component;
        std::uint32_t kernel = 0;  // its id; kMostKernels: back to the update list
    };
    bool Queue(Component& component, UpdateBatch& kernel);

    std::vector<std::unique_ptr<UpdateBatch>> kernels_;  // by id
    std::vector<Move> moves_;                            // taken at the next Update stage
};

template <class K>
K& UpdateBatches::Kernel() {
    static_assert(std::is_base_of_v<UpdateBatch, K>, "Kernel<K>: K must derive from engine::UpdateBatch");
    for (const std::unique_ptr<UpdateBatch>& k : kernels_) {
        if (auto* found = dynamic_cast<K*>(k.get())) return *found;
    }
    auto made = std::make_unique<K>();
    K& kernel = *made;
    if (kernels_.size() >= kMostKernels) {
        // Never expected: more kinds of kernel than a member's place can name. It is kept (so
        // the reference stays good) but refuses every member.
        kernel.id_ = kMostKernels;
    } else {
        kernel.id_ = static_cast<std::uint32_t>(kernels_.size());
    }
    kernels_.push_back(std::move(made));
    return kernel;
}

}  // namespace engine
