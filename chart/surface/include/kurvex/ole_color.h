#pragma once
// The one place where a chart colour becomes a Qt colour.

#include <QColor>
#include <QPalette>

#include "kurvex/primitives.h"

namespace kurvex {

// 0x00BBGGRR is an RGB colour; with the top bit set the low bits number a system colour,
// which `palette` supplies (0x80000018, the tool-tip background, is ToolTipBase).
QColor colorFromOle(OleColor ole, const QPalette& palette);

} // namespace kurvex
