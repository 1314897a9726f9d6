/*
 * Drives the feedback form by taps and checks the requests that it sends. Each test begins with
 * the form open, for an anonymous player, on settings that were filled in before the launch. A
 * report without pictures goes out at once; with pictures, a token is fetched first, then each
 * picture is looked up and uploaded if need be, and the report with their addresses comes last.
 * The tests must answer these requests in that order.
 */
#include "Script/Utils/Global/TextUtils.h"
#include "core/DialogTest.h"
#include "core/feedback/FeedbackPanel.h"
#include "core/localization/LocalizationManager.h"
#include "engine/ui/TextField.h"
#include "platform/base/Json.h"

namespace Velmora {
namespace {

using namespace testing;
using namespace Platform;

class FeedbackTest : public DialogTest {
protected:
    static constexpr char Token[] = R"({"data":{"token":"T"}})";

    FeedbackTest()
    {
        Settings& settings = Outside().Settings;
        settings.FeedbackUrl = "https://help.example/api/v2/feedbackinsert";
        settings.FeedbackFilesUrl = "https://files.example/api/v1/";
        settings.FeedbackKey = "key";
        settings.FeedbackSalt = "salt";
        Launch(Anonymous);
        Open(FeedbackPanel::PATH);
    }

    void Fill(const std::string& field, std::string_view text) { Get(field).Require<TextField>().SetText(text); }

    // An option and a well-formed address are enough to submit; the description may stay empty.
    void FillInTheLeast()
    {
        Click("Option2");
        Fill("EmailField", "ann@mail.example");
    }

    void Pick(const std::filesystem::path& file)
    {
        // The picker's answer has to be in place before the tap that asks for it.
        Outside().Picker.SetNextAnswer({PickedPicture::Result::Picked, file});
        Click("PictureCell");
    }

    /// Gives the file's bytes, which differ with the width.
    std::string Attach(int width)
    {
        const Bytes png = Bitmap(width, 3).EncodePng();
        const std::string bytes(png.begin(), png.end());
        // The width names the file, so the second picture appears as "2.png" in the upload form.
        Pick(Outside().Data.Write(fmt::format("private/{}.png", width), bytes));
        return bytes;
    }

    const HttpRequest& LastRequest() { return Outside().Http.Requests().back(); }
    Json LastBody() { return Json::parse(LastRequest().Body); }
    // Counts the empty slot too, so a form without pictures has one.
    std::size_t Slots() { return Get("PicturePart").Children().size(); }

