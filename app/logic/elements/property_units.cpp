#include <logic/elements/property_units.h>

#include <logic/numbers/numbers.h>
#include <logic/numbers/significant_figures.h>

#include <algorithm>

namespace titrava {
namespace {

constexpr double kZeroCelsius = 273.15;
constexpr double kFahrenheitPerKelvin = 1.8;
constexpr double kZeroFahrenheitInKelvin = 459.67 / 1.8;
// The Faraday constant in kJ mol⁻¹ per eV: e × N_A / 1000, exact since the SI of 2019.
constexpr double kKilojoulesPerMolePerElectronVolt = 96.48533212331;
constexpr int kMostEnergyFigures = 6;

enum class Quantity { Other, Temperature, TemperatureDifference, Energy };

Quantity quantityOf(std::string_view heading)
{
    const auto [name, unit] = splitHeading(heading);
    if (unit == "eV")
        return Quantity::Energy;
    if (unit != "K")
        return Quantity::Other;
    return name.ends_with("range") ? Quantity::TemperatureDifference : Quantity::Temperature;
}

void appendSuperscript(std::string& out, std::string_view digits)
{
    static constexpr const char* kSuperscripts[] = {"⁰", "¹", "²", "³", "⁴",
                                                    "⁵", "⁶", "⁷", "⁸", "⁹"};
    for (char c : digits)
        out += c == '-' ? "⁻" : kSuperscripts[c - '0'];
}

bool isExponent(std::string_view text)
{
    const auto digits = text.starts_with('-') ? text.substr(1) : text;
    return !digits.empty() &&
           std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string displayToken(std::string_view token)
{
    if (token == "uOhm")
        return "µΩ";
    std::string out;
    if (const auto caret = token.find('^');
        caret != std::string_view::npos && isExponent(token.substr(caret + 1))) {
        out = token.substr(0, caret);
        appendSuperscript(out, token.substr(caret + 1));
        return out;
    }
    // Letters, then an exponent: "cm3", "K-1".
    const auto split = token.find_first_of("-0123456789");
    if (split != 0 && split != std::string_view::npos && isExponent(token.substr(split))) {
        out = token.substr(0, split);
        appendSuperscript(out, token.substr(split));
        return out;
    }
    return std::string(token);
}

// Decimals as written ("234.32" 2); nothing for exponent form, whose decimals say nothing.
std::optional<int> decimalsOf(std::string_view text)
{
    if (text.find_first_of("eE") != std::string_view::npos)
        return std::nullopt;
    const auto point = text.find('.');
    return point == std::string_view::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

}  // namespace

HeadingParts splitHeading(std::string_view heading)
{
    const auto slash = heading.find(" /");
    if (slash == std::string_view::npos)
        return {heading, {}};
    return {heading.substr(0, slash), heading.substr(slash + 2)};
}

std::string displayUnit(std::string_view fileUnit)
{
    std::string out;
    std::size_t begin = 0;
    while (begin <= fileUnit.size()) {
        const auto end = std::min(fileUnit.find(' ', begin), fileUnit.size());
        if (begin > 0)
            out += ' ';
        out += displayToken(fileUnit.substr(begin, end - begin));
        begin = end + 1;
    }
    return out;
}

std::optional<double> propertyValue(std::string_view stored)
{
    if (stored.find_first_not_of(" \t") == std::string_view::npos)
        return std::nullopt;
    return readRegionalNumber(stored, '.');
}

std::vector<Unit> unitChoices(std::string_view heading)
{
    switch (quantityOf(heading)) {
    case Quantity::Temperature:
    case Quantity::TemperatureDifference:
        return {Unit::Kelvin, Unit::Celsius, Unit::Fahrenheit};
    case Quantity::Energy:
        return {Unit::ElectronVolt, Unit::KilojoulePerMole};
    case Quantity::Other:
        break;
    }
    return {Unit::AsStored};
}

std::string unitSymbol(Unit unit, std::string_view heading)
{
    switch (unit) {
    case Unit::Kelvin:
        return "K";
    case Unit::Celsius:
        return "°C";
    case Unit::Fahrenheit:
        return "°F";
    case Unit::ElectronVolt:
        return "eV";
    case Unit::KilojoulePerMole:
        return "kJ mol⁻¹";
    case Unit::AsStored:
        break;
    }
    const auto unitText = splitHeading(heading).unit;
    return unitText.empty() ? std::string() : displayUnit(unitText);
}

std::optional<double> convertValue(double stored, std::string_view heading, Unit unit)
{
    const Quantity quantity = quantityOf(heading);
    const auto offered = unitChoices(heading);
    if (std::find(offered.begin(), offered.end(), unit) == offered.end())
        return std::nullopt;
    const bool difference = quantity == Quantity::TemperatureDifference;
    switch (unit) {
    case Unit::Celsius:
        return difference ? stored : stored - kZeroCelsius;
    case Unit::Fahrenheit:
        return kFahrenheitPerKelvin * (difference ? stored : stored - kZeroFahrenheitInKelvin);
    case Unit::KilojoulePerMole:
        return stored * kKilojoulesPerMolePerElectronVolt;
    case Unit::AsStored:
    case Unit::Kelvin:
    case Unit::ElectronVolt:
        break;
    }
    return stored;
}

std::string convertedText(std::string_view stored, std::string_view heading, Unit unit,
                          char decimalSeparator)
{
    const auto value = propertyValue(stored);
    if (!value)
        return {};
    const auto converted = convertValue(*value, heading, unit);
    if (!converted)
        return {};
    if (unit == unitChoices(heading).front()) {
        std::string text(stored);
        std::replace(text.begin(), text.end(), '.', decimalSeparator);
        return text;
    }
    if (const auto decimals = decimalsOf(stored);
        decimals && quantityOf(heading) != Quantity::Energy)
        return formatFixed(roundHalfUp(*converted, *decimals), *decimals, decimalSeparator);
    const int figures = std::min(significantFiguresOf(stored, '.').value_or(kMostEnergyFigures),
                                 kMostEnergyFigures);
    return formatSignificant(*converted, figures, decimalSeparator);
}

}  // namespace titrava
