#pragma once
// The broad phase of the trigger physics: a uniform grid over the whole
// (unbounded) world, its cells hashed into buckets. Each proxy is one body's box
// with the body's layer; the world refills the grid from its bodies whenever it
// steps. Pair finding asks the layer matrix before anything else, so layers that
// never meet (bullets among bullets) cost next to nothing, and every pair and
// every query result comes out exactly once, however many cells two boxes
// share: only the cell holding the corner where both boxes begin reports it.
//
// The cell size should be about the size of the common colliders (bullets and
// enemies); a box spanning more than kMaxCellsPerProxy cells is kept aside and
// checked against everything instead of filling the grid.
#include "engine/physics/PhysicsAabb.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class PhysicsGrid {
public:
    static constexpr float kDefaultCellSize = 1.0f;
    static constexpr std::int64_t kMaxCellsPerProxy = 256;
    static constexpr int kLayers = 32;
    using LayerMasks = std::array<std::uint32_t, kLayers>;

    struct Proxy {
        PhysicsAabb box;
        std::uint32_t body = 0;  // whatever the caller uses to find the body again
        std::uint32_t layer = 0;  // 0..31
    };
    struct Pair {
        std::uint32_t a = 0, b = 0;  // proxy indices
    };

    // Returns false (and keeps the old size) unless size is finite and positive.
    // Takes effect at the next Build.
    bool SetCellSize(float size);
    float CellSize() const { return cellSize_; }

    // Filling: Clear, Add every proxy, then Build before any pair or query.
    void Clear();
    std::uint32_t Add(const PhysicsAabb& box, std::uint32_t body, int layer);
    void Build();

    std::size_t ProxyCount() const { return proxies_.size(); }
    const Proxy& ProxyAt(std::uint32_t proxy) const { return proxies_[proxy]; }
    // Moves a built proxy's box in place when it still covers the same cells.
    // Returns false when it does not: the proxy is then out of date, and the
    // caller must treat the body as outside the grid until the next Build.
    bool TryMove(std::uint32_t proxy, const PhysicsAabb& box);

    // Every pair of proxies whose boxes overlap and whose layers collide
    // (layerMasks[l] has bit m set when layers l and m collide), once each. The
    // list is the grid's own and lives until the next FindPairs or Build.
    const std::vector<Pair>& FindPairs(const LayerMasks& layerMasks);
    // Every proxy whose box overlaps `box` and whose layer is in layerMask, once each.
    void Query(const PhysicsAabb& box, std::uint32_t layerMask, std::vector<std::uint32_t>& out) const;

private:
    struct CellRange {
        std::int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool large = false;
        bool operator==(const CellRange&) const = default;
    };
    struct Entry {
        std::uint32_t proxy = 0;
        std::int32_t cx = 0, cy = 0;
        std::uint32_t layer = 0;
    };

    std::int32_t CellOf(float v) const;
    CellRange RangeOf(const PhysicsAabb& box) const;
    std::uint32_t Bucket(std::int32_t cx, std::int32_t cy) const;

    float cellSize_ = kDefaultCellSize;
    float invCellSize_ = 1.0f / kDefaultCellSize;
    float builtInvCellSize_ = 1.0f / kDefaultCellSize;  // the size the buckets were filled with
    std::vector<Proxy> proxies_;
    std::vector<CellRange> ranges_;
    std::vector<std::uint32_t> large_;       // proxies kept out of the cells
    std::vector<std::uint32_t> starts_;      // bucket b holds entries_[starts_[b], starts_[b + 1])
    std::vector<std::uint32_t> cursor_;
    std::vector<Entry> entries_;
    std::vector<Pair> pairs_;
    std::uint32_t bucketMask_ = 0;
    bool built_ = false;
};

}  // namespace engine
