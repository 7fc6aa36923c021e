/*
 * Runs a DOS program request as a host process. The command tail is split into arguments, and a
 * COMMAND.COM that is not on the host is replaced by /bin/sh with its arguments rewritten. The
 * host's start and end hooks bracket a posix_spawn and a wait. posix_spawn's error number is
 * turned into a DOS error code, and the child's exit status is not looked at.
 */
#include "platform/dos_exec.h"

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <vector>

#include "platform/dos_files.h"
#include "platform/host.h"
#include "platform/machine.h"
#include "platform/timing.h"

namespace pc {

namespace {

constexpr const char* kHostShell = "/bin/sh";
constexpr std::uint16_t kInvalidFormat = 11;  // DOS: the file is no program

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool isRegularFile(const std::string& hostPath) {
    struct stat info {};
    return stat(hostPath.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// COMMAND.COM named where the host has no such file stands for the host's shell.
bool isStandInInterpreter(const std::string& program) {
    // Only the name after the last backslash, slash or colon is compared, without regard to case:
    // "C:\DOS\command.com" counts, provided its host path is not a regular file.
    const auto cut = program.find_last_of("\\/:");
    const std::string fileName = cut == std::string::npos ? program : program.substr(cut + 1);
    return upper(fileName) == "COMMAND.COM" && !isRegularFile(hostPathFor(program));
}

// The tail's arguments: words between blanks, and after "/C" the rest as one.
std::vector<std::string> argumentsFromTail(const std::string& tail) {
    // Example: "  /c dir /w" gives {"/C", "dir /w"}. "/CX" is a single word, because /C must be
    // followed by a blank or the end of the tail. "a /c" gives {"a", "/C", ""}.
    std::vector<std::string> arguments;
    std::size_t at = 0;
    while (true) {
        while (at < tail.size() && isBlank(tail[at])) ++at;
        if (at >= tail.size()) break;
        const bool switchC = at + 1 < tail.size() && tail[at] == '/' &&
                             (tail[at + 1] == 'C' || tail[at + 1] == 'c') &&
                             (at + 2 == tail.size() || isBlank(tail[at + 2]));
        if (switchC) {
            at += 2;
            while (at < tail.size() && isBlank(tail[at])) ++at;
            arguments.push_back("/C");
            arguments.push_back(tail.substr(at));
            break;
        }
        const std::size_t start = at;
        while (at < tail.size() && !isBlank(tail[at])) ++at;
        arguments.push_back(tail.substr(start, at - start));
    }
    return arguments;
}

// The host's shell in COMMAND.COM's place.
std::vector<std::string> shellArguments(std::vector<std::string> arguments) {
    // "/C echo hi" becomes {"/bin/sh", "-c", "echo hi"}. A one-word command whose host path is a
    // regular file replaces everything with {"/bin/sh", path}, and a relative path gets a "./" in
    // front. Arguments without "/C" are kept and come after the shell's path.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] != "/C") continue;
        const std::string& command = i + 1 < arguments.size() ? arguments[i + 1] : std::string();
        const bool oneWord = !command.empty() && command.find_first_of(" \t") == std::string::npos;
        if (oneWord && isRegularFile(hostPathFor(command))) {
            const std::string script = hostPathFor(command);
            return {kHostShell, script.front() == '/' ? script : "./" + script};
        }
        arguments[i] = "-c";
    }
    arguments.insert(arguments.begin(), kHostShell);
    return arguments;
}

std::uint16_t errorForSpawn(int error) {
    switch (error) {
        case ENOENT: return dos_error::kFileNotFound;
        case ENOTDIR: return dos_error::kPathNotFound;
        case EACCES:
        case EPERM:
        case EISDIR:
        case ETXTBSY: return dos_error::kAccessDenied;
        case ENOMEM:
        case E2BIG:
        case EAGAIN: return dos_error::kInsufficientMemory;
        case ENOEXEC: return kInvalidFormat;
        default: return dos_error::kGeneralFailure;
    }
}

// Starts the program and waits for it. While it runs, Ctrl-C and Ctrl-\ are
// its own, as system() arranges it: the caller ignores them, the program gets
// them back at their defaults and with no signal blocked.
int spawnAndWait(const std::vector<std::string>& arguments) {
    // The argv pointers point into `arguments`, which must stay alive until posix_spawn has copied
    // them.
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGQUIT);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    sigset_t noneBlocked;
    sigemptyset(&noneBlocked);
    posix_spawnattr_setsigmask(&attributes, &noneBlocked);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    struct sigaction previousInterrupt {};
    struct sigaction previousQuit {};
    sigaction(SIGINT, &ignore, &previousInterrupt);
    sigaction(SIGQUIT, &ignore, &previousQuit);

    pid_t child = 0;
    // posix_spawn does not search PATH, so argv[0] must name the file itself. Its error number is
    // returned, including when the program could not be started at all. The wait is retried when a
    // signal interrupts it.
    const int error = posix_spawn(&child, argv[0], nullptr, &attributes, argv.data(), environ);
    if (error == 0) {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }

    // The caller's SIGINT and SIGQUIT actions are restored in every case, whether or not the spawn
    // worked.
    sigaction(SIGINT, &previousInterrupt, nullptr);
    sigaction(SIGQUIT, &previousQuit, nullptr);
    posix_spawnattr_destroy(&attributes);
    return error;
}

}  // namespace

// A tail longer than 127 bytes is refused before anything runs. The host hooks are called around
// the spawn whether or not it succeeds. Any program that starts returns 0, whatever its exit
// status.
std::uint16_t dosExec(const std::string& program, const std::string& commandTail) {
    spend(timing::kBiosCallNs);
    if (commandTail.size() > kMaxCommandTail) return dos_error::kInvalidFunction;
    std::vector<std::string> arguments = argumentsFromTail(commandTail);
    if (isStandInInterpreter(program)) {
        arguments = shellArguments(std::move(arguments));
    } else {
        arguments.insert(arguments.begin(), hostPathFor(program));
    }
    Machine& m = machine();
    if (m.host != nullptr) m.host->onExternalProgramStart(m);
    const int error = spawnAndWait(arguments);
    if (m.host != nullptr) m.host->onExternalProgramEnd(m);
    return error == 0 ? dos_error::kNone : errorForSpawn(error);
}

// Reads the host process's own environment; the value is copied into the returned string.
std::optional<std::string> dosEnvironmentVariable(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

}  // namespace pc
