#include "server/Progress.h"

#include "Script/Utils/Global/DictionaryExtension.h"
#include "core/sync/SyncUserDataKeys.h"
#include "platform/base/Json.h"

namespace Velmora::Server {
namespace {

/// Sets are united. A number is taken as it comes and not the larger of the two, or spent coins would return.
void Merge(const Json& upload, Json& copy)
{
    if (upload.is_object() && copy.is_object()) {
        for (const auto& [key, value] : upload.items()) {
            Merge(value, copy[key]);
        }
    } else if (upload.is_array() && copy.is_array()) {
        for (const Json& member : upload) {
            if (std::find(copy.begin(), copy.end(), member) == copy.end()) {
                copy.push_back(member);
            }
        }
    } else {
        copy = upload;
    }
}

int LevelOf(const Json& progress)
{
    return DictionaryExtension::GetInt(progress, SyncUserDataKeys::LEVEL);
}

}  // namespace

bool ApplyUpload(const Json& upload, Json& copy)
{
    if (LevelOf(upload) < LevelOf(copy)) {
        return false;
    }
    if (LevelOf(upload) > LevelOf(copy)) {
        copy = upload;
    } else {
        Merge(upload, copy);
    }
    return true;
}

}  // namespace Velmora::Server
