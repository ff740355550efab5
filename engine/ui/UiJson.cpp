/*
 * Typed readers that copy one JSON field into a component's variable. Each looks up the key,
 * returns quietly when it is missing, checks the kind of the value and then either assigns it or
 * reports through Bad. The output is written only after the checks pass, which is how the old
 * value survives bad input.
 */
#include "engine/ui/UiJson.h"

#include "engine/log/Log.h"

namespace engine {

using nlohmann::json;

// Only logs; keeping the default is up to the caller, which must leave its output untouched. Type
// Slider with key value and a wrong kind gives "[UI] Slider.value: must be a number; the default
// is kept".
void UiJson::Bad(std::string_view type, std::string_view key, std::string_view problem) {
    Log::Error("[UI] {}.{}: {}; the default is kept", type, key, problem);
}

void UiJson::Read(const json& j, const char* key, float& out, std::string_view type) {
    // On JSON that is not an object, find returns end(), so it is treated like a missing key.
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_number()) out = it->get<float>();
    else Bad(type, key, "must be a number");
}

void UiJson::Read(const json& j, const char* key, int& out, std::string_view type) {
    auto it = j.find(key);
    if (it == j.end()) return;
    // Stricter than the float reader: 3 is accepted, while 3.0 is parsed as a floating-point
    // number and rejected.
    if (it->is_number_integer()) out = it->get<int>();
    else Bad(type, key, "must be an integer");
}

void UiJson::Read(const json& j, const char* key, bool& out, std::string_view type) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_boolean()) out = it->get<bool>();
    else Bad(type, key, "must be true or false");
}

void UiJson::Read(const json& j, const char* key, std::string& out, std::string_view type) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_string()) out = it->get<std::string>();
    else Bad(type, key, "must be a string");
}

void UiJson::Read(const json& j, const char* key, Vec2& out, std::string_view type) {
    auto it = j.find(key);
    if (it == j.end()) return;
    // The size is tested before the elements are indexed, because indexing a const array past its
    // end is undefined.
    if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number()) {
        out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    } else {
        Bad(type, key, "must be an array of 2 numbers");
    }
}

void UiJson::Read(const json& j, const char* key, Color& out, std::string_view type) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_string()) {
        // Text that FromHex cannot parse falls through to the same error as a value that is not a
        // string.
        if (auto c = Color::FromHex(it->get<std::string>())) {
            out = *c;
            return;
        }
    }
    Bad(type, key, "must be a colour \"#rrggbb\" or \"#rrggbbaa\"");
}

void UiJson::Read4(const json& j, const char* key, float (&out)[4], std::string_view type) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_array() && it->size() == 4) {
        // All four elements are checked before any is copied, so [1, 2, "x", 4] leaves the whole
        // of out unchanged rather than half replaced.
        bool numbers = true;
        for (const auto& v : *it) numbers = numbers && v.is_number();
        if (numbers) {
            for (int i = 0; i < 4; ++i) out[i] = (*it)[static_cast<std::size_t>(i)].get<float>();
            return;
        }
    }
    Bad(type, key, "must be an array of 4 numbers");
}

}  // namespace engine
