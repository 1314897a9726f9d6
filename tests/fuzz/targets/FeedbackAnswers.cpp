// The feedback service's answers while a report with two pictures goes out: to the request for a token, to the
// question whether the store has a picture, to its upload and to the report. The answers are given in the order of
// the requests, each ended by a zero byte.
#include "core/feedback/FeedbackSubmission.h"
#include "engine/scene/Node.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/support/FuzzGame.h"

namespace Velmora::Fuzz {
namespace {

class Report final : public FeedbackDataAccess {
public:
    std::string GetUId() const override { return "12"; }
    std::string GetApiKey() const override { return "key"; }
    std::string GetPkgName() const override { return "com.velmora.game"; }
    std::string GetInstallVersion() const override { return "1.2.0"; }
    std::string GetNetworkType() const override { return "wifi"; }
    std::string GetValueProperties() const override { return "{}"; }
    std::string GetStatusProperties() const override { return "{}"; }
    std::string GetTimeProperties() const override { return "{}"; }
    std::vector<std::string> GetOptions() const override { return {"Ads"}; }
    std::string GetDescribtion() const override { return "The grandma walks through walls"; }
    std::string GetInfo() const override { return ""; }
    std::string GetEmail() const override { return "player@example.org"; }
    void ContentIncompletedWarning() override {}
    void EmailIncompletedWarning() override {}
    void ImageDeniedWarning() override {}
    void ImageFailedWarning() override {}
    void ShowLoading() override {}
    void DismissLoading() override {}
    void ShowResultPanel(bool) override {}
    PictureCell& InstantiatePitcureCell(Node&) override { throw std::logic_error("no form here"); }
};

/// Something to run the exchange on.
class Sender final : public Component {};

}  // namespace

VELMORA_FUZZ_TARGET(FeedbackAnswers)(std::string_view bytes)
{
    std::vector<std::string> answers;
    for (std::size_t begin = 0; begin < bytes.size();) {
        const std::size_t end = std::min(bytes.find('\0', begin), bytes.size());
        answers.emplace_back(bytes.substr(begin, end - begin));
        begin = end + 1;
    }
    FuzzGame& game = FuzzGame::InPlay();
    std::size_t asked = 0;
    game.SetServer([&](const Platform::HttpRequest&) -> std::optional<Platform::HttpResponse> {
        return asked < answers.size() ? Ok(answers[asked++]) : Platform::HttpResponse{.Error = "offline"};
    });

    const Report report;
    FeedbackSubmission submission(report);
    FeedbackSubmission::Pictures pictures;
    for (const char* name : {"one.png", "two.png"}) {
        pictures.push_back(std::make_shared<Attachment>(Attachment{.FileName = name, .Data = "picture", .Md5 = "md5"}));
    }
    Node& node = Node::Create("Feedback");
    const RoutineHandle sending = node.Add<Sender>().StartRoutine(submission.IEUploadData(pictures));
    for (int frame = 0; !sending.IsDone(); ++frame) {
        Require(frame < 60, "the exchange never ends");
        game.RunFrames(1);
    }
    node.DestroyNow();

    // Two tries at most, each asking for a token and for the pictures, then the report.
    Require(game.Requests().size() <= 2 * 5 + 1, "the exchange made {} requests", game.Requests().size());
    const bool isReportSent = !game.Requests().empty() && game.Requests().back().Url.ends_with("feedbackinsert");
    Require(!submission.HasSucceeded() || isReportSent, "a report that was not sent succeeded");
    for (const auto& picture : pictures) {
        Require(!isReportSent || !picture->Url.empty(), "the report went without a picture");
    }
}

}  // namespace Velmora::Fuzz
