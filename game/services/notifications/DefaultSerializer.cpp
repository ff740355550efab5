/*
 * Saves the pending notifications to a compact binary file and reads them back as platform
 * notifications. Encode lays out a version byte, a count and the records; Serialize writes these
 * bytes to a temporary file and renames it over the real one. Deserialize takes the fields in the
 * same order through Reader, which checks sizes before touching the bytes. One bad record rejects
 * the whole file.
 */
#include "game/services/notifications/DefaultSerializer.h"

#include "engine/platform/Cipher.h"
#include "game/framework/console/Logs.h"
#include "game/services/notifications/IGameNotification.h"
#include "game/services/notifications/IGameNotificationsPlatform.h"
#include "game/services/notifications/PendingNotification.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>
#include <system_error>

namespace game {
namespace {

// The largest tick count of a local date-time (9999-12-31 23:59:59.9999999).
constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

// Writes the lowest byte first whatever the machine's byte order, so 0x01020304 becomes 04 03 02
// 01. Going through the unsigned type makes the shifts of negative values bring in zeros.
template <class T>
void PutLittle(std::string& out, T value) {
    auto bits = static_cast<std::make_unsigned_t<T>>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        out.push_back(static_cast<char>(bits & 0xFF));
        bits = static_cast<std::make_unsigned_t<T>>(bits >> 8);
    }
}

// The length goes first, seven bits a byte from the low end, with the top bit set while more
// follow: 300 becomes AC 02. The loop runs at least once, so an empty string still writes one 0
// byte.
void PutString(std::string& out, const std::string& text) {
    auto length = static_cast<std::uint32_t>(text.size());
    do {
        std::uint8_t byte = length & 0x7F;
        length >>= 7;
        if (length != 0) byte |= 0x80;
        out.push_back(static_cast<char>(byte));
    } while (length != 0);
    out += text;
}

// Reads the file's bytes with every size checked against what is left.
class Reader {
public:
    // Keeps a reference only, so the byte string must outlive the reader.
    explicit Reader(const std::string& bytes) : bytes_(bytes) {}

    std::size_t Left() const { return bytes_.size() - pos_; }
    const std::string& problem() const { return problem_; }

    bool U8(std::uint8_t& value, const char* field) {
        if (!Need(1, field)) return false;
        value = static_cast<std::uint8_t>(bytes_[pos_++]);
        return true;
    }
    bool Flag(bool& value, const char* field) {
        std::uint8_t byte = 0;
        if (!U8(byte, field)) return false;
        if (byte > 1) return Fail(std::string(field) + " is " + std::to_string(byte) + ", not 0 or 1");
        value = byte == 1;
        return true;
    }
    template <class T>
    bool Little(T& value, const char* field) {
        if (!Need(sizeof(T), field)) return false;
        std::make_unsigned_t<T> bits = 0;
        // Each char passes through uint8_t first; a signed char of 0xFF would otherwise widen to
        // all ones and spoil the higher bytes.
        for (std::size_t i = 0; i < sizeof(T); ++i)
            bits |= static_cast<std::make_unsigned_t<T>>(static_cast<std::uint8_t>(bytes_[pos_ + i])) << (8 * i);
        pos_ += sizeof(T);
        value = static_cast<T>(bits);
        return true;
    }
    bool String(std::string& value, const char* field) {
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            std::uint8_t byte = 0;
            if (!U8(byte, field)) return false;
            // The fifth byte may carry only three bits, which caps a length at 2^31 - 1. The mask
            // also refuses a continuation bit here, so the loop ends within five bytes.
            if (shift == 28 && (byte & 0xF8) != 0) return Fail(std::string(field) + " has a malformed length");
            length |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
            if ((byte & 0x80) == 0) break;
        }
        // Tested before the copy, since assign would quietly take fewer bytes and pos_ would run
        // past the end.
        if (length > Left()) {
            return Fail(std::string(field) + " claims " + std::to_string(length) + " bytes, " +
                        std::to_string(Left()) + " are left");
        }
        value.assign(bytes_, pos_, length);
        pos_ += length;
        if (!engine::Cipher::IsValidUtf8(value)) return Fail(std::string(field) + " is not UTF-8 text");
        return true;
    }
    // Returns false so that a failing read can report and return in one statement.
    bool Fail(std::string problem) {
        problem_ = std::move(problem);
        return false;
    }

private:
    // pos_ moves only after this check, so it never passes the end and the subtraction in Left
    // cannot wrap.
    bool Need(std::size_t size, const char* field) {
        if (Left() >= size) return true;
        return Fail(std::string("the file ends inside ") + field);
    }

    const std::string& bytes_;
    std::size_t pos_ = 0;
    std::string problem_;
};

}  // namespace

std::string DefaultSerializer::Encode(const std::vector<std::shared_ptr<PendingNotification>>& notifications) {
    std::string out;
    out.push_back(static_cast<char>(Version));
    std::int32_t count = 0;
    // Must count exactly the entries the loop below writes; a null entry, or one without a
    // notification, is left out of both.
    for (const auto& pending : notifications) count += pending && pending->Notification ? 1 : 0;
    PutLittle<std::int32_t>(out, count);
    for (const auto& pending : notifications) {
        if (!pending || !pending->Notification) continue;
        const IGameNotification& n = *pending->Notification;
        // A flag byte tells whether the id follows, so a missing id costs one byte and a present
        // one five.
        out.push_back(n.Id() ? 1 : 0);
        if (n.Id()) PutLittle<std::int32_t>(out, *n.Id());
        PutString(out, n.Title());
        PutString(out, n.Body());
        PutString(out, n.Subtitle());
        PutString(out, n.Group());
        out.push_back(n.BadgeNumber() ? 1 : 0);
        if (n.BadgeNumber()) PutLittle<std::int32_t>(out, *n.BadgeNumber());
        // The game never saves one without a time; such a record reads back as long past.
        PutLittle<std::int64_t>(out, n.DeliveryTime().value_or(0));
    }
    return out;
}

