#pragma once
// LayoutRebuilder: lays out one tree of RectTransforms, axis by axis: along x, every
// ILayoutElement gathers its sizes bottom-up and then every ILayoutController sets sizes
// top-down; then the same along y, so heights can depend on the widths just set (wrapped
// text). Inactive objects and disabled components take no part.
namespace engine {

class RectTransform;
struct UiResources;

class LayoutRebuilder {
public:
    static void Rebuild(RectTransform& root, const UiResources& resources);
};

}  // namespace engine
