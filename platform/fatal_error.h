#pragma once
// The runtime's fatal error: a failing file or string operation ends the
// program with a report naming the error and the module it happened in.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace pc {

class FatalError : public std::runtime_error {
public:
    FatalError(std::string message, std::string module, std::string hostPath = {});
    const std::string& message() const { return message_; }
    const std::string& module() const { return module_; }
    // The host file an error about a file was about ("" for other errors):
    // the report keeps the DOS words, the user is told the real path apart.
    const std::string& hostPath() const { return hostPath_; }

private:
    std::string message_;
    std::string module_;
    std::string hostPath_;
};

// Thrown to end the program normally (after the closing screen).
struct ProgramExit {};

// The module in which code now runs: set for the length of a scope. The main
// program is "TARV"; library modules name themselves on entry.
class ModuleScope {
public:
    explicit ModuleScope(const char* module);
    ~ModuleScope();
    ModuleScope(const ModuleScope&) = delete;
    ModuleScope& operator=(const ModuleScope&) = delete;

private:
    const char* previous_;
};
const char* currentModule();

[[noreturn]] void raiseFatal(const std::string& message);
// An error about the host file `hostPath`.
[[noreturn]] void raiseFatal(const std::string& message, const std::string& hostPath);
// Raises the runtime's message for a nonzero DOS error code, about the file
// of the DOS call that returned it.
void checkDos(std::uint16_t dosError);

// The report's first line: "<message> in module <name padded to 8> at address XXXX:XXXX".
std::string fatalReportLine(const FatalError& error);
// Writes the report to the console, pauses, asks for a key and waits for it.
void showFatalErrorReport(const FatalError& error);

[[noreturn]] void endProgram();

}  // namespace pc
