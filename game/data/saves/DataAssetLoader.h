#pragma once
// Fills an authored table or data asset from the JSON asset at a game path ("Data/SmallsData").
// The record is constructed first and then filled, so a key missing from the asset keeps its
// default. A missing or unparsable asset logs one error naming the path (the asset database
// does that) and leaves the record as constructed; a field of the wrong type logs the path and
// the field and keeps that field's default.
//
//     SmallsData smalls;
//     DataAssetLoader::Fill(smalls, assets, "Data/SmallsData");
#include "engine/assets/AssetDatabase.h"
#include "engine/json/JsonRecord.h"

#include <string_view>

namespace game {

class DataAssetLoader {
public:
    DataAssetLoader() = delete;

    // True when the asset was found and read as a whole (field errors are logged, not fatal).
    template <engine::JsonRecord T>
    static bool Fill(T& record, engine::AssetDatabase& assets, std::string_view assetPath) {
        const nlohmann::json* json = assets.LoadJson(assetPath);
        if (json == nullptr) return false;
        return engine::FillFromJson(record, *json, assetPath);
    }
};

}  // namespace game
