#pragma once
// The working of this run's calculations, newest first. The program keeps one for the whole
// run; the Show Working window shows last() and then entries().

#include <logic/solutions/solution_calculators.h>
#include <logic/solutions/working.h>

#include <cstddef>
#include <string>
#include <vector>

namespace titrava {

class WorkingHistory {
public:
    // Keeps the working of a calculation that is done; one that failed (the "Oops!" message,
    // or dropped) adds nothing. True when something was added.
    bool record(const Result<CalcAnswer>& result);

    // Keeps the working of a calculation still being built (a formula as it is typed, the
    // periodic table's total as elements are clicked): it replaces the newest working when
    // that is the same calculator's, so that the history holds what the pupil ended with
    // rather than every step. A working without lines takes that newest one back.
    void revise(Working working);

    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    // The newest working; nullptr before the first calculation.
    const Working* last() const;
    // Every working, newest first.
    std::vector<Working> entries() const;

    // Every working, newest first, for copying: the calculator's name on its own line, then
    // the working's lines; a blank line between two calculations; "\n" line ends.
    std::string text() const;

private:
    std::vector<Working> entries_;  // oldest first
};

}  // namespace titrava
