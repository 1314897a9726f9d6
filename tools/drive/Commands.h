// The driver's commands. Each file under commands/ registers its own, and what it adds to the answer of `state`.
#pragma once

#include "drive/Arguments.h"
#include "drive/Session.h"

#include <nlohmann/json.hpp>

namespace Velmora::Drive {

using Answer = nlohmann::ordered_json;

/// How long the commands that wait for something do so, unless they are told.
inline constexpr double DefaultPatienceSeconds = 10;

/// Adds its results to the answer, or throws `Failure`.
using Command = void (*)(Session&, Arguments&, Answer&);
/// Adds to the answer of `state`. It only looks, and changes nothing.
using StateReporter = void (*)(Answer&);

/// At namespace scope: `const Registration swipe("swipe", Swipe);`, or `const Registration level(ReportLevel);`
struct Registration {
    Registration(std::string name, Command command);
    explicit Registration(StateReporter reporter);
};

/// Runs one line of input.
Answer Execute(Session& session, std::string_view line);

void RunStateReporters(Answer& state);

/// `[x, y]` from the top left, for a screen point of the engine's.
Answer ToJson(Vec2 screenPoint);

/// For answers that people read: a float's noise does not belong in them.
double Rounded(double value);

}  // namespace Velmora::Drive
