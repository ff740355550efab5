#pragma once
// MainCanvas: the scene's main canvas, placed in the scene with the canvas on the same object.
//
//     engine::Canvas* canvas = MainCanvas::Instance() ? MainCanvas::Instance()->main() : nullptr;
//     engine::Canvas* quiet = MainCanvas::Find();     // the same, without the missing-singleton line
#include "engine/core/Ref.h"
#include "game/framework/helpers/SingletonBind.h"

namespace engine {
class Canvas;
}

namespace game {

class MainCanvas : public SingletonBind<MainCanvas> {
public:
    engine::Canvas* main() const;
    // The main canvas of the loaded scenes, or nullptr (nothing logged).
    static engine::Canvas* Find();

protected:
    void OnAwake() override;

private:
    engine::Ref<engine::Canvas> mainCanvas_;
};

}  // namespace game
