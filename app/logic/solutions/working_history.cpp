#include <logic/solutions/working_history.h>

namespace titrava {

bool WorkingHistory::record(const Result<CalcAnswer>& result)
{
    if (!result)
        return false;
    entries_.push_back(result->working);
    return true;
}

void WorkingHistory::revise(Working working)
{
    const bool same = !entries_.empty() && entries_.back().calculator == working.calculator;
    if (same)
        entries_.pop_back();
    if (!working.lines.empty())
        entries_.push_back(std::move(working));
}

const Working* WorkingHistory::last() const
{
    return entries_.empty() ? nullptr : &entries_.back();
}

std::vector<Working> WorkingHistory::entries() const
{
    return {entries_.rbegin(), entries_.rend()};
}

std::string WorkingHistory::text() const
{
    std::string text;
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (!text.empty())
            text += "\n";
        text += std::string(calculatorName(it->calculator)) + "\n" + it->text() + "\n";
    }
    return text;
}

}  // namespace titrava
