#pragma once
// The one way game code hands an analytics event to the service: a builder of named parameters
// in the order added, sent with Events::Log through AnalyticsService.
//
//     Events::Log("campaignStart", Events::ParameterBuilder::Create()
//                                      .Add("level", "3")
//                                      .Add("difficultyLevel", "Easy"));
//
// A text parameter that is empty is left out; number parameters are always added.
#include "engine/platform/AnalyticsLog.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class Events {
public:
    Events() = delete;

    class ParameterBuilder {
    public:
        static ParameterBuilder Create() { return {}; }

        ParameterBuilder& Add(std::string_view name, std::string_view value);
        ParameterBuilder& Add(std::string_view name, const char* value) {
            return Add(name, std::string_view(value == nullptr ? "" : value));
        }
        ParameterBuilder& Add(std::string_view name, std::int64_t value);
        ParameterBuilder& Add(std::string_view name, double value);

        // The parameters in the order added.
        std::vector<engine::AnalyticsParam> Build() const { return parameters; }

        std::vector<engine::AnalyticsParam> parameters;
    };

    // Sends the builder's parameters under `name` through AnalyticsService.
    static void Log(std::string_view name, const ParameterBuilder& builder);
};

}  // namespace game
