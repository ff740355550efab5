#pragma once
// MainCanvasScaler: the scene's main canvas scaler (the first scaler among the object's
// children, itself included). Its reference resolution gives the page height frames park
// above when hidden, and its width and match factor are read for layout.
//
//     if (engine::CanvasScaler* scaler = MainCanvasScaler::Find()) height = scaler->referenceResolution().y;
#include "engine/core/Ref.h"
#include "game/framework/helpers/SingletonBind.h"

namespace engine {
class CanvasScaler;
}

namespace game {

class MainCanvasScaler : public SingletonBind<MainCanvasScaler> {
public:
    engine::CanvasScaler* main() const;
    // The main scaler of the loaded scenes, or nullptr (nothing logged).
    static engine::CanvasScaler* Find();

protected:
    void OnAwake() override;

private:
    engine::Ref<engine::CanvasScaler> mainCanvasScaler_;
};

}  // namespace game
