/*
 * Reads an alignment from a JSON field by handing ReadEnum the table of accepted names.
 */
#include "engine/ui/Alignment.h"

#include "engine/ui/UiJson.h"

namespace engine {

void ReadAlignment(const nlohmann::json& fields, const char* key, Alignment& out, std::string_view type) {
    // These pairs repeat the ZX_ENUM_NAMES list in Alignment.h, so a new or renamed alignment has
    // to be changed in both places to keep them in step.
    UiJson::ReadEnum(fields, key, out, type,
                     {{"UpperLeft", Alignment::UpperLeft},
                      {"UpperCenter", Alignment::UpperCenter},
                      {"UpperRight", Alignment::UpperRight},
                      {"MiddleLeft", Alignment::MiddleLeft},
                      {"MiddleCenter", Alignment::MiddleCenter},
                      {"MiddleRight", Alignment::MiddleRight},
                      {"LowerLeft", Alignment::LowerLeft},
                      {"LowerCenter", Alignment::LowerCenter},
                      {"LowerRight", Alignment::LowerRight}});
}

}  // namespace engine
