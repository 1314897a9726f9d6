// Lets only one game at a time use a data folder. A second start leaves its link there for the first to collect.
#pragma once

#include "platform/base/Descriptor.h"
#include "platform/base/Service.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Velmora::Platform {

class SingleInstance : public Service<SingleInstance> {
public:
    /// Claims the folder if nobody has. The claim ends with the process, however that ends.
    explicit SingleInstance(const std::filesystem::path& dataFolder);

    bool IsFirst() const { return _isFirst; }

    /// Tells the first game of this start, with its link or an empty text.
    [[nodiscard]] std::error_code HandOver(std::string_view link) const;

    /// What later starts have handed over since the last call, oldest first.
    std::vector<std::string> TakeHandedOver();

private:
    std::filesystem::path _inbox;
    Descriptor _claim;
    bool _isFirst;
};

}  // namespace Velmora::Platform
