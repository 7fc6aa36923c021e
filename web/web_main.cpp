// Runs the reader in a browser page on the issue preloaded into the page's
// file system, and again each time the reader chooses to read it again.
#include <memory>

#include "platform/machine.h"
#include "reader/run_reader.h"
#include "web/page_bridge.h"
#include "web/web_host.h"

namespace {

// Where the build preloads the issue's data files (web/CMakeLists.txt).
constexpr const char* kIssueFolder = "/issue";

}  // namespace

int main() {
    for (;;) {
        auto machine = std::make_unique<pc::Machine>();
        web::WebHost host;
        const ReaderOutcome outcome = RunReader(*machine, host, {.issueFolder = kIssueFolder});
        host.presentFinal(*machine);
        if (outcome.end == ReaderEnd::FatalError) web::page::noteFatalError(outcome.fatalMessage);
        web::page::waitForReadAgain();
    }
}
