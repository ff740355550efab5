/*
 * Finds the ad network identifiers, trying one source after another. LoadLocalNetworkInfo()
 * answers from the test settings or hands over to LoadLocalApiInfo(), which reads the cached entry
 * and turns to the fallback asset when that is empty or unreadable. Both texts pass through
 * Parse(), and failures are logged and end in an empty configuration, not an exception from the
 * JSON parser.
 */
#include "game/services/ads/AdsSetting.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/json/ParsedJson.h"
#include "engine/log/Log.h"
#include "game/framework/records/CipherSettings.h"
#include "game/framework/helpers/GameServices.h"
#include "game/framework/console/Logs.h"
#include "game/framework/records/SecurePrefStore.h"
#include "game/services/ads/VarnocAdsConfig.h"

#include <nlohmann/json.hpp>

#include <string>

namespace game {
namespace {

// Errors that mean the text doesn't decode into a proper message, as with a wrong key or a damaged
// file; the loader words its log line by this.
bool IsFormatError(engine::CipherError error) {
    return error == engine::CipherError::BadBase64 || error == engine::CipherError::BadLength ||
           error == engine::CipherError::BadPadding || error == engine::CipherError::BadUtf8;
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    // For " ab\n" first is 1 and last is 2, giving the 2 characters "ab". The result is a view
    // into the caller's text, which must outlive it.
    return text.substr(first, last - first + 1);
}

// The record from JSON text; nothing, with the parser's message, when it is no JSON object.
std::optional<AdsConfig::ApiInfo> Parse(std::string_view text, std::string_view where, std::string* problem) {
    // Depth is checked on the raw text, so a document nested too deep is never built as a tree.
    // The problem pointer must not be null and is written only on failure.
    if (engine::JsonTooDeepAt(text)) {
        *problem = "nested too deep";
        return std::nullopt;
    }
    // The last argument turns exceptions off; malformed text comes back as a discarded value
    // instead.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        *problem = "not valid JSON";
        return std::nullopt;
    }
    // Valid JSON may still be the wrong kind: "[1]" parses, and is refused here as "a JSON array,
    // not an object".
    if (!json.is_object()) {
        *problem = std::string("a JSON ") + json.type_name() + ", not an object";
        return std::nullopt;
    }
    AdsConfig::ApiInfo info;
    engine::FillFromJson(info, json, where);  // a field of the wrong type is named and keeps its default
    return info;
}

}  // namespace

// One cipher serves the cached entry and the fallback asset, so the asset must be enciphered with
// the same key as the preferences.
Encryption AdsSetting::Cipher() {
    return CipherSettings::Cipher();
}

AdsConfig::NetworkInfo AdsSetting::LoadLocalNetworkInfo() {
    const VarnocAdsConfig* settings = VarnocAdsConfig::Instance();
    // Test mode neither reads nor writes the cache, so the stored configuration is still there
    // when the mode is turned off.
    if (settings != nullptr && settings->enableTest) return AndroidNetworkInfo();
    return LoadLocalApiInfo().ads.network;
}

AdsConfig::ApiInfo AdsSetting::LoadLocalApiInfo() {
    engine::PreferenceStore* prefs = GameServices::Prefs();
    std::string cached;
    // Without a store the text stays empty, which leads to the fallback asset below.
    if (prefs != nullptr) cached = SecurePrefStore(*prefs, Cipher()).GetString(AdsConfigKey);
    else Logs::LogError("[ADS] No preference store: the ads configuration is not cached");

    if (cached.empty()) {
        std::optional<AdsConfig::ApiInfo> fallback = LoadConfigFromResouceFolder(GetConfigFileName());
        if (!fallback) return {};  // the empty configuration; nothing empty is cached
        SaveToLocalConfig(*fallback);
        return *fallback;
    }
    std::string problem;
    // Any JSON object counts as read, even if some fields kept their defaults. Otherwise the
    // fallback is returned without being saved, and the stored entry stays as it is.
    if (auto info = Parse(cached, "preference VarnocAds", &problem)) return *info;
    Logs::LogErrorFormat("[ADS] Read ads config from local storage failed: {0}", problem);
    return LoadConfigFromResouceFolder(GetConfigFileName()).value_or(AdsConfig::ApiInfo{});
}

std::optional<AdsConfig::ApiInfo> AdsSetting::LoadConfigFromResouceFolder(std::string_view fileName) {
    engine::Log::Debug("[ADS] {}", fileName);
    const std::string path = std::string(kAssetFolder) + std::string(fileName);
    engine::AssetDatabase* assets = GameServices::Assets();
    // A missing asset database and a missing asset both give null here and share one message.
    const std::string* text = assets ? assets->LoadText(path) : nullptr;
    if (text == nullptr) {
        Logs::LogErrorFormat("Can not load resource file {0} - {1}", fileName, "the text asset " + path + " is missing");
        return std::nullopt;
    }
    // Trimmed first, so that a line break at the end of the file doesn't count as part of the
    // enciphered text.
    const engine::CipherResult plain = Cipher().DecryptString(Trimmed(*text));
    if (!plain.Ok()) {
        if (IsFormatError(plain.error))
            Logs::LogErrorFormat("Invalid encrypt key, Please download again ads config ({0}: {1})", path, plain.message);
        else Logs::LogErrorFormat("Can not load resource file {0} - {1}", fileName, plain.message);
        return std::nullopt;
    }
    std::string problem;
    std::optional<AdsConfig::ApiInfo> info = Parse(plain.value, path, &problem);
    if (!info) Logs::LogErrorFormat("Can not load resource file {0} - {1}", fileName, problem);
    return info;
}

std::optional<AdsConfig::ApiInfo> AdsSetting::LoadAndroidConfigFromResouceFolder() {
    return LoadConfigFromResouceFolder(AndroidConfigFileName);
}

std::optional<AdsConfig::ApiInfo> AdsSetting::LoadIosConfigFromResouceFolder() {
    return LoadConfigFromResouceFolder(IosConfigFileName);
}

void AdsSetting::SaveToLocalConfig(const AdsConfig::ApiInfo& config) {
    engine::PreferenceStore* prefs = GameServices::Prefs();
    // A missing store is only logged; LoadLocalApiInfo() still returns the configuration it tried
    // to save.
    if (prefs == nullptr) {
        Logs::LogErrorFormat("Error when save ads config to local {0}", "no preference store");
        return;
    }
    SecurePrefStore(*prefs, Cipher()).SetString(AdsConfigKey, engine::ToJsonText(config));
}

AdsConfig::NetworkInfo AdsSetting::AndroidNetworkInfo() {
    const VarnocAdsConfig* settings = VarnocAdsConfig::Instance();
    // LoadLocalNetworkInfo() has already checked the settings; the test here covers direct
    // callers.
    return settings ? settings->androidTest : AdsConfig::NetworkInfo{};
}

AdsConfig::NetworkInfo AdsSetting::IosNetworkInfo() {
    const VarnocAdsConfig* settings = VarnocAdsConfig::Instance();
    return settings ? settings->iosTest : AdsConfig::NetworkInfo{};
}

}  // namespace game
