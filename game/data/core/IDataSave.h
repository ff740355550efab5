#pragma once
// A record that is saved whole in the preference store under its own key, with a hook that runs
// once after it was loaded (or created fresh when nothing was stored).
#include <string>

namespace game {

class IDataSave {
public:
    virtual ~IDataSave() = default;
    // The preference key the record is stored under.
    virtual std::string KeySave() const = 0;
    // Runs after the record was loaded or created (daily resets, indexes).
    virtual void FinishLoadData() = 0;

protected:
    IDataSave() = default;
    IDataSave(const IDataSave&) = default;
    IDataSave& operator=(const IDataSave&) = default;
};

}  // namespace game
