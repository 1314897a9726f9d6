/*
 * Runs the whole game inside a fuzzing process, with scripted answers in place of the network and
 * the social login. One environment, with the engine, lives as long as the process, and each
 * FuzzGame empties the world, data folder and preferences that it shares with the one before. So
 * two of them must not be in use at once. Files and preferences go in before Start, and events
 * sent to the game take effect as RunFrames moves it on.
 */
#include "fuzz/support/FuzzGame.h"

#include "app/Startup.h"
#include "core/bridge/CallBridge.h"
#include "drive/devices/RecordingUrlOpener.h"
#include "drive/devices/ScriptedPicturePicker.h"
#include "engine/Engine.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "fuzz/FuzzTarget.h"
#include "platform/Messages.h"
#include "platform/base/Clock.h"
#include "platform/storage/Folders.h"
#include "platform/storage/Settings.h"
#include "platform/system/DeepLinks.h"
#include "platform/tasks/Workers.h"
#include "platform/vendor/SocialNetwork.h"
#include "platform/window/Keyboard.h"
#include "standins/StandIns.h"
#include "support/TempFolder.h"

namespace Velmora::Fuzz {
namespace {

constexpr double FrameLength = 1.0 / 60;

/// Answers in the frame after the request, as the network would at the earliest.
class ScriptedHttp final : public Platform::Http {
public:
    Server Answer;
    std::vector<Platform::HttpRequest> Requests;

    // The answer is worked out now but handed over in Poll. With no server set, the request fails
    // as offline; a server that returns nothing leaves it without any answer. The request is
    // recorded either way, and moved last because the server reads it first.
    void Send(Platform::HttpRequest request, Callback onAnswer) override
    {
        std::optional<Platform::HttpResponse> response =
            Answer ? Answer(request) : Platform::HttpResponse{.Error = "offline"};
        if (response) {
            _answered.emplace_back(std::move(onAnswer), std::move(*response));
        }
        Requests.push_back(std::move(request));
    }

    void Poll() override
    {
        // The queue is emptied before the callbacks run, so one that sends a new request adds to a
        // fresh list and gets its answer at the next Poll.
        for (auto& [onAnswer, response] : std::exchange(_answered, {})) {
            onAnswer(std::move(response));
        }
    }

    bool IsBusy() const override { return !_answered.empty(); }

    /// Answers that are on their way still come.
    void Forget()
    {
        Answer = nullptr;
        Requests.clear();
    }

    void Reset()
    {
        // Unlike Forget alone, this also drops the answers on their way, whose callbacks belong to
        // a game that is gone.
        Forget();
        _answered.clear();
    }

private:
    std::vector<std::pair<Callback, Platform::HttpResponse>> _answered;
};

/// Signs in at once, and answers the request for the profile as it is told.
class ScriptedSocialNetwork final : public Platform::SocialNetwork {
public:
    std::string Profile;

