// The program: reads the command line, chooses the issue folder, then wires
// the terminal host (or, with --window, a window) to the emulated PC and runs
// the reader. Everything that can be refused is refused before the terminal
// is touched.
// Exit status: 0 after the closing screen, 1 after a fatal error report or
// when the reader cannot start, 2 for a usage error; a signal that ends it
// is its cause of death (128 + N to the shell).
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/build_config.h"
#include "app/command_line.h"
#include "app/exit_status.h"
#include "app/issue_folder.h"
#include "platform/machine.h"
#include "platform/private_folder.h"
#include "reader/run_reader.h"
#include "term/terminal_host.h"
#if TARAVELLE_WINDOW_EDITION
#include "window/window_host.h"
#endif

namespace {

// --help and --version: a full disk or a closed standard output is an
// error, not a success.
int printAndExit(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "taravelle: write error: %s\n", std::strerror(errno));
        return app::exit_status::kFailure;
    }
    return app::exit_status::kClosed;
}

// The report on the screen speaks of DOS files; the user's file is this one.
void nameTheHostFile(const ReaderOutcome& outcome) {
    if (outcome.fatalHostPath.empty()) return;
    std::error_code ignored;
    const std::filesystem::path file =
        std::filesystem::absolute(outcome.fatalHostPath, ignored).lexically_normal();
    std::fprintf(stderr, "taravelle: %s: %s\n", outcome.fatalMessage.c_str(),
                 file.empty() ? outcome.fatalHostPath.c_str() : file.c_str());
}

// Once the host has given the screen back: the private folder goes, and a
// fatal error's file is named.
int exitStatusAfter(const ReaderOutcome& outcome) {
    pc::removePrivateFolder();
    if (outcome.end == ReaderEnd::Closed) return app::exit_status::kClosed;
    nameTheHostFile(outcome);
    return app::exit_status::kFailure;
}

// One session on a host: the host and the private folder made before the
// reader starts (a failure there is one line and status 1), then the run and
// the host's own ending.
template <typename OpenHost, typename FinishHost>
int runOnHost(OpenHost open, FinishHost finish, const std::string& issueFolder) {
    decltype(open()) host;
    ReaderOptions options{.issueFolder = issueFolder, .privateFolder = {}};
    try {
        host = open();
        options.privateFolder = pc::makePrivateFolder();
    } catch (const std::exception& error) {
        host.reset();
        std::fprintf(stderr, "taravelle: %s\n", error.what());
        return app::exit_status::kFailure;
    }
    auto machine = std::make_unique<pc::Machine>();
    const ReaderOutcome outcome = RunReader(*machine, *host, options);
    finish(*host, *machine);
    return exitStatusAfter(outcome);
}

int runInTerminal(const app::CommandLine& line, const std::string& issueFolder) {
    return runOnHost(
        [&] {
            return term::TerminalHost::open(
                {.colours = line.colours, .ascii = line.ascii, .cp437 = line.cp437});
        },
        [](term::TerminalHost& host, pc::Machine& machine) { host.finish(machine); }, issueFolder);
}

#if TARAVELLE_WINDOW_EDITION
int runInWindow(const std::string& issueFolder) {
    return runOnHost([] { return window::WindowHost::open(); },
                     [](window::WindowHost& host, pc::Machine&) { host.finish(); }, issueFolder);
}
#endif

}  // namespace

int main(int argc, char** argv) {
    const app::CommandLineFeatures features{.window = build_config::kWindowEdition};
    const auto parsed =
        app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), features);
    if (const auto* error = std::get_if<app::UsageError>(&parsed)) {
        std::fprintf(stderr, "taravelle: %s\nTry 'taravelle --help' for more information.\n",
                     error->message.c_str());
        return app::exit_status::kUsageError;
    }
    const app::CommandLine& line = std::get<app::CommandLine>(parsed);
    const std::string installedFolder = app::InstalledIssueFolder();
    switch (line.action) {
        case app::CommandAction::Help:
            return printAndExit(app::UsageText(features, installedFolder));
        case app::CommandAction::Version: return printAndExit(app::VersionText());
        case app::CommandAction::Read: break;
    }
    const auto folder = app::ChooseIssueFolder(line.issueFolder, installedFolder);
    if (const auto* error = std::get_if<app::IssueFolderError>(&folder)) {
        std::fprintf(stderr, "taravelle: %s\n", error->message.c_str());
        return app::exit_status::kFailure;
    }
#if TARAVELLE_WINDOW_EDITION
    if (line.window) return runInWindow(std::get<std::string>(folder));
#endif
    return runInTerminal(line, std::get<std::string>(folder));
}
