/*
 * Gathers named text and number parameters in call order and passes them on to the analytics
 * service.
 */
#include "game/services/analytics/Events.h"

#include "game/services/analytics/AnalyticsService.h"

namespace game {

Events::ParameterBuilder& Events::ParameterBuilder::Add(std::string_view name, std::string_view value) {
    // An empty text adds nothing, but the builder is still returned so a chain carries on.
    if (!value.empty()) parameters.emplace_back(std::string(name), std::string(value));
    return *this;
}

Events::ParameterBuilder& Events::ParameterBuilder::Add(std::string_view name, std::int64_t value) {
    parameters.emplace_back(std::string(name), value);
    return *this;
}

Events::ParameterBuilder& Events::ParameterBuilder::Add(std::string_view name, double value) {
    parameters.emplace_back(std::string(name), value);
    return *this;
}

void Events::Log(std::string_view name, const ParameterBuilder& builder) {
    // With no service the event is dropped, not queued.
    if (AnalyticsService* service = AnalyticsService::Instance()) service->Log(name, builder.Build());
}

}  // namespace game
