#pragma once
// Renderer: the base of every component drawn in the world pass (sprites, lines, particles,
// skeletons). While enabled and active it is listed with the World's RenderSystem, which
// calls Draw once a frame, renderers in the order they were enabled; the draw list then sorts
// what they submitted by sorting layer and order in layer, keeping that order among equals.
//
// Subclasses overriding OnEnable/OnDisable must call Renderer's.
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/render/DrawList.h"

#include <cstdint>
#include <string>

namespace engine {

class SortingLayers;
struct RenderContext;

class Renderer : public Component {
public:
    Renderer() = default;
    ~Renderer() override = default;

    // The sorting layer by name ("Default" unless set).
    const std::string& sortingLayerName() const { return sortingLayer_; }
    void SetSortingLayerName(std::string name);
    // Order within the layer: higher draws later (on top).
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // The layer's value in the given list (cached until the list changes).
    int SortingLayerValue(const SortingLayers& layers) const;

    // Listed with a RenderSystem right now.
    bool listed() const { return slot_ >= 0; }

    // Submits this frame's drawing. Called only while active and enabled.
    virtual void Draw(RenderContext& context) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

public:
    // Template fields: sortingLayer, orderInLayer.
    template <class V>
    void ZxVisitComponentFields(V& visit) {
        visit("sortingLayer", sortingLayer_);
        visit("orderInLayer", sortingOrder_);
    }
    void OnLoaded() override { layerRevision_ = 0; }

protected:
    // Layer and order of this renderer for the context's sorting layers.
    DrawOptions BaseOptions(const RenderContext& context) const;

private:
    friend class RenderSystem;

    std::string sortingLayer_ = "Default";
    int sortingOrder_ = 0;
    int slot_ = -1;  // index in the RenderSystem's list while listed
    mutable int layerValue_ = 0;
    mutable std::uint32_t layerRevision_ = 0;  // 0: not resolved yet
};

}  // namespace engine
