#include <logic/formula/formula_mass.h>

#include <logic/elements/element_names.h>
#include <logic/elements/element_symbols.h>
#include <logic/elements/element_table.h>
#include <logic/numbers/numbers.h>
#include <logic/text/translate.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace titrava {
namespace {

struct Refusal {
    std::size_t column;
    std::string cause;
};

CompositionRow weigh(const Module1& m, const ElementAtoms& e, char separator, int& decimals)
{
    const auto symbol = std::string(elementSymbol(e.atomicNumber));
    const auto text = atomicMassText(m, e.atomicNumber);
    if (text.empty())
        throw Refusal{e.column, fillText(translate("Formula",
                                                   "the element table holds no atomic mass for %1"),
                                         {symbol})};
    const auto mass = readAtomicMass(text, separator);
    if (!mass || !(*mass > 0.0))
        throw Refusal{e.column,
                      fillText(translate("Formula", "the atomic mass of %1 in the element "
                                                    "table, \"%2\", is not a positive "
                                                    "number"),
                               {symbol, text})};
    const int cellPlaces = atomicMassDecimals(text, separator);
    const int places = std::min(cellPlaces, kMaxMassDecimals);
    decimals = std::min(decimals, places);
    CompositionRow row;
    row.atomicNumber = e.atomicNumber;
    row.symbol = symbol;
    row.name = shownElementName(m, e.atomicNumber);
    row.atoms = e.atoms;
    row.atomicMass = *mass;
    row.atomicMassText = formatFixed(*mass, cellPlaces, separator);
    row.mass = static_cast<double>(e.atoms) * *mass;
    row.massText = formatFixed(row.mass, places, separator);
    return row;
}

// Percentages in tenths, rounded so that the shown values add up to 100.0: each row gets
// its share rounded down, and the tenths left over go to the largest remainders.
void sharePercentages(std::vector<CompositionRow>& rows, double total, char separator)
{
    std::vector<long long> tenths(rows.size());
    std::vector<double> remainders(rows.size());
    long long assigned = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].percent = rows[i].mass / total * 100.0;
        const double exact = rows[i].percent * 10.0;
        tenths[i] = static_cast<long long>(std::floor(exact));
        remainders[i] = exact - std::floor(exact);
        assigned += tenths[i];
    }
    std::vector<std::size_t> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return remainders[a] > remainders[b]; });
    for (std::size_t k = 0; assigned < 1000 && k < order.size(); ++k, ++assigned)
        ++tenths[order[k]];
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].percentText = formatFixed(static_cast<double>(tenths[i]) / 10.0, 1, separator);
}

FormulaMass weighFormula(const Module1& m, Formula formula, char separator)
{
    FormulaMass result;
    result.decimals = kMaxMassDecimals;
    result.decimalSeparator = separator;
    for (const auto& e : formula.elements) {
        result.rows.push_back(weigh(m, e, separator, result.decimals));
        result.molarMass += result.rows.back().mass;
    }
    if (!std::isfinite(result.molarMass))
        throw Refusal{1, translate("Formula", "the molar mass is too large to compute")};
    result.molarMassText = formatFixed(result.molarMass, result.decimals, separator);
    sharePercentages(result.rows, result.molarMass, separator);
    result.formula = std::move(formula);
    return result;
}

std::vector<std::string> rowCells(const CompositionRow& row)
{
    return {row.symbol,         row.name,     std::to_string(row.atoms),
            row.atomicMassText, row.massText, row.percentText};
}

// The characters of a UTF-8 text: every byte but the continuation bytes.
std::size_t charactersOf(const std::string& text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Names and symbols read from the left; numbers from the right.
std::string padded(const std::string& cell, std::size_t width, std::size_t column)
{
    const std::string fill(width - std::min(width, charactersOf(cell)), ' ');
    return column < 2 ? cell + fill : fill + cell;
}

std::string joinLines(const std::vector<std::vector<std::string>>& lines, TableLayout layout)
{
    std::vector<std::size_t> widths(lines.front().size(), 0);
    for (const auto& line : lines)
        for (std::size_t c = 0; c < line.size(); ++c)
            widths[c] = std::max(widths[c], charactersOf(line[c]));
    std::string text;
    for (const auto& line : lines) {
        std::string out;
        for (std::size_t c = 0; c < line.size(); ++c) {
            if (c > 0)
                out += layout == TableLayout::Tabs ? "\t" : "  ";
            out += layout == TableLayout::Tabs ? line[c] : padded(line[c], widths[c], c);
        }
        while (!out.empty() && out.back() == ' ')
            out.pop_back();
        text += out + "\n";
    }
    return text;
}

}  // namespace

Result<FormulaMass> computeFormulaMass(const Module1& m, std::string_view text,
                                       char decimalSeparator)
{
    auto formula = readFormula(text);
    if (!formula)
        return formula.failure();
    try {
        return weighFormula(m, std::move(formula.value()), decimalSeparator);
    } catch (const Refusal& f) {
        return fail(f.cause, 0, f.column);
    }
}

std::array<std::string, 6> compositionHeadings()
{
    return {translate("Formula", "Symbol"),          translate("Formula", "Name"),
            translate("Formula", "Atoms"),           translate("Formula", "Atomic mass"),
            translate("Formula", "Mass in formula"), translate("Formula", "% by mass")};
}

std::string compositionTable(const FormulaMass& mass, TableLayout layout)
{
    std::vector<std::vector<std::string>> lines;
    const auto headings = compositionHeadings();
    lines.emplace_back(headings.begin(), headings.end());
    std::int64_t atoms = 0;
    for (const auto& row : mass.rows) {
        lines.push_back(rowCells(row));
        atoms += row.atoms;
    }
    lines.push_back({translate("Formula", "Total"), "", std::to_string(atoms), "",
                     mass.molarMassText, formatFixed(100.0, 1, mass.decimalSeparator)});
    return joinLines(lines, layout);
}

std::string molarMassLine(std::string_view formula, const FormulaMass& mass)
{
    return fillText(translate("Formula", "Molar mass of %1: %2 g/mol"),
                    {formula, mass.molarMassText});
}

}  // namespace titrava
