#pragma once
// The program's exit statuses, as the manual page and --help document them.
// An end by signal N is reported by the shell as 128+N: the program dies of
// the signal itself once the terminal is given back.
namespace app::exit_status {

constexpr int kClosed = 0;      // the closing screen ended the program; or --help, --version
constexpr int kFailure = 1;     // an error report: a fatal error, no usable issue, no terminal
constexpr int kUsageError = 2;  // an unknown option, a bad value, too many operands

}  // namespace app::exit_status
