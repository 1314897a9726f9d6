// Loaded into a game under test, makes its opens of chosen files for reading fail, as a failing disk or a process out
// of descriptors would: VELMORA_FAILING_OPENS="sync_data:1:5,prefs.json:-1:24" fails the first open of every file named
// "sync_data" with the error 5, and every open of those named "prefs.json" with 24. The count -1 is for good.
#include <dlfcn.h>
#include <fcntl.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

struct Failing {
    char Name[256] = {};
    std::atomic<int> Left = 0;
    int Error = 0;
};

constexpr int MostFiles = 8;
Failing s_failing[MostFiles];
int s_count = 0;

/// Read once, before the game's own code runs.
__attribute__((constructor)) void ReadWhatFails()
{
    const char* rule = std::getenv("VELMORA_FAILING_OPENS");
    while (rule && *rule && s_count < MostFiles) {
        const char* colon = std::strchr(rule, ':');
        if (!colon || static_cast<std::size_t>(colon - rule) >= sizeof Failing::Name) {
            return;
        }
        Failing& failing = s_failing[s_count++];
        std::memcpy(failing.Name, rule, static_cast<std::size_t>(colon - rule));
        char* end = nullptr;
        failing.Left = static_cast<int>(std::strtol(colon + 1, &end, 10));
        failing.Error = static_cast<int>(std::strtol(end + (*end == ':'), &end, 10));
        rule = *end == ',' ? end + 1 : nullptr;
    }
}

/// The error to give, or 0.
int ErrorFor(const char* path, int flags)
{
    if ((flags & O_ACCMODE) != O_RDONLY || !path) {
        return 0;
    }
    const char* slash = std::strrchr(path, '/');
    const std::string_view name = slash ? slash + 1 : path;
    for (int i = 0; i < s_count; ++i) {
        Failing& failing = s_failing[i];
        if (name != failing.Name) {
            continue;
        }
        for (int left = failing.Left; left != 0;) {
            if (left < 0 || failing.Left.compare_exchange_weak(left, left - 1)) {
                return failing.Error;
            }
        }
    }
    return 0;
}

mode_t ModeOf(int flags, va_list arguments)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    if (const int error = ErrorFor(path, flags)) {
        errno = error;
        return -1;
    }
    static const auto next = reinterpret_cast<int (*)(const char*, int, ...)>(dlsym(RTLD_NEXT, "open"));
    return next(path, flags, mode);
}

// The large-file name of the same call.
int open64(const char* path, int flags, ...) __attribute__((alias("open")));

}  // extern "C"
