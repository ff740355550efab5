// The enciphered stores: the preference store under "ENC-" keys and the small
// enciphered file under the device's folder.
#include "UtilTestSupport.h"

#include "engine/log/Log.h"
#include "engine/platform/Cipher.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "game/data/core/EnumDefine.h"
#include "game/framework/records/Encryption.h"
#include "game/framework/records/PersitenData.h"
#include "game/framework/records/SecurePrefStore.h"
#include "game/framework/records/UserData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>

using namespace game;

namespace {

// The package id has 16 characters and is padded with 16 stars to the 32 a key needs. Stores and
// hand-made entries below share this key, so a separate Encryption(kKey) can produce the very
// names a store looks up.
const std::string kKey = Encryption::DefaultKey("com.zentrix.game");
// Used as a folder name: PersitenData keeps its file in a folder called after the device id.
const std::string kDevice = "3f2b8c1e-9d4a-4c6e-8f10-2a7b5c9d0e41";

// Gives an empty string both for an empty file and for one that cannot be opened, so a test that
// cares about the difference has to check that the file exists as well.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Both ways to a 32-character key are covered: a short package id is filled up with '*', and one
// of 40 characters is cut to its first 32.
TEST(Encryption, KeyComesFromTheSettingOrThePackageId) {
    EXPECT_EQ(Encryption::DefaultKey("com.zentrix.game"), "com.zentrix.game****************");
    EXPECT_EQ(Encryption::DefaultKey(std::string(40, 'a')), std::string(32, 'a'));
    engine::LogCapture log;
    // An empty setting means "not configured" and falls back to the package id without a word; the
    // log must still be empty after this call and after the valid 32-character key.
    EXPECT_EQ(Encryption::KeyFromSetting("", "com.zentrix.game"), kKey);
    EXPECT_EQ(Encryption::KeyFromSetting(std::string(32, 'k'), "com.zentrix.game"), std::string(32, 'k'));
    EXPECT_TRUE(log.Lines().empty());
    // Five characters are neither empty nor 32, so the fallback is the same but a log line names
    // the setting.
    EXPECT_EQ(Encryption::KeyFromSetting("short", "com.zentrix.game"), kKey);
    EXPECT_TRUE(log.Contains("cipherKey"));
}

TEST(SecurePrefStore, EveryTypeRoundTripsUnderEncipheredKeysAndValues) {
    engine::MemoryPreferenceStore prefs;
    SecurePrefStore store(prefs, Encryption(kKey));
    store.SetString("VarnocAds", "{\"interstitial\":30}");
    store.SetInt("count", -42);
    store.SetFloat("ratio", 0.375f);
    store.SetBool("flag", true);
    // 4000000000 is above the largest signed 32-bit value, 2147483647, and the next value is above
    // the largest signed 64-bit one, so a detour through a signed type of the same width would
    // have to keep every bit.
    store.SetUInt("big", 4000000000u);
    store.SetULong("huge", 18000000000000000000ull);
    // The 8979 extra ticks, like the 7 in the negative span below, show that times are kept to the
    // single tick and not rounded to a coarser unit.
    store.SetDateTime("when", engine::TicksFromCivil({2026, 3, 14, 15, 9, 26, 535}) + 8979);
    store.SetTimeSpan("span", -(engine::kTicksPerDay + 5 * engine::kTicksPerSecond + 7));

    EXPECT_EQ(store.GetString("VarnocAds"), "{\"interstitial\":30}");
    EXPECT_EQ(store.GetInt("count"), -42);
    EXPECT_EQ(store.GetFloat("ratio"), 0.375f);
    EXPECT_TRUE(store.GetBool("flag"));
    EXPECT_EQ(store.GetUInt("big"), 4000000000u);
    EXPECT_EQ(store.GetULong("huge"), 18000000000000000000ull);
    EXPECT_EQ(store.GetDateTime("when"), engine::TicksFromCivil({2026, 3, 14, 15, 9, 26, 535}) + 8979);
    EXPECT_EQ(store.GetTimeSpan("span"), -(engine::kTicksPerDay + 5 * engine::kTicksPerSecond + 7));

    // Nothing is in the clear: every key is "ENC-" + cipher, every value a type character + cipher.
    prefs.Save();
    // Eight setters with eight different names must leave eight entries, so no name collides with
    // another once enciphered.
    ASSERT_EQ(prefs.Committed().size(), 8u);
    for (const auto& [key, value] : prefs.Committed()) {
        EXPECT_TRUE(SecurePrefStore::IsEncryptedKey(key)) << key;
        // Numbers, flags and times are stored as text too; std::get would throw if an entry had
        // been saved as a native int or float.
        const std::string& text = std::get<std::string>(value);
        EXPECT_EQ(text.find("interstitial"), std::string::npos);
        auto plainKey = store.DecryptKey(key);
        ASSERT_TRUE(plainKey);
        // GetValue has no type from its caller: the leading type character picks the alternative
        // of the variant, so "count" comes back as an int32 and not as text.
        auto typed = store.GetValue(key, text);
        ASSERT_TRUE(typed) << *plainKey;
        if (*plainKey == "count") {
            EXPECT_EQ(std::get<std::int32_t>(*typed), -42);
        } else if (*plainKey == "ratio") {
            EXPECT_EQ(std::get<float>(*typed), 0.375f);
        } else if (*plainKey == "VarnocAds") {
            EXPECT_EQ(std::get<std::string>(*typed), "{\"interstitial\":30}");
        }
    }
}

TEST(SecurePrefStore, MissingEmptyAndUndecipherableEntriesReadAsTheDefault) {
    engine::MemoryPreferenceStore prefs;
    SecurePrefStore store(prefs, Encryption(kKey));
    EXPECT_EQ(store.GetString("never", "fallback"), "fallback");
    store.SetString("blank", "");
    // A stored empty string cannot be told from a missing key; the caller's fallback wins in both
    // cases.
    EXPECT_EQ(store.GetString("blank", "fallback"), "fallback");

    // Builds the stored name of "n" from outside the store. This works because equal text under an
    // equal key gives equal cipher text, which the store's own lookup depends on as well.
    const std::string storedKey = std::string(SecurePrefStore::KeyPrefix) + Encryption(kKey).EncryptString("n").value;
    struct Case {
        const char* name;
        std::function<void()> damage;
        std::function<bool()> readsDefault;
    };
    // Each text starts with the type character the getter expects, '1' for an int and '2' for a
    // string, so the failure comes from what follows: no Base64 at all, three bytes where whole
    // cipher blocks are needed, or a clean decipherment to "AAA=", which holds two bytes where an
    // int takes four.
    const Case cases[] = {
        {"bad Base64", [&] { prefs.SetString(storedKey, "2not*base64!"); },
         [&] { return store.GetString("n", "d") == "d"; }},
        {"wrong block length", [&] { prefs.SetString(storedKey, "1QUJD"); }, [&] { return store.GetInt("n", 7) == 7; }},
        {"int of the wrong size", [&] { prefs.SetString(storedKey, std::string("1").append(Encryption(kKey).EncryptString("AAA=").value)); },
         [&] { return store.GetInt("n", 7) == 7; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so that the message of an earlier case cannot satisfy this
        // one. The damage overwrites the same entry each time and leaves nothing over from the
        // case before.
        engine::LogCapture log;
        c.damage();
        EXPECT_TRUE(c.readsDefault());
        EXPECT_TRUE(log.Contains("'n' does not decipher"));
    }
    // Enciphered with another key: the padding check fails.
    prefs.SetString(std::string(SecurePrefStore::KeyPrefix) + Encryption(kKey).EncryptString("VarnocAds").value,
                    std::string("2").append(Encryption(std::string(32, 'x')).EncryptString("another key's text").value));
    engine::LogCapture log;
    // Only the value was made with the other key. Its name was enciphered with kKey, so the entry
    // is found and the failure lies in the value.
    EXPECT_EQ(store.GetString("VarnocAds", "d"), "d");
    EXPECT_TRUE(log.Contains("'VarnocAds' does not decipher"));
}

TEST(SecurePrefStore, ForeignEntriesGiveTheKnownErrorText) {
    engine::MemoryPreferenceStore prefs;
    SecurePrefStore store(prefs, Encryption(kKey));
    engine::LogCapture log;
    EXPECT_FALSE(store.DecryptKey("playerData"));
    EXPECT_TRUE(log.Contains("Could not decrypt item, no match found in known encrypted key prefixes"));
    // The next check expects the same text, so the first message has to go before it.
    log.Clear();
    store.SetInt("k", 1);
    // Here the name is a proper one, but '9' is no type character the store knows, and the result
    // is empty just as for a foreign name.
    EXPECT_FALSE(store.GetValue(std::string(SecurePrefStore::KeyPrefix) + Encryption(kKey).EncryptString("k").value,
                                "9whatever"));
    EXPECT_TRUE(log.Contains("Could not decrypt item, no match found in known encrypted key prefixes"));
}

TEST(UserData, TagsTellTheTypeButGettersConvertWhatIsStored) {
    UserData data{Encryption(kKey)};
    data.SetInt("coins", 1234);
    const std::string tagged = *data.Encrypted("coins");
    EXPECT_TRUE(UserData::IsIntEncrypted(tagged));
    EXPECT_FALSE(UserData::IsBoolEncrypted(tagged));
    // One type per key is the caller's rule: a string read gives the Base64 of the int's bytes.
    EXPECT_EQ(data.GetString("coins"), engine::Cipher::EncodeBase64(std::string("\xd2\x04\x00\x00", 4)));
    EXPECT_EQ(data.GetInt("coins"), 1234);
    EXPECT_EQ(std::get<std::int32_t>(*data.GetValue("coins")), 1234);
    data.SetDouble("d", 0.1);
    EXPECT_EQ(std::get<double>(*data.GetValue("d")), 0.1);
    // Either entry may come first in the container; the prefix and the way back to a plain name
    // hold for both.
    const std::string storedKey = data.Datas().begin()->first;
    EXPECT_TRUE(storedKey.starts_with("ECR-"));
    EXPECT_TRUE(data.GetOriginKey(storedKey));
}

// The three stores keep an enumeration as its member's name; a name that is no member (an
// older build's, or text of another type) reads as the caller's default.
TEST(EncipheredStores, EnumerationsRoundTripByNameAndForeignNamesReadAsTheDefault) {
    using Mode = EnumDefine::IDGameMode;
    engine::MemoryPreferenceStore prefs;
    SecurePrefStore secure(prefs, Encryption(kKey));
    secure.SetEnum("mode", Mode::Hard);
    EXPECT_EQ(secure.GetString("mode"), "Hard");
    EXPECT_EQ(secure.GetEnum("mode", Mode::Easy), Mode::Hard);
    // The string setter writes to the same entry, which is how a name unknown to the enumeration
    // gets there.
    secure.SetString("mode", "Nightmare");
    EXPECT_EQ(secure.GetEnum("mode", Mode::Medium), Mode::Medium);
    EXPECT_EQ(secure.GetEnum("missing", Mode::Medium), Mode::Medium);

    UserData data{Encryption(kKey)};
    data.SetEnum("mode", Mode::Medium);
    const std::string tagged = *data.Encrypted("mode");
    EXPECT_TRUE(UserData::IsEnumEncrypted(tagged));
    EXPECT_TRUE(tagged.starts_with("een"));
    EXPECT_EQ(data.GetEnum("mode", Mode::Easy), Mode::Medium);
    EXPECT_EQ(data.GetString("mode"), "Medium");
    // The int replaces the stored name. GetEnum looks for a member's name in the stored text and
    // does not turn the number 2 into a member, so the default comes back.
    data.SetInt("mode", 2);  // not a name
    EXPECT_EQ(data.GetEnum("mode", Mode::Easy), Mode::Easy);
}

class PersitenDataTest : public ::testing::Test {
protected:
    // Has to match the path PersitenData builds, since some tests put a file or a folder here
    // before the store is made.
    std::filesystem::path File() const { return folder.Path() / kDevice / "salt.dat"; }
    util_test::TempFolder folder;
};

TEST_F(PersitenDataTest, NoAdsFlagReachesTheFileOnlyWhenItChangesAndReadsBackNextRun) {
    {
        // The inner scope ends this store before the next one is built on the same folder, so the
        // second can know the flag only from the file.
        PersitenData store(folder.Path(), kDevice, Encryption(kKey));
        store.SetBool("NO_ADS", false, true);  // the zero value of a missing key stores nothing
        EXPECT_TRUE(std::filesystem::exists(File()));
        EXPECT_EQ(ReadAll(File()), "");
        store.SetBool("NO_ADS", true, true);
        const std::string text = ReadAll(File());
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
        EXPECT_TRUE(text.starts_with("ECR-"));
        // A line is the enciphered name, a comma, then the value led by its type tag, "ebo" for a
        // flag.
        EXPECT_NE(text.find(",ebo"), std::string::npos);
        EXPECT_EQ(text.find("NO_ADS"), std::string::npos);
    }
    PersitenData nextRun(folder.Path(), kDevice, Encryption(kKey));
    EXPECT_TRUE(nextRun.GetBool("NO_ADS"));
    EXPECT_TRUE(nextRun.IsBool("NO_ADS"));
}

TEST_F(PersitenDataTest, AnEnumerationIsWrittenOnlyWhenItChangesAndReadsBackNextRun) {
    using Mode = EnumDefine::IDGameMode;
    {
        PersitenData store(folder.Path(), kDevice, Encryption(kKey));
        // The file stays empty although saving was asked for: the value equals what a missing key
        // reads as, so there is no change to write.
        store.SetEnum("mode", Mode::Easy, true);  // the zero member for a missing key stores nothing
        EXPECT_EQ(ReadAll(File()), "");
        store.SetEnum("mode", Mode::Hard, true);
        EXPECT_NE(ReadAll(File()).find(",een"), std::string::npos);
    }
    PersitenData nextRun(folder.Path(), kDevice, Encryption(kKey));
    EXPECT_TRUE(nextRun.IsEnum("mode"));
    EXPECT_EQ(nextRun.GetEnum("mode", Mode::Easy), Mode::Hard);
}

TEST_F(PersitenDataTest, AnEmptyLineEndsTheListAndBrokenLinesAreSkipped) {
    UserData writer{Encryption(kKey)};
    writer.SetInt("first", 1);
    writer.SetInt("third", 3);
    // Writes a line the way the store does; the key must have been set in the writer, because the
    // optional is dereferenced unchecked.
    auto line = [&](const char* key) { return writer.GetEncryptedKey(key) + "," + *writer.Encrypted(key); };
    std::filesystem::create_directories(File().parent_path());
    std::ofstream(File()) << "no comma here\n" << line("first") << "\r\n\n" << line("third") << "\n";
    engine::LogCapture log;
    PersitenData store(folder.Path(), kDevice, Encryption(kKey));
    EXPECT_EQ(store.GetInt("first"), 1);
    EXPECT_FALSE(store.HasKey("third"));
    EXPECT_TRUE(log.Contains("line 1 has no comma"));
}

TEST_F(PersitenDataTest, DeviceIdThatCannotNameAFolderKeepsValuesInMemoryOnly) {
    engine::LogCapture log;
    // Used as a path, this id would climb out of the given folder. The store refuses it and leaves
    // its file path empty, so every later save has nowhere to go.
    PersitenData store(folder.Path(), "../../elsewhere", Encryption(kKey));
    EXPECT_TRUE(log.Contains("cannot name a folder"));
    EXPECT_TRUE(store.LocalFilePath().empty());
    store.SetBool("NO_ADS", true, true);
    EXPECT_TRUE(store.GetBool("NO_ADS"));
    EXPECT_TRUE(log.Contains("were not saved"));
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST_F(PersitenDataTest, FileErrorsAreLoggedAndTheGameGoesOn) {
    // With a directory of that name in place, opening the file fails for reading in the
    // constructor and for writing in each save, while values in memory keep working.
    std::filesystem::create_directories(File());  // a folder where the file should be
    engine::LogCapture log;
    PersitenData store(folder.Path(), kDevice, Encryption(kKey));
    store.SetInt("lives", 3, true);
    EXPECT_EQ(store.GetInt("lives"), 3);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Contains("cannot read the file"));
    EXPECT_TRUE(log.Contains("cannot write the file"));
}

TEST_F(PersitenDataTest, ADamagedValueReadsAsMissing) {
    UserData writer{Encryption(kKey)};
    std::filesystem::create_directories(File().parent_path());
    // The name and the "ebo" tag are valid, but four Base64 characters give only three bytes, too
    // few for a cipher block.
    std::ofstream(File()) << writer.GetEncryptedKey("NO_ADS") << ",eboAAAA\n";
    engine::LogCapture log;
    PersitenData store(folder.Path(), kDevice, Encryption(kKey));
    EXPECT_FALSE(store.GetBool("NO_ADS"));
    // False is also what a missing flag reads as, so the log line is what proves that the entry
    // was found and rejected.
    EXPECT_TRUE(log.Contains("'NO_ADS' does not decipher"));
}

}  // namespace
