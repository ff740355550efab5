#pragma once
// View<TModel, TData>: the base of a view over a model (a configuration record) and its data
// (the saved state). SetView stores both and returns the view; Show draws it.
//
//     class SalePackView : public View<LocalShopDataBase, LocalShopDataSave> { void Show() override; };
//     view.SetView(pack, save).Show();
#include "engine/core/Component.h"

namespace game {

template <class TModel, class TData>
class View : public engine::Component {
public:
    TModel Model() const { return model_; }
    TData Data() const { return data_; }
    View& SetView(TModel model, TData data) {
        model_ = std::move(model);
        data_ = std::move(data);
        return *this;
    }
    virtual void Show() = 0;

protected:
    TModel model_{};
    TData data_{};
};

}  // namespace game
