#pragma once
// The reader's modules back at their state before start-up, with the
// settings start-up makes that every screen reads: where each test that
// opens sections, pop-ups or viewers starts.
#include "ansi/ansi_engine.h"
#include "issue/section_text.h"
#include "shell/menu_config.h"

namespace reading_tests {

inline void resetReaderModules() {
    ResetSectionState();
    ResetShellState();
    ResetAnsiState();
    SetMenuConfig();
}

}  // namespace reading_tests
