/*
 * Runs the server on a state folder until SIGINT or SIGTERM, after writing the settings with which
 * the game reaches it. Run parses the command line, and Serve works in a fixed order: block the
 * signals, claim the folder, bind the port, add the routes, write the settings, answer requests.
 * An exception on the way ends in main as a message and a failing exit code.
 */
#include "platform/base/Json.h"
#include "platform/storage/Folders.h"
#include "platform/system/SingleInstance.h"
#include "server/AnswerPlan.h"
#include "server/FeedbackService.h"
#include "server/GameApi.h"
#include "server/Secrets.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

namespace Velmora::Server {
namespace {

constexpr int DefaultPort = 8470;
constexpr int LastPort = 65535;

/// The game's settings for this server. Keys that the server does not know are the developer's, and stay.
constexpr char SettingsFile[] = "settings.json";

/// Made up at the first start, and kept.
std::string SecretOf(Json& settings, const char* key)
{
    constexpr std::size_t Digits = 16;
    // emplace keeps a value that is already there and drops the new one, so a secret survives
    // restarts. The caller must save the settings afterwards.
    return settings.emplace(key, MakeSecret(Digits)).first->get<std::string>();
}

/// Call it before any thread starts, so that the signals reach none of them.
sigset_t HoldStopSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // A blocked signal stays pending, so one that arrives during startup ends the later sigwait at
    // once.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void Serve(const std::filesystem::path& path, const ListenerOptions& options)
{
    const sigset_t stopSignals = HoldStopSignals();
    const Platform::Folders folders(path);
    // Held until Serve returns, and checked before the settings are read, so two servers never
    // rewrite the same folder.
    const Platform::SingleInstance instance(folders.Data());
    if (!instance.IsFirst()) {
        throw std::runtime_error(fmt::format("{} is in use by another program", path.native()));
    }

    const StateFolder folder(folders.Data());
    Json settings = folder.ReadObject(SettingsFile);
    // Created before the services, since they build their URLs from the port it has bound.
    Listener listener(options);
    const AnswerPlan plan(listener, folder);
    GameApi api(listener, folder);
    FeedbackService feedback(listener, folder,
                             {SecretOf(settings, "feedback_key"), SecretOf(settings, "feedback_salt")});

    // Written anew at each start, because the port may differ from the last one.
    settings["api_url"] = api.Url();
    settings["feedback_url"] = feedback.ReportUrl();
    settings["feedback_files_url"] = feedback.FilesUrl();
    if (!options.Certificate.empty()) {
        // Made absolute, as the game may run in another working directory.
        settings["ca_file"] = absolute(options.Certificate);
    }
    // Comes after the secrets and URLs are filled in and before the line below is printed, so
    // whoever waits for that line finds complete settings.
    folder.WriteObject(SettingsFile, settings);

    listener.ServeDuring([&] {
        // std::endl flushes, so a script that reads the output through a pipe sees the line
        // immediately.
        std::cout << "Listening on " << listener.Origin() << std::endl;
        int signal = 0;
        sigwait(&stopSignals, &signal);
    });
}

int Run(int argc, char** argv)
{
    std::string folder;
    ListenerOptions options{.Port = DefaultPort};

    CLI::App app("Velmora's development server: the game's API and the feedback service, for this machine alone.",
                 "velmora-server");
    app.add_option("folder", folder, "Where its state is kept, and the settings.json to start the game with")
        ->required();
    app.add_option("--port", options.Port, "0 takes any free one")
        ->check(CLI::Range(0, LastPort))
        ->capture_default_str();
    CLI::Option* certificate = app.add_option("--certificate", options.Certificate, "Speaks TLS, with this PEM file");
    CLI::Option* key = app.add_option("--key", options.Key, "The certificate's private key");
    // Each option requires the other, so Serve gets both files or neither.
    certificate->needs(key);
    key->needs(certificate);

    // This macro returns from Run by itself after --help or a bad argument, so Serve isn't reached
    // then.
    CLI11_PARSE(app, argc, argv);
    Serve(folder, options);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace Velmora::Server

int main(int argc, char** argv)
{
    try {
        return Velmora::Server::Run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "velmora-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
