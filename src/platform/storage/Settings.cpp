/*
 * Fills a Settings from a JSON file and is strict about it: a value of the wrong kind, a number or
 * address that breaks its rule, or a key that no reader asked for ends the load with an exception.
 * The constructor parses the whole document first, then hands a Section to ReadAll, which opens
 * nested Sections for the ads. Each Section wraps one JSON object and records the keys asked for,
 * so its check for unknown keys must come after its reads. An absent key leaves the member's
 * default in place.
 */
#include "platform/storage/Settings.h"

#include "platform/base/Json.h"
#include "platform/net/Url.h"
#include "platform/storage/Files.h"

#include <fmt/format.h>

#include <set>
#include <stdexcept>

namespace Velmora::Platform {
namespace {

constexpr int MostSamples = 16;
/// Copying and printing a document recurse, so a deeper one could overflow the stack.
constexpr int DeepestNesting = 32;
constexpr float LongestVideoSeconds = 600;

/// Reads the keys of one JSON object into members, and knows afterwards which keys nobody asked for.
class Section {
public:
    // Keeps a reference, so the object must outlive the Section. The prefix is the path to the
    // object with a closing dot, as in "ads.android.", and is empty at the top level.
    Section(const Json& object, std::string prefix) : _object(object), _prefix(std::move(prefix)) {}

    void Read(const char* key, std::string& target) { Take(key, &Json::is_string, "a text", target); }
    void Read(const char* key, bool& target) { Take(key, &Json::is_boolean, "true or false", target); }

    // Goes through a text that starts as the current path, so that an absent key puts the same
    // path back.
    void Read(const char* key, std::filesystem::path& target)
    {
        std::string text = target;
        Read(key, text);
        target = text;
    }

    // Both bounds are allowed values. The check also runs when the key is absent, so a default
    // must lie within them too. For a whole Number, 3.0 is refused, because the parser holds it as
    // a floating-point number.
    template <class Number>
    void Read(const char* key, Number& target, Number least, Number most)
    {
        constexpr bool isWhole = std::is_integral_v<Number>;
        const std::string expected = fmt::format("a {}number from {} to {}", isWhole ? "whole " : "", least, most);
        // Stays a Json until NumberOf converts it: a plain get<int>() would cut 4294967300 down to
        // 4, which passes a range of 0 to 16.
        Json value = target;
        Take(key, isWhole ? &Json::is_number_integer : &Json::is_number, expected, value);
        const std::optional<Number> number = NumberOf<Number>(value);
        Require(number && *number >= least && *number <= most, key, expected);
        target = *number;
    }

    void Read(const char* key, std::map<std::string, std::string>& target)
    {
        // Needs a name, because items() only refers to the object and a temporary would be gone
        // before the loop ran.
        const Json object = TakeObject(key);
        for (const auto& [name, value] : object.items()) {
            target[name] = value.is_string() ? value.get<std::string>() : value.dump();
        }
    }

    // An empty address means none and skips both checks. With the ending "/api/", an address that
    // stops at "/api" is refused; an empty ending accepts any address that passes the first check.
    void ReadAddress(const char* key, std::string& target, std::string_view ending = {})
    {
        Read(key, target);
        if (!target.empty()) {
            Require(Url::IsSecure(target), key, "an https address, or an http address of this machine");
            Require(target.ends_with(ending), key, fmt::format("an address that ends in \"{}\"", ending));
        }
    }

    template <class Choice>
    void ReadChoice(const char* key, Choice& target, const std::map<std::string, Choice>& choices)
    {
        // Without this return an absent key would leave `name` empty, and the check below would
        // refuse it instead of keeping the default.
        if (!_object.contains(key)) {
            return;
        }
        std::string name;
        Read(key, name);
        std::string expected = "one of";
        for (const auto& choice : choices) {
            expected += fmt::format(" \"{}\"", choice.first);
        }
        Require(choices.contains(name), key, expected);
        target = choices.at(name);
    }

    // An absent section is read as an empty object, so `read` still runs and leaves the defaults.
    // The prefix grows by the key, so that a bad "app_id" is reported as "ads.android.app_id".
    template <class Group>
    void ReadSection(const char* key, Group& target, void (*read)(Section&, Group&))
    {
        const Json object = TakeObject(key);
        Section section(object, _prefix + key + '.');
        read(section, target);
        section.RefuseUnknownKeys();
    }

    void RefuseUnknownKeys() const
    {
        for (const auto& entry : _object.items()) {
            if (!_known.contains(entry.key())) {
                // Printing the key as JSON quotes it and escapes a line break in it, which keeps
                // the message on one line.
                throw std::runtime_error("unknown key " + Json(_prefix + entry.key()).dump());
            }
        }
    }

private:
    // The kind is checked before `get`, so that the error names the key and what was expected. A
    // null counts as present but of the wrong kind: it is refused, not read as absent.
    template <class T>
    void Take(const char* key, bool (Json::*isRightKind)() const noexcept, std::string_view expected, T& target)
    {
        _known.insert(key);
        if (const auto found = _object.find(key); found != _object.end()) {
            Require((*found.*isRightKind)(), key, expected);
            target = found->template get<T>();
        }
    }

