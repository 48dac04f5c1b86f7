#pragma once
// Shared by the two loader entry points: the phases that follow the reading of the bytes.

#include <logic/elements/element_loader.h>

namespace titrava::detail {

Result<void> buildTableReporting(std::string_view bytes, Module1& m, LoadObserver* observer);

void reportPhase(LoadObserver* observer, LoadPhase phase);

}  // namespace titrava::detail
