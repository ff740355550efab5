#pragma once
// The boss template rules checked the same way for every boss: the authored templates pass, and
// each break of a copy of one fails and names its rule.
//
//     zxtest::ExpectBossesPass(assets, {"Boss10", "Boss11"});
//     zxtest::ExpectBreaksNamed(assets, {{"Boss11", "a threshold above 1", edit, "outside 0..1"}});
#include "engine/assets/AssetDatabase.h"
#include "game/data/validate/AssetValidator.h"
#include "game/data/validate/BossTemplatesValidator.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

namespace zxtest {

struct BossRuleBreak {
    const char* boss;
    const char* rule;
    std::function<void(nlohmann::json&)> edit;
    const char* error;  // a part of the error that names the rule
};

// The first root component of that type.
inline nlohmann::json& RootComponent(nlohmann::json& boss, const std::string& type) {
    for (nlohmann::json& c : boss["components"])
        if (c["type"] == type) return c;
    throw std::runtime_error("no " + type);
}

inline void ExpectBossesPass(engine::AssetDatabase& assets, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        game::AssetValidator report(assets);
        const nlohmann::json* boss = assets.LoadJson(std::string("Prefabs/Bosses/") + name);
        ASSERT_NE(boss, nullptr) << name;
        EXPECT_TRUE(game::BossTemplatesValidator(assets, report).ValidateBoss(name, *boss)) << name;
        for (const std::string& line : report.Errors()) ADD_FAILURE() << name << ": " << line;
    }
}

inline void ExpectBreaksNamed(engine::AssetDatabase& assets, const std::vector<BossRuleBreak>& breaks) {
    for (const BossRuleBreak& b : breaks) {
        SCOPED_TRACE(b.rule);
        nlohmann::json boss = *assets.LoadJson(std::string("Prefabs/Bosses/") + b.boss);
        b.edit(boss);
        game::AssetValidator report(assets);
        EXPECT_FALSE(game::BossTemplatesValidator(assets, report).ValidateBoss(b.boss, boss));
        bool named = false;
        for (const std::string& line : report.Errors()) named = named || line.find(b.error) != std::string::npos;
        EXPECT_TRUE(named) << (report.Errors().empty() ? std::string("no error") : report.Errors().front());
    }
}

}  // namespace zxtest
