#pragma once
// TagBase<T>: a selectable tab keyed by an enumeration value (shop, endless-reward and mission
// tabs). Initialize wires its button to tell the owning page it was tapped and shows it
// unselected; the page decides which tag becomes selected and calls OnSelect.
//
//     tag.Initialize([this](TagBase<IDItem>* t) { Select(t->ID()); });
//
// Template fields: id (the enumeration's integer), btnSelect, goSelected, goUnSelected (child paths).
#include "engine/core/FieldList.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiJson.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/helpers/UiPath.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>

namespace game {

template <class T>
class TagBase : public engine::Component {
public:
    using SelectCallback = std::function<void(TagBase<T>*)>;

    T ID() const { return id_; }
    void SetID(T id) { id_ = id; }

    virtual void Initialize(SelectCallback callBack) {
        callBack_ = std::move(callBack);
        if (ButtonBase* button = btnSelect_.Get()) button->AddListener(this, &TagBase<T>::ButtonSelect);
        OnSelect(false);
    }
    virtual void ButtonSelect() {
        if (callBack_) callBack_(this);
    }
    virtual void OnSelect(bool selected) {
        if (engine::SceneObject* on = goSelected_.Get()) on->SetActive(selected);
        if (engine::SceneObject* off = goUnSelected_.Get()) off->SetActive(!selected);
    }

    void SetParts(ButtonBase* button, engine::SceneObject* selected, engine::SceneObject* unselected) {
        btnSelect_ = button;
        goSelected_ = selected;
        goUnSelected_ = unselected;
    }
    template <class V>
    void ZxVisitComponentFields(V& visit) {
        visit("id", id_);
        visit("btnSelect", btnSelect_);
        visit("goSelected", goSelected_);
        visit("goUnSelected", goUnSelected_);
    }


private:
    SelectCallback callBack_;
    T id_{};
    engine::Ref<ButtonBase> btnSelect_;
    engine::Ref<engine::SceneObject> goSelected_, goUnSelected_;
};

}  // namespace game
