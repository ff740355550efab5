// The small device services: the data folder, device id, package id, store page, network.
#include "engine/platform/DataFolder.h"
#include "engine/platform/DeviceId.h"
#include "engine/platform/Network.h"
#include "engine/platform/PackageId.h"
#include "engine/platform/StorePage.h"

#include "TempFolder.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <set>
#include <sstream>

namespace {

using engine::DataFolder;
using engine::DeviceId;

// Gives back the file's whole text. A file that cannot be opened gives an empty string rather than
// an error, so a missing file shows up as a failed comparison in the calling test.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Each name goes through both IsPlainName and File, which must agree. A backslash is refused along
// with the slash, and a leading dot is accepted as long as the name is not "." or ".." itself.
TEST(DataFolder, OnlyPlainNamesResolveInsideTheFolder) {
    const std::pair<const char*, bool> names[] = {
        {"analytics.jsonl", true}, {"device_id", true},  {".hidden", true},   {"", false},
        {".", false},              {"..", false},        {"../x", false},     {"a/b", false},
        {"/etc/passwd", false},    {"a\\b", false},      {"..\\x", false},
    };
    DataFolder folder("/data/zentrix");
    for (auto [name, plain] : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(DataFolder::IsPlainName(name), plain);
        auto path = folder.File(name);
        EXPECT_EQ(path.has_value(), plain);
        if (path) {
            // The parent must be the root itself, not merely a path that begins with it, so an
            // accepted name adds exactly one component.
            EXPECT_EQ(path->parent_path(), folder.Root());
        }
    }
    // The length is passed because a bare literal would end at the NUL and be tested as "a". With
    // it the name is three characters long and must be refused.
    EXPECT_FALSE(folder.File(std::string_view("a\0b", 3)));
}

TEST(DataFolder, WritesAtomicallyIntoAFolderItCreates) {
    platform_test::TempFolder temp;
    // Two levels are missing below the temporary folder, so the first write has to create both
    // "nested" and "data".
    DataFolder folder(temp.Path() / "nested" / "data");
    std::string error;
    EXPECT_FALSE(folder.Read("state.json", &error));
    EXPECT_NE(error.find("missing"), std::string::npos);
    ASSERT_TRUE(folder.WriteAtomically("state.json", "first"));
    // 6 + 1 + 6 = 13 characters. Without the length the string would stop at the NUL and the test
    // would no longer cover binary contents. This write also replaces the "first" stored just
    // before.
    ASSERT_TRUE(folder.WriteAtomically("state.json", std::string("second\0binary", 13)));
    EXPECT_EQ(folder.Read("state.json"), std::string("second\0binary", 13));
    EXPECT_FALSE(folder.Exists("state.json.tmp"));
    EXPECT_FALSE(folder.WriteAtomically("../escaped", "x", &error));
    // "../escaped" taken from nested/data would land in nested, so that is where a stray file is
    // looked for.
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "nested" / "escaped"));
}

// The first digit of the third group must be 4 and that of the fourth group 8, 9, a or b. The
// entry ending in "a/b" has the right length and dashes and fails on the slash alone, so checking
// the shape without the characters would not be enough.
TEST(DeviceId, UuidValidation) {
    const std::pair<const char*, bool> cases[] = {
        {"3f2a9c1e-7b4d-4e8f-9a1b-2c3d4e5f6a7b", true},
        {"00000000-0000-4000-8000-000000000000", true},
        {"ffffffff-ffff-4fff-bfff-ffffffffffff", true},
        {"3F2A9C1E-7B4D-4E8F-9A1B-2C3D4E5F6A7B", false},   // upper case is not how we write it
        {"3f2a9c1e-7b4d-1e8f-9a1b-2c3d4e5f6a7b", false},   // version 1
        {"3f2a9c1e-7b4d-4e8f-7a1b-2c3d4e5f6a7b", false},   // wrong variant
        {"3f2a9c1e7b4d4e8f9a1b2c3d4e5f6a7b", false},       // no dashes
        {"3f2a9c1e-7b4d-4e8f-9a1b-2c3d4e5f6a7", false},    // short
        {"3f2a9c1e-7b4d-4e8f-9a1b-2c3d4e5f6a7bc", false},  // long
        {"../../../../tmp/x-4e8f-9a1b-2c3d4e5f6a", false},
        {"3f2a9c1e-7b4d-4e8f-9a1b-2c3d4e5f6a/b", false},
        {"", false},
    };
    for (auto [text, valid] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(DeviceId::IsValidUuid(text), valid);
    }
}

