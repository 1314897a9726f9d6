// Thrown by a handler to answer with an error status, and the checks that throw it.
#pragma once

#include "Script/Utils/Global/JsonUtils.h"

#include <stdexcept>
#include <string>

namespace Velmora::Server {

enum class Status { BadRequest = 400, Unauthorized = 401, Forbidden = 403, NotFound = 404, InternalError = 500 };

class Refusal : public std::runtime_error {
public:
    Refusal(Status status, const std::string& reason) : std::runtime_error(reason), _status(status) {}

    Status GetStatus() const { return _status; }

private:
    Status _status;
};

/// The JSON object in a request's body. No body counts as an empty object.
Json RequireObject(std::string_view body);

/// A member that must be a text, and not an empty one.
std::string RequireText(const Json& object, std::string_view key);

}  // namespace Velmora::Server
