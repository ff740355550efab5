#pragma once
// The keyed-asset base by any key type (TKey): a data asset of entries of T, with no entries or
// lookups of its own. Tables keyed by an enumeration use STODatastageBaseEnum.
namespace game {

template <class T, class TKey>
class STODatastageBase {
public:
    using Entry = T;
    using Key = TKey;

    virtual ~STODatastageBase() = default;
};

}  // namespace game
