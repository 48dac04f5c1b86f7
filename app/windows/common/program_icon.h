#pragma once

#include <QIcon>

namespace titrava {

// The program's icon, a conical flask, drawn at the sizes windows ask for.
QIcon programIcon();

}  // namespace titrava
