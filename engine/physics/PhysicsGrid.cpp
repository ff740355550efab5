#include "engine/physics/PhysicsGrid.h"

#include "engine/core/FreeSlots.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {

namespace {

// Cell coordinates are clamped here, so far-off (or broken) boxes pile up in the
// border cells instead of overflowing; the box tests still sort them out.
constexpr float kCellLimit = 16777216.0f;  // 2^24
constexpr std::uint32_t kEnd = 0xFFFFFFFFu;
constexpr std::size_t kMinBuckets = 256;

}  // namespace

inline std::int32_t PhysicsGrid::CellOf(float v) const {
    float c = v * invCellSize_;
    c = c < kCellLimit ? c : kCellLimit;
    c = c > -kCellLimit ? c : -kCellLimit;  // also catches NaN
    // floor(), without the library call: the cast truncates toward zero.
    const auto i = static_cast<std::int32_t>(c);
    return static_cast<float>(i) > c ? i - 1 : i;
}

inline PhysicsGrid::CellRange PhysicsGrid::RangeOf(const PhysicsAabb& box) const {
    CellRange r;
    r.x0 = CellOf(box.minX);
    r.y0 = CellOf(box.minY);
    r.x1 = std::max(r.x0, CellOf(box.maxX));
    r.y1 = std::max(r.y0, CellOf(box.maxY));
    r.large = (std::int64_t{r.x1} - r.x0 + 1) * (std::int64_t{r.y1} - r.y0 + 1) > kMaxCellsPerProxy;
    return r;
}

// Whether the box lies within these cells, by plain comparisons (what RangeOf
// would say; anything unusual, such as a clamped or broken box, answers false
// and takes the long way).
inline bool PhysicsGrid::WithinCells(const CellRange& r, const PhysicsAabb& box) const {
    return box.minX * invCellSize_ >= static_cast<float>(r.x0) && box.minY * invCellSize_ >= static_cast<float>(r.y0) &&
           box.maxX * invCellSize_ < static_cast<float>(r.x1 + 1) && box.maxY * invCellSize_ < static_cast<float>(r.y1 + 1);
}

inline std::uint32_t PhysicsGrid::Bucket(std::int32_t cx, std::int32_t cy, std::uint32_t layer) const {
    std::uint32_t h = static_cast<std::uint32_t>(cx) * 0x8DA6B343u ^ static_cast<std::uint32_t>(cy) * 0xD8163841u ^
                      (layer + 1) * 0xCB1AB31Fu;
    h ^= h >> 15;
    return h & bucketMask_;
}

bool PhysicsGrid::SetCellSize(float size) {
    if (!(size > 0.0f) || !std::isfinite(size) || !std::isfinite(1.0f / size)) return false;
    if (size == cellSize_) return true;
    // Every proxy moves to the new cells.
    std::vector<std::uint32_t> live;
    for (std::uint32_t id = 0; id < proxies_.size(); ++id) {
        if (proxies_[id].live) live.push_back(id);
    }
    std::vector<std::pair<PhysicsAabb, std::uint32_t>> kept;
    for (const std::uint32_t id : live) kept.emplace_back(proxies_[id].box, proxies_[id].layer);
    for (const std::uint32_t id : live) Remove(id);
    cellSize_ = size;
    invCellSize_ = 1.0f / size;
    for (std::size_t i = 0; i < live.size(); ++i) Set(live[i], kept[i].first, static_cast<int>(kept[i].second));
    return true;
}

void PhysicsGrid::Rehash(std::size_t buckets) {
    heads_.assign(buckets, kEnd);
    bucketMask_ = static_cast<std::uint32_t>(buckets - 1);
    for (const Proxy& p : proxies_) {
        if (!p.live || p.range.large) continue;
        for (std::uint32_t k = p.firstEntry; k != kEnd; k = entries_[k].nextOfProxy) {
            Entry& e = entries_[k];
            std::uint32_t& head = heads_[Bucket(e.cx, e.cy, e.layer)];
            e.next = head;
            e.prev = kEnd;
            if (head != kEnd) entries_[head].prev = k;
            head = k;
        }
    }
}

