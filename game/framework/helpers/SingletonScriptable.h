#pragma once
// The two data-asset singletons. Like Singleton they are created on the first Instance() and
// kept until Dispose(); they differ in where the instance comes from:
//
//     class Tuning : public SingletonScriptable<Tuning> { ... };            // a fresh, empty asset
//     class Palette : public SingletonResourcesScriptable<Palette> { ... }; // "Scriptable/Palette/Palette"
//
// SingletonResourcesScriptable fills its instance from the JSON asset at ResourcePath() (through
// `bool Load(const nlohmann::json&, std::string_view where)` when T has one, else as a JSON
// record), so the loaded asset itself is never changed; a missing or unreadable asset yields
// nullptr, with an error line only while the framework's logs are on. Initialize runs once on
// the new instance, before Instance() returns it. T needs a public parameterless constructor.
// Main thread only.
#include "engine/assets/AssetDatabase.h"
#include "engine/json/JsonRecord.h"
#include "game/framework/helpers/GameServices.h"
#include "game/framework/helpers/TypeName.h"
#include "game/framework/Varnoc/Logs.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace game {

// The shared lifetime of both kinds; `Kind` names them in the log ("SingletonScriptable").
template <class T, class Derived>
class ScriptableSingletonBase {
public:
    virtual ~ScriptableSingletonBase() = default;
    ScriptableSingletonBase(const ScriptableSingletonBase&) = delete;
    ScriptableSingletonBase& operator=(const ScriptableSingletonBase&) = delete;

    static T* Instance() {
        if (!instance_) {
            std::unique_ptr<T> created = Derived::Create();
            if (!created) return nullptr;
            instance_ = std::move(created);
            static_cast<ScriptableSingletonBase*>(instance_.get())->Initialize();
            Varnoc::Logs::Log(Prefix() + "] Initialized.", Varnoc::Logs::Settings::CoreLogEnable,
                              Varnoc::Logs::Color::Green);
        }
        return instance_.get();
    }
    static bool Initialized() { return instance_ != nullptr; }

    // Releases the instance (it is destroyed on return); nothing when none is set.
    static void Dispose() {
        if (!instance_) return;
        std::unique_ptr<T> released = std::move(instance_);
        Varnoc::Logs::Log(Prefix() + "] Destroyed.", Varnoc::Logs::Settings::CoreLogEnable, Varnoc::Logs::Color::Green);
    }

protected:
    ScriptableSingletonBase() = default;
    virtual void Initialize() {}
    static std::string Prefix() { return "[" + std::string(Derived::kKind) + "][" + std::string(TypeName<T>()); }

private:
    // The one instance of T; a process-wide asset by design.
    inline static std::unique_ptr<T> instance_;
};

template <class T>
class SingletonScriptable : public ScriptableSingletonBase<T, SingletonScriptable<T>> {
public:
    static constexpr std::string_view kKind = "SingletonScriptable";
    static std::unique_ptr<T> Create() { return std::make_unique<T>(); }
};

template <class T>
class SingletonResourcesScriptable : public ScriptableSingletonBase<T, SingletonResourcesScriptable<T>> {
public:
    static constexpr std::string_view kKind = "SingletonResourcesScriptable";

    // "Scriptable/{0}/{1}", the type's name in both places.
    static std::string ResourcePath() {
        const std::string name(TypeName<T>());
        return "Scriptable/" + name + "/" + name;
    }

    // Brings a freshly acquired instance up; start-up code calls it.
    virtual void Preload() {}

    static std::unique_ptr<T> Create() {
        const std::string path = ResourcePath();
        engine::AssetDatabase* assets = GameServices::Assets();
        const nlohmann::json* json = assets ? assets->LoadJson(path) : nullptr;
        auto data = json ? std::make_unique<T>() : nullptr;
        bool filled = false;
        if (data) {
            if constexpr (requires(T& t) { t.Load(*json, std::string_view(path)); }) filled = data->Load(*json, path);
            else filled = engine::FillFromJson(*data, *json, path);
        }
        if (!filled) {
            Varnoc::Logs::LogError("[" + std::string(kKind) + "][" + std::string(TypeName<T>()) +
                                   "] Wrong resources path: " + path + "!");
            return nullptr;
        }
        return data;
    }
};

}  // namespace game
