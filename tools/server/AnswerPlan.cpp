/*
 * Lets a file of planned steps delay or replace the server's answers. The constructor hooks Follow
 * in before each request and HoldBack after it, and both look up the step by method and path.
 * Without a matching step, neither does anything.
 */
#include "server/AnswerPlan.h"

#include "platform/base/Json.h"
#include "platform/base/Log.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace Velmora::Server {
namespace {

constexpr char PlanFile[] = "answers.json";
/// Longer than any time-out of the game, so that a plan can also let a request go unanswered.
constexpr double LongestDelay = 60;
constexpr int LeastStatus = 100;
constexpr int MostStatus = 599;

}  // namespace

AnswerPlan::AnswerPlan(Listener& listener, StateFolder folder) : _listener(listener), _folder(std::move(folder))
{
    listener.BeforeEach([this](const Request& request, Response& response) { return Follow(request, response); });
    listener.AfterEach([this](const Request& request, Response&) { HoldBack(request); });
}

Json AnswerPlan::StepFor(const Request& request) const
{
    try {
        return _folder.ReadObject(PlanFile).value(request.method + ' ' + request.path, Json::object());
    } catch (const std::exception& error) {
        // A plan that cannot be read, perhaps one half edited, counts as empty, so requests go on
        // to their routes.
        Log::Warning("The plan of answers is ignored: {}", error.what());
        return Json::object();
    }
}

void AnswerPlan::Wait(const Json& step, std::string_view name) const
{
    constexpr std::chrono::milliseconds Tick{50};
    const auto delay = step.find(name);
    if (delay == step.end() || !delay->is_number()) {
        return;
    }
    const auto end = std::chrono::steady_clock::now() +
                     std::chrono::duration<double>(std::clamp(delay->get<double>(), 0.0, LongestDelay));
    // Sleeping in short ticks lets a stopping listener end the wait within about 50 milliseconds.
    while (std::chrono::steady_clock::now() < end && _listener.IsRunning()) {
        std::this_thread::sleep_for(Tick);
    }
}

bool AnswerPlan::Follow(const Request& request, Response& response) const
{
    const Json step = StepFor(request);
    // The delay comes first, so it also holds back a planned failure.
    Wait(step, "delay");
    const auto status = step.find("status");
    if (status == step.end() || !status->is_number_integer()) {
        return false;
    }
    // Keeps to three-digit codes: 42 becomes 100 and 700 becomes 599.
    response.status = std::clamp(status->get<int>(), LeastStatus, MostStatus);
    response.set_content(JsonUtils::Serialize(Json{{"error", "the plan of answers says so"}}), "application/json");
    return true;
}

void AnswerPlan::HoldBack(const Request& request) const
{
    Wait(StepFor(request), "after");
}

}  // namespace Velmora::Server