void PhysicsGrid::Reserve(std::size_t more) {
    // About as many buckets as entries keeps the chains short.
    if (!heads_.empty() && liveEntries_ + more <= heads_.size()) return;
    std::size_t buckets = std::max(kMinBuckets, heads_.size());
    while (buckets < liveEntries_ + more) buckets <<= 1;
    Rehash(buckets);
}

void PhysicsGrid::AddEntry(std::uint32_t id, std::int32_t cx, std::int32_t cy, std::uint16_t single) {
    const std::uint32_t k = TakeFreeSlot(entries_, freeEntries_);
    Proxy& p = proxies_[id];
    std::uint32_t& head = heads_[Bucket(cx, cy, p.layer)];
    entries_[k] = Entry{id, cx, cy, static_cast<std::uint16_t>(p.layer), single, head, kEnd, p.firstEntry};
    if (head != kEnd) entries_[head].prev = k;
    head = k;
    p.firstEntry = k;
}

void PhysicsGrid::DropEntry(std::uint32_t k) {
    const Entry& e = entries_[k];
    if (e.prev == kEnd) {
        heads_[Bucket(e.cx, e.cy, e.layer)] = e.next;
    } else {
        entries_[e.prev].next = e.next;
    }
    if (e.next != kEnd) entries_[e.next].prev = e.prev;
    freeEntries_.push_back(k);
}

void PhysicsGrid::Link(std::uint32_t id) {
    Proxy& p = proxies_[id];
    p.firstEntry = kEnd;
    if (p.range.large) return;
    const std::uint32_t cells = p.range.Cells();
    Reserve(cells);
    const auto single = static_cast<std::uint16_t>(cells == 1);
    for (std::int32_t cy = p.range.y0; cy <= p.range.y1; ++cy) {
        for (std::int32_t cx = p.range.x0; cx <= p.range.x1; ++cx) AddEntry(id, cx, cy, single);
    }
    liveEntries_ += cells;
    layerEntries_[p.layer] += cells;
}

void PhysicsGrid::Unlink(std::uint32_t id) {
    Proxy& p = proxies_[id];
    if (p.range.large) return;
    for (std::uint32_t k = p.firstEntry; k != kEnd;) {
        const std::uint32_t next = entries_[k].nextOfProxy;
        DropEntry(k);
        k = next;
    }
    p.firstEntry = kEnd;
    const std::uint32_t cells = p.range.Cells();
    liveEntries_ -= cells;
    layerEntries_[p.layer] -= cells;
}

void PhysicsGrid::Relink(std::uint32_t id, const CellRange& r) {
    Proxy& p = proxies_[id];
    const CellRange old = p.range;
    auto inside = [](const CellRange& c, std::int32_t x, std::int32_t y) {
        return x >= c.x0 && x <= c.x1 && y >= c.y0 && y <= c.y1;
    };
    const auto single = static_cast<std::uint16_t>(r.Cells() == 1);
    // The entries in cells of both ranges stay where they are; the rest go.
    std::uint32_t kept = kEnd, dropped = 0;
    for (std::uint32_t k = p.firstEntry; k != kEnd;) {
        Entry& e = entries_[k];
        const std::uint32_t next = e.nextOfProxy;
        if (inside(r, e.cx, e.cy)) {
            e.single = single;
            e.nextOfProxy = kept;
            kept = k;
        } else {
            DropEntry(k);
            ++dropped;
        }
        k = next;
    }
    p.firstEntry = kept;
    p.range = r;
    liveEntries_ -= dropped;
    layerEntries_[p.layer] -= dropped;
    const std::uint32_t added = r.Cells() - (old.Cells() - dropped);
    Reserve(added);
    for (std::int32_t cy = r.y0; cy <= r.y1; ++cy) {
        for (std::int32_t cx = r.x0; cx <= r.x1; ++cx) {
            if (!inside(old, cx, cy)) AddEntry(id, cx, cy, single);
        }
    }
    liveEntries_ += added;
    layerEntries_[p.layer] += added;
}

