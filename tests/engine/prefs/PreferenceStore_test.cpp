// Behaviour every preference store shares, run against the memory and the SQLite store.
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "PrefsTestFolder.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {

struct MemoryStoreMaker {
    std::unique_ptr<engine::PreferenceStore> Make() { return std::make_unique<engine::MemoryPreferenceStore>(); }
};
// The maker owns the folder, so the database file stays available for as long as the maker lives.
struct SqliteStoreMaker {
    zxtest::PrefsTestFolder folder;
    std::unique_ptr<engine::PreferenceStore> Make() {
        return std::make_unique<engine::SqlitePreferenceStore>(folder / "prefs.sqlite");
    }
};

// Runs the same tests on each store; a maker has to be default-constructible and offer Make().
template <class Maker>
class PreferenceStoreTest : public ::testing::Test {
protected:
    Maker maker;
    // Declared after `maker` on purpose: it is built from the maker, and it is destroyed first, so
    // the SQLite store closes its file before the folder is removed.
    std::unique_ptr<engine::PreferenceStore> store = maker.Make();
};

using Makers = ::testing::Types<MemoryStoreMaker, SqliteStoreMaker>;
TYPED_TEST_SUITE(PreferenceStoreTest, Makers);

TYPED_TEST(PreferenceStoreTest, ValuesReadBackByTypeAndOtherTypesGiveTheDefault) {
    // `this->` is required because the fixture is a template and its members are not found by
    // plain name.
    auto& s = *this->store;
    EXPECT_EQ(s.GetInt("missing", 7), 7);
    EXPECT_EQ(s.GetFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(s.GetString("missing", "none"), "none");
    EXPECT_FALSE(s.HasKey("missing"));

    s.SetInt("coins", std::numeric_limits<int>::min());
    s.SetFloat("volume", 0.1f);
    s.SetString("name", "Pilot");
    EXPECT_EQ(s.GetInt("coins"), std::numeric_limits<int>::min());
    // 0.1f has no exact binary form, so the exact comparison shows that the stored float comes
    // back unchanged.
    EXPECT_EQ(s.GetFloat("volume"), 0.1f);
    EXPECT_EQ(s.GetString("name"), "Pilot");

    // A key holds one type.
    EXPECT_EQ(s.GetFloat("coins", -1.0f), -1.0f);
    EXPECT_EQ(s.GetString("volume", "x"), "x");
    EXPECT_EQ(s.GetInt("name", 3), 3);
    // Setting another type replaces the value together with its type, so the int is gone
    // afterwards.
    s.SetString("coins", "many");
    EXPECT_EQ(s.GetInt("coins", 3), 3);
    EXPECT_EQ(s.GetString("coins"), "many");
}

TYPED_TEST(PreferenceStoreTest, DeleteKeyAndDeleteAll) {
    auto& s = *this->store;
    s.SetInt("a", 1);
    s.SetInt("b", 2);
    // Saves first, so that the deletions below act on stored values and not merely on pending
    // ones.
    ASSERT_TRUE(s.Save());
    s.DeleteKey("a");
    EXPECT_FALSE(s.HasKey("a"));
    EXPECT_TRUE(s.HasKey("b"));
    s.DeleteAll();
    EXPECT_FALSE(s.HasKey("b"));
    // Set after DeleteAll and before the save, so it must survive the wipe.
    s.SetInt("c", 3);
    EXPECT_TRUE(s.HasKey("c"));
    EXPECT_TRUE(s.Save());
    EXPECT_EQ(s.GetInt("c"), 3);
    EXPECT_FALSE(s.HasKey("a"));
}

TEST(MemoryPreferenceStore, CommittedShowsOnlyWhatWasSaved) {
    engine::MemoryPreferenceStore s;
    s.SetInt("level", 4);
    EXPECT_TRUE(s.Committed().empty());
    EXPECT_TRUE(s.HasUnsavedChanges());
    ASSERT_TRUE(s.Save());
    s.SetInt("level", 5);
    // The 5 was set but not saved, so the committed copy still holds 4.
    EXPECT_EQ(std::get<int>(s.Committed().at("level")), 4);
    EXPECT_EQ(s.SaveCount(), 1);
}

}  // namespace
