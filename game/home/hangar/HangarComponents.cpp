/*
 * Gives the engine the hangar's component classes and passes its red-dot node kinds on to
 * HangarNodes. Both functions only fill the registry they are handed and keep nothing themselves.
 */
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

// The unusual spellings are the class names themselves and must match their declarations. The
// component headers are included above because registering needs the full types.
void Register(engine::ComponentRegistry& registry) {
    ZX_REGISTER_COMPONENTS(registry, UIShipPreview, ViewEquipemntItem, TalentSkillViewEquipmentItem,
                           DesignPositionShipItem, EquipmentViewPanel, BuyAirportPage, AirportItem, AirportPanel,
                           EquipmentMutiTaskPanel, EquipmentInfoPanel, EquipmentItem, EquipmentPanel,
                           TranformerItemEvolve, DebrisItemEvolve, StatsItem, StatsPanel, EquipmentEvolvePanel,
                           CongraEvolvePage, InformationPage, TrialsPage, WeekendPage);
}

void RegisterNodeKinds(UNodeKinds& kinds) { HangarNodes::Register(kinds); }

}  // namespace game::HangarComponents
