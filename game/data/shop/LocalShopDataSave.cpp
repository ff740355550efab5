/*
 * Moves the sale-pack record from queue to queue and pack to pack. The four times live as text:
 * every getter parses its string and every setter formats one, so what is stored is whole seconds.
 * LoadData picks at most one transition; Reset runs into NextQueue and NextQueue into NextPack,
 * and NextPack takes the new pack's start from the finish time left by the step before. That
 * finish time must therefore be set before NextPack is called.
 */
#include "game/data/shop/LocalShopDataSave.h"

#include "engine/prefs/PreferenceStore.h"
#include "game/data/shop/ShopsDataBase.h"
#include "game/data/core/StructDefine.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/records/PlayerPrefHelper.h"

#include <fmt/format.h>

#include <cstdio>

namespace game {

std::string LocalShopDataSave::FormatTime(engine::Ticks ticks) {
    const engine::CivilTime t = engine::CivilFromTicks(ticks);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", t.day, t.month, t.year, t.hour, t.minute, t.second);
}

engine::Ticks LocalShopDataSave::ParseTime(std::string_view text) {
    // Exactly "dd/MM/yyyy HH:mm:ss".
    if (text.size() != 19) return 0;
    // Accepts digits alone, so a sign or a blank fails; it does no bounds check and relies on the
    // length test above.
    auto digits = [&](std::size_t at, std::size_t count, int& out) {
        out = 0;
        for (std::size_t i = at; i < at + count; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            out = out * 10 + (text[i] - '0');
        }
        return true;
    };
    engine::CivilTime t;
    if (text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' || text[16] != ':') return 0;
    if (!digits(0, 2, t.day) || !digits(3, 2, t.month) || !digits(6, 4, t.year) || !digits(11, 2, t.hour) ||
        !digits(14, 2, t.minute) || !digits(17, 2, t.second))
        return 0;
    // Well-formed text can still name no real date, such as 31/02; when the conversion yields no
    // value the result is 0.
    return engine::TryTicksFromCivil(t).value_or(0);
}

void LocalShopDataSave::LoadData(engine::PreferenceStore& prefs, const ShopsDataBase* table, engine::Ticks now) {
    const std::string text = prefs.GetString(kKey);
    if (text.empty()) {
        Reset(table, now);
        return;
    }
    // Read into a separate record, so a failed read leaves no half-filled fields in this one.
    LocalShopDataSave stored;
    if (!engine::FillFromJsonText(stored, text, std::string("preference key '") + kKey + "'")) {
        // Kept aside before anything overwrites it; the queues start afresh.
        PlayerPrefHelper::SetAsideCorrupt(prefs, kKey, text);
        Reset(table, now);
        return;
    }
    *this = std::move(stored);
    const ShopQueue* queue = table == nullptr ? nullptr : table->GetShopQueue(cq);
    // The queue is tested first, because a new queue picks its own first pack. A queue finish that
    // does not parse reads as 0 and so also leads to the next queue.
    if (now >= QueueFinishTime()) NextQueue(table, now);
    else if (now > PackFinishTime()) NextPack(queue);
    else if (!IsPackActiveAt(table, cq, cp)) OnBuyCompleted(table, now);
}

void LocalShopDataSave::Save(engine::PreferenceStore& prefs) const {
    prefs.SetString(kKey, engine::ToJsonText(*this));
}

void LocalShopDataSave::Reset(const ShopsDataBase* table, engine::Ticks now) {
    cq = 0;
    cp = 0;
    const std::string text = FormatTime(now);
    qst = qft = pst = pft = text;
    NextQueue(table, now);
}

void LocalShopDataSave::NextQueue(const ShopsDataBase* table, engine::Ticks now) {
    cq += 1;
    // With three queues, going on from queue 3 gives 4, which wraps to 2; queue 1 is entered from
    // 0, as Reset leaves it.
    if (table != nullptr && cq > table->QueueLength()) cq = 2;
    const ShopQueue* queue = table == nullptr ? nullptr : table->GetShopQueue(cq);
    SetQueueStartTime(now);
    // Without a queue the window has no length, so the next load finds it over and moves on again.
    SetQueueFinishTime(now + static_cast<engine::Ticks>(queue == nullptr ? 0 : queue->QueueDay()) * engine::kTicksPerDay);
    // NextPack starts a pack at the previous finish, so this makes the first pack start together
    // with its queue.
    SetPackFinishTime(now);
    cp = 0;
    NextPack(queue);
}

void LocalShopDataSave::NextPack(const ShopQueue* queue) {
    if (queue == nullptr) return;
    // Skips inactive packs. The body runs once even from the last pack: the number past the end
    // finds no pack and counts as inactive. If none is left, the times and bc stay as they were.
    do {
        cp += 1;
        if (IsPackActiveAt(queue, cp)) {
            // Packs join end to end however late the call comes: a finish of 10/05 08:00 and a
            // SaleTime of 24 give a window up to 11/05 08:00.
            const engine::Ticks start = PackFinishTime();
            SetPackStartTime(start);
            SetPackFinishTime(start + static_cast<engine::Ticks>(queue->GetShopData(cp)->SaleTime()) * 3600 *
                                          engine::kTicksPerSecond);
            bc = false;
            return;
        }
    } while (cp < queue->QueueLength());
}

void LocalShopDataSave::OnBuyCompleted(const ShopsDataBase* table, engine::Ticks now) {
    if (bc) return;
    // Set before NextPack, which clears it again when it finds an active pack; the other way round
    // the new pack would count as done.
    bc = true;
    if (const ShopQueue* queue = table == nullptr ? nullptr : table->GetShopQueue(cq)) {
        // Rounds down to the start of the day: 15:30 becomes 00:00, and one day more is the
        // midnight at which the next pack starts.
        const engine::Ticks midnight = now - now % engine::kTicksPerDay;
        SetPackFinishTime(midnight + engine::kTicksPerDay);
        NextPack(queue);
    }
    // Sent after the record has moved on, so a listener that reads it sees the next pack.
    EventDispatcher* bus = EventDispatcher::Instance();
    bus->Dispatch(StructDefine::OnBuyLocalShopSale{});
    bus->Dispatch(kSalePackChannel);
}

bool LocalShopDataSave::HasPackToShow(engine::Ticks now) const {
    return !bc && QueueStartTime() < now && now < QueueFinishTime() && PackStartTime() < now && now < PackFinishTime();
}

bool LocalShopDataSave::IsQueueTimeOut(engine::Ticks now) const {
    return now <= QueueStartTime() || now >= QueueFinishTime();
}

// Both ends count as out, and so does the time before the start, as for a pack still waiting for
// midnight.
bool LocalShopDataSave::IsPackTimeOut(engine::Ticks now) const {
    return now <= PackStartTime() || now >= PackFinishTime();
}

bool LocalShopDataSave::IsPackActiveAt(const ShopQueue* queue, int pack) {
    const LocalShopDataBase* data = queue == nullptr ? nullptr : queue->GetShopData(pack);
    return data != nullptr && data->Active();
}

bool LocalShopDataSave::IsPackActiveAt(const ShopsDataBase* table, int queue, int pack) {
    return table != nullptr && IsPackActiveAt(table->GetShopQueue(queue), pack);
}

}  // namespace game
