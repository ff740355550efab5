#include "engine/physics/PhysicsGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Cell coordinates are clamped here, so far-off (or broken) boxes pile up in the
// border cells instead of overflowing; the box tests still sort them out.
constexpr float kCellLimit = 16777216.0f;  // 2^24

}  // namespace

bool PhysicsGrid::SetCellSize(float size) {
    if (!(size > 0.0f) || !std::isfinite(size) || !std::isfinite(1.0f / size)) return false;
    cellSize_ = size;
    invCellSize_ = 1.0f / size;
    return true;
}

std::int32_t PhysicsGrid::CellOf(float v) const {
    float c = std::floor(v * builtInvCellSize_);
    if (c > kCellLimit) {
        c = kCellLimit;
    } else if (!(c >= -kCellLimit)) {  // also catches NaN
        c = -kCellLimit;
    }
    return static_cast<std::int32_t>(c);
}

PhysicsGrid::CellRange PhysicsGrid::RangeOf(const PhysicsAabb& box) const {
    CellRange r;
    r.x0 = CellOf(box.minX);
    r.y0 = CellOf(box.minY);
    r.x1 = std::max(r.x0, CellOf(box.maxX));
    r.y1 = std::max(r.y0, CellOf(box.maxY));
    const std::int64_t cells = (std::int64_t{r.x1} - r.x0 + 1) * (std::int64_t{r.y1} - r.y0 + 1);
    r.large = cells > kMaxCellsPerProxy;
    return r;
}

std::uint32_t PhysicsGrid::Bucket(std::int32_t cx, std::int32_t cy) const {
    std::uint32_t h = static_cast<std::uint32_t>(cx) * 0x8DA6B343u ^ static_cast<std::uint32_t>(cy) * 0xD8163841u;
    h ^= h >> 15;
    return h & bucketMask_;
}

void PhysicsGrid::Clear() {
    proxies_.clear();
    ranges_.clear();
    large_.clear();
    entries_.clear();
    built_ = false;
}

std::uint32_t PhysicsGrid::Add(const PhysicsAabb& box, std::uint32_t body, int layer) {
    proxies_.push_back(Proxy{box, body, static_cast<std::uint32_t>(layer) & 31u});
    return static_cast<std::uint32_t>(proxies_.size() - 1);
}

void PhysicsGrid::Build() {
    builtInvCellSize_ = invCellSize_;
    ranges_.resize(proxies_.size());
    large_.clear();
    std::size_t total = 0;
    for (std::size_t i = 0; i < proxies_.size(); ++i) {
        const CellRange r = RangeOf(proxies_[i].box);
        ranges_[i] = r;
        if (r.large) {
            large_.push_back(static_cast<std::uint32_t>(i));
        } else {
            total += static_cast<std::size_t>(r.x1 - r.x0 + 1) * static_cast<std::size_t>(r.y1 - r.y0 + 1);
        }
    }
    // Twice as many buckets as entries keeps unrelated cells mostly apart.
    std::size_t buckets = 64;
    while (buckets < 2 * total) buckets <<= 1;
    bucketMask_ = static_cast<std::uint32_t>(buckets - 1);

    // Counting sort of the entries into their buckets.
    starts_.assign(buckets + 1, 0);
    for (std::size_t i = 0; i < proxies_.size(); ++i) {
        const CellRange& r = ranges_[i];
        if (r.large) continue;
        for (std::int32_t cy = r.y0; cy <= r.y1; ++cy) {
            for (std::int32_t cx = r.x0; cx <= r.x1; ++cx) ++starts_[Bucket(cx, cy) + 1];
        }
    }
    for (std::size_t b = 0; b < buckets; ++b) starts_[b + 1] += starts_[b];
    cursor_.assign(starts_.begin(), starts_.end() - 1);
    entries_.resize(total);
    for (std::size_t i = 0; i < proxies_.size(); ++i) {
        const CellRange& r = ranges_[i];
        if (r.large) continue;
        const auto proxy = static_cast<std::uint32_t>(i);
        for (std::int32_t cy = r.y0; cy <= r.y1; ++cy) {
            for (std::int32_t cx = r.x0; cx <= r.x1; ++cx) {
                entries_[cursor_[Bucket(cx, cy)]++] = Entry{proxy, cx, cy, proxies_[i].layer};
            }
        }
    }
    built_ = true;
}

