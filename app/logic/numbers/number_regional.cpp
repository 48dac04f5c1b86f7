#include "decimal_scan.h"
#include <logic/numbers/numbers.h>

namespace titrava {
namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

}  // namespace

std::optional<double> readRegionalNumber(std::string_view text, char decimalSeparator)
{
    if (text.empty())
        return 0.0;
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    const auto body = text.substr(begin, end - begin);
    const auto scanned = detail::scanDecimal(body, 0, {decimalSeparator, false});
    if (!scanned.found || scanned.overflow || scanned.end != body.size())
        return std::nullopt;
    return scanned.value;
}

std::optional<double> readAtomicMass(std::string_view text, char decimalSeparator)
{
    if (text.empty())
        return std::nullopt;
    auto mass = readRegionalNumber(text, decimalSeparator);
    if (!mass && decimalSeparator != '.')
        mass = readRegionalNumber(text, '.');
    return mass;
}

int atomicMassDecimals(std::string_view text, char decimalSeparator)
{
    auto point = text.find(decimalSeparator);
    if (point == std::string_view::npos)
        point = text.find('.');
    if (point == std::string_view::npos)
        return 0;
    int places = 0;
    for (auto i = point + 1; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        ++places;
    return places;
}

std::string regionalText(std::string_view stored, char decimalSeparator)
{
    std::string text(stored);
    const std::size_t point = text.find('.');
    if (decimalSeparator == '.' || point == std::string::npos)
        return text;
    std::size_t i = text[0] == '-' || text[0] == '+' ? 1 : 0;
    const auto digits = [&text](std::size_t from, std::size_t to) {
        if (from >= to)
            return false;
        for (std::size_t k = from; k < to; ++k)
            if (text[k] < '0' || text[k] > '9')
                return false;
        return true;
    };
    if (digits(i, point) && digits(point + 1, text.size()))
        text[point] = decimalSeparator;
    return text;
}

}  // namespace titrava
