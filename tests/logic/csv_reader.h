#pragma once
// Reads CSV back through libcsv, strictly, so that tests see what a spreadsheet would.

#include <csv.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace titrava::testing {

using CsvRows = std::vector<std::vector<std::string>>;

inline CsvRows ParseCsv(std::string_view text)
{
    struct Sink {
        CsvRows rows{{}};
    } sink;
    auto field = [](void* s, size_t len, void* data) {
        static_cast<Sink*>(data)->rows.back().emplace_back(static_cast<const char*>(s), len);
    };
    auto row = [](int, void* data) { static_cast<Sink*>(data)->rows.emplace_back(); };
    csv_parser parser;
    csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI);
    const bool ok =
        csv_parse(&parser, text.data(), text.size(), field, row, &sink) == text.size() &&
        csv_fini(&parser, field, row, &sink) == 0;
    csv_free(&parser);
    if (!ok)
        throw std::runtime_error("not CSV");
    sink.rows.pop_back();
    return sink.rows;
}

}  // namespace titrava::testing