bool DefaultSerializer::Serialize(const std::vector<std::shared_ptr<PendingNotification>>& notifications) {
    const std::string bytes = Encode(notifications);
    // Writing beside the target keeps the previous list intact if the write fails halfway.
    std::filesystem::path temp = filename_;
    temp += ".tmp";
    std::error_code error;
    // An error here is not tested; without the directory the stream fails to open, and the check
    // after the flush reports it.
    if (filename_.has_parent_path()) std::filesystem::create_directories(filename_.parent_path(), error);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Pushes out the buffered bytes so that a failed write shows in the stream state before it
        // is tested.
        out.flush();
        if (!out) {
            Logs::LogErrorFormat("[Notifications] {0}: cannot write the pending notifications", temp.string());
            std::filesystem::remove(temp, error);
            return false;
        }
    }
    // The stream's scope has ended, so the file is closed by now; Windows may refuse to rename an
    // open one.
    std::filesystem::rename(temp, filename_, error);
    if (error) {
        Logs::LogErrorFormat("[Notifications] {0}: cannot replace the file: {1}", filename_.string(), error.message());
        std::filesystem::remove(temp, error);
        return false;
    }
    return true;
}

std::optional<std::vector<std::shared_ptr<IGameNotification>>> DefaultSerializer::Deserialize(
    IGameNotificationsPlatform& platform) {
    std::error_code error;
    // No file is the normal first run, so this returns nothing without logging an error.
    if (!std::filesystem::exists(filename_, error)) return std::nullopt;
    auto unreadable = [&](const std::string& problem) {
        Logs::LogErrorFormat("[Notifications] {0}: {1}; read as no saved notifications", filename_.string(), problem);
        return std::nullopt;
    };
    if (!std::filesystem::is_regular_file(filename_, error)) return unreadable("is not a file");
    const std::uintmax_t size = std::filesystem::file_size(filename_, error);
    if (error) return unreadable("cannot read the file: " + error.message());
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (size > kMaxFileBytes) {
        return unreadable(std::to_string(size) + " bytes is more than a saved list can be (" +
                          std::to_string(kMaxFileBytes) + ")");
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    std::ifstream in(filename_, std::ios::binary);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!in || in.gcount() != static_cast<std::streamsize>(bytes.size())) return unreadable("cannot read the file");

    Reader reader(bytes);
    std::uint8_t version = 0;
    std::int32_t count = 0;
    if (!reader.U8(version, "version") || !reader.Little(count, "count")) return unreadable(reader.problem());
    if (count < 0) return unreadable("count is " + std::to_string(count));
    // Bounds the reserve below by what the bytes could hold. Even a record with empty strings and
    // no id or badge takes 14 bytes: two flags, four lengths and eight bytes of ticks. Dividing,
    // rather than multiplying the count, avoids overflow.
    if (static_cast<std::size_t>(count) > reader.Left() / kMinRecordSize) {
        return unreadable("count " + std::to_string(count) + " is more than the " + std::to_string(reader.Left()) +
                          " bytes left can hold");
    }
    std::vector<std::shared_ptr<IGameNotification>> read;
    read.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        bool hasId = false;
        bool hasBadge = false;
        std::int32_t id = 0;
        std::int32_t badge = 0;
        std::int64_t ticks = 0;
        std::string title, body, subtitle, group;
        // The order is the one Encode writes. The chain stops at the first failure, so the
        // reported problem names the field that broke.
        const bool ok = reader.Flag(hasId, "hasId") && (!hasId || reader.Little(id, "id")) &&
                        reader.String(title, "title") && reader.String(body, "body") &&
                        reader.String(subtitle, "subtitle") && reader.String(group, "group") &&
                        reader.Flag(hasBadge, "hasBadge") && (!hasBadge || reader.Little(badge, "badge")) &&
                        reader.Little(ticks, "deliveryTicks");
        if (!ok) return unreadable("record " + std::to_string(i) + ": " + reader.problem());
        if (ticks < 0 || ticks > kMaxTicks)
            return unreadable("record " + std::to_string(i) + ": deliveryTicks " + std::to_string(ticks) +
                              " is no date");
        std::shared_ptr<IGameNotification> n = platform.CreateNotification();
        if (!n) return unreadable("the platform made no notification");
        if (hasId) n->SetId(id);
        n->SetTitle(std::move(title));
        n->SetBody(std::move(body));
        n->SetSubtitle(std::move(subtitle));
        n->SetGroup(std::move(group));
        if (hasBadge) n->SetBadgeNumber(badge);
        n->SetDeliveryTime(ticks);
        read.push_back(std::move(n));
    }
    // Only a list over the limit is sorted; a shorter one keeps the file's order. Equal times keep
    // their file order too, and the cut then drops the latest deliveries.
    if (read.size() > kMaxPending) {
        std::stable_sort(read.begin(), read.end(), [](const auto& a, const auto& b) {
            return a->DeliveryTime() < b->DeliveryTime();
        });
        Logs::LogErrorFormat("[Notifications] {0}: {1} saved notifications; the soonest {2} are kept",
                             filename_.string(), read.size(), kMaxPending);
        read.resize(kMaxPending);
    }
    return read;
}

}  // namespace game
