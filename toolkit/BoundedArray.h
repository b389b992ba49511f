#pragma once

#include <cstddef>
#include <vector>

#include "toolkit/Int16.h"
#include "toolkit/RuntimeError.h"

namespace toolkit {

// An array with declared lower and upper bounds, each element existing for
// the array's whole life. An index outside the bounds raises the subscript
// error rather than touching memory.
template <class T>
class BoundedArray {
public:
    BoundedArray(long lower, long upper)
        : lower_(lower), upper_(upper), items_(static_cast<std::size_t>(upper - lower + 1))
    {
    }

    long lower() const { return lower_; }
    long upper() const { return upper_; }

    T& operator()(long index) { return items_[slot(index)]; }
    const T& operator()(long index) const { return items_[slot(index)]; }
    T& operator()(Int16 index) { return (*this)(long(index)); }
    const T& operator()(Int16 index) const { return (*this)(long(index)); }

private:
    std::size_t slot(long index) const
    {
        if (index < lower_ || index > upper_)
            raiseError(ErrorCode::SubscriptOutOfRange);
        return static_cast<std::size_t>(index - lower_);
    }

    long lower_;
    long upper_;
    std::vector<T> items_;
};

}  // namespace toolkit
