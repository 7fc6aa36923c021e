// The command line read as getopt_long reads one: each option, clusters,
// prefixes, "--", values in both spellings, and every kind of usage error,
// with and without the window edition built in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"

namespace {

using app::CommandAction;
using app::CommandLine;
using app::CommandLineFeatures;
using app::ParseCommandLine;
using app::UsageError;
using term::ColourTier;

// Gives one accepted command line and the result it must parse to; nullopt means the option was
// never given.
struct Accepted {
    std::vector<std::string> arguments;
    CommandAction action;
    std::optional<std::string> issueFolder;
    std::optional<ColourTier> colours;
    bool ascii;
};

TEST(CommandLine, AcceptsEachOptionAndTheirCombinations) {
    // "--vers", "--col" and "--as" are unambiguous prefixes here. "--colors 16" takes its value
    // from the next argument. A later --colors replaces an earlier one. "-hx" returns Help before
    // the unknown x is reached, because reading stops at the first --help or --version.
    const Accepted cases[] = {
        {{}, CommandAction::Read, std::nullopt, std::nullopt, false},
        {{"-h"}, CommandAction::Help, std::nullopt, std::nullopt, false},
        {{"--help"}, CommandAction::Help, std::nullopt, std::nullopt, false},
        {{"-V"}, CommandAction::Version, std::nullopt, std::nullopt, false},
        {{"--version"}, CommandAction::Version, std::nullopt, std::nullopt, false},
        {{"--vers"}, CommandAction::Version, std::nullopt, std::nullopt, false},
        {{"issue"}, CommandAction::Read, "issue", std::nullopt, false},
        {{"--colors=24bit"}, CommandAction::Read, std::nullopt, ColourTier::TrueColour, false},
        {{"--colors=256"}, CommandAction::Read, std::nullopt, ColourTier::Palette256, false},
        {{"--colors", "16"}, CommandAction::Read, std::nullopt, ColourTier::Palette16, false},
        {{"--col=mono"}, CommandAction::Read, std::nullopt, ColourTier::Monochrome, false},
        {{"--colors=16", "--colors=mono"},
         CommandAction::Read,
         std::nullopt,
         ColourTier::Monochrome,
         false},
        {{"--ascii"}, CommandAction::Read, std::nullopt, std::nullopt, true},
        {{"--as", "dir"}, CommandAction::Read, "dir", std::nullopt, true},
        // Options may follow the operand, as getopt_long permutes them.
        {{"dir", "--ascii", "--colors", "256"},
         CommandAction::Read,
         "dir",
         ColourTier::Palette256,
         true},
        // After "--" everything is an operand, and "-" always is.
        {{"--", "--ascii"}, CommandAction::Read, "--ascii", std::nullopt, false},
        {{"-"}, CommandAction::Read, "-", std::nullopt, false},
        {{"--"}, CommandAction::Read, std::nullopt, std::nullopt, false},
        // The first of --help and --version wins, and ends the reading.
        {{"-Vh"}, CommandAction::Version, std::nullopt, std::nullopt, false},
        {{"-hx"}, CommandAction::Help, std::nullopt, std::nullopt, false},
        {{"--help", "--version"}, CommandAction::Help, std::nullopt, std::nullopt, false},
        {{"--help", "--bogus", "a", "b"}, CommandAction::Help, std::nullopt, std::nullopt, false},
    };
    for (const Accepted& c : cases) {
        std::string shown;
        // The arguments joined with leading spaces name the failing case in each message.
        for (const auto& a : c.arguments) shown += " " + a;
        const auto parsed = ParseCommandLine(c.arguments, CommandLineFeatures{});
        // The streamed message is only built when the check fails. std::get<UsageError> therefore
        // runs only when the parse really returned an error.
        ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed))
            << shown << ": " << std::get<UsageError>(parsed).message;
        const CommandLine& line = std::get<CommandLine>(parsed);
        EXPECT_EQ(line.action, c.action) << shown;
        EXPECT_EQ(line.issueFolder, c.issueFolder) << shown;
        EXPECT_EQ(line.colours, c.colours) << shown;
        EXPECT_EQ(line.ascii, c.ascii) << shown;
        // With default features there is no window option, so window must stay false in every
        // case.
        EXPECT_FALSE(line.window) << shown;
    }
}