void PhysicsGrid::MarkRelinkDue(std::uint32_t id) {
    Proxy& p = proxies_[id];
    if (p.relinkDue) return;
    p.relinkDue = true;
    std::vector<std::uint32_t>& due = relinkDue_[p.layer];
    // Proxies removed or relinked since they were marked leave their ids behind: the list is
    // swept of them before it outgrows the layer.
    if (due.size() >= 2 * byLayer_[p.layer].size() + 64) {
        std::erase_if(due, [&](std::uint32_t other) {
            const Proxy& o = proxies_[other];
            return !o.live || !o.relinkDue || o.layer != p.layer;
        });
    }
    due.push_back(id);
}

void PhysicsGrid::RelinkDue(std::uint32_t layer) {
    std::vector<std::uint32_t>& due = relinkDue_[layer];
    for (const std::uint32_t id : due) {
        Proxy& p = proxies_[id];
        if (!p.live || !p.relinkDue || p.layer != layer) continue;
        p.relinkDue = false;
        const CellRange r = RangeOf(p.box);
        if (!(r == p.range)) Relink(id, r);
    }
    due.clear();
}

void PhysicsGrid::Set(std::uint32_t id, const PhysicsAabb& box, int layer) {
    const auto l = static_cast<std::uint32_t>(layer) & 31u;
    if (id >= proxies_.size()) proxies_.resize(id + 1);
    Proxy& p = proxies_[id];
    if (p.live && p.layer == l) {
        // Most moves stay within the proxy's cells. A box that moved into some
        // of them keeps them all until it leaves them: linked in a few more cells
        // than needed, never in fewer, which pairs and queries allow (they take
        // each result in the cell holding the corner where both boxes begin,
        // which both boxes reach).
        if (!p.range.large && WithinCells(p.range, box)) {
            p.box = box;
            return;
        }
        const CellRange r = RangeOf(box);
        if (p.relinkDue && !r.large) {
            p.box = box;  // its cells follow when a query walks them
            return;
        }
        if (r == p.range || (r.large && p.range.large)) {
            p.box = box;
            p.range = r;
            return;
        }
        if (r.large == p.range.large) {
            p.box = box;
            MarkRelinkDue(id);  // neither is large here
            return;
        }
    }
    if (p.live) Remove(id);
    p.live = true;
    p.layer = l;
    p.box = box;
    p.range = RangeOf(box);
    ++liveProxies_;
    std::vector<std::uint32_t>& list = p.range.large ? large_ : byLayer_[l];
    p.slot = static_cast<std::uint32_t>(list.size());
    list.push_back(id);
    if (!p.range.large) layers_ |= 1u << l;
    Link(id);
}

void PhysicsGrid::PrefetchRemove(std::uint32_t id, bool proxyIn) const {
    if (id >= proxies_.size()) return;
    const Proxy& p = proxies_[id];
    if (!proxyIn) {
        __builtin_prefetch(&p, 1);
        return;
    }
    if (!p.live) return;
    const std::vector<std::uint32_t>& list = p.range.large ? large_ : byLayer_[p.layer];
    if (p.slot < list.size()) {
        __builtin_prefetch(&list[p.slot], 1);
        if (list.back() < proxies_.size()) __builtin_prefetch(&proxies_[list.back()], 1);
    }
    if (!p.range.large && p.firstEntry < entries_.size()) __builtin_prefetch(&entries_[p.firstEntry], 1);
}

void PhysicsGrid::Remove(std::uint32_t id) {
    if (!Contains(id)) return;
    Proxy& p = proxies_[id];
    Unlink(id);
    p.relinkDue = false;
    std::vector<std::uint32_t>& list = p.range.large ? large_ : byLayer_[p.layer];
    const std::uint32_t moved = list.back();
    list[p.slot] = moved;
    proxies_[moved].slot = p.slot;
    list.pop_back();
    if (byLayer_[p.layer].empty()) layers_ &= ~(1u << p.layer);
    p.live = false;
    --liveProxies_;
}

