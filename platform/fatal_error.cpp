/*
 * Builds and shows the runtime's fatal error report. ModuleScope swaps a global module name for
 * the length of a scope. raiseFatal stamps that name into the FatalError it throws, and checkDos
 * throws one for a nonzero DOS code, with the host file of the latest DOS call. The report line
 * derives a code address from hashes of the module and the message, so the same failure always
 * reports the same address.
 */
#include "platform/fatal_error.h"

#include <cstdio>

#include "platform/console.h"
#include "platform/dos_files.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/timing.h"

namespace pc {

namespace {

const char* module = "TARV";

// A stable code address for the report: the module's code segment and an
// offset derived from the failing operation's message.
std::uint16_t hash16(const std::string& text, std::uint32_t seed) {
    std::uint32_t h = seed;
    // FNV-1a: each byte is XORed in, then multiplied by the 32-bit FNV prime. The two 16-bit
    // halves are then folded together.
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return std::uint16_t((h >> 16) ^ (h & 0xFFFF));
}

}  // namespace

FatalError::FatalError(std::string message, std::string moduleName, std::string hostPath)
    : std::runtime_error(message),
      message_(std::move(message)),
      module_(std::move(moduleName)),
      hostPath_(std::move(hostPath)) {}

// Saving the previous name lets nested scopes restore each other in reverse order.
ModuleScope::ModuleScope(const char* name) : previous_(module) { module = name; }
ModuleScope::~ModuleScope() { module = previous_; }
const char* currentModule() { return module; }

void raiseFatal(const std::string& message) { throw FatalError(message, module); }

void raiseFatal(const std::string& message, const std::string& hostPath) {
    throw FatalError(message, module, hostPath);
}

void checkDos(std::uint16_t dosError) {
    if (dosError != 0) raiseFatal(runtimeMessageFor(dosError), dosLastCallHostPath());
}

std::string fatalReportLine(const FatalError& error) {
    std::string name = error.module();
    // Short names are padded with spaces to 8 characters, and longer ones are cut to 8.
    name.resize(8, ' ');
    const std::uint16_t segment =
        std::uint16_t(0x1000 + (hash16(error.module(), 2166136261u) & 0x0FF0));
    const std::uint16_t offset = std::uint16_t(hash16(error.message(), 2166136261u) & 0x7FFE);
    char address[10];
    std::snprintf(address, sizeof address, "%04X:%04X", segment, offset);
    return error.message() + " in module " + name + " at address " + address;
}

void showFatalErrorReport(const FatalError& error) {
    consolePrint("", true);
    consolePrint(fatalReportLine(error), true);
    // The runtime's short busy pause before it asks for a key.
    for (int i = 0; i < 50; ++i) spend(timing::kSecondNs / 100);
    consolePrint("Hit any key to return to system", true);
    flushKeyboard();
    waitForKey();
}

void endProgram() { throw ProgramExit{}; }

}  // namespace pc
