#pragma once
// The command line (options, then at most one ISSUE-DIR), read the way
// getopt_long reads one: options and the operand in any order, "--" ending
// the options, long options by any unambiguous prefix, "--name=value" or
// "--name value", short options clustered ("-hV"). Reading it is a pure
// function, so every case can be tested without a terminal.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "term/colour_tier.h"

namespace app {

// What this build can do: options of editions left out are unknown options.
struct CommandLineFeatures {
    bool window = false;  // the window edition is built in
};

enum class CommandAction {
    Read,     // run the reader
    Help,     // print the usage and exit
    Version,  // print the name and version and exit
};

struct CommandLine {
    CommandAction action = CommandAction::Read;
    std::optional<std::string> issueFolder;   // ISSUE-DIR, when given
    std::optional<term::ColourTier> colours;  // --colors, else the terminal decides
    bool ascii = false;                       // --ascii: no code page 437 glyphs
    bool cp437 = false;                       // --cp437: a BBS client
    bool window = false;                      // --window
};

// What was wrong, as the line after "taravelle: " ("unrecognized option '--x'").
struct UsageError {
    std::string message;
};

// `arguments` are argv[1] onwards. --help and --version end the reading
// where they stand, as they do in getopt_long programs, so an error after
// them is not reported.
std::variant<CommandLine, UsageError> ParseCommandLine(const std::vector<std::string>& arguments,
                                                       const CommandLineFeatures& features);

// The --help text; `installedIssueFolder` is where the issue comes from when
// no ISSUE-DIR is given and the current folder holds none.
std::string UsageText(const CommandLineFeatures& features, const std::string& installedIssueFolder);

// The --version text: "taravelle 1.0.0" and a line break.
std::string VersionText();

}  // namespace app