// The messages use getopt_long's wording. In "-xh" the x fails before h is read. "--colors
// --ascii" takes "--ascii" as the value. "24BIT" is refused, so values are case-sensitive. An
// operand after "--" still counts as extra.
TEST(CommandLine, RefusesWhatItDoesNotKnowWithAMessageNamingIt) {
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{"--bogus"}, "unrecognized option '--bogus'"},
        {{"--bogus=1"}, "unrecognized option '--bogus=1'"},
        {{"-x"}, "invalid option -- 'x'"},
        {{"-xh"}, "invalid option -- 'x'"},
        {{"--=x"}, "unrecognized option '--=x'"},
        // A value in the next argument is taken whatever it looks like, as getopt does.
        {{"--colors", "--ascii"},
         "invalid argument '--ascii' for '--colors' (24bit, 256, 16 or mono)"},
        {{"--colors=blue"}, "invalid argument 'blue' for '--colors' (24bit, 256, 16 or mono)"},
        {{"--colors="}, "invalid argument '' for '--colors' (24bit, 256, 16 or mono)"},
        {{"--colors=24BIT"}, "invalid argument '24BIT' for '--colors' (24bit, 256, 16 or mono)"},
        {{"--colors"}, "option '--colors' requires an argument"},
        {{"--ascii=yes"}, "option '--ascii' doesn't allow an argument"},
        {{"--help=me"}, "option '--help' doesn't allow an argument"},
        {{"one", "two"}, "extra operand 'two'"},
        {{"--ascii", "one", "--", "two"}, "extra operand 'two'"},
        // Without the window edition there is no such option.
        {{"--window"}, "unrecognized option '--window'"},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseCommandLine(c.arguments, CommandLineFeatures{});
        // The first argument is enough to tell the failing case apart.
        ASSERT_TRUE(std::holds_alternative<UsageError>(parsed)) << c.arguments.front();
        EXPECT_EQ(std::get<UsageError>(parsed).message, c.message);
    }
}

// With window set, "--window" is accepted and sets window, and the operand still fills
// issueFolder. "--w" resolves to --window, and "--window=1" is refused because the option takes no
// value.
TEST(CommandLine, TheWindowEditionAddsWindowAndMakesPrefixesAmbiguous) {
    const CommandLineFeatures window{.window = true};
    const auto parsed = ParseCommandLine({"--window", "dir"}, window);
    ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed));
    EXPECT_TRUE(std::get<CommandLine>(parsed).window);
    EXPECT_EQ(std::get<CommandLine>(parsed).issueFolder, "dir");
    EXPECT_TRUE(std::get<CommandLine>(ParseCommandLine({"--w"}, window)).window);
    EXPECT_TRUE(std::holds_alternative<UsageError>(ParseCommandLine({"--window=1"}, window)));
}

// --cp437 sets cp437, which stays false when the option is absent. An attached value is refused
// even with empty features passed as {}.
TEST(CommandLine, Cp437AsksForTheBbsClientTier) {
    const auto parsed = ParseCommandLine({"--cp437", "dir"}, CommandLineFeatures{});
    ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed));
    EXPECT_TRUE(std::get<CommandLine>(parsed).cp437);
    EXPECT_FALSE(std::get<CommandLine>(ParseCommandLine({"dir"}, CommandLineFeatures{})).cp437);
    EXPECT_TRUE(std::holds_alternative<UsageError>(ParseCommandLine({"--cp437=1"}, {})));
}

// rfind(..., 0) == 0 checks that the usage line starts the text. The installed path passed in must
// appear, and so must the string "128+N". --window is listed only when the window feature is on.
TEST(CommandLine, TheHelpListsTheOptionsOfThisBuildAndTheInstalledIssue) {
    const std::string plain = app::UsageText(CommandLineFeatures{}, "/opt/t/share/taravelle");
    EXPECT_EQ(plain.rfind("Usage: taravelle [OPTION]... [ISSUE-DIR]\n", 0), 0u);
    for (const char* option :
         {"-h, --help", "-V, --version", "--colors=MODE", "--ascii", "--cp437"}) {
        EXPECT_NE(plain.find(option), std::string::npos) << option;
    }
    EXPECT_NE(plain.find("/opt/t/share/taravelle"), std::string::npos);
    EXPECT_NE(plain.find("128+N"), std::string::npos);
    EXPECT_EQ(plain.find("--window"), std::string::npos);
    const std::string window = app::UsageText({.window = true}, "/x");
    EXPECT_NE(window.find("--window"), std::string::npos);
    // Each newline-ended line of the plain help is checked to be at most 80 characters.
    for (std::size_t start = 0, end; start < plain.size(); start = end + 1) {
        end = plain.find('\n', start);
        EXPECT_LE(end - start, 80u) << plain.substr(start, end - start);
    }
}

// The version text is the program name, a space, the TARAVELLE_TEST_VERSION string and a newline.
TEST(CommandLine, TheVersionIsTheProjectsOne) {
    EXPECT_EQ(app::VersionText(), "taravelle " TARAVELLE_TEST_VERSION "\n");
}

}  // namespace