TEST(DeviceId, NewIdsAreVersionFourAndComeFromTheRandomSource) {
    // A fixed seed gives the same bytes on every run, so a failure with these ids can be repeated.
    std::mt19937 seeded(42);
    auto random = [&](std::span<unsigned char> out) {
        for (auto& b : out) b = static_cast<unsigned char>(seeded());
        return true;
    };
    // With every bit set, whatever differs from f in the result was forced by NewUuid. The version
    // digit becomes 4, and the variant keeps its top two bits at 10, which turns 0xFF into 0xBF
    // and gives the group "bfff".
    auto allOnes = [](std::span<unsigned char> out) {
        for (auto& b : out) b = 0xFF;
        return true;
    };
    EXPECT_EQ(DeviceId::NewUuid(allOnes), "ffffffff-ffff-4fff-bfff-ffffffffffff");
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        // Odd turns use the seeded source and even turns the default one, 25 ids each. All go into
        // one set, so a repeat within or between the sources makes it smaller than 50.
        const std::string id = i % 2 ? DeviceId::NewUuid(random) : DeviceId::NewUuid();
        EXPECT_TRUE(DeviceId::IsValidUuid(id)) << id;
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 50u);
    engine::LogCapture log;
    // The source reports failure and writes nothing into the buffer. NewUuid must still return a
    // well-formed id and say in the log that the source failed.
    EXPECT_TRUE(DeviceId::IsValidUuid(DeviceId::NewUuid([](std::span<unsigned char>) { return false; })));
    EXPECT_TRUE(log.Contains("random source failed"));
}

TEST(DeviceId, StableAcrossRunsAndReplacedWhenInvalid) {
    platform_test::TempFolder temp;
    DataFolder folder(temp.Path());
    const std::string first = DeviceId::Get(folder);
    EXPECT_TRUE(DeviceId::IsValidUuid(first));
    EXPECT_EQ(DeviceId::Get(folder), first);
    // A new DataFolder on the same path stands in for the next run, so the id may not hang on the
    // first object.
    EXPECT_EQ(DeviceId::Get(DataFolder(temp.Path())), first);

    const char* invalid[] = {"", "not a uuid", "../../escape", "3F2A9C1E-7B4D-4E8F-9A1B-2C3D4E5F6A7B"};
    for (const char* contents : invalid) {
        SCOPED_TRACE(contents);
        // The temporary stream is closed at the end of this statement, so the contents are on file
        // before Get reads them. Opening it also drops the id stored by the previous turn.
        std::ofstream(temp.Path() / "device_id") << contents;
        engine::LogCapture log;
        const std::string replaced = DeviceId::Get(folder);
        EXPECT_TRUE(DeviceId::IsValidUuid(replaced));
        EXPECT_NE(replaced, first);
        EXPECT_TRUE(log.Contains("not a valid UUID"));
        EXPECT_EQ(DeviceId::Get(folder), replaced) << "the replacement is kept";
        // The id is stored with a newline after it, yet Get returned it without one just above. A
        // reader of this file has to strip the newline before validating.
        EXPECT_EQ(ReadFile(temp.Path() / "device_id"), replaced + "\n");
    }

    // A folder that cannot hold the file still yields a usable id.
    std::ofstream(temp.Path() / "blocked") << "x";
    engine::LogCapture log;
    // "blocked" is an ordinary file, so nothing can be created beneath it. Get must hand out an id
    // all the same and log that it could not be kept.
    EXPECT_TRUE(DeviceId::IsValidUuid(DeviceId::Get(DataFolder(temp.Path() / "blocked"))));
    EXPECT_TRUE(log.Contains("cannot keep the device id"));
}

