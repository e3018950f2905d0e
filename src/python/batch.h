// The batch calls over NumPy arrays: the strengths of an array of hands, the categories of an
// array of strengths.
#pragma once

#include <pybind11/numpy.h>

#include <cstdint>

#include "holdem/cards/card.h"

namespace holdem::python {

// The strengths of an array of shape (n, 5), (n, 6) or (n, 7) of any integer type, in any order
// or strides, as a uint16 array of n, on up to `threads` threads (0 for every core) without the
// interpreter lock. Any object that NumPy turns into such an array is taken.
// Raises TypeError for an array of another type, and ValueError for another shape or, naming the
// first bad row and card from 0, for a code that is not a card or a card twice in a row.
pybind11::array_t<std::uint16_t> strengthsOf(const pybind11::object& hands, unsigned threads);

// The category of an integer that is a strength; raises ValueError, saying the range, for any
// other.
HandCategory categoryOfInteger(std::int64_t strength);

// The categories, as numbers 0 to 8, of an integer array of strengths of any shape, as a uint8
// array of that shape. Raises TypeError for an array of another type and ValueError, naming the
// first, for a number that is not a strength.
pybind11::array_t<std::uint8_t> categoriesOf(const pybind11::object& strengths);

}  // namespace holdem::python
