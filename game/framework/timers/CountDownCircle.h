#pragma once
// CountDownCircle: a radial fill (the skill buttons' cool-down). SetFill takes 0 to 1.
//
// Template fields: fillAmount (child path of the filled image; "" this object).
#include "engine/core/FieldList.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

namespace engine {
class Image;
}

namespace game {

class CountDownCircle : public engine::Component {
public:
    void SetFill(float percent);
    engine::Image* fillAmount() const;
    void SetImage(engine::Image* image);

    template <class V>
    void ZxVisitComponentFields(V& visit) {
        visit("fillAmount", fillAmount_);
    }

protected:
    void Awake() override;

private:
    engine::Ref<engine::Image> fillAmount_;
};

}  // namespace game
