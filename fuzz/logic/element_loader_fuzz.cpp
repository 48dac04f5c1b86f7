// Any bytes as elements.dat: the loader and everything that reads the table afterwards
// must neither crash nor break the table's invariants.
#include <logic/classic/plot_series.h>
#include <logic/elements/element_loader.h>
#include <logic/elements/element_table.h>
#include <logic/formula/molar_mass.h>

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

void checkTable(const titrava::Module1& m, const titrava::Result<void>& r)
{
    require(m.RecordCount >= 0 && m.RecordCount <= titrava::CellTable::kRecords);
    require(r.ok() || !r.failure().message.empty());
    for (int record = 0; record < titrava::CellTable::kRecords; ++record)
        for (int field = 0; field < titrava::CellTable::kFields; ++field) {
            if (!m.ElementTable.has(record, field))
                continue;
            const auto text = m.ElementTable.text(record, field);
            require(record < m.RecordCount);
            require(!text.empty());
            require(text.find('\r') == std::string_view::npos);
            require(text.find('}') == std::string_view::npos);
        }
}

void useTable(titrava::Module1& m, int chosen)
{
    for (int n = 1; n <= titrava::kElementCount; ++n)
        (void)titrava::elementToolTip(m, n);
    for (const int n : {1, 87, chosen}) {
        (void)titrava::addElementMass(m, n, n % 2 ? '.' : ',');
        (void)titrava::selectElementForPlots(m, n);
        const int record = titrava::recordToPlot(m, titrava::headingOf(m, n % 41));
        const auto period = titrava::buildPeriodSeries(m, record, m.PeriodCode, n);
        const auto group = titrava::buildGroupSeries(m, record, m.SelectedGroup, n);
        for (const auto* s : {&period, &group})
            require(s->min <= s->max && s->lower <= s->upper);
    }
    (void)titrava::addWaterMass(m, '.');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    titrava::Module1 m;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto result = titrava::loadElementTable(bytes, m, nullptr);
    checkTable(m, result);
    useTable(m, size > 0 ? data[size - 1] % 122 : 0);
    return 0;
}
