#pragma once
// The named sorting layers of the world pass, back to front. A renderer names its layer
// ("Enemy"); the renderer draws lower layers first, then by order in layer. The list is
// configurable; an unknown name is reported once and draws on "Default" (or the first layer
// when there is no "Default").
//
//     SortingLayers layers;                          // the game's default list
//     layers.Set({"Background", "Default", "Hud"});  // renderers pick the change up next frame
//     int v = layers.Resolve("Enemy");
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
public:
    // Background, Default, Enemy, Player, Bullet, Effect, UI.
    static std::vector<std::string> DefaultNames();

    SortingLayers() : SortingLayers(DefaultNames()) {}
    explicit SortingLayers(std::vector<std::string> names);

    // Replaces the list. Empty and repeated names are reported and skipped; an empty list
    // becomes {"Default"}.
    void Set(std::vector<std::string> names);
    const std::vector<std::string>& Names() const { return names_; }

    // The layer's value (its index), or -1 when unknown.
    int Find(std::string_view name) const;
    // The layer's value; an unknown name logs one error (per name) and falls back.
    int Resolve(std::string_view name) const;
    int DefaultValue() const { return default_; }

    // Grows with every Set, so renderers know when their cached value went stale.
    std::uint32_t Revision() const { return revision_; }

private:
    std::vector<std::string> names_;
    int default_ = 0;
    std::uint32_t revision_ = 1;
    mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace engine
