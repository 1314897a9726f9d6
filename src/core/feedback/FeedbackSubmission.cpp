/*
 * Sends the pictures to the file store and then one JSON report that lists their addresses.
 * IEUploadData drives it: it gets a token if none is held, passes over the pictures, and repeats
 * this once if the store calls the token expired. The report goes out only when each picture has
 * its address. Progress lives in the shared attachments' Url and in the token member, so a later
 * call resumes from there. Failures surface only as a false HasSucceeded.
 */
#include "core/feedback/FeedbackSubmission.h"

#include "Script/Utils/Global/DictionaryExtension.h"
#include "Script/Utils/Global/TextUtils.h"
#include "Script/Utils/Global/TimeUtils.h"
#include "core/localization/LocalizationManager.h"
#include "core/startup/Managers.h"
#include "platform/base/Json.h"
#include "platform/net/Http.h"
#include "platform/storage/Settings.h"
#include "platform/system/Device.h"

namespace Velmora {

using namespace Platform;

namespace {

constexpr char AccessLevel[] = "2";

/// A request that a routine can await.
class Exchange {
public:
    explicit Exchange(HttpRequest request)
    {
        request.Method = "POST";
        // The callback holds its own share of the slot, so an answer that arrives after this
        // Exchange is gone still has somewhere to be written.
        Http::Get().Send(std::move(request),
                         [slot = _response](HttpResponse response) { *slot = std::move(response); });
    }

    bool IsDone() const { return _response->has_value(); }
    // Only valid once IsDone is true; before that the slot is empty and value() throws.
    bool IsOk() const { return _response->value().IsOk(); }

    /// Empty after a failure.
    Json Answer() const { return JsonUtils::Parse(IsOk() ? _response->value().Body : "").value_or(Json::object()); }