    bool IsInitialized() const override { return true; }
    void Initialize(std::function<void()> callback) override { Later(std::move(callback)); }
    void LogIn(std::function<void(const std::optional<Platform::SocialAccessToken>&)> callback) override
    {
        Later([callback = std::move(callback)] { callback(Platform::SocialAccessToken{"1000", "access"}); });
    }
    void LogOut() override {}
    void GetFromGraph(const std::string&, std::function<void(const Platform::GraphAnswer&)> callback) override
    {
        // The profile is copied when asked for, so a later change does not alter an answer already
        // on its way.
        Later([callback = std::move(callback), profile = Profile] { callback({.Json = profile}); });
    }

private:
    // Posts the callback to the main thread's queue, so it does not run inside the call that asked
    // for it.
    static void Later(std::function<void()> action) { Platform::Workers::Get().PostToMain(std::move(action)); }
};

/// In the order that each may use those above it, as in the game.
struct Environment {
    TempFolder Root;
    Platform::Folders Folders{Root / "data"};
    Platform::Settings Settings;
    Platform::Workers Workers;
    Platform::Preferences Preferences;
    Platform::Keyboard Keyboard;
    Platform::DeepLinks Links;
    ScriptedHttp Http;
    Drive::RecordingUrlOpener Urls;
    Drive::ScriptedPicturePicker Picker;
    Platform::VirtualClock Clock{1'800'000'000, 1};
    StandIns Vendors;
    /// In front of the stand-in.
    ScriptedSocialNetwork Social;
    Engine TheEngine;

    Environment()
    {
        Settings.ApiUrl = FuzzGame::ApiUrl;
        Settings.FeedbackUrl = "https://help.example/api/v2/feedbackinsert";
        Settings.FeedbackFilesUrl = "https://files.example/api/";
    }
};

/// Never destroyed, since the game's objects may outlive the order of static destruction. Its folder is.
Environment& Outside()
{
    static Environment& environment = *new Environment;
    // The environment is leaked, so its TempFolder never cleans up. This static holds its own copy
    // of the path and removes the folder at exit; the error code keeps remove_all from throwing in
    // a destructor.
    static const struct Cleanup {
        std::filesystem::path Folder;
        ~Cleanup()
        {
            std::error_code ignored;
            std::filesystem::remove_all(Folder, ignored);
        }
    } cleanup{environment.Root.Path()};
    return environment;
}

}  // namespace

FuzzGame::FuzzGame()
{
    Environment& outside = Outside();
    // Waits first, since a job still running could write into the folder that is about to be
    // removed.
    outside.Workers.WaitUntilIdle();
    World::Get().Clear();
    std::filesystem::remove_all(outside.Folders.Data());
    std::filesystem::create_directories(outside.Folders.Data());
    outside.Preferences.DeleteAll();
    outside.Http.Reset();
    World::Get().AddScene("Fuzz");
    // InPlay looks this node up by its name to close the panels under it.
    Node::Create("Canvas").Add<Canvas>();
}

FuzzGame& FuzzGame::InPlay()
{
    // A target that makes a game of its own, as the corpus's replay may run before this one, clears this one away.
    static FuzzGame* game = nullptr;
    // Starts anew when there is no game yet or its managers have been destroyed since the last
    // call.
    if (!game || !Managers::Find<Managers>()) {
        delete game;
        game = new FuzzGame;
        game->Start();
    }
    if (Node* canvas = World::Get().Find("Canvas")) {
        for (Node* panel : canvas->Children()) {
            panel->DestroyNow();
        }
    }
    // The game runs on, so answers already on their way are left to reach it.
    Outside().Http.Forget();
    return *game;
}

FuzzGame::~FuzzGame()
{
    Stop();
    World::Get().Clear();
}

std::filesystem::path FuzzGame::Data() const
{
    return Outside().Folders.Data();
}

void FuzzGame::SetServer(Server server)
{
    Outside().Http.Answer = std::move(server);
}

const std::vector<Platform::HttpRequest>& FuzzGame::Requests() const
{
    return Outside().Http.Requests;
}

void FuzzGame::Start()
{
    // Ends any running game first, which makes a second call a restart over the same files.
    Stop();
    StartGame("");
    for (int frame = 0; !Managers::IsReady(); ++frame) {
        // Counts game time and not real time: at 60 frames a second it gives up after about 600
        // frames.
        Require(frame * FrameLength < 10, "the managers never became ready");
        RunFrames(1);
    }
}

void FuzzGame::Stop()
{
    if (const Managers* managers = Managers::Find<Managers>()) {
        managers->GetNode().DestroyNow();
        if (CallBridge* bridge = CallBridge::DefaultInstance()) {
            bridge->GetNode().DestroyNow();
        }
    }
    // Destroying the managers may leave saves with the workers, so the files are complete after
    // this wait.
    Outside().Workers.WaitUntilIdle();
}

// Workers finish and their messages are delivered before each update, so the frame in which a
// result arrives does not depend on how fast the threads run.
void FuzzGame::RunFrames(int count)
{
    Environment& outside = Outside();
    for (int i = 0; i < count; ++i) {
        outside.Clock.Advance(FrameLength);
        outside.Workers.WaitUntilIdle();
        Platform::DeliverMessages();
        outside.TheEngine.Update();
    }
}

void FuzzGame::RunFor(double seconds)
{
    // Rounds to the nearest frame, as a quotient just below a whole number would otherwise lose
    // one: 0.1 seconds is 6 frames.
    RunFrames(static_cast<int>(std::lround(seconds / FrameLength)));
}

void FuzzGame::SendFromAndroid(const std::string& objectName, std::string_view method, const std::string& text)
{
    Outside().Vendors.Android.Send(objectName, std::string(method), text);
}

void FuzzGame::OpenLink(const std::string& url)
{
    Outside().Links.Activate(url);
}

void FuzzGame::TapNotification(Platform::MessageData data)
{
    Outside().Vendors.Messaging.Receive(std::move(data));
}

void FuzzGame::SetSocialProfile(std::string json)
{
    Outside().Social.Profile = std::move(json);
}

// For a link with the code AB12 the address must be the look-up's own followed by "AB12", which
// counts as one if it is a GET. A code such as "a?b" or ".." fails, since it would change the
// query or the path.
int FuzzGame::BonusLookUps() const
{
    const std::string lookUp = std::string(ApiUrl) + "bonus/consume/";
    int count = 0;
    for (const Platform::HttpRequest& request : Requests()) {
        if (request.Url.find("bonus/") == std::string::npos) {
            continue;
        }
        // An address that mentions "bonus/" but does not begin with the look-up gives an empty
        // code, and so fails the check below.
        const std::string_view code =
            request.Url.starts_with(lookUp) ? std::string_view(request.Url).substr(lookUp.size()) : "";
        Require(!code.empty() && code.find_first_of("/?#;") == std::string_view::npos && code != "." && code != "..",
                "a link asked for {}", request.Url);
        count += request.Method == "GET";
    }
    return count;
}

Platform::HttpResponse Ok(std::string_view body)
{
    return {.Status = 200, .Body = std::string(body)};
}

}  // namespace Velmora::Fuzz