// An id needs at least two parts parted by dots, none of them empty or starting with a digit.
// Underscores and capitals are kept as written, while a dash or slash sends the whole setting back
// to the default instead of being repaired.
TEST(PackageId, FromSettingFallsBackToTheDefault) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "com.zentrix.game"},
        {"com.zentrix.game", "com.zentrix.game"},
        {"org.example.Space_Shooter2", "org.example.Space_Shooter2"},
        {"single", "com.zentrix.game"},
        {"com..game", "com.zentrix.game"},
        {"com.zentrix.", "com.zentrix.game"},
        {".com.zentrix", "com.zentrix.game"},
        {"com.2zentrix", "com.zentrix.game"},
        {"com.zen-trix", "com.zentrix.game"},
        {"com/zentrix", "com.zentrix.game"},
    };
    engine::LogCapture log;
    for (auto [setting, expected] : cases) {
        SCOPED_TRACE(setting);
        EXPECT_EQ(engine::PackageId::FromSetting(setting), expected);
    }
    EXPECT_TRUE(log.Contains("setting 'com..game' is not a package id"));
}

TEST(StorePage, OpensOnlyWebUrlsAndOnlyInAWindowSession) {
    const std::pair<const char*, bool> urls[] = {
        {"https://zentrix.example/store?id=com.zentrix.game", true},
        {"HTTP://zentrix.example", true},
        {"http://", false},
        {"https:///path", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://zentrix.example/a b", false},
        {"https://zentrix.example/\n", false},
        {"zentrix.example", false},
    };
    // Both pages record into this one list, so it is cleared before every Open. Otherwise a URL
    // opened by the window page would be counted against the headless one.
    std::vector<std::string> opened;
    engine::StorePage window(engine::StorePage::Session::Window, [&](const char* url) {
        opened.emplace_back(url);
        return 0;
    });
    engine::StorePage headless(engine::StorePage::Session::Headless, [&](const char* url) {
        opened.emplace_back(url);
        return 0;
    });
    engine::LogCapture log;
    for (auto [url, ok] : urls) {
        SCOPED_TRACE(url);
        EXPECT_EQ(engine::StorePage::IsOpenableUrl(url), ok);
        opened.clear();
        EXPECT_EQ(window.Open(url), ok);
        EXPECT_EQ(opened, ok ? std::vector<std::string>{url} : std::vector<std::string>{});
        opened.clear();
        // A headless page gives the same answer as a window for the same URL but never calls the
        // opener; it only logs the request.
        EXPECT_EQ(headless.Open(url), ok);
        EXPECT_TRUE(opened.empty());
    }
    EXPECT_TRUE(log.Contains("[StorePage] open https://zentrix.example/store?id=com.zentrix.game (headless"));
    // The opener's result decides here: 0 counted as success above, and -1 must make Open return
    // false even though the URL is fine.
    engine::StorePage failing(engine::StorePage::Session::Window, [](const char*) { return -1; });
    EXPECT_FALSE(failing.Open("https://zentrix.example"));
    EXPECT_TRUE(log.Contains("could not open"));
}

TEST(Network, ReachableOnlyThroughAnUpNonLoopbackInterfaceWithAnAddress) {
    using I = engine::NetworkInterface;
    struct Case {
        const char* name;
        std::vector<I> interfaces;
        bool reachable;
    };
    // The flags after the name are up, loopback and has an address. A single entry that is up, not
    // loopback and addressed is enough, so in the last case the second wlan0 entry makes the
    // device reachable although the first has no address.
    const Case cases[] = {
        {"none", {}, false},
        {"loopback only", {{"lo", true, true, true}}, false},
        {"down", {{"lo", true, true, true}, {"eth0", false, false, true}}, false},
        {"no address", {{"wlan0", true, false, false}}, false},
        {"up", {{"lo", true, true, true}, {"wlan0", true, false, false}, {"wlan0", true, false, true}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::Network::AnyUsable(c.interfaces), c.reachable);
    }
    // The device's own list holds its loopback interface, which never counts.
    const auto own = engine::Network::Interfaces();
    // This needs a machine with a loopback interface. The IsReachable call after it only has to
    // return, since its answer depends on the network of the machine running the test.
    EXPECT_TRUE(std::any_of(own.begin(), own.end(), [](const I& i) { return i.loopback; }));
    (void)engine::Network::IsReachable();
}

}  // namespace
