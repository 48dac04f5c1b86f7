#include <windows/program/window_registry.h>

namespace titrava {

void WindowRegistry::connect(MainWindow& main) const
{
    for (const Row& row : rows_)
        row.connect(main);
}

std::vector<WindowRowItems> WindowRegistry::rows() const
{
    std::vector<WindowRowItems> items;
    for (const Row& row : rows_)
        items.push_back(row.items);
    return items;
}

}  // namespace titrava
