#include "game/home/hangar/HangarComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/home/hangar/EquipmentEvolve.h"
#include "game/home/hangar/EquipmentGrid.h"
#include "game/home/hangar/HangarNodes.h"
#include "game/home/hangar/HangarViews.h"

namespace game::HangarComponents {

void Register(engine::ComponentRegistry& registry) {
    registry.Register<UIShipPreview>("UIShipPreview");
    registry.Register<ViewEquipemntItem>("ViewEquipemntItem");
    registry.Register<TalentSkillViewEquipmentItem>("TalentSkillViewEquipmentItem");
    registry.Register<DesignPositionShipItem>("DesignPositionShipItem");
    registry.Register<EquipmentViewPanel>("EquipmentViewPanel");
    registry.Register<BuyAirportPage>("BuyAirportPage");
    registry.Register<AirportItem>("AirportItem");
    registry.Register<AirportPanel>("AirportPanel");
    registry.Register<EquipmentMutiTaskPanel>("EquipmentMutiTaskPanel");
    registry.Register<EquipmentInfoPanel>("EquipmentInfoPanel");
    registry.Register<EquipmentItem>("EquipmentItem");
    registry.Register<EquipmentPanel>("EquipmentPanel");
    registry.Register<TranformerItemEvolve>("TranformerItemEvolve");
    registry.Register<DebrisItemEvolve>("DebrisItemEvolve");
    registry.Register<StatsItem>("StatsItem");
    registry.Register<StatsPanel>("StatsPanel");
    registry.Register<EquipmentEvolvePanel>("EquipmentEvolvePanel");
    registry.Register<CongraEvolvePage>("CongraEvolvePage");
    registry.Register<InformationPage>("InformationPage");
    registry.Register<TrialsPage>("TrialsPage");
    registry.Register<WeekendPage>("WeekendPage");
}

void RegisterNodeKinds(UNodeKinds& kinds) { HangarNodes::Register(kinds); }

}  // namespace game::HangarComponents