bool PhysicsGrid::TryMove(std::uint32_t proxy, const PhysicsAabb& box) {
    if (!built_ || proxy >= proxies_.size()) return false;
    const CellRange r = RangeOf(box);
    const CellRange& old = ranges_[proxy];
    // A large proxy lives outside the cells, so any large box will do for it.
    if (old.large ? !r.large : !(r == old)) return false;
    proxies_[proxy].box = box;
    return true;
}

const std::vector<PhysicsGrid::Pair>& PhysicsGrid::FindPairs(const LayerMasks& layerMasks) {
    std::vector<Pair>& out = pairs_;
    out.clear();
    if (!built_) return out;
    const std::size_t buckets = starts_.size() - 1;
    for (std::size_t b = 0; b < buckets; ++b) {
        const std::uint32_t begin = starts_[b];
        const std::uint32_t end = starts_[b + 1];
        if (end - begin < 2) continue;
        // Skip the bucket at once when none of its layers meet (a cell of bullets).
        std::uint32_t present = 0, reach = 0;
        for (std::uint32_t k = begin; k < end; ++k) {
            present |= 1u << entries_[k].layer;
            reach |= layerMasks[entries_[k].layer];
        }
        if ((present & reach) == 0) continue;
        for (std::uint32_t i = begin; i + 1 < end; ++i) {
            const Entry ei = entries_[i];
            const std::uint32_t mask = layerMasks[ei.layer];
            if ((mask & present) == 0) continue;
            const PhysicsAabb& boxA = proxies_[ei.proxy].box;
            for (std::uint32_t j = i + 1; j < end; ++j) {
                const Entry& ej = entries_[j];
                if (((mask >> ej.layer) & 1u) == 0) continue;
                if (ei.cx != ej.cx || ei.cy != ej.cy) continue;  // another cell in the same bucket
                const PhysicsAabb& boxB = proxies_[ej.proxy].box;
                if (!boxA.Overlaps(boxB)) continue;
                if (CellOf(std::max(boxA.minX, boxB.minX)) != ei.cx ||
                    CellOf(std::max(boxA.minY, boxB.minY)) != ei.cy) {
                    continue;  // another shared cell reports this pair
                }
                out.push_back(Pair{ei.proxy, ej.proxy});
            }
        }
    }
    // Large proxies against everything (each pair of two large ones once).
    for (const std::uint32_t big : large_) {
        const Proxy& pa = proxies_[big];
        const std::uint32_t mask = layerMasks[pa.layer];
        for (std::uint32_t other = 0; other < proxies_.size(); ++other) {
            if (other == big || (ranges_[other].large && other < big)) continue;
            const Proxy& pb = proxies_[other];
            if (((mask >> pb.layer) & 1u) == 0 || !pa.box.Overlaps(pb.box)) continue;
            out.push_back(Pair{big, other});
        }
    }
    return out;
}

void PhysicsGrid::Query(const PhysicsAabb& box, std::uint32_t layerMask, std::vector<std::uint32_t>& out) const {
    if (!built_) return;
    const CellRange r = RangeOf(box);
    const std::int64_t cells = (std::int64_t{r.x1} - r.x0 + 1) * (std::int64_t{r.y1} - r.y0 + 1);
    if (cells > static_cast<std::int64_t>(entries_.size()) + 64) {
        // A query wider than the populated grid: looking at every proxy is cheaper.
        for (std::uint32_t p = 0; p < proxies_.size(); ++p) {
            const Proxy& proxy = proxies_[p];
            if (((layerMask >> proxy.layer) & 1u) != 0 && proxy.box.Overlaps(box)) out.push_back(p);
        }
        return;
    }
    for (std::int32_t cy = r.y0; cy <= r.y1; ++cy) {
        for (std::int32_t cx = r.x0; cx <= r.x1; ++cx) {
            const std::uint32_t b = Bucket(cx, cy);
            for (std::uint32_t k = starts_[b]; k < starts_[b + 1]; ++k) {
                const Entry& e = entries_[k];
                if (e.cx != cx || e.cy != cy || ((layerMask >> e.layer) & 1u) == 0) continue;
                const PhysicsAabb& pb = proxies_[e.proxy].box;
                if (!pb.Overlaps(box)) continue;
                if (CellOf(std::max(box.minX, pb.minX)) != cx || CellOf(std::max(box.minY, pb.minY)) != cy) continue;
                out.push_back(e.proxy);
            }
        }
    }
    for (const std::uint32_t big : large_) {
        const Proxy& proxy = proxies_[big];
        if (((layerMask >> proxy.layer) & 1u) != 0 && proxy.box.Overlaps(box)) out.push_back(big);
    }
}

}  // namespace engine