std::size_t PhysicsGrid::ListCells(std::uint32_t layer, std::size_t tight, std::uint64_t largest) {
    const std::size_t begin = items_.size();
    itemsBegin_[layer] = begin;
    for (const std::uint32_t id : byLayer_[layer]) {
        const CellRange& r = tight_[tight++];
        const std::uint32_t single = r.Single() ? 1u : 0u;
        for (std::int32_t cy = r.y0; cy <= r.y1; ++cy) {
            const std::uint64_t row = CellNumber(r.x0, cy);
            for (std::int32_t cx = r.x0; cx <= r.x1; ++cx) {
                items_.push_back(CellItem{row + static_cast<std::uint64_t>(cx - r.x0), id, single});
            }
        }
    }
    itemsEnd_[layer] = items_.size();
    SortCells(begin, items_.size(), largest);
    for (std::size_t k = begin; k < items_.size(); ++k) itemBoxes_.push_back(proxies_[items_[k].id].box);
    return tight;
}

// A stable radix sort by cell, a byte at a time, over only the bytes the cell
// numbers use (one or two in a battle).
void PhysicsGrid::SortCells(std::size_t begin, std::size_t end, std::uint64_t largest) {
    const std::size_t n = end - begin;
    if (n < 2) return;
    sortScratch_.resize(n);
    CellItem* from = items_.data() + begin;
    CellItem* to = sortScratch_.data();
    bool inScratch = false;
    for (unsigned shift = 0; shift < 64 && (largest >> shift) != 0; shift += 8) {
        std::array<std::uint32_t, 257> starts{};
        for (std::size_t k = 0; k < n; ++k) ++starts[((from[k].cell >> shift) & 0xFFu) + 1];
        if (starts[((from[0].cell >> shift) & 0xFFu) + 1] == n) continue;  // one value: nothing moves
        for (std::size_t d = 1; d < starts.size(); ++d) starts[d] += starts[d - 1];
        for (std::size_t k = 0; k < n; ++k) to[starts[(from[k].cell >> shift) & 0xFFu]++] = from[k];
        std::swap(from, to);
        inScratch = !inScratch;
    }
    if (inScratch) std::copy(from, from + n, items_.data() + begin);
}

// Overlaps() without its early outs: in a crowded cell most boxes miss by one axis or the
// other, and one well-predicted branch on the answer beats four on its parts.
namespace {
inline bool BoxesMeet(const PhysicsAabb& a, const PhysicsAabb& b) {
    return static_cast<bool>(static_cast<int>(a.minX <= b.maxX) & static_cast<int>(b.minX <= a.maxX) &
                             static_cast<int>(a.minY <= b.maxY) & static_cast<int>(b.minY <= a.maxY));
}
}  // namespace

inline bool PhysicsGrid::TakenIn(std::uint64_t cell, std::size_t a, std::size_t b) const {
    if (items_[a].single != 0 || items_[b].single != 0) return true;
    const PhysicsAabb& boxA = itemBoxes_[a];
    const PhysicsAabb& boxB = itemBoxes_[b];
    return CellNumber(CellOf(std::max(boxA.minX, boxB.minX)), CellOf(std::max(boxA.minY, boxB.minY))) == cell;
}

// The pairs of one layer: every two boxes of a cell, once.
void PhysicsGrid::PairsWithin(std::size_t begin, std::size_t end) {
    for (std::size_t run = begin; run < end;) {
        const std::uint64_t cell = items_[run].cell;
        std::size_t runEnd = run + 1;
        while (runEnd < end && items_[runEnd].cell == cell) ++runEnd;
        for (std::size_t a = run; a + 1 < runEnd; ++a) {
            const PhysicsAabb boxA = itemBoxes_[a];
            for (std::size_t b = a + 1; b < runEnd; ++b) {
                if (!BoxesMeet(boxA, itemBoxes_[b]) || !TakenIn(cell, a, b)) continue;
                const std::uint32_t ia = items_[a].id, ib = items_[b].id;
                pairs_.push_back(ia < ib ? Pair{ia, ib} : Pair{ib, ia});
            }
        }
        run = runEnd;
    }
}

