#pragma once
// The keyed list (enumeration keys) carried by an authored data asset:
// {"idSheets": "", "nameSheet": "", "datastage": [...]}. A lookup that misses logs
// "Item {0} Not Exist." with the member name and answers nullptr. The item catalogues stand on
// it (ItemDatastage). It reads and looks up as the integer-keyed list does; only the key differs.
#include "game/data/saves/GSDatastageBase.h"

namespace game {

template <class T, class TEnum>
class GSDatastageBaseEnum : public GSDatastageBase<T, TEnum> {};

}  // namespace game
