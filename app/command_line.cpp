/*
 * Turns argv into a CommandLine and builds the help text from one table of options.
 * ParseCommandLine walks the arguments, setting operands aside and resolving each option: findLong
 * matches long names exactly or by a unique prefix, and findShort matches single letters. apply
 * then records the option in the CommandLine. The same table drives UsageText, and `available`
 * hides window-edition rows from parsing and help alike whenever features.window is false. Help
 * and version stop the walk at once, so any later argument is never examined.
 */
#include "app/command_line.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "app/build_config.h"

namespace app {
namespace {

enum class OptionId { Help, Version, Colours, Ascii, Cp437, Window };

// One option's row; the parser reads id, names and argumentName, the help text reads names,
// argumentName and help.
struct OptionEntry {
    OptionId id;
    std::string_view longName;
    char shortName;                 // '\0': none
    std::string_view argumentName;  // "": takes no argument
    std::string_view help;
    // True rows are skipped by every lookup and by the help listing unless features.window is set.
    bool windowEdition;  // exists only when the window edition is built in
};

// Row order is both the help listing order and the order candidates appear in an ambiguity
// message: "--c" matches "colors" and "cp437" and yields "option '--c' is ambiguous;
// possibilities: '--colors' '--cp437'".
constexpr std::array kOptions{
    OptionEntry{OptionId::Help, "help", 'h', "", "show this help and exit", false},
    OptionEntry{OptionId::Version, "version", 'V', "", "show the version and exit", false},
    OptionEntry{OptionId::Window, "window", '\0', "",
                "show the issue in a window of its own instead of the terminal", true},
    OptionEntry{OptionId::Colours, "colors", '\0', "MODE",
                "colours sent to the terminal: 24bit, 256, 16 or mono\n"
                "(default: as COLORTERM, NO_COLOR and terminfo say)",
                false},
    OptionEntry{OptionId::Ascii, "ascii", '\0', "",
                "draw with ASCII and line-drawing stand-ins instead of\n"
                "the code page 437 glyphs (default in non-UTF-8 locales)",
                false},
    OptionEntry{OptionId::Cp437, "cp437", '\0', "",
                "for BBS clients (SyncTERM, NetRunner, PuTTY in CP437):\n"
                "code page 437 bytes, 16 colours, bold for bright ones,\n"
                "blink as blink (default in CP437 locales)",
                false},
};

struct ColourMode {
    std::string_view name;
    term::ColourTier tier;
};

// Names are compared whole and case-sensitively, with no prefix matching: "--colors=Mono" is
// rejected.
constexpr std::array kColourModes{
    ColourMode{"24bit", term::ColourTier::TrueColour},
    ColourMode{"256", term::ColourTier::Palette256},
    ColourMode{"16", term::ColourTier::Palette16},
    ColourMode{"mono", term::ColourTier::Monochrome},
};

bool available(const OptionEntry& entry, const CommandLineFeatures& features) {
    return !entry.windowEdition || features.window;
}

std::string quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// The option a long name stands for: itself, or the one option it begins.
std::variant<const OptionEntry*, UsageError> findLong(std::string_view name,
                                                      std::string_view argument,
                                                      const CommandLineFeatures& features) {
    // An exact match returns at once, even when other rows also begin with the name.
    const OptionEntry* prefixMatch = nullptr;
    std::string candidates;
    int prefixMatches = 0;
    for (const OptionEntry& entry : kOptions) {
        if (!available(entry, features)) continue;
        if (entry.longName == name) return &entry;
        // An empty name, as in "--=x", matches nothing and ends as an unrecognized option.
        if (!name.empty() && entry.longName.starts_with(name)) {
            prefixMatch = &entry;
            ++prefixMatches;
            candidates += " " + quoted("--" + std::string(entry.longName));
        }
    }
    // The error messages differ in what they quote: ambiguity shows only "--" plus the name, while
    // the unrecognized message shows the whole argument, including any "=value".
    if (prefixMatches == 1) return prefixMatch;
    if (prefixMatches > 1) {
        return UsageError{"option " + quoted("--" + std::string(name)) +
                          " is ambiguous; possibilities:" + candidates};
    }
    return UsageError{"unrecognized option " + quoted(argument)};
}

// The name != '\0' test keeps a NUL character from matching the rows that have no short name.
const OptionEntry* findShort(char name, const CommandLineFeatures& features) {
    for (const OptionEntry& entry : kOptions) {
        if (entry.shortName == name && name != '\0' && available(entry, features)) return &entry;
    }
    return nullptr;
}

// Records one option in `line`. Returns an error, or nothing.
std::optional<UsageError> apply(const OptionEntry& entry, const std::string& value,
                                CommandLine& line) {
    // Repeating an option is harmless: flags stay true and the last --colors value wins.
    switch (entry.id) {
        case OptionId::Help: line.action = CommandAction::Help; break;
        case OptionId::Version: line.action = CommandAction::Version; break;
        case OptionId::Ascii: line.ascii = true; break;
        case OptionId::Cp437: line.cp437 = true; break;
        case OptionId::Window: line.window = true; break;
        case OptionId::Colours: {
            for (const ColourMode& mode : kColourModes) {
                if (mode.name == value) {
                    line.colours = mode.tier;
                    return std::nullopt;
                }
            }
            return UsageError{"invalid argument " + quoted(value) +
                              " for '--colors' (24bit, 256, " + "16 or mono)"};
        }
    }
    return std::nullopt;
}

// How an option in the list is spelled, for the usage text's left column.
std::string spelling(const OptionEntry& entry) {
    // Six spaces stand in for "-x, " so that all long names line up, as in "  -h, --help" and "
    // --window".
    std::string text = entry.shortName != '\0' ? std::string("  -") + entry.shortName + ", "
                                               : std::string("      ");
    text += "--" + std::string(entry.longName);
    if (!entry.argumentName.empty()) text += "=" + std::string(entry.argumentName);
    return text;
}

}  // namespace

// The loop works by index because a long option may consume the argument after it.
std::variant<CommandLine, UsageError> ParseCommandLine(const std::vector<std::string>& arguments,
                                                       const CommandLineFeatures& features) {
    CommandLine line;
    std::vector<std::string> operands;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A lone "-" is an operand, as in every getopt program.
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            operands.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (argument[1] == '-') {
            // A found '=' sits at index 2 or later, so equals - 2 is the name's length. For
            // "--colors=16", equals is 8, the name is "colors" and the value is "16"; "--colors="
            // gives an empty value, which apply rejects.
            const std::size_t equals = argument.find('=');
            const std::string name =
                argument.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
            const auto found = findLong(name, argument, features);
            if (const auto* error = std::get_if<UsageError>(&found)) return *error;
            const OptionEntry& entry = *std::get<const OptionEntry*>(found);
            // Messages use the full long name, not the prefix typed: "--hel=x" reports "option
            // '--help' doesn't allow an argument".
            const std::string longName = "--" + std::string(entry.longName);
            std::string value;
            if (entry.argumentName.empty()) {
                if (equals != std::string::npos) {
                    return UsageError{"option " + quoted(longName) + " doesn't allow an argument"};
                }
            } else if (equals != std::string::npos) {
                value = argument.substr(equals + 1);
            } else if (i + 1 < arguments.size()) {
                // The next argument is taken as is, even when it starts with '-': "--colors
                // --help" asks for colour mode "--help" and fails.
                value = arguments[++i];
            } else {
                return UsageError{"option " + quoted(longName) + " requires an argument"};
            }
            if (auto error = apply(entry, value, line)) return *error;
            // Help or version returns here, so "a b --help" prints help even though the extra
            // operand would otherwise be an error.
            if (line.action != CommandAction::Read) return line;
            continue;
        }
        // Short options have no arguments, so a cluster is a run of them.
        for (std::size_t at = 1; at < argument.size(); ++at) {
            const OptionEntry* entry = findShort(argument[at], features);
            if (entry == nullptr) {
                return UsageError{"invalid option -- " + quoted(std::string(1, argument[at]))};
            }
            if (auto error = apply(*entry, "", line)) return *error;
            if (line.action != CommandAction::Read) return line;
        }
    }
    // Operand count is checked only after every option has been read, so an option error earlier
    // on is reported first.
    if (operands.size() > 1) return UsageError{"extra operand " + quoted(operands[1])};
    if (operands.size() == 1) line.issueFolder = operands.front();
    return line;
}

