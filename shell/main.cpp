// Wires the terminal host to the emulated PC and runs the reader.
#include <cstdio>
#include <exception>
#include <memory>

#include "platform/created_files.h"
#include "platform/dos_files.h"
#include "platform/fatal_error.h"
#include "platform/machine.h"
#include "shell/main_program.h"
#include "term/terminal_host.h"

int main() {
    std::unique_ptr<term::TerminalHost> host;
    try {
        host = term::TerminalHost::open();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "taravelle: %s\n", error.what());
        return 1;
    }
    auto machine = std::make_unique<pc::Machine>();
    machine->host = host.get();
    pc::setCurrentMachine(machine.get());
    try {
        RunReader();
    } catch (const pc::ProgramExit&) {
    } catch (const pc::FatalError& error) {
        try {
            pc::showFatalErrorReport(error);
        } catch (const pc::ProgramExit&) {
        }
    }
    pc::dosCloseAll();
    // A normal end has deleted every screen save file; after a fatal error
    // the files of the screens still open are removed here.
    pc::removeCreatedFiles();
    host->finish(*machine);
    pc::setCurrentMachine(nullptr);
    return 0;
}
