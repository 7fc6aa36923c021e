// screenshots: runs the reader on a virtual PC with an issue's data files and
// writes a 720 x 400 PNG of every page a reader can reach, in tour order.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "tools/screen_png/screen_png.h"
#include "tools/screenshots/issue_tour.h"
#include "tools/screenshots/reader_journey.h"

namespace {

// Exit code 2 marks a command-line error, which keeps it apart from code 1 for failures during the
// run.
int usage() {
    std::fprintf(
        stderr,
        "usage: screenshots [--issue DIR] [--blink-off] OUTPUT-DIR\n"
        "  --issue      folder holding TARV1.DAT and TARV2.DAT (default: the current one)\n"
        "  --blink-off  draw blinking cells in their off phase\n");
    return 2;
}

int fail(const std::string& message) {
    std::fprintf(stderr, "screenshots: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string issueDirectory = ".";
    bool blinkPhaseOn = true;
    std::string outputDirectory;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // An --issue given as the last argument fails this test and then the dash test, so it
        // gives usage.
        if (argument == "--issue" && i + 1 < argc) {
            issueDirectory = argv[++i];
        } else if (argument == "--blink-off") {
            blinkPhaseOn = false;
        } else if (argument.starts_with("-") || !outputDirectory.empty()) {
            return usage();
        } else {
            outputDirectory = argument;
        }
    }
    if (outputDirectory.empty()) return usage();

    std::string error;
    // Absolute paths: every run of the reader works in a scratch directory.
    const auto issue = screenshots::readIssueFiles(
        std::filesystem::absolute(issueDirectory).lexically_normal(), error);
    if (!issue) return fail(error);
    const std::filesystem::path output = std::filesystem::absolute(outputDirectory);
    std::error_code created;
    // An existing folder is not an error, so created is set only by a real failure.
    std::filesystem::create_directories(output, created);
    if (created) return fail("cannot create " + output.string() + ": " + created.message());

    bool written = true;
    try {
        screenshots::tourIssue(*issue, [&](const screenshots::Page& page) {
            const std::string path = (output / page.fileName).string();
            if (!screen_png::writeScreenPng(page.screen, path, blinkPhaseOn)) {
                std::fprintf(stderr, "screenshots: cannot write %s\n", path.c_str());
                // A failed write is reported and the tour goes on, so the other pages are still
                // written. The exit code becomes 1 at the end.
                written = false;
                return;
            }
            // Each path written goes to standard output, one per line, in tour order.
            std::printf("%s\n", path.c_str());
        });
    } catch (const screenshots::ReaderFailed& failure) {
        // A fatal reader error ends the whole tour, but pages already written stay in the output
        // folder.
        return fail("the reader stopped: " + failure.message);
    }
    return written ? 0 : 1;
}
