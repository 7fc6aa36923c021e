#pragma once
// The real reader on a pseudo-terminal of our own: started in a directory
// with its data files, fed keys, its output read back with the time each
// piece arrived.
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

struct OutputPiece {
    std::uint64_t wallNs;  // when it was read
    std::string bytes;
};

// The terminal the harness plays.
struct PtyTerminal {
    std::string term = "xterm-256color";
    // Answers the DECRQM query for left and right margins (mode 69) as a
    // terminal that keeps them does; otherwise leaves it unanswered.
    bool leftRightMargins = false;
    // Reads no faster than this, as over a slow link; 0 for no limit.
    std::uint64_t bitsPerSecond = 0;
};

class PtySession {
public:
    // Starts `binary` in `directory` on an 80 x 25 pseudo-terminal, as a
    // 24-bit colour terminal of `terminal`'s kind in a UTF-8 locale.
    PtySession(const std::filesystem::path& binary, const std::filesystem::path& directory,
               const PtyTerminal& terminal = {});
    ~PtySession();
    PtySession(const PtySession&) = delete;
    PtySession& operator=(const PtySession&) = delete;

    std::uint64_t startNs() const { return startNs_; }

    void send(std::string_view keys);

    // Reads output until `done` holds for the pieces read so far; false when
    // `timeoutNs` passes first or the program ends.
    bool readUntil(const std::function<bool(const std::vector<OutputPiece>&)>& done,
                   std::uint64_t timeoutNs);
    // Reads until no output has come for `quietNs`, at most `timeoutNs`.
    void readUntilQuiet(std::uint64_t quietNs, std::uint64_t timeoutNs);

    const std::vector<OutputPiece>& output() const { return output_; }

    // CPU time the program has used so far, in nanoseconds (in steps of the
    // kernel's clock tick, 10 ms).
    std::uint64_t cpuNs() const;

    // Waits for the program to end (reading what it still writes); its peak
    // resident memory in kilobytes, or nothing when it did not end in time.
    std::optional<long> waitForEnd(std::uint64_t timeoutNs);

private:
    // Waits up to `timeoutNs` for output and reads it; false when none came.
    bool readOnce(std::uint64_t timeoutNs);

    // How many bytes the throttle lets through now: what the link has
    // carried since the last read, up to 10 ms of it (a link saves nothing
    // up while nobody sends).
    std::size_t readAllowance();
    void answerQueries(std::string_view bytes);

    PtyTerminal terminal_;
    double credit_ = 0;  // bytes
    std::uint64_t creditNs_ = 0;
    int master_ = -1;
    pid_t pid_ = -1;
    bool ended_ = false;
    std::uint64_t startNs_ = 0;
    std::vector<OutputPiece> output_;
};

}  // namespace bench