// The pairs of two layers: the boxes of each cell both lists hold, one from each.
void PhysicsGrid::PairsBetween(std::size_t a, std::size_t endA, std::size_t b, std::size_t endB) {
    while (a < endA && b < endB) {
        const std::uint64_t cellA = items_[a].cell, cellB = items_[b].cell;
        if (cellA < cellB) {
            ++a;
            continue;
        }
        if (cellB < cellA) {
            ++b;
            continue;
        }
        std::size_t runA = a + 1, runB = b + 1;
        while (runA < endA && items_[runA].cell == cellA) ++runA;
        while (runB < endB && items_[runB].cell == cellA) ++runB;
        for (std::size_t i = a; i < runA; ++i) {
            const PhysicsAabb boxA = itemBoxes_[i];
            for (std::size_t j = b; j < runB; ++j) {
                if (BoxesMeet(boxA, itemBoxes_[j]) && TakenIn(cellA, i, j)) pairs_.push_back(Pair{items_[i].id, items_[j].id});
            }
        }
        a = runA;
        b = runB;
    }
}

const std::vector<PhysicsGrid::Pair>& PhysicsGrid::FindPairs(const LayerMasks& layerMasks) {
    pairs_.clear();
    items_.clear();
    itemBoxes_.clear();
    tight_.clear();
    // Only layers that meet a layer with proxies take part.
    std::uint32_t taking = 0;
    for (std::uint32_t present = layers_; present != 0; present &= present - 1) {
        const auto layer = static_cast<std::uint32_t>(std::countr_zero(present));
        if ((layerMasks[layer] & layers_) != 0) taking |= 1u << layer;
    }
    // Two layers of which one holds a handful of proxies (the ship among the enemy bullets)
    // meet without cells: each of the few is tried against the other layer's boxes. A layer
    // is listed by cell only for the partners (itself included) it meets the other way.
    const auto fewAgainst = [&](std::uint32_t layer, std::uint32_t other) {
        if (layer == other) return false;
        const std::size_t a = byLayer_[layer].size(), b = byLayer_[other].size();
        return std::min(a, b) * std::max(a, b) <= 4 * (a + b);
    };
    // Pairs name the lower layer's proxy first, as PairsBetween's do.
    const auto pairsOfFew = [&](std::uint32_t layer, std::uint32_t other) {
        const std::vector<std::uint32_t>& lower = byLayer_[layer];
        const std::vector<std::uint32_t>& upper = byLayer_[other];
        if (lower.size() <= upper.size()) {
            for (const std::uint32_t few : lower) {
                const PhysicsAabb box = proxies_[few].box;
                for (const std::uint32_t id : upper) {
                    if (BoxesMeet(box, proxies_[id].box)) pairs_.push_back(Pair{few, id});
                }
            }
        } else {
            for (const std::uint32_t few : upper) {
                const PhysicsAabb box = proxies_[few].box;
                for (const std::uint32_t id : lower) {
                    if (BoxesMeet(proxies_[id].box, box)) pairs_.push_back(Pair{id, few});
                }
            }
        }
    };
    std::uint32_t listing = 0;
    for (std::uint32_t rest = taking; rest != 0; rest &= rest - 1) {
        const auto layer = static_cast<std::uint32_t>(std::countr_zero(rest));
        for (std::uint32_t others = layerMasks[layer] & taking; others != 0; others &= others - 1) {
            if (!fewAgainst(layer, static_cast<std::uint32_t>(std::countr_zero(others)))) listing |= 1u << layer;
        }
    }
    // The cells each box covers now (never more than it is linked in), and one numbering
    // of the cells they span.
    std::int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (std::uint32_t rest = listing; rest != 0; rest &= rest - 1) {
        const auto layer = static_cast<std::uint32_t>(std::countr_zero(rest));
        for (const std::uint32_t id : byLayer_[layer]) {
            const CellRange r = RangeOf(proxies_[id].box);
            if (tight_.empty()) {
                x0 = r.x0, y0 = r.y0, x1 = r.x1, y1 = r.y1;
            } else {
                x0 = std::min(x0, r.x0), y0 = std::min(y0, r.y0), x1 = std::max(x1, r.x1), y1 = std::max(y1, r.y1);
            }
            tight_.push_back(r);
        }
    }
    numberX0_ = x0;
    numberY0_ = y0;
    numberWidth_ = static_cast<std::uint64_t>(std::int64_t{x1} - x0 + 1);
    const std::uint64_t largest = CellNumber(x1, y1);
    std::size_t tight = 0;
    for (std::uint32_t rest = listing; rest != 0; rest &= rest - 1) {
        tight = ListCells(static_cast<std::uint32_t>(std::countr_zero(rest)), tight, largest);
    }
    for (std::uint32_t rest = taking; rest != 0; rest &= rest - 1) {
        const auto layer = static_cast<std::uint32_t>(std::countr_zero(rest));
        const std::uint32_t partners = layerMasks[layer] & taking & ~((1u << layer) - 1u);
        for (std::uint32_t others = partners; others != 0; others &= others - 1) {
            const auto other = static_cast<std::uint32_t>(std::countr_zero(others));
            if (other == layer) {
                PairsWithin(itemsBegin_[layer], itemsEnd_[layer]);
            } else if (fewAgainst(layer, other)) {
                pairsOfFew(layer, other);
            } else {
                PairsBetween(itemsBegin_[layer], itemsEnd_[layer], itemsBegin_[other], itemsEnd_[other]);
            }
        }
    }
    // Large proxies against everything (each pair of two large ones once).
    for (const std::uint32_t big : large_) {
        const Proxy& pa = proxies_[big];
        const std::uint32_t mask = layerMasks[pa.layer];
        for (std::uint32_t other = 0; other < proxies_.size(); ++other) {
            const Proxy& pb = proxies_[other];
            if (!pb.live || other == big || (pb.range.large && other < big)) continue;
            if (((mask >> pb.layer) & 1u) == 0 || !pa.box.Overlaps(pb.box)) continue;
            pairs_.push_back(Pair{big, other});
        }
    }
    return pairs_;
}

