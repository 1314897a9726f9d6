// What a developer asks of particular requests, to see how the game copes with them: a late answer, or a failed one.
#pragma once

#include "server/Listener.h"
#include "server/StateFolder.h"

namespace Velmora::Server {

/// Follows the folder's "answers.json", read afresh for each request. Its keys are a method and a path, such as
/// "GET /api/accountData/v2"; each value may hold a "delay" in seconds before the answer, and a "status" with which
/// the server answers in place of the route.
class AnswerPlan {
public:
    AnswerPlan(Listener& listener, StateFolder folder);

private:
    /// True when the plan has answered the request itself.
    bool Follow(const Request& request, Response& response) const;

    StateFolder _folder;
};

}  // namespace Velmora::Server
