// Makes the file writes go wrong at a chosen point, as a failing disk or a kill would, so that a test can check what
// the next start finds.
#pragma once

#include <atomic>
#include <system_error>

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

    enum class Outcome { Go, Fail, Stop };
    /// For `Files`, at each point.
    static Outcome Pass();
    static std::error_code Error() { return std::make_error_code(std::errc::io_error); }

private:
    const int _point;
    const Fault _fault;
    std::atomic<int> _reached = 0;
    std::atomic<bool> _hasStopped = false;
};

}  // namespace Velmora::Platform::Files
