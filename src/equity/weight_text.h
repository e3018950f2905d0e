// The weights of range items as text: read from an item's number, written back as the shortest
// decimal that reads as the same weight.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace holdem::equity {

// Whether a number is a weight: from 0 to 1, and so not NaN.
inline bool isWeight(double weight) {
    return weight >= 0 && weight <= 1;
}

// The number of digits with at most one point among them and at least one digit ("0.5", "1",
// ".25", "12.5"), divided by 10 to the power `shift` (2 for a percentage) and rounded once, to
// the nearest double; none for any other text, such as "1e-3", "-1" or "inf".
std::optional<double> numberOfText(std::string_view text, int shift);

// The shortest decimal without an exponent that numberOfText(text, 0) reads as the same number,
// for a number of 0 or more: "0.5", "1", "0.00001"; for any other, as std::to_chars writes it
// ("-0.5", "nan", "inf").
std::string textOfWeight(double weight);

}  // namespace holdem::equity
