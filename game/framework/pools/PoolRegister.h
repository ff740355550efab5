#pragma once
// Prepares pools from an authored list, when its object is created (mode 1) or on its first
// frame (mode 2), so that play creates no objects:
//
//     {"type": "PoolRegister", "startupPoolMode": 1,
//      "pools": [{"prefab": "Prefabs/Bullets/Bullet1", "size": 30}]}
#include "engine/core/FieldList.h"
#include "engine/core/Component.h"
#include "engine/json/JsonRecord.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace game {

class PoolRegister : public engine::Component {
public:
    enum class StartupPoolMode { None = 0, OnAwake = 1, OnStart = 2 };

    // One pool to prepare: the template and the idle copies it should hold.
    struct Object {
        std::string prefab;
        int size = 0;
    };

    StartupPoolMode startupPoolMode = StartupPoolMode::None;
    std::vector<Object> pools;

    // Template fields: "startupPoolMode" (0, 1, 2) and "pools".
    template <class V>
    void ZxVisitComponentFields(V& visit) {
        visit("startupPoolMode", startupPoolMode, [](StartupPoolMode mode) {
            const int value = static_cast<int>(mode);
            return value >= 0 && value <= 2 ? std::string() : "must be 0, 1 or 2; no pools are prepared";
        });
        visit("pools", pools);
    }

    void Awake() override;
    void Start() override;

    void RegisterPools();
    void RegisterPools(const std::vector<Object>& list);
    // Unregisters every listed pool, then destroys this object or disables this component.
    void UnRegisterPools(bool destroyOnFinished);
};

ZX_RECORD_FIELDS(PoolRegister::Object, prefab, size)

}  // namespace game
