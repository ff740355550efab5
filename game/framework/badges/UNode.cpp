/*
 * Joins the children's digit texts into a node's own text, compares that with the acknowledged one
 * and tells subscribers after a build or an acknowledgement. Build works depth first, so a child's
 * build callbacks run before its parent's. Update acknowledges this node alone; its children keep
 * their own versions.
 */
#include "game/framework/badges/UNode.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

// A character's digit value: '0'..'9', anything else 0.
int DigitAt(std::string_view text, std::size_t k) {
    if (k >= text.size()) return 0;
    const char c = text[k];
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

}  // namespace

UNode::UNode(std::string name) : name_(std::move(name)) { builder_.reserve(32); }

void UNode::AddChild(UNode& child) {
    childs_.push_back(&child);
    // A node added under several parents is built by each of them, but GetParent keeps naming the
    // first.
    if (child.parent_ == nullptr) child.parent_ = this;
}

bool UNode::CompareDigits(std::string_view version, std::string_view buildVersion) {
    if (buildVersion.empty()) return false;
    // Any built text is new against an empty version, even "00", whereas "0" against "00" is not.
    if (version.empty()) return true;
    // Only places in the built text count: "0" against "01" is new at the second place, "12"
    // against "1" is not.
    for (std::size_t k = 0; k < buildVersion.size(); ++k) {
        if (DigitAt(version, k) < DigitAt(buildVersion, k)) return true;
    }
    return false;
}

bool UNode::NewVersionAvailable() {
    // After Update the stored false is returned until Build or Reset marks the node dirty.
    if (!isDirty_) return newVersionAvailable_;
    newVersionAvailable_ = ComparerVersion(version_, builder_);
    return newVersionAvailable_;
}

void UNode::Build() {
    isDirty_ = true;
    builder_.clear();
    OnBuild(builder_);
    Invoke(onBuild_);
}

void UNode::OnBuild(std::string& builder) {
    for (UNode* child : childs_) {
        child->Build();
        // Digits are compared by place, so a child whose text changes length shifts all the digits
        // after it.
        builder += child->BuildVersion();
    }
}

void UNode::Update() {
    version_ = builder_;
    isDirty_ = false;
    newVersionAvailable_ = false;
    Invoke(onUpdate_);
}

void UNode::Reset() {
    version_.assign(1, '0');
    isDirty_ = true;
    newVersionAvailable_ = false;
    Invoke(onUpdate_);
}

UNode::CallbackId UNode::AddBuildCallback(Callback onBuild) {
    onBuild_.push_back({nextId_, std::move(onBuild)});
    return nextId_++;
}

void UNode::RemoveBuildCallback(CallbackId id) {
    std::erase_if(onBuild_, [id](const Subscription& s) { return s.id == id; });
}

UNode::CallbackId UNode::AddUpdateCallback(Callback onUpdate) {
    onUpdate_.push_back({nextId_, std::move(onUpdate)});
    return nextId_++;
}

void UNode::RemoveUpdateCallback(CallbackId id) {
    std::erase_if(onUpdate_, [id](const Subscription& s) { return s.id == id; });
}

void UNode::Invoke(const std::vector<Subscription>& list) {
    if (list.empty()) return;
    // Over a snapshot of the ids: callbacks may add or remove subscriptions, and one
    // removed meanwhile (a badge destroyed by another's callback) is not called.
    std::vector<CallbackId> ids;
    ids.reserve(list.size());
    for (const Subscription& s : list) ids.push_back(s.id);
    for (CallbackId id : ids) {
        // Searched again by id because a callback may have grown or shrunk the live list, leaving
        // older iterators invalid.
        auto it = std::find_if(list.begin(), list.end(), [id](const Subscription& s) { return s.id == id; });
        if (it == list.end() || !it->callback) continue;
        Callback call = it->callback;  // the subscription may go while it runs
        call();
    }
}

}  // namespace game
