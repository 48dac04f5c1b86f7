/*
 * Turns an element file's bytes into Module1's cell table. TableBuilder splits the bytes at CR or
 * CR LF; each line that is exactly "}" opens a record, and the lines after it fill that record's
 * fields from 0. The first fault stops the walk with its failure, and the cells filled so far are
 * kept. buildTableReporting runs the builder between status phases and then runs findRecords, and
 * loadElementTable adds the opening phase and the busy blink.
 */
#include "element_loader_detail.h"
#include <logic/elements/element_loader.h>

#include <logic/elements/element_table.h>
#include <logic/text/translate.h>

namespace titrava {
namespace {

constexpr std::string_view kSeparator = "}";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Walks the lines of the file and fills the table, stopping at the first fault.
class TableBuilder {
public:
    TableBuilder(std::string_view bytes, Module1& m) : bytes_(bytes), m_(m) {}

    Result<void> run()
    {
        m_.ElementTable.clear();
        m_.RecordCount = 0;
        // Checked once for the whole file, it chooses which explanation fail adds when a faulty
        // line holds a line feed.
        hasCarriageReturn_ = bytes_.find('\r') != std::string_view::npos;
        std::size_t pos = bytes_.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
        while (pos < bytes_.size()) {
            const std::size_t cr = bytes_.find('\r', pos);
            ++lineNumber_;
            // The last line needs no ending: "}\rH" gives the lines "}" and "H", while "}\rH\r"
            // ends the loop with pos at the end, so no empty line follows.
            if (cr == std::string_view::npos) {
                if (!takeLine(bytes_.substr(pos)))
                    return result_;
                break;
            }
            if (!takeLine(bytes_.substr(pos, cr - pos)))
                return result_;
            pos = cr + 1;
            // A line feed right after the carriage return belongs to the same ending; a lone one
            // stays inside the next line's text.
            if (pos < bytes_.size() && bytes_[pos] == '\n')
                ++pos;
        }
        // Reached only when no line failed, so a file of empty lines alone, or of no lines,
        // reports this cause.
        if (m_.RecordCount == 0)
            fail(0, translate("Loader",
                              "the file holds no separator line \"}\", so no record was loaded"));
        return result_;
    }

private:
    bool takeLine(std::string_view line)
    {
        if (line.size() > kMaxFieldLength)
            return fail(
                lineNumber_,
                fillText(translate("Loader", "a line of %1 characters; a field holds at most %2"),
                         {std::to_string(line.size()), std::to_string(kMaxFieldLength)}),
                line);
        if (line.find('}') != std::string_view::npos)
            return takeSeparator(line);
        // RecordCount 0 means no separator has been read yet: only empty lines may come before the
        // first one.
        if (m_.RecordCount == 0) {
            if (line.empty())
                return true;
            return fail(lineNumber_,
                        translate("Loader", "text before the first separator line \"}\""), line);
        }
        // An empty line leaves its cell empty but still takes a field number below, so the lines
        // "}", "Name", an empty one and "H" put "H" in field 2.
        if (!line.empty()) {
            // Only a non-empty line past field 120 fails; empty ones past it are passed over.
            if (field_ >= CellTable::kFields)
                return fail(lineNumber_,
                            fillText(translate("Loader", "record %1 has more than 121 field "
                                                         "lines; the table holds fields 0 to 120"),
                                     {std::to_string(m_.RecordCount - 1)}),
                            line);
            m_.ElementTable.set(m_.RecordCount - 1, static_cast<int>(field_), std::string(line));
        }
        ++field_;
        return true;
    }

    bool takeSeparator(std::string_view line)
    {
        // front() is safe because the line holds "}"; a line starting with it has extra
        // characters, and any other line carries "}" inside a field.
        if (line != kSeparator) {
            const std::string cause =
                line.front() == '}'
                    ? translate("Loader", "characters after \"}\" on a separator line")
                    : translate("Loader", "a field line holds \"}\", which only a separator line "
                                          "may");
            return fail(lineNumber_, cause, line);
        }
        if (m_.RecordCount >= CellTable::kRecords)
            return fail(lineNumber_, translate("Loader", "more than 41 records; the table "
                                                         "holds records 0 to 40"));
        ++m_.RecordCount;
        field_ = 0;
        return true;
    }

    bool fail(std::size_t line, std::string cause, std::string_view text = {})
    {
        // A line feed inside a line can only come from lines ended in LF alone, so the cause gains
        // a hint about line endings.
        if (text.find('\n') != std::string_view::npos)
            cause = fillText(
                hasCarriageReturn_
                    ? translate("Loader",
                                "%1 (the line holds a line feed without a carriage return before "
                                "it)")
                    : translate("Loader", "%1 (the file's lines end in line feeds alone; lines "
                                          "must end in a carriage return, with or without a line "
                                          "feed)"),
                {cause});
        result_ = titrava::fail(std::move(cause), line);
        return false;
    }

    std::string_view bytes_;
    Module1& m_;
    Result<void> result_;
    bool hasCarriageReturn_ = false;
    std::size_t lineNumber_ = 0;
    std::size_t field_ = 0;
};

}  // namespace

std::string phaseText(LoadPhase phase)
{
    switch (phase) {
    case LoadPhase::PleaseWait:
        return translate("Loader", "Please wait, reading data");
    case LoadPhase::ReadingFile:
        return translate("Loader", "Reading file");
    case LoadPhase::CreatingDataArray:
        return translate("Loader", "Creating data array");
    case LoadPhase::SetTooltips:
        return translate("Loader", "Set tooltips");
    case LoadPhase::Ready:
        return translate("Loader", "Ready");
    }
    // Reached only for a value outside the enumerators; it gives an empty status text.
    return {};
}

std::string loadFailureText(std::string_view file, const Failure& failure)
{
    return failure.line > 0 ? fillText(translate("Loader", "%1, line %2: %3"),
                                       {file, std::to_string(failure.line), failure.message})
                            : fillText(translate("Loader", "%1: %2"), {file, failure.message});
}

namespace detail {

void reportPhase(LoadObserver* observer, LoadPhase phase)
{
    if (observer)
        observer->phase(phase, phaseText(phase));
}

// The phases after the file's bytes are in memory.
Result<void> buildTableReporting(std::string_view bytes, Module1& m, LoadObserver* observer)
{
    reportPhase(observer, LoadPhase::ReadingFile);
    reportPhase(observer, LoadPhase::CreatingDataArray);
    // The phases before this are reported before the bytes are walked; SetTooltips comes only
    // after findRecords, when the records are final.
    Result<void> result = TableBuilder(bytes, m).run();
    // What was loaded before a fault stays usable.
    findRecords(m);
    reportPhase(observer, LoadPhase::SetTooltips);
    reportPhase(observer, LoadPhase::Ready);
    return result;
}

}  // namespace detail

Result<void> loadElementTable(std::string_view bytes, Module1& m, LoadObserver* observer)
{
    // The bytes are already in memory: the busy pointer only blinks, as for a tiny file.
    detail::reportPhase(observer, LoadPhase::PleaseWait);
    if (observer) {
        observer->busy(true);
        observer->busy(false);
    }
    return detail::buildTableReporting(bytes, m, observer);
}

}  // namespace titrava
