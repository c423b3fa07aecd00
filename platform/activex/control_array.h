#pragma once
// A control array of elements: element 0 is made by the control, further elements are
// loaded as copies of the first one (hidden until shown) and unloaded again. Indexes need
// not be contiguous.

#include <QPointer>
#include <functional>
#include <map>
#include <vector>

#include "activex/element.h"
#include "activex/errors.h"

namespace ax {

template <class T>
class ControlArray {
  public:
    // The array's first element, index 0.
    explicit ControlArray(T* first) {
        first->extender().setIndex(0);
        elements_[0] = first;
    }

    // Error 340 for an index that is not loaded.
    T* operator()(int index) const {
        const auto it = elements_.find(index);
        if (it == elements_.end() || !it->second) err::raise(err::ElementDoesNotExist);
        return it->second;
    }
    T* operator[](int index) const { return (*this)(index); }
    bool exists(int index) const {
        const auto it = elements_.find(index);
        return it != elements_.end() && it->second;
    }

    // A copy of the lowest element under the index (error 360 when it is loaded already);
    // every handler given to onLoad is connected to it.
    T* Load(int index) {
        if (exists(index)) err::raise(err::ObjectAlreadyLoaded);
        if (index < 0 || index > 32767) err::raise(err::ElementDoesNotExist);
        T* element = static_cast<T*>((*this)(LBound())->clone());
        element->extender().setIndex(int16_t(index));
        elements_[index] = element;
        for (const auto& connect : onLoad_)
            connect(element);
        return element;
    }
    // Destroys a loaded element; element 0, made with the control, stays (error 362).
    void Unload(int index) {
        T* element = (*this)(index);
        if (index == 0) err::raise(err::CannotUnloadFirstElement);
        elements_.erase(index);
        delete element;
    }

    int LBound() const { return elements_.begin()->first; }
    int UBound() const { return elements_.rbegin()->first; }
    int Count() const { return int(elements_.size()); }

    // Handlers for every element, now and as they are loaded (events of an array carry
    // the element; its Index tells which).
    void onLoad(std::function<void(T*)> connect) {
        for (const auto& [index, element] : elements_)
            if (element) connect(element);
        onLoad_.push_back(std::move(connect));
    }

    // Elements in index order.
    std::vector<T*> elements() const {
        std::vector<T*> all;
        for (const auto& [index, element] : elements_)
            if (element) all.push_back(element);
        return all;
    }

  private:
    std::map<int, QPointer<T>> elements_;
    std::vector<std::function<void(T*)>> onLoad_;
};

}  // namespace ax