    /// A text of the answer's "data", or nothing.
    std::string Data(std::string_view key) const
    {
        // Kept in a local because the pointer below refers to the parsed answer, which must live
        // until the text has been read.
        const Json answer = Answer();
        const Json* data = DictionaryExtension::GetDictionary(answer, "data");
        return data ? DictionaryExtension::GetString(*data, key).value_or("") : "";
    }

private:
    std::shared_ptr<std::optional<HttpResponse>> _response = std::make_shared<std::optional<HttpResponse>>();
};

Exchange PostJson(std::string url, const Json& body)
{
    return Exchange(
        {.Url = std::move(url), .Headers = {{"Content-Type", "application/json"}}, .Body = JsonUtils::Serialize(body)});
}

Exchange AskForToken(const FeedbackDataAccess& data)
{
    // The signature hashes user id, key and package name joined in this order without separators.
    // An unknown user id adds nothing to the hash, while the "uid" field is passed through
    // TextOrNull.
    return PostJson(Settings::Get().FeedbackFilesUrl + "token",
                    {{"uid", JsonUtils::TextOrNull(data.GetUId())},
                     {"signature", TextUtils::Md5(data.GetUId() + data.GetApiKey() + data.GetPkgName())},
                     {"pkg", data.GetPkgName()}});
}

Exchange AskWhetherStored(const Attachment& picture, const std::string& token)
{
    return PostJson(Settings::Get().FeedbackFilesUrl + "preUpload",
                    {{"md5", picture.Md5}, {"access", AccessLevel}, {"token", token}});
}

Exchange Upload(const Attachment& picture, const std::string& token)
{
    return Exchange({.Url = Settings::Get().FeedbackFilesUrl + "upload",
                     .Form = {{"file", picture.Data, picture.FileName, "application/octet-stream"},
                              {.Name = "token", .Data = token},
                              {.Name = "access", .Data = AccessLevel}}});
}

bool AreAllStored(const FeedbackSubmission::Pictures& pictures)
{
    // True for an empty list, so a report without pictures asks for no token and goes straight
    // out.
    return std::ranges::none_of(pictures, [](const auto& picture) { return picture->Url.empty(); });
}

std::string GetAllImageUrl(const FeedbackSubmission::Pictures& pictures)
{
    std::string urls;
    for (const auto& picture : pictures) {
        // The separator comes before each address but the first: a and b give "a;b", and no
        // pictures give an empty text.
        urls += (urls.empty() ? "" : ";") + picture->Url;
    }
    return urls;
}

/// The service's form for the answers to a question.
Json Answers(const std::vector<std::string>& answers)
{
    return Json::array({Json{{"answer", answers}, {"title", "1"}}});
}

}  // namespace

Routine FeedbackSubmission::IEUploadData(Pictures pictures)
{
    _hasSucceeded = false;
    // The second round is for an expired token only. If the first pass clears the token, attempt 1
    // fetches a new one and takes up the pictures still without an address; any other end of the
    // pass leaves the token set and breaks out.
    for (int attempt = 0; attempt < MaxAttempts && !AreAllStored(pictures); ++attempt) {
        co_await IEGetToken();
        if (_imageUploadToken.empty()) {
            co_return;
        }
        co_await IEUploadImage(pictures);
        const bool hasTokenExpired = _imageUploadToken.empty();
        if (!hasTokenExpired) {
            break;
        }
    }
    if (AreAllStored(pictures)) {
        const Exchange submission = PostJson(Settings::Get().FeedbackUrl, Report(pictures));
        co_await submission;
        _hasSucceeded = submission.IsOk();
    }
}

Routine FeedbackSubmission::IEGetToken()
{
    if (_imageUploadToken.empty()) {
        const Exchange exchange = AskForToken(_data);
        co_await exchange;
        _imageUploadToken = exchange.Data("token");
    }
}

Routine FeedbackSubmission::IEUploadImage(Pictures pictures)
{
    // The list is a copy, so erasing leaves the caller's list whole. The attachments in it are
    // shared, so the Url set below is what AreAllStored and the report see.
    std::erase_if(pictures, [](const auto& picture) { return !picture->Url.empty(); });
    for (const auto& picture : pictures) {
        Exchange exchange = AskWhetherStored(*picture, _imageUploadToken);
        co_await exchange;
        const Json answer = exchange.Answer();
        // A failed request parses to an empty object, so a missing "ret" covers both that and an
        // answer of another shape. The token is kept, which ends the attempts.
        if (!answer.contains("ret")) {
            co_return;
        }
        const int ret = DictionaryExtension::GetInt(answer, "ret");
        if (ret == RetTokenExpired) {
            _imageUploadToken.clear();
            co_return;
        }
        if (ret == RetFileUnknown) {
            // Reusing the variable lets the last line read the address from whichever request gave
            // it: the question if the store had the file, the upload if not. An answer without an
            // address leaves Url empty, and the report is then held back.
            exchange = Upload(*picture, _imageUploadToken);
            co_await exchange;
            if (!exchange.IsOk()) {
                co_return;
            }
        }
        picture->Url = exchange.Data("url");
    }
}

Json FeedbackSubmission::Report(const Pictures& pictures) const
{
    // Read once, because the same value goes into "time" and into the signature, and the two must
    // agree.
    const auto time = static_cast<std::int32_t>(TimeUtils::GetUnixTimestamp());
    return {{"package", _data.GetPkgName()},
            {"uid", JsonUtils::TextOrNull(_data.GetUId())},
            {"option", Answers(_data.GetOptions())},
            {"appversion", Product::Version()},
            {"installversion", JsonUtils::TextOrNull(_data.GetInstallVersion())},
            {"device", Device::Model()},
            {"sysversion", Device::OperatingSystem()},
            {"language", TextUtils::ToUpper(Managers::Localization().CurrentLanguageCode())},
            {"shield_ad", 0},
            {"networktype", _data.GetNetworkType()},
            {"email", _data.GetEmail()},
            {"subscribe", 0},
            {"content", Answers({_data.GetDescribtion()})},
            {"other_info", _data.GetInfo()},
            {"time", time},
            {"country", Device::Region()},
            {"signature", TextUtils::Md5(std::to_string(time) + Settings::Get().FeedbackSalt)},
            {"value", _data.GetValueProperties()},
            {"status", _data.GetStatusProperties()},
            {"time_user", _data.GetTimeProperties()},
            {"url", GetAllImageUrl(pictures)}};
}

}  // namespace Velmora
