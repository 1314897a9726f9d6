// The preferences file, as the game reads it at start.
#include "platform/storage/Preferences.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/support/Scratch.h"
#include "platform/storage/Files.h"

namespace Velmora::Fuzz {

VELMORA_FUZZ_TARGET(Preferences)(std::string_view bytes)
{
    namespace Files = Platform::Files;
    const Scratch scratch;
    const std::filesystem::path file = scratch.Write("prefs.json", bytes);

    // What one start has read, the next reads alike.
    std::vector<std::string> written;
    for (int start = 0; start < 2; ++start) {
        {
            Platform::Preferences preferences(file);
            // A change written out at exit.
            preferences.SetInt("\x01", 1);
            preferences.Delete("\x01");
        }
        written.push_back(Files::ReadText(file).value_or(""));
    }
    Require(written[0] == written[1], "the preferences read back differently:\n{}\n{}", written[0], written[1]);
}

}  // namespace Velmora::Fuzz
