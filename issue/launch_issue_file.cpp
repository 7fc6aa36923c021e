#include "issue/launch_issue_file.h"

#include "issue/copy_file.h"
#include "issue/issue_file_name.h"
#include "platform/dos_exec.h"
#include "platform/dos_files.h"
#include "platform/fatal_error.h"
#include "screen/screen_save.h"

namespace {

constexpr const char* kShellSaveFile = "SHELL.TMP";
constexpr const char* kDefaultInterpreter = "\\COMMAND.COM";
// What the runtime lets through to the interpreter's command tail.
constexpr std::size_t kMaxCommandLength = 124;

// The runtime's SHELL: the command interpreter runs `command` and the
// program waits until it ends.
void RunCommand(const std::string& command) {
    if (command.size() > kMaxCommandLength) pc::raiseFatal("Illegal function call");
    const std::string interpreter =
        pc::dosEnvironmentVariable("COMSPEC").value_or(kDefaultInterpreter);
    const std::uint16_t error = pc::dosExec(interpreter, "/C " + command);
    if (error == pc::dos_error::kInsufficientMemory) pc::raiseFatal("Out of memory");
    if (error != 0) pc::raiseFatal("Illegal function call");
}

}  // namespace

void LaunchIssueFile(std::int16_t& fileNumber, const std::string& target) {
    SaveScreen(kShellSaveFile);
    std::int16_t copyResult = 0;
    CopyFile(IssueFileName(fileNumber), target, copyResult);
    RunCommand(target);
    pc::checkDos(pc::dosDelete(target));
    RestoreScreen(kShellSaveFile);
}
