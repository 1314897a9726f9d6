// The file in which versions before the synchronised document kept the city.
#pragma once

#include "city/progress/CoinProgress.h"

#include <optional>
#include <string_view>

namespace Velmora::LegacyCityFile {

inline constexpr std::string_view DATA_PATH = "CityData.json";

/// Nothing when the file is missing or damaged, or names a city or a building that the table lacks.
std::optional<CoinProgress> Read();
void Delete();

}  // namespace Velmora::LegacyCityFile