    Json TakeObject(const char* key)
    {
        Json object = Json::object();
        Take(key, &Json::is_object, "an object", object);
        return object;
    }

    void Require(bool holds, const char* key, std::string_view expected) const
    {
        if (!holds) {
            throw std::runtime_error(fmt::format("\"{}{}\" must be {}", _prefix, key, expected));
        }
    }

    const Json& _object;
    std::string _prefix;
    std::set<std::string> _known;
};

void ReadUnits(Section& section, AdUnitIds& units)
{
    section.Read("banner", units.Banner);
    section.Read("interstitial", units.Interstitial);
    section.Read("rewarded", units.Rewarded);
    section.Read("app_open", units.AppOpen);
}

void ReadAccount(Section& section, AdAccount& account)
{
    section.Read("app_id", account.AppId);
    section.ReadSection("max", account.Max, ReadUnits);
    section.ReadSection("admob", account.Admob, ReadUnits);
}

void ReadAds(Section& section, AdsSettings& ads)
{
    section.ReadChoice("mode", ads.Mode,
                       {{"fill", AdsMode::Fill},
                        {"no-fill", AdsMode::NoFill},
                        {"fail-to-show", AdsMode::FailToShow},
                        {"off", AdsMode::Off}});
    section.Read("ask_consent", ads.AskConsent);
    // Number is deduced from the target and from both bounds, so the bounds must be floats as
    // well.
    section.Read("video_seconds", ads.VideoSeconds, 0.0f, LongestVideoSeconds);
    section.Read("sdk_key", ads.SdkKey);
    section.ReadSection("android", ads.Android, ReadAccount);
    section.ReadSection("ios", ads.Ios, ReadAccount);
}

void ReadAll(Section& section, Settings& settings)
{
    section.ReadAddress("api_url", settings.ApiUrl, "/api/");
    section.ReadAddress("feedback_url", settings.FeedbackUrl);
    section.ReadAddress("feedback_files_url", settings.FeedbackFilesUrl);
    section.Read("feedback_key", settings.FeedbackKey);
    section.Read("feedback_salt", settings.FeedbackSalt);
    section.ReadAddress("site_url", settings.SiteUrl, "/");
    section.Read("attribution_app_token", settings.AttributionAppToken);
    section.Read("social_page_id", settings.SocialPageId);
    section.Read("social_page_name", settings.SocialPageName);
    section.Read("attribution_event_tokens", settings.AttributionEventTokens);
    section.Read("product_analytics_app_id", settings.ProductAnalyticsAppId);
    section.Read("ca_file", settings.CaFile);
    section.Read("remote_config", settings.RemoteConfig);
    section.ReadSection("ads", settings.Ads, ReadAds);
    section.Read("journal", settings.Journal);
    section.Read("msaa", settings.Msaa, 0, MostSamples);
}

Json ParseObject(const std::filesystem::path& file)
{
    const std::optional<std::string> text = Files::ReadText(file);
    if (!text) {
        throw std::runtime_error("cannot read the settings file");
    }
    Json document;
    try {
        document = ParseJson(*text, DeepestNesting);
    } catch (const JsonTooDeep&) {
        throw std::runtime_error("the settings are nested too deeply");
    } catch (const Json::parse_error& error) {
        // The parser's own message quotes the text, which may be a secret.
        const std::string_view before = std::string_view(*text).substr(0, error.byte - 1);
        throw std::runtime_error(fmt::format("not valid JSON (line {})", 1 + std::ranges::count(before, '\n')));
    } catch (const Json::out_of_range&) {
        throw std::runtime_error("a number is too large");
    }
    if (!document.is_object()) {
        throw std::runtime_error("the settings must be one JSON object");
    }
    return document;
}

}  // namespace

// The number and the unit, 1 to 4, both go into each unit's identifier, so none repeats within an
// account or between accounts. For account 1 the first Max unit is "0000000100000001" and the
// first Admob unit "placeholder-1/0000000001".
AdAccount AdAccount::Placeholder(int number)
{
    const std::string appId = fmt::format("placeholder-{}", number);
    const auto hex = [number](int unit) { return fmt::format("{:08x}{:08x}", number, unit); };
    const auto path = [&appId](int unit) { return fmt::format("{}/{:010}", appId, unit); };
    return {appId, {hex(1), hex(2), hex(3), hex(4)}, {path(1), path(2), path(3), path(4)}};
}

// The members already hold their defaults when the body starts. A failure midway leaves no
// half-read Settings behind, since a constructor that throws yields no object.
Settings::Settings(const std::filesystem::path& file)
{
    try {
        const Json document = ParseObject(file);
        Section section(document, "");
        ReadAll(section, *this);
        // Nested sections have refused their own unknown keys by now; this covers the top level.
        section.RefuseUnknownKeys();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.native(), error.what()));
    }
}

}  // namespace Velmora::Platform
