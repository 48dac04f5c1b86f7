#include <logic/elements/record_headings.h>

#include <logic/elements/property_units.h>
#include <logic/text/translate.h>

#include <array>

namespace titrava {
namespace {

// The words of every heading elements.dat has, marked for translation.
constexpr std::array kKnownWords = {
    TITRAVA_TEXT_NOOP("ElementRecord", "Atomic mass"),
    TITRAVA_TEXT_NOOP("ElementRecord", "Name"),
    TITRAVA_TEXT_NOOP("ElementRecord", "Symbol"),
    TITRAVA_TEXT_NOOP("ElementRecord", "Electronegativity"),
    TITRAVA_TEXT_NOOP("ElementRecord", "1st ionisation energy"),
    TITRAVA_TEXT_NOOP("ElementRecord", "2nd ionisation energy"),
    TITRAVA_TEXT_NOOP("ElementRecord", "3rd ionisation energy"),
    TITRAVA_TEXT_NOOP("ElementRecord", "Electron affinity"),
    TITRAVA_TEXT_NOOP("ElementRecord", "Covalent radius"),
    TITRAVA_TEXT_NOOP("ElementRecord", "Van der Waals radius"),
    TITRAVA_TEXT_NOOP("ElementRecord", "Melting point"),
    TITRAVA_TEXT_NOOP("ElementRecord", "Boiling point"),
    TITRAVA_TEXT_NOOP("ElementRecord", "Liquid range"),
    TITRAVA_TEXT_NOOP("ElementRecord", "Density"),
    TITRAVA_TEXT_NOOP("ElementRecord", "Molar volume"),
    TITRAVA_TEXT_NOOP("ElementRecord", "Thermal conductivity"),
    TITRAVA_TEXT_NOOP("ElementRecord", "Resistivity"),
    TITRAVA_TEXT_NOOP("ElementRecord", "Thermal expansion"),
    TITRAVA_TEXT_NOOP("ElementRecord", "Speed of sound"),
    TITRAVA_TEXT_NOOP("ElementRecord", "Young's modulus"),
    TITRAVA_TEXT_NOOP("ElementRecord", "Bulk modulus"),
    TITRAVA_TEXT_NOOP("ElementRecord", "Discovery year"),
    TITRAVA_TEXT_NOOP("ElementRecord", "Natural isotopes"),
    TITRAVA_TEXT_NOOP("ElementRecord", "Outer-shell electrons"),
    TITRAVA_TEXT_NOOP("ElementRecord", "Category"),
    TITRAVA_TEXT_NOOP("ElementRecord", "Group"),
};

const char* knownWords(std::string_view name)
{
    for (const char* words : kKnownWords) {
        if (name == words)
            return words;
    }
    return nullptr;
}

}  // namespace

std::string shownName(std::string_view heading)
{
    const std::string_view name = splitHeading(heading).name;
    const char* words = knownWords(name);
    return words != nullptr ? translate("ElementRecord", words) : std::string(name);
}

std::string shownHeading(std::string_view heading)
{
    const HeadingParts parts = splitHeading(heading);
    if (knownWords(parts.name) == nullptr)
        return std::string(heading);
    std::string shown = shownName(heading);
    if (!parts.unit.empty())
        shown += std::string(" /") + std::string(parts.unit);
    return shown;
}

std::optional<int> recordByShownHeading(const Module1& m, std::string_view text)
{
    for (int record = m.RecordCount - 1; record >= 0; --record) {
        const std::string_view heading = m.ElementTable.text(record, 0);
        if (heading == text || shownHeading(heading) == text)
            return record;
    }
    return std::nullopt;
}

}  // namespace titrava
