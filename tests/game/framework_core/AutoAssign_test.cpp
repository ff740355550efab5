// Filling marked members from the component's place: its object and children (inactive ones
// too), its parents, or anywhere; nothing found is stored as nothing.
#include "FrameworkFixture.h"

#include "engine/log/Log.h"
#include "game/framework/helpers/AutoAssignFields.h"

#include <gtest/gtest.h>

namespace {

using game::AutoAssign;
using game::AutoAssignFields;

struct Marker : engine::Component {};
struct Other : engine::Component {};

// One member for each scope, and a fourth that starts out filled and has nothing to find.
struct View : engine::Component {
    AutoAssign<Marker> below{AutoAssign<Marker>::Scope::Children};
    AutoAssign<Marker> above{AutoAssign<Marker>::Scope::Parent};
    AutoAssign<Other> anywhere{AutoAssign<Other>::Scope::Global};
    AutoAssign<Other> none{AutoAssign<Other>::Scope::Children};
};

class AutoAssignTest : public zxtest::FrameworkFixture {};

TEST_F(AutoAssignTest, MarkedMembersAreFilledByTheirScopeWhenTheFillerWakes) {
    engine::SceneObject& root = world.CreateObject("Root");
    // Markers sit both above and below the holder, so a search in the wrong direction would find
    // the other one and fail the test.
    auto& up = root.AddComponent<Marker>();
    engine::SceneObject& holder = world.CreateObject("Holder", &root);
    engine::SceneObject& hidden = world.CreateObject("Hidden", &holder);
    // The only marker below the holder is on an inactive object, so the Children scope has to look
    // at those too.
    hidden.SetActive(false);
    auto& down = hidden.AddComponent<Marker>();
    auto& elsewhere = world.CreateObject("Elsewhere").AddComponent<Other>();

    auto& view = holder.AddComponent<View>();
    view.none.value = &elsewhere;  // filled again: nothing below, so nothing
    engine::SceneObject& fillerObject = world.CreateObject("Filler");
    // The filler must stay inactive until its component and marks are set, because it fills when
    // it wakes. Activating it below is what starts the filling.
    fillerObject.SetActive(false);
    auto& filler = fillerObject.AddComponent<AutoAssignFields>();
    filler.component = &view;
    filler.Mark(view.below).Mark(view.above).Mark(view.anywhere).Mark(view.none);
    fillerObject.SetActive(true);

    EXPECT_EQ(view.below.Get(), &down);
    EXPECT_EQ(view.above.Get(), &up);
    EXPECT_EQ(view.anywhere.Get(), &elsewhere);
    EXPECT_EQ(view.none.Get(), nullptr);
}

TEST_F(AutoAssignTest, WithoutAComponentOnlyTheKnownLineIsWritten) {
    engine::LogCapture log;
    // This object is active, so the filler wakes as soon as it is added, before a component could
    // be given to it.
    world.CreateObject("Filler").AddComponent<AutoAssignFields>();
    EXPECT_TRUE(log.Contains("[AutoAssign] null main component!"));
}

}  // namespace
