#pragma once
// Test helper: records contact callbacks as "E1>2" (enter, self 1, other 2),
// "S1>2" (stay) and "X1>2" (exit); Mark() appends a step separator. An optional
// hook runs inside every callback, after it is recorded.
#include "engine/physics/ContactListener.h"

#include <functional>
#include <string>

namespace engine::test {

class ContactLog final : public ContactListener {
public:
    enum class Phase { Enter, Stay, Exit };
    using Hook = std::function<void(Phase, PhysicsOwner self, PhysicsOwner other)>;

    void OnContactEnter(PhysicsOwner self, PhysicsOwner other) override { Add(Phase::Enter, "E", self, other); }
    void OnContactStay(PhysicsOwner self, PhysicsOwner other) override { Add(Phase::Stay, "S", self, other); }
    void OnContactExit(PhysicsOwner self, PhysicsOwner other) override { Add(Phase::Exit, "X", self, other); }

    void Mark() { text += "|"; }
    void SetHook(Hook hook) { hook_ = std::move(hook); }

    std::string text;

private:
    void Add(Phase phase, const char* tag, PhysicsOwner self, PhysicsOwner other) {
        if (!text.empty() && text.back() != '|') text += ' ';
        text += tag + std::to_string(self) + ">" + std::to_string(other);
        if (hook_) hook_(phase, self, other);
    }
    Hook hook_;
};

}  // namespace engine::test
