#pragma once
// DataConfig: the scene's palette of colours and sprites, placed in the scene. Pages read it
// through DataConfig::Instance() (tab headers, the rating popup); the instance is the last one
// created and is cleared when that one is destroyed.
//
// The palette is authored in "Database/DataConfig" (or the asset named by the field
// "palette"); fields given in the template itself override the asset's. Colours are
// "#rrggbb" or "#rrggbbaa", sprites are sprite names.
#include "engine/core/FieldList.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace game {

class DataConfig : public engine::Component {
public:
    static constexpr const char* kDefaultPalette = "Database/DataConfig";

    static DataConfig* Instance();

    std::string BombSprite;
    engine::Color GemColor = engine::Color::White();
    engine::Color GemPriceColor = engine::Color::White();
    engine::Color GoldColor = engine::Color::White();
    engine::Color FuelColor = engine::Color::White();
    engine::Color VideoColor = engine::Color::White();
    engine::Color DolarColor = engine::Color::White();
    engine::Color WarningColor = engine::Color::White();
    engine::Color AlphaZeroColor = engine::Color::White();
    engine::Color ColorLevelCantPlay = engine::Color::White();
    engine::Color SelectedTxtColor = engine::Color::White();
    engine::Color DeselectedTxtColor = engine::Color::White();
    engine::Color BlueTxtColor = engine::Color::White();
    std::string BtnActiveBlue, BtnActiveYellow, BtnDeactiveGray, BtnDeactiveDark, BtnItalicYellow, BtnItalicGray;
    std::string BadBoxSprite, NormalBoxSprite, GoodBoxSprite, GemSprite, CoinSprite, FuelSprite, AdsSprite;
    std::vector<std::string> BoundCards;
    std::vector<engine::Color> BoundCardColor;

    // GemColor, GoldColor, FuelColor, VideoColor and DolarColor become white.
    void ChangeToWhite();
    // Reads palette fields (the keys are the field names); `where` names the source in errors.
    void ReadPalette(const nlohmann::json& fields, std::string_view where);
    // A list of colours under the key; false (one error line when it is malformed) leaves out as it was.
    static bool ReadColors(const nlohmann::json& fields, const char* key, std::vector<engine::Color>& out,
                           std::string_view type);

    // By hand: besides "palette" (an asset), the template may carry palette keys of its own,
    // read by ReadPalette over the asset's in Awake.
    void LoadFields(engine::FieldReader& fields);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string palette_ = kDefaultPalette;
    nlohmann::json inline_;
    // The palette in use; the registry of a process-wide service by design.
    inline static engine::Ref<DataConfig> instance_;
};

// An empty marker component of the palette's scene object.
class DataShow : public engine::Component {};

}  // namespace game
