// Reads the JSON files that a program under test has written.
#pragma once

#include "platform/storage/Files.h"

#include <nlohmann/json.hpp>

#include <sstream>
#include <vector>

namespace Velmora {

/// Null when the file is missing or malformed.
inline nlohmann::json ReadJsonDocument(const std::filesystem::path& file)
{
    const auto document = nlohmann::json::parse(Platform::Files::ReadText(file).value_or(""), nullptr, false);
    return document.is_discarded() ? nlohmann::json() : document;
}

/// One document a line.
inline std::vector<nlohmann::json> ReadJsonLines(const std::filesystem::path& file)
{
    std::vector<nlohmann::json> documents;
    std::istringstream lines(Platform::Files::ReadText(file).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        documents.push_back(nlohmann::json::parse(line));
    }
    return documents;
}

}  // namespace Velmora