    void ExpectOnlyTheFormAnd(const std::string& result)
    {
        Settle();
        // Closing the result must leave one panel, the form, so that the player can submit again.
        Click(result + "/OkBtn");
        EXPECT_EQ(Panel::ShowingCount(), 1);
    }
};

TEST_F(FeedbackTest, AsksForWhatIsMissingAndThenSendsASignedReportWithoutTheSession)
{
    Click("SubmitBtn");
    EXPECT_THAT(TextOf("Toast/Content"), HasSubstr("describe"));
    // Ten characters more than the report carries: 990 of them arrive below.
    Fill("DescribeField", std::string(1000, 'x'));
    Fill("EmailField", "ann");
    Click("SubmitBtn");
    EXPECT_THAT(TextOf("Toast/Content"), HasSubstr("e-mail"));
    EXPECT_THAT(TakeRequests(), IsEmpty());

    // The language changes while the form is open. The typed text stays, and the option's wording
    // and the language code follow.
    Managers::Localization().SetCurrentLanguage(SystemLanguage::German);
    FillInTheLeast();
    Click("SubmitBtn");
    const Json report = LastBody();
    std::string keys;
    for (const auto& member : report.items()) {
        keys += member.key() + " ";
    }
    EXPECT_EQ(keys,
              "package uid option appversion installversion device sysversion language shield_ad networktype email "
              "subscribe content other_info time country signature value status time_user url ");
    EXPECT_EQ(report["option"].dump(), R"([{"answer":["Ein Level ist zu schwer"],"title":"1"}])");
    EXPECT_EQ(report["content"][0]["answer"][0], std::string(990, 'x'));
    EXPECT_EQ(report["language"], "DE");
    // The signature covers the digits of the time followed directly by the salt: a time of 1700
    // would give the MD5 of "1700salt".
    EXPECT_EQ(report["signature"], TextUtils::Md5(report["time"].dump() + "salt"));
    EXPECT_EQ(report["url"], "");
    EXPECT_THAT(LastRequest().Headers, ElementsAre(Field(&HttpHeader::Name, "Content-Type")));

    Answer("feedbackinsert", "");
    Settle();
    Click("FeedbackSuccessPanel/OkBtn");
    EXPECT_EQ(Panel::ShowingCount(), 0);
}

TEST_F(FeedbackTest, KeepsOneEmptySlotUpToThreePictures)
{
    // The file has a picture's name but not its content, so it is refused and takes no slot.
    Pick(Outside().Data.Write("notes.png", "no picture"));
    EXPECT_THAT(TextOf("Toast/Content"), HasSubstr("No picture"));
    Outside().Picker.SetNextAnswer({PickedPicture::Result::Denied});
    Click("PictureCell");
    EXPECT_THAT(TextOf("Toast/Content"), HasSubstr("no access"));
    EXPECT_EQ(Slots(), 1u);

    for (const auto& [width, slots] : {std::pair{1, 2u}, {2, 3u}, {700, 3u}}) {
        Attach(width);
        EXPECT_EQ(Slots(), slots);
    }
    // Three pictures fill all the slots. Deleting one leaves two and an empty slot, still three;
    // after that the count falls with each picture.
    for (const unsigned slots : {3u, 2u, 1u}) {
        Click("DeleteBtn");
        EXPECT_EQ(Slots(), slots);
    }
}

TEST_F(FeedbackTest, UploadsOnlyWhatTheStoreLacksAndGoesOnWhereItFailed)
{
    FillInTheLeast();
    const std::string known = Attach(1);
    const std::string fresh = Attach(2);
    Click("SubmitBtn");
    // Here the signed text is the instance id, the key and the package name, joined without
    // separators.
    EXPECT_EQ(LastBody()["signature"], TextUtils::Md5("test-instancekeyapp.velmora.play"));
    Answer("v1/token", Token);
    EXPECT_EQ(LastBody(), (Json{{"md5", TextUtils::Md5(known)}, {"access", "2"}, {"token", "T"}}));
    Answer("preUpload", R"({"ret":0,"data":{"url":"one"}})");
    // This answer has neither a result nor an address, so the submission fails at the second
    // picture.
    Answer("preUpload", "{}");
    ExpectOnlyTheFormAnd("FeedbackFailPanel");

    // The second submission keeps the token and the first picture's address, and resumes with the
    // lookup of the second picture.
    Click("SubmitBtn");
    Answer("preUpload", R"({"ret":41104})");
    EXPECT_THAT(LastRequest().Form, ElementsAre(FieldsAre("file", fresh, "2.png", "application/octet-stream"),
                                                FieldsAre("token", "T", "", ""), FieldsAre("access", "2", "", "")));
    Answer("v1/upload", R"({"data":{"url":"two"}})");
    EXPECT_EQ(LastBody()["url"], "one;two");
    Fail("feedbackinsert");
    ExpectOnlyTheFormAnd("FeedbackFailPanel");
}

TEST_F(FeedbackTest, AsksForAFreshTokenOnceAndThenGivesUp)
{
    FillInTheLeast();
    Attach(1);
    Click("SubmitBtn");
    // The refusal of the first token brings a new one, and the refusal of that ends the
    // submission: two tokens and two lookups make the four requests.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Answer("v1/token", Token);
        Answer("preUpload", R"({"ret":10217})");
    }
    ExpectOnlyTheFormAnd("FeedbackFailPanel");
    EXPECT_THAT(TakeRequests(), SizeIs(4));
}

}  // namespace
}  // namespace Velmora
