#pragma once
// The reader's modules back at their state before start-up, with the
// settings start-up makes that every screen reads: where each test that
// opens sections, pop-ups or viewers starts.
#include "screen/menu_config.h"
#include "reader/run_reader.h"

namespace reading_tests {

inline void resetReaderModules() {
    ResetReaderModules();
    SetMenuConfig();
}

}  // namespace reading_tests