void PhysicsGrid::Query(const PhysicsAabb& box, std::uint32_t layerMask, std::vector<std::uint32_t>& out) {
    const CellRange r = RangeOf(box);
    const std::int64_t cells = (std::int64_t{r.x1} - r.x0 + 1) * (std::int64_t{r.y1} - r.y0 + 1);
    for (std::uint32_t wanted = layerMask & layers_; wanted != 0; wanted &= wanted - 1) {
        const auto layer = static_cast<std::uint32_t>(std::countr_zero(wanted));
        const std::vector<std::uint32_t>& ids = byLayer_[layer];
        // A sparse layer (the enemies among the bullets), or a query wider than
        // the layer's share of the grid, is quicker to read through than the
        // cells are to visit.
        if (static_cast<std::int64_t>(ids.size()) <= 8 * cells) {
            for (const std::uint32_t id : ids) {
                if (proxies_[id].box.Overlaps(box)) out.push_back(id);
            }
            continue;
        }
        if (!relinkDue_[layer].empty()) RelinkDue(layer);
        for (std::int32_t cy = r.y0; cy <= r.y1; ++cy) {
            for (std::int32_t cx = r.x0; cx <= r.x1; ++cx) {
                for (std::uint32_t k = heads_[Bucket(cx, cy, layer)]; k != kEnd;) {
                    const Entry& e = entries_[k];
                    k = e.next;
                    if (e.layer != layer || e.cx != cx || e.cy != cy) continue;
                    const PhysicsAabb& pb = proxies_[e.id].box;
                    if (!pb.Overlaps(box)) continue;
                    if (e.single == 0 &&
                        (CellOf(std::max(box.minX, pb.minX)) != cx || CellOf(std::max(box.minY, pb.minY)) != cy)) {
                        continue;
                    }
                    out.push_back(e.id);
                }
            }
        }
    }
    for (const std::uint32_t big : large_) {
        const Proxy& proxy = proxies_[big];
        if (((layerMask >> proxy.layer) & 1u) != 0 && proxy.box.Overlaps(box)) out.push_back(big);
    }
}

}  // namespace engine
