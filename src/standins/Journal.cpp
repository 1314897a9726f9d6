/*
 * Turns a call into one line of JSON and appends it to the journal file from a worker, so that the
 * caller does not wait for the disk. Without a file in the settings it does nothing.
 */
#include "standins/Journal.h"

#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/Settings.h"
#include "platform/tasks/Workers.h"

namespace Velmora::Journal {

void Record(std::string_view service, std::string_view call, const Json& args)
{
    const std::filesystem::path& file = Platform::Settings::Get().Journal;
    if (file.empty()) {
        return;
    }
    const std::string line = JsonUtils::Serialize({{"service", service}, {"call", call}, {"args", args}}) + '\n';
    // The task may run after the caller has returned, so it takes copies of the path and of the
    // finished line, not the views or `args`.
    Platform::Workers::Get().Run([file, line] {
        if (const std::error_code error = Platform::Files::Append(file, line)) {
            Log::Warning("The journal could not be written: {}", error.message());
        }
    });
}

void Record(std::string_view service, std::string_view call)
{
    Record(service, call, Json::array());
}

}  // namespace Velmora::Journal
