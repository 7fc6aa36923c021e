// Wires the terminal host to the emulated PC and runs the reader.
#include <cstdio>
#include <memory>

#include "platform/created_files.h"
#include "platform/dos_files.h"
#include "platform/fatal_error.h"
#include "platform/machine.h"
#include "shell/main_program.h"

int main() {
    auto machine = std::make_unique<pc::Machine>();
    pc::setCurrentMachine(machine.get());
    try {
        RunReader();
    } catch (const pc::ProgramExit&) {
    } catch (const pc::FatalError& error) {
        try {
            pc::showFatalErrorReport(error);
        } catch (const pc::ProgramExit&) {
        }
        pc::removeCreatedFiles();
    }
    pc::dosCloseAll();
    return 0;
}
