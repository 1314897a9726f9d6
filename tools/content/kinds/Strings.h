// Merges the files "Strings/<locale>/<Area>.yaml" into one table for each locale, and holds the locales to one another.
#pragma once

#include "content/pipeline/Faults.h"
#include "content/source/SourceTree.h"
#include "platform/base/Bytes.h"

#include <set>

namespace Velmora::Content::Strings {

inline constexpr std::string_view Folder = "Strings/";

/// The first is the one that the others are translated from.
inline constexpr std::string_view Locales[] = {"en", "de", "fr", "es", "it", "nl", "pt", "ru", "ja", "ko", "zh-Hans", "zh-Hant"};

std::vector<const SourceFile*> FilesIn(const SourceTree& tree);

/// MessagePack maps from key to text, by address. None if there were faults.
std::optional<std::map<std::string, Bytes>> Compile(const SourceTree& tree, Faults& faults);

/// The address of the first locale's table.
std::string FirstAddress();
std::set<std::string> KeysOf(ByteView table);

}  // namespace Velmora::Content::Strings
