// The batch calls over NumPy arrays, which do no Python work per hand.
#include "batch.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "codes.h"
#include "holdem/cards/card.h"
#include "holdem/cards/card_set.h"
#include "holdem/equity/threads.h"
#include "holdem/eval/strength.h"

namespace py = pybind11;

namespace holdem::python {

namespace {

// The loop over rows keeps the evaluation inside it, as the caller's loop in C++ does, however many
// integer types and row sizes it is made for.
#if defined(__GNUC__)
#define HOLDEM_FLATTEN [[gnu::flatten]]
#else
#define HOLDEM_FLATTEN
#endif

// Fewer rows than this a thread would cost more to start than it saves.
constexpr py::ssize_t kLeastRowsOfThread = py::ssize_t{1} << 16;

// The first bad card of a bad row, by its row and column.
struct BadCard {
    bool found = false;
    py::ssize_t row = 0;
    py::ssize_t column = 0;
    std::string value;
    py::ssize_t repeats = -1;  // the column it repeats, or -1 for a value that is not a card
};

// The strided array of hands as the loop reads it.
struct HandRows {
    const char* data;
    py::ssize_t rows;
    py::ssize_t rowStride;
    py::ssize_t cardStride;
};

template <typename Integer>
Integer read(const char* at) {
    Integer value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

// Finds which card of a row that failed the check is at fault.
template <typename Integer, std::size_t kCards>
BadCard badCardOf(const HandRows& hands, py::ssize_t row) {
    const char* cards = hands.data + row * hands.rowStride;
    std::array<CardCode, kCards> codes{};
    for (std::size_t column = 0; column < kCards; ++column) {
        const auto value =
            read<Integer>(cards + static_cast<py::ssize_t>(column) * hands.cardStride);
        const auto at = static_cast<py::ssize_t>(column);
        if (!isCardInteger(value)) {
            return {true, row, at, std::to_string(value), -1};
        }
        codes[column] = static_cast<CardCode>(static_cast<std::int64_t>(value));
        const auto* const repeated = std::find(codes.begin(), codes.begin() + at, codes[column]);
        if (repeated != codes.begin() + at) {
            return {true, row, at, std::to_string(value), repeated - codes.begin()};
        }
    }
    // Not reached for a row that failed the check; says so rather than pass it.
    return {true, row, 0, "the row", -1};
}

// Checks each row while it reads its cards, then gives its strength; stops at the first bad row.
// Each code is read once: the codes' OR below the size of the evaluator's table by code proves
// every one an index of it, so that the masked codes the strength reads are the codes themselves.
// Distinct cards have distinct single bits there, whose sum is their union; a repeated card
// carries into another bit, and a code that is not a card sets kNotACard. Rows of adjacent codes
// are read at offsets known to the compiler.
template <typename Integer, std::size_t kCards, bool kAdjacent>
HOLDEM_FLATTEN BadCard strengthsOfRows(const HandRows& hands, std::uint16_t* strengths) {
    using Unsigned = std::make_unsigned_t<Integer>;
    const py::ssize_t cardStride = kAdjacent ? py::ssize_t{sizeof(Integer)} : hands.cardStride;
    const char* cards = hands.data;
    for (std::uint16_t* out = strengths; out != strengths + hands.rows; ++out) {
        std::array<CardCode, kCards> hand;
        Unsigned any = 0;
        CardSet sum = 0;
        CardSet all = 0;
        for (std::size_t column = 0; column < kCards; ++column) {
            const auto value = static_cast<Unsigned>(
                read<Integer>(cards + static_cast<py::ssize_t>(column) * cardStride));
            any |= value;
            hand[column] = static_cast<CardCode>(value & (detail::kCodeTableSize - 1));
            const CardSet bit = cardBitOf(hand[column]);
            sum += bit;
            all |= bit;
        }
        if (any >= detail::kCodeTableSize || sum != all || holdsNonCard(all)) [[unlikely]]
            return badCardOf<Integer, kCards>(hands, out - strengths);
        *out = static_cast<std::uint16_t>(handStrength(hand));
        cards += hands.rowStride;
    }
    return {};
}

template <typename Integer, std::size_t kCards>
BadCard strengthsOfRows(const HandRows& hands, std::uint16_t* strengths) {
    return hands.cardStride == py::ssize_t{sizeof(Integer)}
               ? strengthsOfRows<Integer, kCards, true>(hands, strengths)
               : strengthsOfRows<Integer, kCards, false>(hands, strengths);
}

template <typename Integer>
BadCard strengthsOfIntegers(const HandRows& hands, py::ssize_t cards, std::uint16_t* strengths) {
    switch (cards) {
        case 5:
            return strengthsOfRows<Integer, 5>(hands, strengths);
        case 6:
            return strengthsOfRows<Integer, 6>(hands, strengths);
        default:
            return strengthsOfRows<Integer, 7>(hands, strengths);
    }
}

// The array of an object, in the machine's own byte order; raises TypeError unless its elements
// are integers.
py::array integerArrayOf(const py::object& object, const char* what) {
    py::array array = py::array::ensure(object);
    if (!array) {
        PyErr_Clear();
        throw py::type_error(std::string(what) + " must be an integer array");
    }
    const char kind = array.dtype().kind();
    if (kind != 'i' && kind != 'u') {
        throw py::type_error(std::string(what) + " must be an array of integers, not of " +
                             py::str(array.dtype()).cast<std::string>() +
                             (kind == 'U' || kind == 'S' || kind == 'O'
                                  ? ": make card codes of texts with holdem.cards()"
                                  : ""));
    }
    // NumPy writes the machine's own order as '=' and the other as '<' or '>'.
    const char order = array.dtype().byteorder();
    if (order == '<' || order == '>') {
        array = array.attr("astype")(array.dtype().attr("newbyteorder")("="));
    }
    return array;
}

// The integer type of an array's elements, read while the interpreter lock is held.
struct IntegerType {
    bool isSigned;
    py::ssize_t size;
};

// Calls `action` with a value of the integer type; touches no Python object, so that threads
// without the interpreter lock may call it.
template <typename Action>
auto withIntegerType(IntegerType type, Action&& action) {
    const bool isSigned = type.isSigned;
    switch (type.size) {
        case 1:
            return isSigned ? action(std::int8_t{}) : action(std::uint8_t{});
        case 2:
            return isSigned ? action(std::int16_t{}) : action(std::uint16_t{});
        case 4:
            return isSigned ? action(std::int32_t{}) : action(std::uint32_t{});
        default:
            return isSigned ? action(std::int64_t{}) : action(std::uint64_t{});
    }
}

}  // namespace

py::array_t<std::uint16_t> strengthsOf(const py::object& hands, unsigned threads) {
    const py::array array = integerArrayOf(hands, "hands");
    if (array.ndim() != 2 || array.shape(1) < 5 || array.shape(1) > 7) {
        throw py::value_error("hands must be an array of shape (n, 5), (n, 6) or (n, 7), not " +
                              py::str(py::tuple(array.attr("shape"))).cast<std::string>());
    }
    const HandRows rows{static_cast<const char*>(array.data()), array.shape(0), array.strides(0),
                        array.strides(1)};
    py::array_t<std::uint16_t> strengths(rows.rows);
    std::uint16_t* out = strengths.mutable_data();
    // Each thread takes a run of rows of its own; the first bad row is the first thread's.
    const unsigned workers =
        threadsFor(threads, static_cast<std::size_t>(rows.rows / kLeastRowsOfThread));
    std::vector<BadCard> bads(workers);
    const IntegerType type{array.dtype().kind() == 'i', array.dtype().itemsize()};
    const py::ssize_t cards = array.shape(1);
    {
        py::gil_scoped_release release;
        runOnThreads(workers, [&](unsigned worker) {
            const py::ssize_t first = rows.rows * worker / workers;
            const py::ssize_t end = rows.rows * (worker + 1) / workers;
            const HandRows part{rows.data + first * rows.rowStride, end - first, rows.rowStride,
                                rows.cardStride};
            BadCard& bad = bads[worker];
            bad = withIntegerType(type, [&](auto integer) {
                return strengthsOfIntegers<decltype(integer)>(part, cards, out + first);
            });
            bad.row += first;
        });
    }
    for (const BadCard& bad : bads) {
        if (!bad.found) continue;
        std::string message = "hands[" + std::to_string(bad.row) + ", " +
                              std::to_string(bad.column) + "]: " + bad.value;
        if (bad.repeats < 0) {
            message += " is not a card";
        } else {
            message += " is in that row twice, first at column " + std::to_string(bad.repeats);
        }
        throw py::value_error(message);
    }
    return strengths;
}

HandCategory categoryOfInteger(std::int64_t strength) {
    if (strength < 1 || strength > kStrongestHand) {
        throw py::value_error(std::to_string(strength) + " is not a strength from 1 to " +
                              std::to_string(kStrongestHand));
    }
    return categoryOf(static_cast<std::uint32_t>(strength));
}

py::array_t<std::uint8_t> categoriesOf(const py::object& strengths) {
    const py::array array = integerArrayOf(strengths, "strengths");
    const py::array_t<std::int64_t, py::array::c_style | py::array::forcecast> values(array);
    py::array_t<std::uint8_t> categories(
        std::vector<py::ssize_t>(array.shape(), array.shape() + array.ndim()));
    const std::int64_t* in = values.data();
    std::uint8_t* out = categories.mutable_data();
    for (py::ssize_t i = 0; i < values.size(); ++i) {
        try {
            out[i] = static_cast<std::uint8_t>(categoryOfInteger(in[i]));
        } catch (const py::value_error& error) {
            throw py::value_error("strengths, element " + std::to_string(i) +
                                  " in C order: " + error.what());
        }
    }
    return categories;
}

}  // namespace holdem::python
