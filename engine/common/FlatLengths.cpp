/*
 * Turns the flat lengths computed by a family's gross step into a pass or a refusal.
 * flatLengthVanishes compares each length with a tolerance scaled by the part's limit.
 * checkFlatLengths walks the parts in the given order: at the first vanishing one it discards
 * pending arithmetic faults and reports a bilingual error built by flatLengthMessage.
 * anyFlatLengthVanishes asks the same question without reporting. The message takes its part words
 * from wordsOf and its lengths from centimetres.
 */
#include "FlatLengths.h"

#include <algorithm>
#include <charconv>

#include "ArithmeticGuard.h"
#include "MessageSink.h"

namespace korvane {
namespace {

// Lengths in the message: four decimals of a centimetre, trailing zeros
// dropped; the Russian text with a decimal comma.
constexpr int kMessageDecimals = 4;

} // namespace

std::string centimetres(Real value, bool russian)
{
    char buffer[64];
    // Fixed notation with exactly four decimals, so 2.5 prints as "2.5000" before trimming.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                      std::chars_format::fixed, kMessageDecimals);
    std::string text(buffer, result.ptr);
    // Trailing zeros are cut only after a decimal point, so the zeros of a whole number are kept:
    // "2.5000" becomes "2.5", and "3.0000" becomes "3." and then "3".
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    // A tiny negative such as -0.00001 prints as "-0.0000" and trims to "-0". It is written as
    // plain "0".
    if (text == "-0")
        text = "0";
    if (russian)
        std::replace(text.begin(), text.end(), '.', ',');
    // The unit follows the number after a space, in the message's language.
    return text + (russian ? " см" : " cm");
}

namespace {

struct PartWords {
    const char *english;
    const char *russian; // genitive: "плоская часть ..."
    char symbol;
};

// Gives, for each plate, the English name, the Russian genitive and the symbol of its outer
// dimension. An enum value outside the four cases gets empty words and '?'.
PartWords wordsOf(FlatPart part)
{
    switch (part) {
    case FlatPart::Web: return {"the web", "стенки", 'h'};
    case FlatPart::Flange: return {"flange", "полки", 'b'};
    case FlatPart::Lip: return {"lip", "отгиба", 'c'};
    case FlatPart::Return: return {"return", "второго отгиба", 'd'};
    }
    return {"", "", '?'};
}

} // namespace

bool flatLengthVanishes(const FlatLength &part)
{
    // The threshold is 1e-12 times the limit, and never less than 1e-12 cm. A limit of 0.5 still
    // gives 1e-12, and a limit of 3 gives 3e-12. Any zero or negative flat length vanishes.
    return static_cast<Real>(part.flat) <= kFlatLengthTolerance * std::max(part.limit, 1.0L);
}

std::string flatLengthMessage(const SectionFamilyName &family, const FlatLength &part)
{
    const PartWords words = wordsOf(part.part);
    std::string englishPart = words.english, russianPart = words.russian;
    std::string symbol(1, words.symbol);
    // The web keeps "the web" and "h" whatever its side. Flange side 1 gives "flange 1" and "b1",
    // while side 0 gives "the flange" and "b".
    if (part.part != FlatPart::Web) {
        if (part.side > 0) {
            englishPart += ' ' + std::to_string(part.side);
            russianPart += ' ' + std::to_string(part.side);
            symbol += std::to_string(part.side);
        } else {
            englishPart = "the " + englishPart;
        }
    }
    // The English paragraph comes first and the Russian one after a newline and a space. Each
    // states the flat length and the limit, the English with a decimal point and the Russian with
    // a comma.
    return std::string(family.english) + ". Calculation of the effective section properties:\n" + "The flat part of "
        + englishPart + " has zero or negative length (" + centimetres(part.flat, false) + "): dimension " + symbol
        + " must be greater than " + centimetres(part.limit, false) + ". Update input data.\n " + family.russian
        + ". Вычисление характеристик эффективного сечения:\n Плоская часть " + russianPart
        + " имеет нулевую или отрицательную длину (" + centimetres(part.flat, true) + "): размер " + symbol
        + " должен быть больше " + centimetres(part.limit, true) + ". Откорректируйте данные";
}

bool checkFlatLengths(const SectionFamilyName &family, std::initializer_list<FlatLength> parts)
{
    // The initializer list is viewed as a span, so both overloads run the same loop.
    return checkFlatLengths(family, std::span<const FlatLength>(parts.begin(), parts.size()));
}

bool anyFlatLengthVanishes(std::span<const FlatLength> parts)
{
    return std::any_of(parts.begin(), parts.end(), [](const FlatLength &part) { return flatLengthVanishes(part); });
}

bool checkFlatLengths(const SectionFamilyName &family, std::span<const FlatLength> parts)
{
    // Only the first vanishing part is reported, and the parts after it are not examined.
    for (const FlatLength &part : parts)
        if (flatLengthVanishes(part)) {
            // A plate of no flat length may have made the gross step's
            // arithmetic fail (a root or an angle of a negative length): the
            // refusal below is the answer, not those faults.
            discardArithmeticFaults();
            reportMessage(flatLengthMessage(family, part), MessageIcon::Error);
            return false;
        }
    // An empty list passes.
    return true;
}

} // namespace korvane
