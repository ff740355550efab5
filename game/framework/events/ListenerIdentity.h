#pragma once
// Who a listener of the event bus (or of a multicast event) is: an owner and its method, or
// a subscription token. Two identities made from the same method of the same object are equal,
// however often they are made; nothing is hashed, so different listeners never collide.
//
//     ListenerIdentity::Of(this, &HomePage::OnItemChange) == ListenerIdentity::Of(this, &HomePage::OnItemChange)
#include <cstdint>
#include <memory>
#include <type_traits>

namespace game {

// A registration made from a plain callable; keep it to remove that registration.
struct ListenerToken {
    std::uint64_t id = 0;
    std::uint32_t observer = 0;  // which registry made it
    bool IsNull() const { return id == 0; }
    bool operator==(const ListenerToken&) const = default;
};

namespace listener_detail {

struct MethodKeyBase {
    const void* owner = nullptr;
    virtual ~MethodKeyBase() = default;
    virtual bool Same(const MethodKeyBase& other) const = 0;
};

template <class Method>
struct MethodKey final : MethodKeyBase {
    Method method{};
    bool Same(const MethodKeyBase& other) const override {
        const auto* o = dynamic_cast<const MethodKey*>(&other);
        return o != nullptr && o->owner == owner && o->method == method;
    }
};

// The address of the whole object, whichever base the owner pointer names.
template <class Owner>
const void* OwnerAddress(const Owner* owner) {
    if constexpr (std::is_polymorphic_v<Owner>) return dynamic_cast<const void*>(owner);
    else return static_cast<const void*>(owner);
}

}  // namespace listener_detail

class ListenerIdentity {
public:
    static ListenerIdentity Token(std::uint64_t id) {
        ListenerIdentity identity;
        identity.token_ = id;
        return identity;
    }

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    static ListenerIdentity Of(const Owner* owner, Method method) {
        auto key = std::make_shared<listener_detail::MethodKey<Method>>();
        key->owner = listener_detail::OwnerAddress(owner);
        key->method = method;
        ListenerIdentity identity;
        identity.method_ = std::move(key);
        return identity;
    }

    bool IsToken() const { return method_ == nullptr; }
    std::uint64_t token() const { return token_; }

    bool operator==(const ListenerIdentity& other) const {
        if (IsToken() || other.IsToken()) return IsToken() && other.IsToken() && token_ == other.token_;
        return method_->Same(*other.method_);
    }

private:
    std::uint64_t token_ = 0;
    std::shared_ptr<const listener_detail::MethodKeyBase> method_;
};

}  // namespace game
