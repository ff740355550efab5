#pragma once
// A keyed list (enumeration keys) that is a saved record of its own: its preference key is the
// subclass's keySave(), and its post-load hook does nothing unless the subclass adds one.
#include "game/data/saves/DatastageBaseEnum.h"
#include "game/data/core/IDataSave.h"

#include <string>

namespace game {

template <class T, class TEnum>
class DatastageSaveEnum : public DatastageBaseEnum<T, TEnum>, public IDataSave {
public:
    std::string KeySave() const override { return keySave(); }
    void FinishLoadData() override {}
    virtual std::string keySave() const = 0;
};

}  // namespace game
