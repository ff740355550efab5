#pragma once
// TabScrip: a tab header. Selected, it shows its selected sprite, takes the selected text
// colour of DataConfig and is drawn above its sibling tabs; deselected, the other sprite and
// colour. (No game code calls them; authored bindings do.)
//
// Template fields: tabName, image, textTitle (child paths), spriteSelect, spriteDeselect.
#include "engine/core/FieldList.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiForward.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

namespace game {

class TabScrip : public engine::Component {
public:
    const std::string& TabName() const { return tabName_; }
    void SetSelected();
    void SetDeselect();

    template <class V>
    void ZxVisitComponentFields(V& visit) {
        visit("tabName", tabName_);
        visit("image", image_);
        visit("textTitle", textTitle_);
        visit("spriteSelect", spriteSelect_);
        visit("spriteDeselect", spriteDeselect_);
    }

protected:
    void Awake() override;

private:
    std::string tabName_;
    engine::Ref<engine::Image> image_;
    engine::Ref<engine::Text> textTitle_;
    std::string spriteSelect_, spriteDeselect_;
};

}  // namespace game
