#pragma once
// Where the timed sale packs stand, saved on its own under "localSalePack":
// {"cq", "cp", "bc", "qst", "qft", "pst", "pft"}: the current queue and pack (numbered from 1,
// 0 before the first), whether the pack is done (bought, or ended as inactive), and the start
// and finish of the queue and of the pack as local times "dd/MM/yyyy HH:mm:ss". A time text
// that does not parse reads as the earliest time.
//
// LoadData reads the stored record (nothing stored starts the queues afresh: queue 1, pack 1
// now) and moves it at most one step: the next queue when the queue is over, the next pack
// when the pack is over, or the pack ends when its condition no longer holds. Buying a pack
// (OnBuyCompleted) ends it at the next local midnight, moves on to the next active pack and
// sends OnBuyLocalShopSale and integer channel 11. After the last queue the cycle goes on from
// queue 2.
#include "engine/json/JsonRecord.h"
#include "engine/time/Clock.h"

#include <string>
#include <string_view>

namespace engine {
class PreferenceStore;
}

namespace game {

class ShopsDataBase;
struct ShopQueue;

class LocalShopDataSave {
public:
    static constexpr const char* kKey = "localSalePack";
    static constexpr int kSalePackChannel = 11;

    // "dd/MM/yyyy HH:mm:ss" of local ticks, and back (the earliest time, 0, when it does not parse).
    static std::string FormatTime(engine::Ticks ticks);
    static engine::Ticks ParseTime(std::string_view text);

    void LoadData(engine::PreferenceStore& prefs, const ShopsDataBase* table, engine::Ticks now);
    // Writes the record's JSON under "localSalePack" (the caller commits).
    void Save(engine::PreferenceStore& prefs) const;

    void Reset(const ShopsDataBase* table, engine::Ticks now);
    void NextQueue(const ShopsDataBase* table, engine::Ticks now);
    void NextPack(const ShopQueue* queue);
    void OnBuyCompleted(const ShopsDataBase* table, engine::Ticks now);

    // Not done, and now strictly inside both the queue and the pack windows.
    bool HasPackToShow(engine::Ticks now) const;
    bool IsQueueTimeOut(engine::Ticks now) const;
    bool IsPackTimeOut(engine::Ticks now) const;
    static bool IsPackActiveAt(const ShopQueue* queue, int pack);
    static bool IsPackActiveAt(const ShopsDataBase* table, int queue, int pack);

    int CurQueue() const { return cq; }
    int CurPack() const { return cp; }
    bool BuyCompleted() const { return bc; }
    engine::Ticks QueueStartTime() const { return ParseTime(qst); }
    engine::Ticks QueueFinishTime() const { return ParseTime(qft); }
    engine::Ticks PackStartTime() const { return ParseTime(pst); }
    engine::Ticks PackFinishTime() const { return ParseTime(pft); }
    void SetQueueStartTime(engine::Ticks t) { qst = FormatTime(t); }
    void SetQueueFinishTime(engine::Ticks t) { qft = FormatTime(t); }
    void SetPackStartTime(engine::Ticks t) { pst = FormatTime(t); }
    void SetPackFinishTime(engine::Ticks t) { pft = FormatTime(t); }

    int cq = 0;
    int cp = 0;
    bool bc = false;
    std::string qst;
    std::string qft;
    std::string pst;
    std::string pft;
};
ZX_RECORD_FIELDS(LocalShopDataSave, cq, cp, bc, qst, qft, pst, pft)

}  // namespace game
