/*
 * Holds the shared colours and sprite names and publishes the component through a static
 * reference. Loading only stores the palette path and the inline fields; waking applies them,
 * first the palette asset and then the inline values, so a template can override single entries.
 * Both sources go through the same reader. Waking also makes this the current instance, and
 * destruction withdraws it.
 */
#include "engine/core/ComponentFields.h"
#include "game/framework/pages/DataConfig.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/log/Log.h"
#include "engine/ui/UiJson.h"
#include "game/framework/helpers/GameServices.h"

namespace game {

// Null before any instance has woken and after the current one is destroyed.
DataConfig* DataConfig::Instance() { return instance_.Get(); }

void DataConfig::ChangeToWhite() {
    // Only these five turn white; GemPriceColor, the warning colour and the text colours keep
    // their values.
    GemColor = GoldColor = FuelColor = VideoColor = DolarColor = engine::Color::White();
}

void DataConfig::LoadFields(engine::FieldReader& fields) {
    fields.Read("palette", palette_);
    inline_ = fields.json();
    // The palette path and the type key are not palette entries, so they are removed from the
    // copy, leaving just the overrides.
    inline_.erase("palette");
    inline_.erase("type");
    // These keys are marked as known now because ReadPalette doesn't look at them until Awake.
    for (auto it = inline_.begin(); it != inline_.end(); ++it) fields.Known(it.key());
}

void DataConfig::ReadPalette(const nlohmann::json& fields, std::string_view where) {
    if (!fields.is_object()) {
        engine::Log::Error("[DataConfig] {}: the palette must be an object", where);
        return;
    }
    const std::string type = "DataConfig " + std::string(where);
    struct ColourField {
        const char* key;
        engine::Color* out;
    };
    // Each key is tied to the member it fills, so a new colour needs a member and a row here.
    const ColourField colours[] = {
        {"GemColor", &GemColor},         {"GemPriceColor", &GemPriceColor},
        {"GoldColor", &GoldColor},       {"FuelColor", &FuelColor},
        {"VideoColor", &VideoColor},     {"DolarColor", &DolarColor},
        {"WarningColor", &WarningColor}, {"AlphaZeroColor", &AlphaZeroColor},
        {"ColorLevelCantPlay", &ColorLevelCantPlay}, {"SelectedTxtColor", &SelectedTxtColor},
        {"DeselectedTxtColor", &DeselectedTxtColor}, {"BlueTxtColor", &BlueTxtColor},
    };
    for (const auto& f : colours) engine::UiJson::Read(fields, f.key, *f.out, type);
    struct SpriteField {
        const char* key;
        std::string* out;
    };
    const SpriteField sprites[] = {
        {"BombSprite", &BombSprite},           {"BtnActiveBlue", &BtnActiveBlue},
        {"BtnActiveYellow", &BtnActiveYellow}, {"BtnDeactiveGray", &BtnDeactiveGray},
        {"BtnDeactiveDark", &BtnDeactiveDark}, {"BtnItalicYellow", &BtnItalicYellow},
        {"BtnItalicGray", &BtnItalicGray},     {"BadBoxSprite", &BadBoxSprite},
        {"NormalBoxSprite", &NormalBoxSprite}, {"GoodBoxSprite", &GoodBoxSprite},
        {"GemSprite", &GemSprite},             {"CoinSprite", &CoinSprite},
        {"FuelSprite", &FuelSprite},           {"AdsSprite", &AdsSprite},
    };
    for (const auto& f : sprites) engine::UiJson::Read(fields, f.key, *f.out, type);
    if (auto it = fields.find("BoundCards"); it != fields.end()) {
        std::vector<std::string> names;
        bool ok = it->is_array();
        // Names gather in a local list and the loop stops at the first entry that isn't a string,
        // so one bad entry rejects the whole list and BoundCards stays unchanged.
        for (std::size_t i = 0; ok && i < it->size(); ++i) {
            ok = (*it)[i].is_string();
            if (ok) names.push_back((*it)[i].get<std::string>());
        }
        if (ok) BoundCards = std::move(names);
        else engine::UiJson::Bad(type, "BoundCards", "must be a list of sprite names");
    }
    ReadColors(fields, "BoundCardColor", BoundCardColor, type);
}

bool DataConfig::ReadColors(const nlohmann::json& fields, const char* key, std::vector<engine::Color>& out,
                            std::string_view type) {
    auto it = fields.find(key);
    // An absent key is not an error: nothing is logged and the list stays as it was.
    if (it == fields.end()) return false;
    std::vector<engine::Color> list;
    bool ok = it->is_array();
    for (std::size_t i = 0; ok && i < it->size(); ++i) {
        const auto& entry = (*it)[i];
        std::optional<engine::Color> colour;
        if (entry.is_string()) colour = engine::Color::FromHex(entry.get<std::string>());
        // Text that FromHex can't parse fails just like an entry that isn't a string. For
        // ["#ff0000", 5] the second entry ends the loop, and out keeps its old colours.
        ok = colour.has_value();
        if (ok) list.push_back(*colour);
    }
    if (!ok) {
        engine::UiJson::Bad(type, key, "must be a list of colours (\"#rrggbb\" or \"#rrggbbaa\")");
        return false;
    }
    out = std::move(list);
    return true;
}

void DataConfig::Awake() {
    // The latest component to wake replaces any earlier one as the instance.
    instance_ = this;
    if (!palette_.empty()) {
        engine::AssetDatabase* assets = GameServices::Assets();
        // Without an asset database or a loaded asset this step is skipped, and the inline values
        // are still applied below.
        if (const nlohmann::json* asset = assets != nullptr ? assets->LoadJson(palette_) : nullptr) {
            ReadPalette(*asset, palette_);
        }
    }
    // This must run after the asset is read; in the other order the shared palette would overwrite
    // the template's own values.
    if (inline_.is_object()) ReadPalette(inline_, "template");
}

void DataConfig::OnDestroy() {
    // If a newer component has taken over, destroying this one must not clear the newer one's
    // reference.
    if (instance_.Get() == this) instance_.Reset();
}

}  // namespace game
