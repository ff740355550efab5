#pragma once
// The broad phase of the trigger physics: a uniform grid over the whole
// (unbounded) world, each layer's share of a cell hashed into its own bucket.
// A proxy is one body's box with the body's layer, keyed by a small id (the
// world's body slot). The grid is kept up to date as proxies move: a box that
// stays within its cells is only rewritten, one that leaves them gives up the
// cells it left and is linked into those it entered. Only queries walk the
// cells, so that is done when a query next walks the proxy's layer: a layer no
// query walks (the enemy bullets) never pays for its bullets crossing cells.
//
// Pair finding asks the layer matrix before anything else, so layers that never
// meet (bullets among bullets) cost nothing. It does not walk the buckets: each
// layer that meets another lists the cells its boxes cover afresh, sorted by cell
// (a radix sort over one numbering of the cells in use), so the boxes of one cell
// lie side by side; a layer meets itself cell by cell, two layers meet where
// their sorted lists share a cell. Every pair and every query result comes out
// exactly once, however many cells two boxes share: only the cell holding the
// corner where both boxes begin reports it.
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

    struct Pair {
        std::uint32_t a = 0, b = 0;  // proxy ids
    };

    // Returns false (and keeps the old size) unless size is finite and positive.
    bool SetCellSize(float size);
    float CellSize() const { return cellSize_; }

    // Adds the proxy or moves it (layer 0..31).
    void Set(std::uint32_t id, const PhysicsAabb& box, int layer);
    void Remove(std::uint32_t id);
    // Starts loading what moving proxy id will touch (a hint; bodies moved in a loop ask for
    // one a few places ahead). A move within the proxy's cells writes the proxy alone.
    void Prefetch(std::uint32_t id) const {
        if (id < proxies_.size()) __builtin_prefetch(&proxies_[id], 1);
    }
    // Starts loading what removing proxy id will touch (a hint): the proxy itself, or, once it
    // is in (proxyIn: a second call some work later), its first cell entry and its place in
    // its layer's list with the proxy that takes that place.
    void PrefetchRemove(std::uint32_t id, bool proxyIn) const;
    bool Contains(std::uint32_t id) const { return id < proxies_.size() && proxies_[id].live; }
    std::size_t ProxyCount() const { return liveProxies_; }

    // Every pair of proxies whose boxes overlap and whose layers collide
    // (layerMasks[l] has bit m set when layers l and m collide), once each. The
    // list is the grid's own and lives until the next FindPairs.
    const std::vector<Pair>& FindPairs(const LayerMasks& layerMasks);
    // Appends every proxy whose box overlaps `box` and whose layer is in
    // layerMask, once each (in no particular order).
    void Query(const PhysicsAabb& box, std::uint32_t layerMask, std::vector<std::uint32_t>& out);