std::string UsageText(const CommandLineFeatures& features,
                      const std::string& installedIssueFolder) {
    // Help text begins at column 24. A left column of 23 characters or more is still followed by
    // two spaces, and "      --colors=MODE" (19 characters) is padded out to 24.
    constexpr std::size_t kHelpColumn = 24;
    std::string text =
        "Usage: taravelle [OPTION]... [ISSUE-DIR]\n"
        "Read issue 2 of the Taravelle e-mag in the terminal.\n"
        "\n"
        "ISSUE-DIR is the folder holding TARV1.DAT and TARV2.DAT. Without it, the\n"
        "current folder is read when it holds them, else the installed issue in\n" +
        installedIssueFolder + ".\n\n";
    for (const OptionEntry& entry : kOptions) {
        if (!available(entry, features)) continue;
        std::string left = spelling(entry);
        left.resize(std::max(left.size() + 2, kHelpColumn), ' ');
        text += left;
        // Each '\n' inside a help string starts a continuation line indented to the help column.
        for (const char c : entry.help) {
            text += c;
            if (c == '\n') text += std::string(kHelpColumn, ' ');
        }
        text += "\n";
    }
    text +=
        "\n"
        "Keys: Up and Down (or H and P) move, Enter opens, Esc goes back; Ctrl-C\n"
        "ends the program at once, Ctrl-Z suspends it.\n"
        "\n"
        "Exit status: 0 after the closing screen, 1 after an error report,\n"
        "2 for a usage error, 128+N when ended by signal N.\n"
        "\n"
        "Full documentation: man taravelle\n";
    return text;
}

std::string VersionText() { return "taravelle " + std::string(build_config::kVersion) + "\n"; }

}  // namespace app
