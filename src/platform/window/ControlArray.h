// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cassert>
#include <functional>
#include <vector>

// Controls or overlays that belong together, addressed by index like the window names them.
// An array's handler receives the index of the member that raised it.
template <class T>
class ControlArray {
public:
    ControlArray() = default;
    ControlArray(std::initializer_list<T*> members) : members_(members) {}

    void add(T& member) { members_.push_back(&member); }
    int count() const { return static_cast<int>(members_.size()); }
    bool has(int index) const { return index >= 0 && index < count(); }

    T& operator()(int index) const
    {
        assert(has(index));
        return *members_.at(static_cast<std::size_t>(index));
    }

    void onClick(const std::function<void(int)>& handler)
    {
        for (int i = 0; i < count(); ++i)
            (*this)(i).onClick([handler, i] { handler(i); });
    }

    auto begin() const { return members_.begin(); }
    auto end() const { return members_.end(); }

private:
    std::vector<T*> members_;
};
