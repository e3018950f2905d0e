// The weights of range items as text.
#include "weight_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>

namespace holdem::equity {

std::optional<double> numberOfText(std::string_view text, int shift) {
    const std::size_t point = std::min(text.find('.'), text.size());
    std::string digits;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == point) continue;
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        digits += text[i];
    }
    if (digits.empty()) return std::nullopt;
    // The digits as one integer with an exponent, which strtod rounds once to the nearest double
    // (a subnormal one too), where dividing by a power of ten would round twice. With no point in
    // it, the locale's decimal point does not matter. (Not std::from_chars, which some standard
    // libraries still lack for doubles.)
    const std::size_t fraction = point < text.size() ? text.size() - point - 1 : 0;
    digits += "e-" + std::to_string(fraction + static_cast<std::size_t>(shift));
    char* end = nullptr;
    const double number = std::strtod(digits.c_str(), &end);
    if (end != digits.c_str() + digits.size()) return std::nullopt;
    return number;
}

std::string textOfWeight(double weight) {
    // The longest shortest text of a double without an exponent, of the least one above 0.
    std::array<char, 400> text{};
    const auto result =
        std::to_chars(text.data(), text.data() + text.size(), weight, std::chars_format::fixed);
    return {text.data(), result.ptr};
}

}  // namespace holdem::equity
