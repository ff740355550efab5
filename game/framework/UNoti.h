#pragma once
// UNoti: one badge on screen, bound to a node of the badge tree. It rebuilds its node
// when enabled and whenever one of its listeners fires, shows its red dot while the
// node has a newer version, and acknowledges the node when its button is tapped
// (UpdateNode), which switches off every badge bound to that node.
//
//     auto& badge = button.AddComponent<UNoti>();
//     badge.notiGraphic.CreateDot(button);                // the red dot at its top right
//     badge.button = button.GetComponent<engine::Button>();
//     badge.ChangeNode(data.FindNode("DailyReward"));   // rebinds and rebuilds at once
//
// When it starts, the badge adds UpdateNode to its button's click and registers CheckToShow
// with each of its listeners; when it is destroyed it takes both off again.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/framework/UNode.h"
#include "game/framework/UNotiGraphic.h"

#include <memory>
#include <vector>

namespace engine {
class Button;
}

namespace game {

class UNotiListener;

class UNoti : public engine::Component {
public:
    UNoti() = default;
    ~UNoti() override;  // a badge never woken still lets go of its node

    // Rebuilds the node; the node's build callbacks refresh every badge bound to it.
    void CheckToShow();
    // Acknowledges the node.
    void UpdateNode();
    // Rebinds to another node (no-op for the current one) and rebuilds it.
    void ChangeNode(std::shared_ptr<UNode> node);
    void SetNotiState(bool active) { notiGraphic.SetState(active); }
    std::vector<UNotiListener*> GetListeners() const;

    const std::shared_ptr<UNode>& Node() const { return node_; }
    bool Active() const { return notiGraphic.Active(); }

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    std::vector<engine::Ref<UNotiListener>> listeners;
    // Tapping it acknowledges the node. The engine button for now; the framework's ButtonBase
    // goes here once it exists.
    engine::Ref<engine::Button> button;
    UNotiGraphic notiGraphic;

private:
    void Bind();
    void Unbind();
    void OnNodeBuild();
    void OnNodeUpdate();

    std::shared_ptr<UNode> node_;
    UNode::CallbackId buildId_ = 0;
    UNode::CallbackId updateId_ = 0;
    engine::Ref<engine::Button> clickedBy_;  // the button whose click was wired at start
    int clickId_ = 0;
    bool started_ = false;
};

}  // namespace game
