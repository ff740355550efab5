#pragma once
// Loads data assets (JSON records) by path through the app's asset database and, while the
// framework log is on, says how long each load took.
//
//     std::optional<SmallsData> smalls = ResourceLogger::Load<SmallsData>("Data/SmallsData");
//     std::vector<LevelData> levels = ResourceLogger::LoadAll<LevelData>("Data/Endless");
//
// A record is constructed first and then filled, so a key missing from the asset keeps its
// default. A missing asset yields nullopt (LoadAll: an empty list); the asset database logs
// its own error line for it.
//
// Fill reads one asset into a record the caller holds, from a database it names, untimed:
//
//     SmallsData smalls;
//     ResourceLogger::Fill(smalls, assets, "Data/SmallsData");
#include "engine/assets/AssetDatabase.h"
#include "engine/json/JsonRecord.h"
#include "engine/log/CompositeFormat.h"
#include "game/framework/helpers/GameServices.h"
#include "game/framework/helpers/TypeName.h"
#include "game/framework/Varnoc/Logs.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class ResourceLogger {
public:
    ResourceLogger() = delete;

    // True when the asset was found and read as a whole. A missing or unparsable asset leaves
    // the record as it was; a field of the wrong type logs the path and the field and keeps
    // that field's value.
    template <engine::JsonRecord T>
    static bool Fill(T& record, engine::AssetDatabase& assets, std::string_view assetPath) {
        const nlohmann::json* json = assets.LoadJson(assetPath);
        if (json == nullptr) return false;
        return engine::FillFromJson(record, *json, assetPath);
    }

    template <engine::JsonRecord T>
    static std::optional<T> Load(std::string_view path) {
        const auto start = std::chrono::steady_clock::now();
        std::optional<T> asset = Read<T>(path);
        const double seconds = Seconds(start);
        if (!asset) {
            Varnoc::Logs::LogError(engine::Compose("Can not load resource {0} in {1}", TypeName<T>(), path));
        } else {
            Varnoc::Logs::Log(engine::Compose("Found {0} object at {1} in {2}s", TypeName<T>(), path, seconds));
        }
        return asset;
    }

    // Every asset directly or deeper under the folder `path`, in path order.
    template <engine::JsonRecord T>
    static std::vector<T> LoadAll(std::string_view path) {
        const auto start = std::chrono::steady_clock::now();
        std::vector<T> assets;
        if (engine::AssetDatabase* db = GameServices::Assets()) {
            for (const auto& entry : db->List(path, ".json")) {
                if (std::optional<T> asset = Read<T>(entry.path)) assets.push_back(std::move(*asset));
            }
        }
        const double seconds = Seconds(start);
        if (assets.empty()) {
            Varnoc::Logs::LogError(engine::Compose("Can not load all resources {0} in {1}", TypeName<T>(), path));
        } else {
            Varnoc::Logs::Log(engine::Compose("Found {0} {1} object at {2} in {3}s", assets.size(), TypeName<T>(),
                                              path, seconds));
        }
        return assets;
    }

private:
    template <engine::JsonRecord T>
    static std::optional<T> Read(std::string_view path) {
        engine::AssetDatabase* db = GameServices::Assets();
        if (db == nullptr) return std::nullopt;
        T asset{};
        if (!Fill(asset, *db, path)) return std::nullopt;
        return asset;
    }

    static double Seconds(std::chrono::steady_clock::time_point start) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
};

}  // namespace game
