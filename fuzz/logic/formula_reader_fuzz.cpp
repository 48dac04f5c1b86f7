// Any bytes as a formula. A reading must come only from the formula alphabet, its written
// forms must read back to the same formula, and a second, plain counter over its ASCII form
// must find the same atoms; weighing must give percentages that add up to 100.0.
#include <logic/elements/element_symbols.h>
#include <logic/formula/formula.h>
#include <logic/formula/formula_mass.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// Code points of valid UTF-8, or nothing when the bytes are not UTF-8 (then no reading).
std::vector<char32_t> codePoints(std::string_view s, bool& valid)
{
    std::vector<char32_t> out;
    valid = true;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const std::size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : 4;
        if (i + n > s.size()) {
            valid = false;
            return out;
        }
        char32_t c = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
        for (std::size_t k = 1; k < n; ++k)
            c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(c);
        i += n;
    }
    return out;
}

bool inAlphabet(char32_t c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
        return true;
    for (const char32_t ok : std::u32string_view(U" \t\r\n\u00A0()[]{}.*^+-\u2212\u00B7\u2022"
                                                 U"\u22C5\u2219\u00B9\u00B2\u00B3\u207A\u207B"))
        if (c == ok)
            return true;
    return (c >= 0x2080 && c <= 0x2089) || c == 0x2070 || (c >= 0x2074 && c <= 0x2079);
}

// Atoms counted from the reader's ASCII form by a stack of groups, independently of it.
std::map<int, std::int64_t> countPlain(const std::string& plain)
{
    std::vector<std::map<int, std::int64_t>> stack(1);
    std::map<int, std::int64_t> total;
    std::int64_t coefficient = 1;
    std::size_t i = 0;
    const auto number = [&] {
        std::int64_t v = 0;
        bool any = false;
        while (i < plain.size() && plain[i] >= '0' && plain[i] <= '9')
            v = v * 10 + (plain[i++] - '0'), any = true;
        return any ? v : 1;
    };
    const auto endPart = [&] {
        for (const auto& [z, atoms] : stack[0])
            total[z] += atoms * coefficient;
        stack.assign(1, {});
    };
    coefficient = number();
    while (i < plain.size() && plain[i] != '^') {
        const char c = plain[i];
        if (c >= 'A' && c <= 'Z') {
            std::size_t len = i + 1 < plain.size() && plain[i + 1] >= 'a' && plain[i + 1] <= 'z';
            const auto symbol = titrava::atomicNumberOf(plain.substr(i, 1 + len));
            require(symbol.ok());
            const int z = *symbol;
            i += 1 + len;
            stack.back()[z] += number();
        } else if (c == '(' || c == '[' || c == '{') {
            stack.emplace_back();
            ++i;
        } else if (c == ')' || c == ']' || c == '}') {
            require(stack.size() > 1);
            auto inner = stack.back();
            stack.pop_back();
            ++i;
            const auto times = number();
            for (const auto& [z, atoms] : inner)
                stack.back()[z] += atoms * times;
        } else {
            require(c == '.');
            ++i;
            endPart();
            coefficient = number();
        }
    }
    require(stack.size() == 1);
    endPart();
    return total;
}

void checkReading(std::string_view bytes, const titrava::Result<titrava::Formula>& r)
{
    bool valid = false;
    const auto chars = codePoints(bytes, valid);
    if (!r.ok()) {
        require(!r.failure().message.empty());
        require(r.failure().column >= 1 && r.failure().column <= chars.size() + 1);
        return;
    }
    require(valid);
    bool capital = false;
    for (const char32_t c : chars) {
        require(inAlphabet(c));
        capital = capital || (c >= 'A' && c <= 'Z');
    }
    require(capital);
    const auto& f = *r;
    require(!f.elements.empty());
    require(f.charge >= -titrava::kMaxCharge && f.charge <= titrava::kMaxCharge);
    std::map<int, std::int64_t> atoms;
    for (const auto& e : f.elements) {
        require(e.atoms >= 1 && e.atoms <= titrava::kMaxAtoms);
        require(e.column >= 1 && e.column <= chars.size());
        require(atoms.emplace(e.atomicNumber, e.atoms).second);
    }
    require(countPlain(f.plain) == atoms);
    for (const auto& again : {f.printed, f.plain}) {
        const auto back = titrava::readFormula(again);
        require(back.ok() && back->plain == f.plain && back->printed == f.printed);
        require(back->charge == f.charge);
    }
}

// Masses n + 0.5 with one to three decimals, so that the decimals of the total vary.
titrava::Module1 makeTable()
{
    titrava::Module1 m;
    const char* tails[] = {"5", "50", "500"};
    for (int n = 1; n <= titrava::kElementCount; ++n)
        m.ElementTable.set(0, n, std::to_string(n) + "." + tails[n % 3]);
    m.ElementTable.set(0, 0, std::string(titrava::kMassHeading));
    m.RecordCount = 1;
    titrava::findRecords(m);
    return m;
}

void checkMass(std::string_view bytes, const titrava::Result<titrava::Formula>& r)
{
    static const titrava::Module1 table = makeTable();
    const auto mass = titrava::computeFormulaMass(table, bytes, ',');
    require(mass.ok() == r.ok());
    if (!mass.ok())
        return;
    require(mass->molarMass > 0.0 && mass->decimals >= 1 && mass->decimals <= 3);
    long long tenths = 0;
    for (const auto& row : mass->rows) {
        const auto comma = row.percentText.find(',');
        require(comma != std::string::npos && comma + 2 == row.percentText.size());
        tenths +=
            std::stoll(row.percentText.substr(0, comma)) * 10 + (row.percentText[comma + 1] - '0');
    }
    require(tenths == 1000);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto reading = titrava::readFormula(bytes);
    checkReading(bytes, reading);
    checkMass(bytes, reading);
    return 0;
}
