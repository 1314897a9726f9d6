// The preferences file, as the game reads it at start: as the file, and as the backup of a file that is damaged.
#include "platform/storage/Preferences.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/support/Scratch.h"
#include "platform/storage/Files.h"

namespace Velmora::Fuzz {

VELMORA_FUZZ_TARGET(Preferences)(std::string_view bytes)
{
    namespace Files = Platform::Files;
    std::vector<std::string> firstWrites;
    for (const bool isBackup : {false, true}) {
        const Scratch scratch;
        const std::filesystem::path file = scratch.Path() / "prefs.json";
        scratch.Write(isBackup ? "prefs.json.bak" : "prefs.json", bytes);
        if (isBackup) {
            scratch.Write("prefs.json", R"({"sound": 1, "coi)");
        }

        // What one start has read, the next reads alike.
        std::vector<std::string> written;
        for (int start = 0; start < 2; ++start) {
            {
                Platform::Preferences preferences(file);
                // A change, which is written out at exit.
                preferences.SetInt("\x01", 1);
                preferences.Delete("\x01");
            }
            written.push_back(Files::ReadText(file).value_or(""));
        }
        Require(written[0] == written[1], "the preferences read back differently:\n{}\n{}", written[0], written[1]);
        Require(Files::ReadText(scratch.Path() / "prefs.json.bak") == written[1], "the backup is not the file");
        firstWrites.push_back(written[0]);
    }
    Require(firstWrites[0] == firstWrites[1], "the backup reads differently from the file:\n{}\n{}", firstWrites[0],
            firstWrites[1]);
}

}  // namespace Velmora::Fuzz
