// The words after a command's name. Whatever is missing or malformed throws a `Failure` that says what was expected.
#pragma once

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Velmora::Drive {

/// Ends a command with the answer `{"ok":false,"error":...}`.
class Failure : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// `what` names the argument in the error, as the manual does: "SECONDS".
class Arguments {
public:
    explicit Arguments(std::string_view text) : _text(text) {}

    bool IsEmpty() const;

    std::string_view Word(std::string_view what);
    double Number(std::string_view what);
    int Integer(std::string_view what);
    /// The place of the next word among the choices.
    int Choice(std::initializer_list<std::string_view> choices);
    double Seconds();
    double Seconds(double fallback) { return IsEmpty() ? fallback : Seconds(); }

    /// Takes the last word when it is a number and not the only one. For what follows a path, which may hold blanks.
    double TrailingSeconds(double fallback);
    /// All that is left, without the blanks around it.
    std::string Rest(std::string_view what);
    /// All that is left after one blank, exactly as it stands.
    std::string Verbatim();

    /// Fails when something is left. To be called before acting, so that a mistyped command does nothing.
    void End() const;

private:
    std::string_view _text;
};

}  // namespace Velmora::Drive
