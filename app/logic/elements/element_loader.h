#pragma once
// Reads elements.dat into Module1::ElementTable. The loader never throws: a file it cannot
// read or that breaks the format yields a failure together with what was loaded before the
// fault.

#include <logic/elements/module1.h>
#include <logic/numbers/result.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace titrava {

// Phases of a load, in the order they are reported.
enum class LoadPhase { PleaseWait, ReadingFile, CreatingDataArray, SetTooltips, Ready };

// "Please wait, reading data", "Reading file", "Creating data array", "Set tooltips", "Ready".
std::string phaseText(LoadPhase phase);

// What the windows connect to the status bar and the busy pointer. When SetTooltips is
// reported the table is complete, so the element tool tips may be set then.
class LoadObserver {
public:
    virtual ~LoadObserver() = default;
    virtual void phase(LoadPhase phase, std::string_view statusText) = 0;
    // True while the file is being read, false after.
    virtual void busy(bool on) = 0;
};

// A real element file is some 16 KB; a file beyond this is refused before it is read.
constexpr std::uintmax_t kMaxElementFileBytes = 4u << 20;
// A field line beyond this many characters is refused: no element property comes near it.
constexpr std::size_t kMaxFieldLength = 1000;

// A load that could not read the table completely fails with the cause in plain words (the
// status bar shows it), then each further gap of the loaded table on a line of its own; its
// line is the 1-based line of the fault, 0 when the cause concerns the whole file.

// "<file>, line <n>: <message>" or "<file>: <message>".
std::string loadFailureText(std::string_view file, const Failure& failure);

// Fills m.ElementTable and m.RecordCount from the file's bytes (cleared first), stored as
// read in the system's code page, and finds what the records hold (findRecords); a UTF-8
// byte-order mark at the start is skipped. Lines end at CR or CR LF; a lone LF stays in the
// text.
// Reports every phase, "Ready" last. The observer may be null.
Result<void> loadElementTable(std::string_view bytes, Module1& m, LoadObserver* observer);

// What the program relies on in a loaded table, one sentence per gap: records headed "Atomic
// mass", "Name", "Symbol" and "Group" that give every element 1 to 118 a mass (as
// readAtomicMass reads it with the region's separator), a name, a symbol and a whole group
// number 1 to 18. Empty when nothing is missing.
std::vector<std::string> checkElementTable(const Module1& m, char decimalSeparator);

// Reads the file at path, then loads its bytes as above and checks the table. Only a
// regular file of at most kMaxElementFileBytes is read; anything else, a missing file or
// an unreadable one fails and leaves an empty table. A table that fails a check stays loaded,
// and the failure names the gaps.
Result<void> loadElementFile(const std::filesystem::path& path, Module1& m, LoadObserver* observer,
                             char decimalSeparator);

// Counts a creation of the periodic table window (Module1::DatabaseLoadCount). Only 0 or not
// matters, so the count stops at its largest value rather than wrap back to 0.
void countTableCreation(Module1& m);

// Tool tip of element button n (1 to kElementCount): "<name>, <n>", e.g. "Hydrogen, 1",
// the name in the user's language (shownElementName).
std::string elementToolTip(const Module1& m, int n);

}  // namespace titrava
