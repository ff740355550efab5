#pragma once
// UNode: one node of the badge (red dot) tree. A node builds a short text of decimal
// digits from its feature's state (its children's texts first, then its own digits)
// and compares it, place by place, with the text the player last acknowledged. The
// badge shows while some digit of the built text is greater than the acknowledged
// digit at the same place (a missing or non-digit character counts as 0): a built
// "09" against an acknowledged "10" shows, since 9 > 0 at the second place.
//
//     node.Build();                       // rebuilds the whole subtree, fires onBuild
//     if (node.NewVersionAvailable()) ... // show the dot
//     node.Update();                      // acknowledge: the built text becomes the version
//
// Feature nodes derive from UNode and override OnBuild, calling the base first:
//     void OnBuild(std::string& builder) override { UNode::OnBuild(builder); builder += HasReward() ? '1' : '0'; }
// Nodes are owned by the badge database (UNodeData) and shared by every badge bound
// to them, so one acknowledgement clears all those badges.
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class UNode {
public:
    using Callback = std::function<void()>;
    using CallbackId = std::uint64_t;

    explicit UNode(std::string name = {});
    virtual ~UNode() = default;
    UNode(const UNode&) = delete;
    UNode& operator=(const UNode&) = delete;

    const std::string& name() const { return name_; }

    // ---- structure (authored) ----
    UNode* GetParent() const { return parent_; }
    const std::vector<UNode*>& GetChilds() const { return childs_; }
    bool HasChild() const { return !childs_.empty(); }
    // Appends a child; it takes this node as its parent if it has none yet.
    void AddChild(UNode& child);

    // ---- versions ----
    const std::string& Version() const { return version_; }
    std::string_view BuildVersion() const { return builder_; }
    // The comparison of Version and BuildVersion; recomputed on every read until the
    // next acknowledgement.
    bool NewVersionAvailable();

    // Clears the built text, runs OnBuild, then the build callbacks.
    void Build();
    // Acknowledges: version = built text, then the update callbacks.
    void Update();
    // version = "0", then the update callbacks.
    void Reset();
    // Stores the text and nothing else (loading saved versions).
    void SetVersion(std::string version) { version_ = std::move(version); }

    // Callbacks by subscription id; removing during a call is safe.
    CallbackId AddBuildCallback(Callback onBuild);
    void RemoveBuildCallback(CallbackId id);
    CallbackId AddUpdateCallback(Callback onUpdate);
    void RemoveUpdateCallback(CallbackId id);

    // Builds each child in order and appends its text.
    virtual void OnBuild(std::string& builder);
    // Authored fields of a feature node kind (the asset's node object).
    virtual void Load(const nlohmann::json& /*fields*/) {}

    // The comparison rule itself (see the top of this file).
    static bool CompareDigits(std::string_view version, std::string_view buildVersion);

protected:
    virtual bool ComparerVersion(std::string_view version, std::string_view buildVersion) const {
        return CompareDigits(version, buildVersion);
    }

private:
    struct Subscription {
        CallbackId id;
        Callback callback;
    };
    static void Invoke(const std::vector<Subscription>& list);  // list: the live one

    std::string name_;
    UNode* parent_ = nullptr;      // owned by the badge database, like this node
    std::vector<UNode*> childs_;
    std::string version_ = "0";
    std::vector<Subscription> onBuild_;
    std::vector<Subscription> onUpdate_;
    bool isDirty_ = true;
    bool newVersionAvailable_ = false;
    std::string builder_;
    CallbackId nextId_ = 1;
};

}  // namespace game
