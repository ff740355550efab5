// --check-assets' load of every content file, on a copy of a few shipped files: the good ones
// pass, and a broken scene, prefab, skeleton, sound recipe, SVG and database file each fail
// naming the file.
#include "engine/assets/AssetDatabase.h"
#include "game/GameComponents.h"
#include "game/data/validate/AssetValidator.h"
#include "game/data/validate/ContentLimitsValidator.h"
#include "game/data/validate/LoadAllValidator.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const fs::path kShipped = fs::path(ZENTRIX_SOURCE_DIR) / "assets";

class LoadAllValidatorTest : public ::testing::Test {
protected:
    fs::path root = fs::temp_directory_path() /
                    ("zx_load_all_" + std::to_string(::getpid()) + "_" +
                     std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));

    void SetUp() override {
        fs::remove_all(root);
        // The loader scene with the templates it builds (the popup layer holds home dialogs, the
        // home and battle stacks the feature pages), and one file of each other kind.
        for (const char* file : {"Scenes/Loader.json", "Prefabs/UI", "Prefabs/Rewards", "Prefabs/Home", "Prefabs/Features",
                                 "Prefabs/Items", "Skeletons/Boss1.json", "Skeletons/WheelLights.json",
                                 "Audio/Effects/coin.json", "Sprites",
                                 "Database/DataConfig.json"}) {
            fs::create_directories((root / file).parent_path());
            fs::copy(kShipped / file, root / file, fs::copy_options::recursive);
        }
    }
    void TearDown() override {
        zxtest::ResetGameSingletons();
        fs::remove_all(root);
    }

    void Write(const std::string& file, const std::string& text) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file, std::ios::binary | std::ios::trunc) << text;
    }
    void Truncate(const std::string& file) {
        std::ifstream in(root / file, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Write(file, text.substr(0, text.size() / 2));
    }
    std::string Check() {
        engine::AssetDatabase assets(root);
        game::AssetValidator report(assets);
        game::ContentLimitsValidator(assets, report).ValidateSoundRecipes();
        game::LoadAllValidator(assets, report, game::RegisterGameComponents).ValidateAll();
        std::string all;
        for (const std::string& line : report.Errors()) all += line + "\n";
        return all;
    }
};

TEST_F(LoadAllValidatorTest, ShippedFilesPass) { EXPECT_EQ(Check(), ""); }

TEST_F(LoadAllValidatorTest, EveryBrokenFileIsNamed) {
    Truncate("Scenes/Loader.json");
    // A prefab that parses but names a field its component does not have.
    Write("Prefabs/UI/Typo.json",
          R"({"name": "Typo", "components": [{"type": "RectTransform", "sizeDelta": [1, 1], "numberTurn": 3}]})");
    Truncate("Skeletons/Boss1.json");
    Write("Audio/Effects/coin.json", "");
    Truncate("Sprites/UI/ButtonGreen.svg");
    // A sprite that reads but whose gradient sits at -1e308.
    Write("Sprites/Backgrounds/Hostile.svg",
          R"(<svg width="10" height="10"><radialGradient id="a" cx="-1e308"/><rect width="10" height="10"/></svg>)");
    Write("Database/DataConfig.json", "\n");
    const std::string errors = Check();
    for (const char* file : {"Scenes/Loader.json", "Prefabs/UI/Typo.json", "Skeletons/Boss1.json",
                             "Audio/Effects/coin.json", "Sprites/UI/ButtonGreen.svg", "Database/DataConfig.json"})
        EXPECT_NE(errors.find(std::string(file) + ":"), std::string::npos) << file << " not named in:\n" << errors;
    EXPECT_EQ(errors.find("Prefabs/UI/ButtonGreen.json"), std::string::npos) << errors;
    EXPECT_NE(errors.find("numberTurn"), std::string::npos) << errors;
    EXPECT_NE(errors.find("Sprites/Backgrounds/Hostile.svg: attribute 'cx' of <radialGradient> holds -1e308"), std::string::npos)
        << errors;
    // A component whose type is a number: reported with its file, the check goes on.
    Write("Prefabs/UI/NumberType.json", R"({"name": "NumberType", "components": [{"type": 5}]})");
    const std::string again = Check();
    EXPECT_NE(again.find("Prefabs/UI/NumberType.json:"), std::string::npos) << again;
}

TEST(SvgProblem, NamesWhatIsWrong) {
    struct Case {
        const char* text;
        const char* problem;  // a fragment; "" when the text is well formed
    } cases[] = {
        {R"(<?xml version="1.0"?><!-- a < b --><svg viewBox="0 0 2 2"><g><rect/></g></svg>)", ""},
        {"  \n", "empty"},
        {R"(<svg viewBox="0 0 2 2"><g><rect/></svg>)", "closes <g>"},
        {R"(<svg viewBox="0 0 2 2"><g>)", "never closed"},
        {R"(<svg viewBox="0 0 2 2"><rect)", "cut off"},
        {R"(<html></html>)", "not <svg>"},
        {R"(<svg><rect/></svg>)", "viewBox"},
    };
    for (const Case& c : cases) {
        const std::string problem = game::LoadAllValidator::SvgProblem(c.text);
        if (std::string(c.problem).empty()) EXPECT_EQ(problem, "") << c.text;
        else EXPECT_NE(problem.find(c.problem), std::string::npos) << c.text << " -> " << problem;
    }
}

}  // namespace
