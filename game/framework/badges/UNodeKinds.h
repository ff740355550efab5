#pragma once
// UNodeKinds: makes badge nodes by the kind named in the badge asset ("type"). The
// plain "UNode" kind is always known; feature node kinds are registered by their
// features before the badge database loads:
//     kinds.Register<DailyRewardNode>("DailyRewardNode");
//     ZX_REGISTER_NAMED(kinds, ShopCoinNode, ShopGemNode);   // each under its own name
// The node's asset object is passed to its Load, so kinds read their own fields.
#include "engine/core/RegisterNamed.h"
#include "game/framework/badges/UNode.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace game {

class UNodeKinds {
public:
    using Factory = std::function<std::unique_ptr<UNode>(std::string name)>;

    UNodeKinds();

    template <class T>
    void Register(std::string kind) {
        static_assert(std::is_base_of_v<UNode, T>, "badge node kinds derive from UNode");
        Add(std::move(kind), [](std::string name) { return std::make_unique<T>(std::move(name)); });
    }
    void Add(std::string kind, Factory factory);
    bool Contains(std::string_view kind) const;
    // A node of the kind, or nullptr for an unknown kind.
    std::unique_ptr<UNode> Make(std::string_view kind, std::string name) const;

private:
    std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace game
