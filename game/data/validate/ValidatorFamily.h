#pragma once
// The base of one family of the asset validator's rules (the battle tables, the economy tables,
// the boss templates, ...): the assets it reads and the validator it reports each break through.
//
//     class CardTablesValidator : public ValidatorFamily {
//     public:
//         using ValidatorFamily::ValidatorFamily;
//         bool ValidateAll();
//     };
namespace engine {
class AssetDatabase;
}

namespace game {

class AssetValidator;

class ValidatorFamily {
public:
    ValidatorFamily(engine::AssetDatabase& assets, AssetValidator& report) : assets_(assets), report_(report) {}

protected:
    engine::AssetDatabase& assets_;
    AssetValidator& report_;
};

}  // namespace game
