// What a developer asks of particular requests, to see how the game copes with them: a late answer, or a failed one.
#pragma once

#include "server/Listener.h"
#include "server/StateFolder.h"

namespace Velmora::Server {

/// Follows the folder's "answers.json", read afresh for each request. Its keys are a method and a path, such as
/// "GET /api/accountData/v2"; each value may hold a "delay" in seconds before the answer, a "status" with which the
/// server answers in place of the route, and a delay "after" the route has done its work, which can outlast the game's
/// patience, so that the server keeps what the game believes lost.
class AnswerPlan {
public:
    AnswerPlan(Listener& listener, StateFolder folder);

private:
    /// True when the plan has answered the request itself.
    bool Follow(const Request& request, Response& response) const;
    void HoldBack(const Request& request) const;
    Json StepFor(const Request& request) const;
    /// As long as the listener runs.
    void Wait(const Json& step, std::string_view name) const;

    const Listener& _listener;

    StateFolder _folder;
};

}  // namespace Velmora::Server
