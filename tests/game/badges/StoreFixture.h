#pragma once
// The home scene with a store page that writes down each address it is asked to open instead of
// opening it, for the rating prompts' tests.
#include "game/features_a/FeaturesFixture.h"

#include "engine/platform/StorePage.h"

#include <optional>
#include <string>
#include <vector>

namespace zxfeatures {

class StoreFixture : public FeaturesFixture {
protected:
    std::vector<std::string> opened;  // what the store page was asked to open
    std::optional<engine::StorePage> store;

    void SetUp() override {
        FeaturesFixture::SetUp();
        store.emplace(engine::StorePage::Session::Window, [this](const char* url) {
            opened.emplace_back(url);
            return 0;
        });
        world.services().Set<engine::StorePage>(*store);
        BootHome();
    }
    void TearDown() override {
        world.services().Remove<engine::StorePage>();
        FeaturesFixture::TearDown();
    }
};

}  // namespace zxfeatures
