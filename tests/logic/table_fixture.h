#pragma once
// Tables that a test fills cell by cell, headed as elements.dat heads its records.

#include <logic/elements/element_table.h>

#include <initializer_list>
#include <string>
#include <string_view>

namespace titrava {

// Heads records 0, 1, ... with `headings`, counts them as loaded and finds what they hold, as
// the loader does at the end of a load.
inline void headRecords(Module1& m, std::initializer_list<std::string_view> headings)
{
    int record = 0;
    for (const std::string_view heading : headings)
        m.ElementTable.set(record++, 0, std::string(heading));
    m.RecordCount = static_cast<std::int16_t>(record);
    findRecords(m);
}

}  // namespace titrava
