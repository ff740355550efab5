#pragma once
// ViewBase<T>: the base of a view over one record. SetModel stores it and returns the view.
#include "engine/core/Component.h"

namespace game {

template <class T>
class ViewBase : public engine::Component {
public:
    T dataBase() const { return dataBase_; }
    ViewBase& SetModel(T dataBase) {
        dataBase_ = std::move(dataBase);
        return *this;
    }
    virtual void Show() = 0;

protected:
    T dataBase_{};
};

}  // namespace game