private:
    struct CellRange {
        std::int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool large = false;
        bool operator==(const CellRange&) const = default;
        bool Single() const { return x0 == x1 && y0 == y1; }
        std::uint32_t Cells() const {
            return static_cast<std::uint32_t>(x1 - x0 + 1) * static_cast<std::uint32_t>(y1 - y0 + 1);
        }
    };
    struct Proxy {
        PhysicsAabb box;
        CellRange range;
        std::uint32_t layer = 0;
        std::uint32_t firstEntry = 0;  // its entries, chained by nextOfProxy
        std::uint32_t slot = 0;        // its place in byLayer_[layer] (or in large_)
        bool live = false;
        bool relinkDue = false;        // box has left range, the cells it is linked in (never large)
    };
    // One proxy in one cell, chained into its bucket and into its proxy's list. The box
    // stays with the proxy: a move within its cells (most moves) leaves the entries alone.
    struct Entry {
        std::uint32_t id = 0;
        std::int32_t cx = 0, cy = 0;
        std::uint16_t layer = 0;
        std::uint16_t single = 0;  // the proxy covers this cell only
        std::uint32_t next = 0;    // in the bucket
        std::uint32_t prev = 0;    // in the bucket (none at its head)
        std::uint32_t nextOfProxy = 0;
    };

    std::int32_t CellOf(float v) const;
    CellRange RangeOf(const PhysicsAabb& box) const;
    bool WithinCells(const CellRange& range, const PhysicsAabb& box) const;
    std::uint32_t Bucket(std::int32_t cx, std::int32_t cy, std::uint32_t layer) const;
    // Room in the buckets for `more` entries.
    void Reserve(std::size_t more);
    void AddEntry(std::uint32_t id, std::int32_t cx, std::int32_t cy, std::uint16_t single);
    void DropEntry(std::uint32_t entry);
    void Link(std::uint32_t id);
    void Unlink(std::uint32_t id);
    // Moves a proxy that is not large to the cells of r (not large either): the cells both
    // ranges share keep their entries.
    void Relink(std::uint32_t id, const CellRange& r);
    // Links the layer's proxies whose boxes left their cells into the cells they cover now.
    void RelinkDue(std::uint32_t layer);
    // Notes that the proxy's box left its cells (RelinkDue links it).
    void MarkRelinkDue(std::uint32_t id);
    void Rehash(std::size_t buckets);
    // One cell a proxy covers, for pair finding: the cell by its number in this
    // FindPairs' numbering.
    struct CellItem {
        std::uint64_t cell = 0;
        std::uint32_t id = 0;
        std::uint32_t single = 0;  // the box covers this cell only
    };
    // Appends the cells of layer's proxies to items_ (sorted by cell, numbered up to
    // `largest`) and their boxes to itemBoxes_, taking the proxies' cells from tight_
    // starting at `tight`; returns the next place in tight_.
    std::size_t ListCells(std::uint32_t layer, std::size_t tight, std::uint64_t largest);
    void SortCells(std::size_t begin, std::size_t end, std::uint64_t largest);
    std::uint64_t CellNumber(std::int32_t cx, std::int32_t cy) const {
        return static_cast<std::uint64_t>(static_cast<std::int64_t>(cy) - numberY0_) * numberWidth_ +
               static_cast<std::uint64_t>(static_cast<std::int64_t>(cx) - numberX0_);
    }
    // Whether a pair found in `cell` is taken there: always for a single-cell box,
    // else only in the cell holding the corner where both boxes begin.
    bool TakenIn(std::uint64_t cell, std::size_t a, std::size_t b) const;
    void PairsWithin(std::size_t begin, std::size_t end);
    void PairsBetween(std::size_t beginA, std::size_t endA, std::size_t beginB, std::size_t endB);

    float cellSize_ = kDefaultCellSize;
    float invCellSize_ = 1.0f / kDefaultCellSize;
    std::vector<Proxy> proxies_;  // by id
    std::size_t liveProxies_ = 0;
    std::array<std::vector<std::uint32_t>, kLayers> byLayer_;  // the ids in cells, per layer
    std::array<std::uint32_t, kLayers> layerEntries_{};        // entries per layer
    std::uint32_t layers_ = 0;                                 // the layers with entries
    std::vector<std::uint32_t> large_;                         // ids kept out of the cells
    std::vector<std::uint32_t> heads_;                         // per bucket: its first entry
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> freeEntries_;
    std::size_t liveEntries_ = 0;
    std::uint32_t bucketMask_ = 0;
    std::vector<Pair> pairs_;
    // Per layer, the proxies marked relinkDue (and some that were, since removed or relinked).
    std::array<std::vector<std::uint32_t>, kLayers> relinkDue_;

    // Pair finding's scratch, kept so a step does not allocate.
    std::vector<CellItem> items_, sortScratch_;
    std::vector<PhysicsAabb> itemBoxes_;        // items_[k]'s box
    std::vector<CellRange> tight_;              // per listed proxy: the cells its box covers now
    std::array<std::size_t, kLayers> itemsBegin_{}, itemsEnd_{};
    std::int64_t numberX0_ = 0, numberY0_ = 0;  // the cell numbering of this FindPairs
    std::uint64_t numberWidth_ = 1;
};

}  // namespace engine
