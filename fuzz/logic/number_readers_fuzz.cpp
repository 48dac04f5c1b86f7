// Any text through every number reader and the calculators; the default texts must read
// back to the number they show.
#include <logic/numbers/numbers.h>
#include <logic/solutions/solution_calculators.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// A text the regional reader accepts with "." is one strtod reads to the same value.
void crossCheckRegional(std::string_view text)
{
    const auto value = titrava::readRegionalNumber(text, '.');
    if (!value || text.empty())
        return;
    const std::string copy(text);
    require(std::strtod(copy.c_str(), nullptr) == *value);
}

void roundTrip(std::string_view bytes, char separator)
{
    if (bytes.size() < sizeof(double))
        return;
    double d;
    std::memcpy(&d, bytes.data(), sizeof d);
    float f;
    std::memcpy(&f, bytes.data(), sizeof f);
    // Fifteen digits round the largest doubles up beyond the range: only those may fail.
    if (std::isfinite(d)) {
        const auto back =
            titrava::readRegionalNumber(titrava::formatDouble(d, separator), separator);
        if (back)
            require(std::fabs(*back - d) <= std::fabs(d) * 1e-14);
        else
            require(std::fabs(d) > 1.797693134862315e308);
    }
    if (std::isfinite(f)) {
        const auto text = titrava::formatSingle(f, separator);
        require(text.size() <= 14);
        const auto back = titrava::readRegionalNumber(text, separator);
        require(back && std::fabs(*back - f) <= std::fabs(f) * 1e-6);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const char separator = size > 0 && (data[0] & 1) ? ',' : '.';

    const auto input = titrava::readInputNumber(bytes, separator);
    require(input ? std::isfinite(*input)
                  : input.failure().message == titrava::kNotANumber ||
                        input.failure().message == titrava::kBeyondRange);
    const auto cell = titrava::readCellNumber(bytes);
    require(!cell || std::isfinite(*cell));
    const auto regional = titrava::readRegionalNumber(bytes, separator);
    require(!regional || std::isfinite(*regional));
    crossCheckRegional(bytes);
    roundTrip(bytes, separator);

    // Three fields split at the first two bytes 0x7C ("|").
    const auto a = bytes.find('|');
    const auto b = a == std::string_view::npos ? a : bytes.find('|', a + 1);
    const auto first = bytes.substr(0, a);
    const auto second =
        a == std::string_view::npos ? std::string_view{} : bytes.substr(a + 1, b - a - 1);
    const auto third = b == std::string_view::npos ? std::string_view{} : bytes.substr(b + 1);
    for (const auto& r : {titrava::computeMassNeeded(first, second, third, separator),
                          titrava::computeConcentration(first, second, third, separator)})
        require(r ? !r->text.empty()
                  : r.failure().message.empty() || r.failure().message == titrava::kOopsMessage);
    return 0;
}
