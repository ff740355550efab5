#pragma once
// The base of data assets that load themselves on first use from "Database/" followed by the
// type's name (UNodeData -> "Database/UNodeData"):
//
//     class UNodeData : public SelfLoadingDatabase<UNodeData> { ... };
//     if (UNodeData* data = UNodeData::Instance()) ...
//
// T is filled from the asset's JSON: through `bool Load(const nlohmann::json&, std::string_view
// where)` when it has one, else as a JSON record (ZX_RECORD_FIELDS). A missing asset logs
// "[DATABASE] The asset Database/T no found!" and yields nullptr on every read until it exists.
// T needs a public parameterless constructor. Main thread only.
#include "engine/assets/AssetDatabase.h"
#include "engine/json/JsonRecord.h"
#include "game/framework/helpers/GameServices.h"
#include "game/framework/helpers/TypeName.h"
#include "game/framework/Varnoc/Logs.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace game {

template <class T>
class SelfLoadingDatabase {
public:
    static constexpr std::string_view dataFolder = "Database/";

    virtual ~SelfLoadingDatabase() = default;

    static std::string AssetPath() { return std::string(dataFolder) + std::string(TypeName<T>()); }

    // The asset, loaded on the first read; nullptr while it cannot be loaded.
    static T* Instance() {
        if (!instance_) Load();
        return instance_.get();
    }
    static void SetInstance(std::unique_ptr<T> data) { instance_ = std::move(data); }
    static bool HasInstance() { return instance_ != nullptr; }

    // Takes the asset as the instance and runs its OnInitialize.
    static void Initialize(std::unique_ptr<T> data) {
        if (!data) {
            Varnoc::Logs::LogError("[DATABASE] The " + std::string(TypeName<T>()) + " is null!", true);
            return;
        }
        instance_ = std::move(data);
        static_cast<SelfLoadingDatabase*>(instance_.get())->OnInitialize();
    }

    // Forgets the instance (the next read loads it again). Overrides call the base last: when
    // this is the instance, it is destroyed on return.
    virtual void Dispose() {
        if (static_cast<const SelfLoadingDatabase*>(instance_.get()) != this) return;
        std::unique_ptr<T> released = std::move(instance_);
    }

protected:
    SelfLoadingDatabase() = default;
    virtual void OnInitialize() {}

private:
    static void Load() {
        const std::string path = AssetPath();
        engine::AssetDatabase* assets = GameServices::Assets();
        const nlohmann::json* json = assets ? assets->LoadJson(path) : nullptr;
        if (json == nullptr) {
            Varnoc::Logs::LogError("[DATABASE] The asset " + path + " no found!", true);
            return;
        }
        auto data = std::make_unique<T>();
        if constexpr (requires(T& t) { t.Load(*json, std::string_view(path)); }) {
            if (!data->Load(*json, path)) return;  // Load has logged what is wrong
        } else {
            if (!engine::FillFromJson(*data, *json, path)) return;
        }
        Initialize(std::move(data));
    }

    // The loaded asset of T; one per type, kept for the run.
    inline static std::unique_ptr<T> instance_;
};

}  // namespace game
