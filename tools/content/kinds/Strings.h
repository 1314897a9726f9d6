// Merges the files "Strings/<locale>/<Area>.yaml" into one table for each locale, and holds the locales to one another.
#pragma once

#include "content/pipeline/Faults.h"
#include "content/source/SourceTree.h"
#include "platform/base/Bytes.h"

#include <set>

namespace Velmora::Content::Strings {

inline constexpr std::string_view Folder = "Strings/";

std::vector<const SourceFile*> FilesIn(const SourceTree& tree);

/// MessagePack maps from key to text, by address. None if there were faults.
std::optional<std::map<std::string, Bytes>> Compile(const SourceTree& tree, Faults& faults);

/// The address of the default locale's table.
std::string DefaultAddress();
std::set<std::string> KeysOf(ByteView table);

}  // namespace Velmora::Content::Strings
