#pragma once
// ZX_BADGE_FIELDS: the template fields of a feature page or cell that holds red dots, declared
// as ZX_COMPONENT_FIELDS declares them; a UNotiGraphic member is read as the reference to its
// dot ("notiGraphic": "Button/Dot" fills notiGraphic_.graphic), every other member as usual.
//
//     ZX_BADGE_FIELDS(Frame, btnClose_, container_, notiGraphic_)
//     ...
//     UNotiGraphic notiGraphic_;
#include "engine/core/FieldList.h"
#include "game/framework/badges/UNotiGraphic.h"

#define ZX_BADGE_VISIT_FIELD(field) ::game::VisitBadgeField(zxVisit, ::engine::ComponentFieldKey(#field), field);

// Leaves the class in its public section.
#define ZX_BADGE_FIELDS(Base, ...) ZX_COMPONENT_FIELDS_VISITED_BY(ZX_BADGE_VISIT_FIELD, Base, __VA_ARGS__)

namespace game {

template <class Visitor, class Key, class Field>
void VisitBadgeField(Visitor& visit, Key key, Field& field) {
    visit(key, field);
}

template <class Visitor, class Key>
void VisitBadgeField(Visitor& visit, Key key, UNotiGraphic& badge) {
    visit(key, badge.graphic);
}

}  // namespace game
