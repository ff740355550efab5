// Start-up on a data folder someone broke on purpose: a returning player whose folder holds one
// hostile file each run. The goal is no start slower than one second on any of them, three for a
// save of half a million records, which has that much to read (the time to the first frame of
// the home page, headless, where the loader's waits cost frames only), and every run still
// reaches the home page.
#include "ProgramRun.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "game/data/items/ItemsDatastageSave.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

namespace fs = std::filesystem;

namespace {

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Noise(std::size_t size) {
    std::mt19937 random(7);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
    return bytes;
}

void SetStored(const fs::path& dir, const char* key, const std::string& value) {
    auto store = engine::SqlitePreferenceStore::OpenInFolder(dir);
    if (!store) return;
    store->SetString(key, value);
    store->Save();
}

// The notification file: a count of two billion records, then one record's worth of bytes.
std::string HugeNotificationCount() {
    std::string bytes(1, '\0');
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(i < 3 ? 0xFF : 0x7F));
    return bytes + std::string(64, 'x');
}

// The stored save root with 500,000 currency records more: repeats of the coins, or ids no
// catalogue has.
void AddCurrencies(const fs::path& dir, bool repeats) {
    auto store = engine::SqlitePreferenceStore::OpenInFolder(dir);
    if (!store) return;
    nlohmann::json root = nlohmann::json::parse(store->GetString(game::ItemsDatastageSave::kKey), nullptr, false);
    if (!root.is_object()) return;
    nlohmann::json& list = root["currenciesData"]["datastage"];
    for (int i = 0; i < 500000; ++i)
        list.push_back({{"id", repeats ? 0 : 100000 + i}, {"rank", 0}, {"amount", 999999}, {"level", 0}});
    store->SetString(game::ItemsDatastageSave::kKey, root.dump());
    store->Save();
}

struct Hostile {
    const char* name;
    std::function<void(const fs::path&)> spoil;
    double goalSeconds = 1.0;
};

const Hostile kCases[] = {
    {"SaveNested100kDeep",
     [](const fs::path& dir) {
         SetStored(dir, game::ItemsDatastageSave::kKey,
                   "{\"currenciesData\": " + std::string(100000, '[') + std::string(100000, ']') + "}");
     }},
    {"Save500kRepeatedCurrencies", [](const fs::path& dir) { AddCurrencies(dir, true); }, 3.0},
    {"Save500kUnknownCurrencies", [](const fs::path& dir) { AddCurrencies(dir, false); }, 3.0},
    {"Save50MBString", [](const fs::path& dir) { SetStored(dir, game::ItemsDatastageSave::kKey, std::string(50 << 20, 'a')); }},
    {"PrefsFileNoise20MB", [](const fs::path& dir) { WriteBytes(dir / "prefs.sqlite", Noise(20 << 20)); }},
    {"NotificationsNoise20MB", [](const fs::path& dir) { WriteBytes(dir / "notifications.bin", Noise(20 << 20)); }},
    {"NotificationsHugeCount", [](const fs::path& dir) { WriteBytes(dir / "notifications.bin", HugeNotificationCount()); }},
    {"NotificationsIsAFolder",
     [](const fs::path& dir) {
         fs::remove(dir / "notifications.bin");
         fs::create_directories(dir / "notifications.bin");
     }},
};

void BM_Startup_HostileFile(benchmark::State& state) {
    const Hostile& hostile = kCases[state.range(0)];
    state.SetLabel(hostile.name);
    const fs::path dir = zxbench::BenchFolder(std::string("hostile-") + hostile.name);
    double slowest = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(dir);
        fs::create_directories(dir);
        zxbench::MakeReturningPlayer(true, dir);
        hostile.spoil(dir);
        state.ResumeTiming();
        const zxbench::ProgramRun run = zxbench::RunToFirstScene(true, dir);
        if (run.entered != game::GameProgram::kHomeScene && run.entered != game::GameProgram::kIngameScene) {
            state.SkipWithError("the loader entered no scene");
            break;
        }
        state.SetIterationTime(run.firstEnteredFrame);
        slowest = std::max(slowest, run.firstEnteredFrame);
    }
    state.counters["slowest_start_s"] = slowest;
    state.counters["goal_s"] = hostile.goalSeconds;
    fs::remove_all(dir);
}

}  // namespace

BENCHMARK(BM_Startup_HostileFile)
    ->DenseRange(0, static_cast<int>(std::size(kCases)) - 1)
    ->UseManualTime()
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);
