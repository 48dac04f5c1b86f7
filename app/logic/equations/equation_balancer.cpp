// Balancing by the null space of the element-by-species matrix, in whole numbers only: a
// rounding error could make a wrong balancing look right, so no floating point is used, and
// every product is checked for overflow.
#include <logic/equations/equation.h>

#include <logic/elements/element_symbols.h>
#include <logic/text/translate.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

namespace titrava {
namespace {

struct TooLarge {};

using Integer = std::int64_t;
using Row = std::vector<Integer>;
using Matrix = std::vector<Row>;

// The lowest value is refused too, so that every magnitude can be taken.
Integer checked(bool overflow, Integer value)
{
    if (overflow || value == std::numeric_limits<Integer>::min())
        throw TooLarge{};
    return value;
}

Integer mul(Integer a, Integer b)
{
    Integer r = 0;
    const bool overflow = __builtin_mul_overflow(a, b, &r);
    return checked(overflow, r);
}

Integer sub(Integer a, Integer b)
{
    Integer r = 0;
    const bool overflow = __builtin_sub_overflow(a, b, &r);
    return checked(overflow, r);
}

Integer add(Integer a, Integer b)
{
    Integer r = 0;
    const bool overflow = __builtin_add_overflow(a, b, &r);
    return checked(overflow, r);
}

void divideByGcd(Row& row)
{
    Integer g = 0;
    for (const Integer x : row)
        g = std::gcd(g, x);
    if (g > 1)
        for (Integer& x : row)
            x /= g;
}

// Fraction-free Gauss-Jordan: each step replaces a row by an integer combination with the
// pivot row and divides it by the greatest common divisor of its entries, which keeps the
// numbers as small as the equation allows. Returns the pivot column of each row in turn.
std::vector<std::size_t> eliminate(Matrix& a, std::size_t columns)
{
    std::vector<std::size_t> pivots;
    for (std::size_t col = 0; col < columns && pivots.size() < a.size(); ++col) {
        const std::size_t top = pivots.size();
        std::size_t best = a.size();
        for (std::size_t r = top; r < a.size(); ++r)
            if (a[r][col] != 0 &&
                (best == a.size() || std::abs(a[r][col]) < std::abs(a[best][col])))
                best = r;
        if (best == a.size())
            continue;
        std::swap(a[top], a[best]);
        for (std::size_t r = 0; r < a.size(); ++r) {
            if (r == top || a[r][col] == 0)
                continue;
            const Integer g = std::gcd(a[top][col], a[r][col]);
            const Integer p = a[top][col] / g;
            const Integer q = a[r][col] / g;
            for (std::size_t j = 0; j < columns; ++j)
                a[r][j] = sub(mul(p, a[r][j]), mul(q, a[top][j]));
            divideByGcd(a[r]);
        }
        pivots.push_back(col);
    }
    return pivots;
}

std::string text(const char* source)
{
    return translate("Equation", source);
}

Failure failWith(const char* source, std::string_view argument)
{
    return fail(fillText(translate("Equation", source), {argument}));
}

std::string quotedList(const Equation& e, const std::vector<std::size_t>& which)
{
    std::string list;
    for (const std::size_t i : which)
        list += (list.empty() ? "\"" : ", \"") + e.species[i].written + "\"";
    return list;
}

bool sameSpecies(const EquationSpecies& a, const EquationSpecies& b)
{
    return a.electron == b.electron && a.state == b.state && a.formula.plain == b.formula.plain;
}

// Causes that are plain to see are named before any arithmetic.
std::optional<Failure> visibleFault(const Equation& e)
{
    bool left = false;
    bool right = false;
    for (const auto& s : e.species)
        (s.product ? right : left) = true;
    if (!left)
        return fail(text(TITRAVA_TEXT_NOOP("Equation", "The left side of the equation is empty.")));
    if (!right)
        return fail(
            text(TITRAVA_TEXT_NOOP("Equation", "The right side of the equation is empty.")));

    for (std::size_t i = 0; i < e.species.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (sameSpecies(e.species[i], e.species[j]))
                return e.species[i].product == e.species[j].product
                           ? failWith(TITRAVA_TEXT_NOOP(
                                          "Equation",
                                          "\"%1\" is written twice on one side of the equation; "
                                          "write it once."),
                                      e.species[i].written)
                           : failWith(TITRAVA_TEXT_NOOP(
                                          "Equation",
                                          "\"%1\" stands on both sides of the equation; leave out "
                                          "a species that does not react, such as a catalyst."),
                                      e.species[i].written);

    bool onSide[2][kElementCount + 1] = {};
    for (const auto& s : e.species)
        for (const auto& element : s.formula.elements)
            onSide[s.product][element.atomicNumber] = true;
    for (const auto& s : e.species)
        for (const auto& element : s.formula.elements)
            if (!onSide[!s.product][element.atomicNumber])
                return failWith(
                    s.product
                        ? TITRAVA_TEXT_NOOP("Equation",
                                            "%1 stands only on the right side of the equation, "
                                            "so it cannot balance.")
                        : TITRAVA_TEXT_NOOP("Equation",
                                            "%1 stands only on the left side of the equation, so "
                                            "it cannot balance."),
                    elementSymbol(element.atomicNumber));

    // A charge can balance against the other side or against an opposite charge on its own.
    bool charge[2][2] = {};  // [product][negative]
    for (const auto& s : e.species)
        if (s.formula.charge != 0)
            charge[s.product][s.formula.charge < 0] = true;
    for (const int side : {0, 1})
        if (!charge[1 - side][0] && !charge[1 - side][1] && charge[side][0] != charge[side][1])
            return fail(text(
                side == 0
                    ? TITRAVA_TEXT_NOOP("Equation",
                                        "Only the left side of the equation carries a charge, "
                                        "so the charge cannot balance.")
                    : TITRAVA_TEXT_NOOP("Equation",
                                        "Only the right side of the equation carries a charge, "
                                        "so the charge cannot balance.")));
    return std::nullopt;
}

// Rows: each element, then the charge when any species carries one; a product counts
// negative, so that a balancing is a null vector with every entry positive.
Matrix speciesMatrix(const Equation& e)
{
    std::vector<int> elements;
    bool charged = false;
    for (const auto& s : e.species) {
        charged = charged || s.formula.charge != 0;
        for (const auto& el : s.formula.elements)
            if (std::find(elements.begin(), elements.end(), el.atomicNumber) == elements.end())
                elements.push_back(el.atomicNumber);
    }
    const std::size_t n = e.species.size();
    Matrix a(elements.size() + (charged ? 1 : 0), Row(n, 0));
    for (std::size_t j = 0; j < n; ++j) {
        const auto& s = e.species[j];
        const Integer sign = s.product ? -1 : 1;
        for (const auto& el : s.formula.elements) {
            const auto row = static_cast<std::size_t>(
                std::find(elements.begin(), elements.end(), el.atomicNumber) - elements.begin());
            a[row][j] = sign * el.atoms;
        }
        if (charged)
            a.back()[j] = sign * s.formula.charge;
    }
    return a;
}

// The null vector of a reduced matrix with one free column, in lowest whole terms.
Row nullVector(const Matrix& a, const std::vector<std::size_t>& pivots, std::size_t columns)
{
    std::size_t free = 0;
    while (std::find(pivots.begin(), pivots.end(), free) != pivots.end())
        ++free;
    // x[pivot] = -a[r][free] / a[r][pivot] for x[free] = 1; scaled by the least common
    // multiple of the denominators.
    Integer lcm = 1;
    for (std::size_t r = 0; r < pivots.size(); ++r) {
        const Integer den = a[r][pivots[r]] / std::gcd(a[r][pivots[r]], a[r][free]);
        lcm = mul(lcm / std::gcd(lcm, den), std::abs(den));
    }
    Row x(columns, 0);
    x[free] = lcm;
    for (std::size_t r = 0; r < pivots.size(); ++r) {
        const Integer g = std::gcd(a[r][pivots[r]], a[r][free]);
        const Integer num = -a[r][free] / g;
        const Integer den = a[r][pivots[r]] / g;
        x[pivots[r]] = mul(den < 0 ? -num : num, lcm / std::abs(den));
    }
    divideByGcd(x);
    return x;
}

bool balances(const Matrix& a, const Row& x)
{
    for (const Row& row : a) {
        Integer sum = 0;
        for (std::size_t j = 0; j < x.size(); ++j)
            sum = add(sum, mul(row[j], x[j]));
        if (sum != 0)
            return false;
    }
    Integer g = 0;
    for (const Integer c : x) {
        if (c <= 0)
            return false;
        g = std::gcd(g, c);
    }
    return g == 1;
}

Result<Row> solve(const Equation& e)
{
    const Matrix original = speciesMatrix(e);
    Matrix reduced = original;
    const std::size_t n = e.species.size();
    const auto pivots = eliminate(reduced, n);
    const std::size_t freedom = n - pivots.size();
    if (freedom == 0)
        return fail(text(TITRAVA_TEXT_NOOP(
            "Equation", "This equation cannot be balanced: no coefficients balance every "
                        "element and the charge at once.")));
    if (freedom > 1)
        return failWith(
            TITRAVA_TEXT_NOOP(
                "Equation",
                "This equation has %1 independent balancings, so no single answer is "
                "right: it may join two reactions; write each as an equation of its own."),
            std::to_string(freedom));
    Row x = nullVector(reduced, pivots, n);
    std::size_t negative = 0;
    for (const Integer c : x)
        negative += c < 0 ? 1 : 0;
    if (2 * negative > n)
        for (Integer& c : x)
            c = -c;
    std::vector<std::size_t> zero;
    std::vector<std::size_t> wrongSide;
    for (std::size_t j = 0; j < n; ++j) {
        if (x[j] == 0)
            zero.push_back(j);
        else if (x[j] < 0)
            wrongSide.push_back(j);
    }
    if (!zero.empty())
        return failWith(TITRAVA_TEXT_NOOP("Equation",
                                          "This equation cannot be balanced as written: the "
                                          "balancing leaves out %1."),
                        quotedList(e, zero));
    if (!wrongSide.empty())
        return failWith(TITRAVA_TEXT_NOOP("Equation",
                                          "This equation cannot be balanced as written: the "
                                          "balancing puts %1 on the other side of the "
                                          "arrow."),
                        quotedList(e, wrongSide));
    if (!balances(original, x))
        return fail(text(TITRAVA_TEXT_NOOP(
            "Equation", "The coefficients found do not balance the equation; this is a fault "
                        "of the program.")));
    return x;
}

}  // namespace

Result<BalancedEquation> balanceEquation(const Equation& equation)
{
    if (auto fault = visibleFault(equation))
        return *fault;
    try {
        auto x = solve(equation);
        if (!x)
            return x.failure();
        return BalancedEquation{equation, std::move(*x)};
    } catch (const TooLarge&) {
        return fail(text(TITRAVA_TEXT_NOOP(
            "Equation", "The coefficients of this equation are too large to be worked out "
                        "exactly.")));
    }
}

Result<BalancedEquation> balanceEquation(std::string_view text)
{
    auto equation = readEquation(text);
    if (!equation)
        return equation.failure();
    return balanceEquation(*equation);
}

}  // namespace titrava
