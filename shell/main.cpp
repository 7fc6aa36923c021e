// Wires the terminal host to the emulated PC and runs the reader.
#include <cstdio>
#include <exception>
#include <memory>

#include "platform/machine.h"
#include "shell/run_reader.h"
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
    RunReader(*machine, *host);
    host->finish(*machine);
    return 0;
}
