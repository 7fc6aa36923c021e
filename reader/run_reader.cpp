#include "reader/run_reader.h"

#include "ansi/ansi_state.h"
#include "issue/section_file.h"
#include "issue/section_text.h"
#include "platform/created_files.h"
#include "platform/dos_files.h"
#include "platform/fatal_error.h"
#include "reader/main_program.h"
#include "screen/menu_config.h"
#include "tpal/tpal.h"

namespace {

// Restores what RunReader changed and cleans up after the program, whether
// it ended, failed or was stopped by its host.
class RunScope {
public:
    RunScope(pc::Machine& machine, pc::Host& host)
        : machine_(machine), previousHost_(machine.host), previousMachine_(pc::currentMachine()) {
        machine.host = &host;
        pc::setCurrentMachine(&machine);
    }
    ~RunScope() {
        CloseSectionFile();
        pc::dosCloseAll();
        // A normal end has deleted every screen save file; after a fatal
        // error or a stop the files of the screens still open go here.
        pc::removeCreatedFiles();
        machine_.host = previousHost_;
        pc::setCurrentMachine(previousMachine_);
    }
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

private:
    pc::Machine& machine_;
    pc::Host* previousHost_;
    pc::Machine* previousMachine_;
};

}  // namespace

void ResetReaderModules() {
    ResetSectionState();
    ResetShellState();
    ResetAnsiState();
    ResetTPALState();
}

ReaderOutcome RunReader(pc::Machine& machine, pc::Host& host, const ReaderOptions& options) {
    RunScope scope(machine, host);
    machine.files.folders = pc::DosFolders{options.issueFolder, options.privateFolder};
    ResetReaderModules();
    ReaderOutcome outcome;
    try {
        RunMainProgram();
    } catch (const pc::ProgramExit&) {
        outcome.end = ReaderEnd::Closed;
    } catch (const pc::FatalError& error) {
        outcome.end = ReaderEnd::FatalError;
        outcome.fatalMessage = error.message();
        outcome.fatalModule = error.module();
        outcome.fatalHostPath = error.hostPath();
        try {
            pc::showFatalErrorReport(error);
        } catch (...) {
            // The report's key wait ends the program, or the host stopped the
            // run while it waited: either way the run ended in this error.
        }
    }
    return outcome;
}
