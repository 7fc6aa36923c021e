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

class PtySession {
public:
    // Starts `binary` in `directory` on an 80 x 25 pseudo-terminal, as a
    // 24-bit colour xterm in a UTF-8 locale.
    PtySession(const std::filesystem::path& binary, const std::filesystem::path& directory);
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

    int master_ = -1;
    pid_t pid_ = -1;
    bool ended_ = false;
    std::uint64_t startNs_ = 0;
    std::vector<OutputPiece> output_;
};

}  // namespace bench
