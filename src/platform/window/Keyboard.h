// Text entry. This base has no device behind it, which suits the driver and tests; the window brings the real one.
#pragma once

#include "platform/base/Service.h"

#include <glm/vec2.hpp>

namespace Velmora::Platform {

class Keyboard : public Service<Keyboard> {
public:
    virtual ~Keyboard() = default;

    /// Starts sending text. An input method shows its candidates beside the field, given in logical pixels.
    virtual void BeginTextEntry(glm::vec2 /*lowerLeft*/, glm::vec2 /*size*/) {}
    virtual void EndTextEntry() {}
};

}  // namespace Velmora::Platform
