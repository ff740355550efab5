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
// with each of its listeners; when it is destroyed it takes both off again. The button is the
// framework's ButtonBase (`buttonBase`) or an engine button (`button`); either acknowledges.
//
// Template fields: node (the node's name, looked up through findNode when the badge wakes),
// button (child path of a ButtonBase or an engine button), listeners (child paths of
// UNotiListener components), graphic (child path of the red dot; without it a dot is drawn
// on the button's object, or on the badge's own).
#include "engine/core/FieldList.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/framework/badges/UNode.h"
#include "game/framework/badges/UNotiGraphic.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
}

namespace game {

class ButtonBase;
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

    // The button, graphic and listeners stay paths: the button may be either kind, and a missing
    // graphic falls back to a badge made on the button's object, so they are found in Awake.
    template <class V>
    void ZxVisitComponentFields(V& visit) {
        engine::Component::ZxVisitComponentFields(visit);
        visit("node", nodeName_);
        visit("button", buttonPath_);
        visit("graphic", graphicPath_);
        visit("listeners", listenerPaths_);
    }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    std::vector<engine::Ref<UNotiListener>> listeners;
    // Tapping either acknowledges the node.
    engine::Ref<ButtonBase> buttonBase;
    engine::Ref<engine::Button> button;
    UNotiGraphic notiGraphic;
    // How a template's node name becomes a node (the registry's factory sets it to the badge
    // database of the running game).
    std::function<std::shared_ptr<UNode>(std::string_view name)> findNode;

private:
    void Bind();
    void Unbind();
    void OnNodeBuild();
    void OnNodeUpdate();

    std::shared_ptr<UNode> node_;
    UNode::CallbackId buildId_ = 0;
    UNode::CallbackId updateId_ = 0;
    engine::Ref<engine::Button> clickedBy_;  // the buttons whose click was wired at start
    engine::Ref<ButtonBase> clickedByBase_;
    int clickId_ = 0;
    std::optional<std::string> nodeName_;
    std::optional<std::string> buttonPath_;
    std::optional<std::string> graphicPath_;
    std::vector<std::string> listenerPaths_;
    bool started_ = false;
};

}  // namespace game
