#pragma once
// A feature node whose own digits the test sets (after those of its children).
#include "game/framework/badges/UNode.h"

#include <string>

namespace zxtest {

class DigitsNode : public game::UNode {
public:
    using game::UNode::UNode;
    void OnBuild(std::string& builder) override {
        game::UNode::OnBuild(builder);
        builder += digits;
    }
    std::string digits;
};

}  // namespace zxtest
