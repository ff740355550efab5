#pragma once
// Registers each listed type under its own (unqualified) name, in order, with any registry that
// has `Register<T>(std::string name)`: the component registry, the badge node kinds.
//
//     ZX_REGISTER_NAMED(kinds, ShopCoinNode, ShopGemNode);   // kinds.Register<ShopCoinNode>("ShopCoinNode"); ...
#include "engine/json/FieldMacros.h"

#define ZX_REGISTER_NAMED_ONE(Type) zxRegistry.Register<Type>(#Type);

#define ZX_REGISTER_NAMED(registry, ...)                          \
    do {                                                          \
        auto& zxRegistry = (registry);                            \
        ZX_JSON_FOR_EACH(ZX_REGISTER_NAMED_ONE, __VA_ARGS__)      \
    } while (false)
