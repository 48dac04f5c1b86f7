#include <logic/classic/plot_csv.h>

#include <logic/elements/element_symbols.h>
#include <logic/elements/element_table.h>
#include <logic/files/csv.h>
#include <logic/numbers/numbers.h>

namespace titrava {
namespace {

constexpr const char* kPointColumns[] = {"Point", "Atomic number", "Symbol", "Name"};

std::vector<std::string> header(const std::vector<LabelledSeries>& series)
{
    std::vector<std::string> fields;
    const bool several = series.size() > 1;
    if (several)
        fields.emplace_back("Series");
    fields.insert(fields.end(), std::begin(kPointColumns), std::end(kPointColumns));
    const std::string& heading = series.front().series->heading;
    fields.push_back(several ? heading : heading + " (" + series.front().label + ")");
    fields.emplace_back("Stored text");
    return fields;
}

std::vector<std::string> pointRow(const Module1& m, const PlotPoint& p)
{
    const std::string value = p.missing ? std::string() : formatSingle(p.value, '.');
    return {std::to_string(p.number),
            std::to_string(p.atomicNumber),
            std::string(elementSymbol(p.atomicNumber)),
            std::string(elementName(m, p.atomicNumber)),
            value,
            p.valueText == value ? std::string() : p.valueText};
}

}  // namespace

std::string plotCsv(const Module1& m, const std::vector<LabelledSeries>& series)
{
    if (series.empty())
        return {};
    std::string csv = csvRow(header(series));
    for (const auto& [s, label] : series) {
        for (const PlotPoint& p : s->points) {
            std::vector<std::string> row = pointRow(m, p);
            if (series.size() > 1)
                row.insert(row.begin(), label);
            csv += csvRow(row);
        }
    }
    return csv;
}

std::string elementTableCsv(const Module1& m)
{
    std::vector<std::string> fields{"Atomic number"};
    for (int record = 0; record < m.RecordCount; ++record)
        fields.emplace_back(m.ElementTable.text(record, 0));
    std::string csv = csvRow(fields);
    for (int n = 1; n <= kElementCount; ++n) {
        fields = {std::to_string(n)};
        for (int record = 0; record < m.RecordCount; ++record)
            fields.emplace_back(m.ElementTable.text(record, n));
        csv += csvRow(fields);
    }
    return csv;
}

namespace {

// The words of a heading without its unit: "Melting point /K" is "Melting point".
std::string_view withoutUnit(std::string_view heading)
{
    const auto unit = heading.find_first_of("/(");
    return heading.substr(0, unit);
}

void appendWords(std::string& name, std::string_view text)
{
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        const bool word = (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || u >= 0x80;
        if (word || (u >= 'A' && u <= 'Z'))
            name += word ? c : static_cast<char>(u - 'A' + 'a');
        else if (!name.empty() && name.back() != '-')
            name += '-';
    }
    if (!name.empty() && name.back() != '-')
        name += '-';
}

}  // namespace

std::string readableFileName(std::string_view label, std::string_view heading)
{
    std::string name;
    appendWords(name, label);
    appendWords(name, withoutUnit(heading));
    while (!name.empty() && name.back() == '-')
        name.pop_back();
    return name.empty() ? std::string("plot") : name;
}

}  // namespace titrava
