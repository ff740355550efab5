#pragma once
// CloseButton: hides its frame when its button is clicked. The frame is the nearest Frame
// among the object's parents (or the one given); the button is the ButtonBase on the same
// object.
//
// Template fields: frame (a path from this object to the frame's object; optional).
#include "engine/core/FieldList.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

namespace game {

class ButtonBase;
class Frame;

class CloseButton : public engine::Component {
public:
    Frame* frame() const;
    void SetFrame(Frame* frame) { frame_ = frame; }
    void OnClicked();

    template <class V>
    void ZxVisitComponentFields(V& visit) {
        visit("frame", frame_);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<Frame> frame_;
    engine::Ref<ButtonBase> button_;
};

}  // namespace game
