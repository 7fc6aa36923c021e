#pragma once
// One run of the reader on a host, from a clean start to its end: every
// module's state reset, the main program run, a fatal error reported the way
// the runtime reports it, and the issue file closed and the screen save files
// removed on every way out. The terminal, the tests, the tools and the
// benchmarks all run the reader through this and nothing else.
#include <optional>
#include <string>

#include "platform/host.h"
#include "platform/machine.h"

// What a host may choose about a run.
struct ReaderOptions {
    // The folder the program sees as its current directory on DOS: where the
    // issue data files are read. "" is the process's current directory.
    std::string issueFolder;
    // Where the program's own files (screen save files, and any other file
    // it creates) are written under their DOS names, so that the issue
    // folder is only read. "" writes beside the issue, as on DOS.
    std::string privateFolder;
};

enum class ReaderEnd {
    Closed,      // the closing screen ended the program
    FatalError,  // the runtime's report was shown (or its key wait ended the run)
};

struct ReaderOutcome {
    ReaderEnd end = ReaderEnd::Closed;
    std::string fatalMessage;   // the fatal error's message ("File not found"), when there was one
    std::string fatalModule;    // and the module it happened in
    std::string fatalHostPath;  // the host file it was about, when it was about one
};

// Attaches `host` to `machine`, makes it the current machine and runs the
// reader. Anything the host throws to stop the run (a test's script running
// out) passes through, after the same clean-up; the machine and its previous
// host are left as they were found, with the screen as the run left it.
ReaderOutcome RunReader(pc::Machine& machine, pc::Host& host,
                        const ReaderOptions& options = ReaderOptions{});

// Every module back at its state before start-up, as a fresh process has it.
void ResetReaderModules();
