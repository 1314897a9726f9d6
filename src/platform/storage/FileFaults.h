// Makes the file writes go wrong at a chosen point, as a failing disk or a kill would, and the reads of chosen files
// fail, so that a test can check what the next start finds.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

namespace Velmora::Platform::Files {

/// While one lives, every change that `Files` makes to the disk passes a numbered write point: making a file, writing
/// its bytes, syncing them, giving a file a name, removing one. At the chosen point the change fails, or the writes
/// stop for good, as at a kill: that point and every later one leave the disk as it is, but for a stopped write of
/// bytes, which leaves the first half. Any thread may pass a point.
class FaultInjector {
public:
    enum class Fault { None, Fail, Stop };

    /// Counts the points from 0. With no fault, it only counts them.
    explicit FaultInjector(int point = -1, Fault fault = Fault::None);
    ~FaultInjector();
    FaultInjector(const FaultInjector&) = delete;
    FaultInjector& operator=(const FaultInjector&) = delete;

    int Reached() const { return _reached; }
    bool HasStopped() const { return _hasStopped; }

    static constexpr int Always = -1;
    /// Makes the next `times` opens for reading of the file that stands at the path now, which must be there, fail
    /// with `reason`, or every one of them, as a failing disk, or a process that is out of descriptors, does. A file
    /// written there later, or this one under another name, reads as ever; so do the writes.
    void FailReads(const std::filesystem::path& file, int times = Always, std::errc reason = std::errc::io_error);
    /// How many opens for reading have failed so far.
    int FailedReads() const;

    enum class Outcome { Go, Fail, Stop };
    /// For `Files`, at each point.
    static Outcome Pass();
    static std::error_code Error() { return std::make_error_code(std::errc::io_error); }
    /// For `Files`, at each open for reading: the error to give, if any.
    static std::error_code PassRead(const std::filesystem::path& file);

private:
    struct FailingReads {
        std::filesystem::path File;
        /// Which file it is, by its device and number.
        std::pair<std::uint64_t, std::uint64_t> Identity;
        int Left = Always;
        std::errc Reason = std::errc::io_error;
    };

    const int _point;
    const Fault _fault;
    std::atomic<int> _reached = 0;
    std::atomic<bool> _hasStopped = false;
    mutable std::mutex _readsMutex;
    std::vector<FailingReads> _failingReads;
    int _failedReads = 0;
};

}  // namespace Velmora::Platform::Files
