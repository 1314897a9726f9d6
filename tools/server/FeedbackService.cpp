/*
 * Takes feedback reports and their pictures over HTTP and stores both in a folder. A client gets
 * an upload token with a signed request, asks by digest whether a picture is already there,
 * uploads it if not, and receives its address either way. The report arrives separately under a
 * signature of its own. Pictures are named by the MD5 of their content, which ties together the
 * lookup, the upload and the route that serves them.
 */
#include "server/FeedbackService.h"

#include "Script/Utils/Global/DictionaryExtension.h"
#include "platform/base/Digest.h"
#include "platform/base/Json.h"
#include "server/Refusal.h"
#include "server/Secrets.h"

namespace Velmora::Server {
namespace {

using Platform::Digest::Md5;

const std::string ReportPath = "/api/v2/feedbackinsert";
const std::string FilesPath = "/api/v1/";
const std::string Md5Pattern = "[0-9a-f]{32}";

enum class Ret { Ok = 0, TokenExpired = 10217, FileUnknown = 41104 };

void RequireSignature(const Json& body, const std::string& signedText)
{
    // The client must join the same parts in the same order: for IssueToken, a uid "7", key "k"
    // and pkg "p" are signed as "7kp".
    if (RequireText(body, "signature") != Md5(signedText)) {
        throw Refusal(Status::Forbidden, "the signature is wrong");
    }
}

}  // namespace

// _pictures is built from the member _folder, since the parameter has been moved from by then.
// _folder must therefore be declared before it.
FeedbackService::FeedbackService(Listener& listener, StateFolder folder, FeedbackSecrets secrets)
    : _origin(listener.Origin()), _folder(std::move(folder)), _pictures(_folder.Below("pictures")),
      _secrets(std::move(secrets))
{
    listener.Post(FilesPath + "token", std::bind_front(&FeedbackService::IssueToken, this));
    listener.Post(FilesPath + "preUpload", std::bind_front(&FeedbackService::LookUpPicture, this));
    listener.Post(FilesPath + "upload", std::bind_front(&FeedbackService::StorePicture, this));
    listener.Post(ReportPath, std::bind_front(&FeedbackService::StoreReport, this));
    // The pattern admits just 32 lower-case hex digits, so the captured text can serve as a file
    // name.
    listener.GetFile(fmt::format("/pictures/({})", Md5Pattern),
                     [this](const Request& request) { return _pictures.Read(request.matches.str(1)); });
}

std::string FeedbackService::ReportUrl() const
{
    return _origin + ReportPath;
}

std::string FeedbackService::FilesUrl() const
{
    return _origin + FilesPath;
}

Json FeedbackService::IssueToken(const Request& request)
{
    const Json body = RequireObject(request.body);
    // A missing uid counts as empty text, but the signature must still match.
    const std::string uid = DictionaryExtension::GetString(body, "uid").value_or("");
    RequireSignature(body, uid + _secrets.Key + RequireText(body, "pkg"));
    // The token is remembered in _uploadTokens, where both picture routes look for it. Each Ret
    // value goes out as its number.
    return {{"ret", Ret::Ok}, {"data", {{"token", *_uploadTokens.insert(MakeSecret()).first}}}};
}

Json FeedbackService::LookUpPicture(const Request& request) const
{
    const Json body = RequireObject(request.body);
    if (!_uploadTokens.contains(RequireText(body, "token"))) {
        // This is an ordinary answer with a code in its body, whereas StorePicture refuses an
        // unknown token with an HTTP status.
        return {{"ret", Ret::TokenExpired}};
    }
    const std::string md5 = RequireText(body, "md5");
    // The text becomes a file name below, so the whole of it must fit the pattern.
    if (!std::regex_match(md5, std::regex(Md5Pattern))) {
        throw Refusal(Status::BadRequest, "\"md5\" is not a digest");
    }
    return _pictures.Has(md5) ? DescribePicture(md5) : Json{{"ret", Ret::FileUnknown}};
}

Json FeedbackService::StorePicture(const Request& request) const
{
    if (!_uploadTokens.contains(request.get_file_value("token").content)) {
        throw Refusal(Status::Unauthorized, "the upload token is missing or unknown");
    }
    const std::string picture = request.get_file_value("file").content;
    if (picture.empty()) {
        throw Refusal(Status::BadRequest, "\"file\" is missing");
    }
    // The name comes from the bytes received, not from a digest the client claims. The same
    // picture sent twice lands under the same name.
    const std::string md5 = Md5(picture);
    _pictures.Write(md5, picture);
    return DescribePicture(md5);
}

Json FeedbackService::DescribePicture(const std::string& md5) const
{
    return {{"ret", Ret::Ok}, {"data", {{"url", fmt::format("{}/pictures/{}", _origin, md5)}}}};
}

Json FeedbackService::StoreReport(const Request& request) const
{
    const Json report = RequireObject(request.body);
    // The time is read as an integer and written out again before signing, so the client must sign
    // its plain decimal form followed by the salt.
    RequireSignature(report, std::to_string(DictionaryExtension::GetInt(report, "time")) + _secrets.Salt);
    _folder.AppendRecord("feedback.jsonl", report);
    return {{"ret", Ret::Ok}};
}

}  // namespace Velmora::Server
