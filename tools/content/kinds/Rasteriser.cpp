/*
 * Runs rsvg-convert as a child process and decodes its output into a bitmap. The SVG goes in
 * through standard input, while the picture and the error messages come back through two more
 * in-memory files. These are read after the child has ended, so their contents are complete by
 * then.
 */
#include "content/kinds/Rasteriser.h"

#include "platform/base/Descriptor.h"

#include <fmt/format.h>

#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Velmora::Content {

namespace {

/// Stands in for a pipe, and unlike one can never fill up and stall either side.
class MemoryFile {
public:
    explicit MemoryFile(std::string_view contents = {}) : _file(memfd_create("rasteriser", MFD_CLOEXEC))
    {
        // pwrite leaves the file offset at 0. The child shares that offset through its duplicated
        // descriptor, so it reads the SVG from the beginning.
        if (!_file || pwrite(Number(), contents.data(), contents.size(), 0) != std::ssize(contents)) {
            throw std::system_error(errno, std::generic_category(), "cannot make a temporary file");
        }
    }

    int Number() const { return _file.Number(); }

    std::string Contents() const
    {
        // Seeking to the end gives the size but also moves the offset shared with the child, so
        // this must wait until the child has ended. A failed seek or read gives an empty string.
        std::string contents(std::max<off_t>(lseek(Number(), 0, SEEK_END), 0), '\0');
        contents.resize(std::max<ssize_t>(pread(Number(), contents.data(), contents.size(), 0), 0));
        return contents;
    }

private:
    Platform::Descriptor _file;
};

}  // namespace

Platform::Bitmap Rasterise(std::string_view svg, float scale)
{
    const MemoryFile input(svg);
    const MemoryFile output;
    const MemoryFile complaints;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicates survive the exec, while the originals are closed by their close-on-exec flag.
    posix_spawn_file_actions_adddup2(&actions, input.Number(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output.Number(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, complaints.Number(), STDERR_FILENO);

    std::string program = "rsvg-convert";
    std::string zoom = fmt::format("--zoom={}", scale);
    char* const arguments[] = {program.data(), zoom.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns its error number instead of setting errno.
    if (error != 0) {
        throw std::system_error(error, std::generic_category(), "cannot run " + program);
    }

    int status = 0;
    const bool hasSucceeded = waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::optional<Platform::Bitmap> picture = Platform::Bitmap::Decode(AsBytes(output.Contents()));
    // An exit status of 0 is not enough: output that cannot be decoded counts as a failure too.
    // The exception carries just the first line of the complaints.
    if (!hasSucceeded || !picture) {
        const std::string complaint = complaints.Contents();
        throw std::runtime_error(
            fmt::format("{} made no picture: {}", program, complaint.substr(0, complaint.find('\n'))));
    }
    return std::move(*picture);
}

}  // namespace Velmora::Content
