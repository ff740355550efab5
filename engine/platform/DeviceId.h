#pragma once
// The device's id: a random UUID (version 4) made on first start and kept in
// the file "device_id" of the data folder. The game uses it as a folder name, so
// what the file holds is checked to be a canonical lowercase UUID before use; a
// missing or invalid file is replaced by a new id.
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class DataFolder;

class DeviceId {
public:
    static constexpr std::string_view kFile = "device_id";

    // Fills the span with random bytes; false when it could not. Tests pass a seeded one.
    using RandomBytes = std::function<bool(std::span<unsigned char>)>;

    // The stored id, or a new one that is then stored. When the folder cannot be
    // written the new id still serves this run (with a warning).
    static std::string Get(const DataFolder& folder, const RandomBytes& random = {});

    // "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" with y one of 8, 9, a, b.
    static std::string NewUuid(const RandomBytes& random = {});
    static bool IsValidUuid(std::string_view text);
};

}  // namespace engine
