#pragma once
// HorizontalLayoutGroup: children in a row, left to right (see HorizontalOrVerticalLayoutGroup).
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    void Load(const nlohmann::json& fields) { LoadLinear(fields, "HorizontalLayoutGroup"); }
};

}  // namespace engine
