// Any bytes as an equation. A balancing must balance every element and the charge when the
// target counts them itself, in wider integers; its coefficients must be positive and share
// no factor; both written forms must read back to the same balancing. A refusal must say why
// and point inside the text.
#include <logic/equations/equation.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <numeric>
#include <string>
#include <string_view>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

std::size_t characters(std::string_view s)
{
    std::size_t n = 0;
    for (const char c : s)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

void checkBalance(const titrava::BalancedEquation& b)
{
    const auto& species = b.equation.species;
    require(!species.empty() && species.size() == b.coefficients.size());
    require(!species.front().product && species.back().product);
    std::map<int, __int128> sum;  // element -> atoms, left minus right; 0 is the charge
    std::int64_t common = 0;
    for (std::size_t i = 0; i < species.size(); ++i) {
        const auto& s = species[i];
        const std::int64_t c = b.coefficients[i];
        require(c > 0);
        common = std::gcd(common, c);
        const __int128 signedC = s.product ? -static_cast<__int128>(c) : c;
        for (const auto& e : s.formula.elements)
            sum[e.atomicNumber] += signedC * e.atoms;
        sum[0] += signedC * s.formula.charge;
        require(s.electron == s.formula.elements.empty());
        if (i > 0)
            require(s.product || !species[i - 1].product);
    }
    require(common == 1);
    for (const auto& [element, atoms] : sum)
        require(atoms == 0);
}

void checkReadBack(const titrava::BalancedEquation& b)
{
    for (const auto& text : {titrava::plainEquation(b), titrava::printedEquation(b)}) {
        const auto again = titrava::balanceEquation(text);
        require(again.ok());
        require(again->coefficients == b.coefficients);
        require(again->equation.arrow == b.equation.arrow);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto balanced = titrava::balanceEquation(text);
    if (!balanced.ok()) {
        const auto& f = balanced.failure();
        require(!f.message.empty() && f.message.back() == '.');
        require(f.column <= characters(text) + 1);
        return 0;
    }
    checkBalance(*balanced);
    checkReadBack(*balanced);
    return 0;
}
