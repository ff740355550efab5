/*
 * Drives one badge: building the node leads back through the build callback to OnNodeBuild, which
 * sets the dot from NewVersionAvailable, and updating it leads back to OnNodeUpdate, which turns
 * the dot off. Awake finds the objects named by the template paths, Start wires the click and the
 * listeners, and OnDestroy undoes this. A buildId_ of 0 means unbound, which lets Bind and Unbind
 * be called again without effect.
 */
#include "game/framework/badges/UNoti.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/badges/UNotiListener.h"
#include "game/framework/helpers/UiPath.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace game {

void UNoti::Bind() {
    if (!node_ || buildId_ != 0) return;
    // Both callbacks capture this, so Unbind has to run before the badge goes away or node_
    // changes.
    buildId_ = node_->AddBuildCallback([this] { OnNodeBuild(); });
    updateId_ = node_->AddUpdateCallback([this] { OnNodeUpdate(); });
}

void UNoti::Unbind() {
    if (!node_ || buildId_ == 0) return;
    node_->RemoveBuildCallback(buildId_);
    node_->RemoveUpdateCallback(updateId_);
    buildId_ = updateId_ = 0;
}

UNoti::~UNoti() { Unbind(); }

void UNoti::Awake() {
    if (buttonPath_) {
        if (engine::SceneObject* target = UiPath::Find(*this, *buttonPath_, "UNoti", "button")) {
            buttonBase = target->GetComponent<ButtonBase>();
            button = target->GetComponent<engine::Button>();
            if (!buttonBase && !button)
                engine::Log::Error("[UNoti] template field 'button': '{}' has no button", *buttonPath_);
        }
    }
    for (const std::string& path : listenerPaths_) {
        if (auto* listener = UiPath::Get<UNotiListener>(*this, path, "UNoti", "listeners")) listeners.emplace_back(listener);
    }
    if (graphicPath_) {
        notiGraphic.graphic = UiPath::Find(*this, *graphicPath_, "UNoti", "graphic");
    } else if (nodeName_ && !notiGraphic.graphic) {
        // A dot is made only when the template names a node and no graphic was set in code.
        engine::SceneObject* holder = buttonBase ? &buttonBase->gameObject() : button ? &button->gameObject() : &gameObject();
        notiGraphic.CreateDot(*holder);
    }
    // A node already given through ChangeNode wins over the template's name.
    if (nodeName_ && !node_) {
        std::shared_ptr<UNode> found = findNode ? findNode(*nodeName_) : nullptr;
        if (!found) engine::Log::Error("[UNoti] {}: no badge node named '{}'", gameObject().name(), *nodeName_);
        node_ = std::move(found);
    }
}

void UNoti::OnEnable() {
    CheckToShow();
    // Called directly because before Bind has run the node's build callbacks do not reach this
    // badge.
    OnNodeBuild();
}

void UNoti::Start() {
    started_ = true;
    Bind();
    if (engine::Button* b = button.Get()) {
        clickId_ = b->onClick().AddListener([this] { UpdateNode(); }, *this);
        // OnDestroy removes the click from this remembered button, as clickId_ belongs to it even
        // if the public field is pointed elsewhere later.
        clickedBy_ = b;
    }
    if (ButtonBase* b = buttonBase.Get()) {
        b->AddListener(this, &UNoti::UpdateNode);
        clickedByBase_ = b;
    }
    for (const auto& ref : listeners) {
        if (UNotiListener* listener = ref.Get()) listener->Register(this, [this] { CheckToShow(); });
    }
}

void UNoti::OnDestroy() {
    Unbind();
    if (engine::Button* b = clickedBy_.Get()) b->onClick().RemoveListener(clickId_);
    clickedBy_.Reset();
    if (ButtonBase* b = clickedByBase_.Get()) b->RemoveListener(this, &UNoti::UpdateNode);
    clickedByBase_.Reset();
    if (started_) {
        for (const auto& ref : listeners) {
            if (UNotiListener* listener = ref.Get()) listener->Unregister(this);
        }
    }
    notiGraphic.SetState(false);
}

void UNoti::CheckToShow() {
    if (node_) node_->Build();
}

void UNoti::OnNodeBuild() {
    if (node_) notiGraphic.SetState(node_->NewVersionAvailable());
}

void UNoti::OnNodeUpdate() { notiGraphic.SetState(false); }

void UNoti::UpdateNode() {
    if (node_) node_->Update();
}

void UNoti::ChangeNode(std::shared_ptr<UNode> node) {
    if (node == node_) return;
    // The callback ids belong to the old node, so they are removed before node_ changes; the new
    // node is bound before it is built so that the build reaches this badge.
    Unbind();
    node_ = std::move(node);
    Bind();
    CheckToShow();
}

std::vector<UNotiListener*> UNoti::GetListeners() const {
    std::vector<UNotiListener*> out;
    for (const auto& ref : listeners) {
        if (UNotiListener* listener = ref.Get()) out.push_back(listener);
    }
    return out;
}

}  // namespace game
