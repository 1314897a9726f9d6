#include "benchmark/Sections.h"
#include "benchmark/Table.h"
#include "remote/Player.h"

#include <fmt/format.h>
#include <httplib.h>

#include <string>
#include <thread>

namespace Velmora::Benchmark {
namespace {

using nlohmann::json;

/// The game's API on this machine, with one answer for each path that it knows. Every other request is not found.
class CannedApi {
public:
    explicit CannedApi(std::map<std::string, std::string> answers) : _answers(std::move(answers))
    {
        _server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            const auto answer = std::ranges::find_if(
                _answers, [&request](const auto& each) { return request.path.starts_with("/api/" + each.first); });
            if (answer == _answers.end()) {
                response.status = 404;
            } else {
                response.set_content(answer->second, "application/json");
            }
        });
        _url = fmt::format("http://127.0.0.1:{}/api/", _server.bind_to_any_port("127.0.0.1"));
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) {
            std::this_thread::yield();
        }
    }

    ~CannedApi() { _server.stop(); }
    CannedApi(const CannedApi&) = delete;
    CannedApi& operator=(const CannedApi&) = delete;

    const std::string& Url() const { return _url; }

private:
    std::map<std::string, std::string> _answers;
    httplib::Server _server;
    std::string _url;
    std::jthread _thread;
};

/// An object that holds so many members, of which the game knows only the first few.
std::string Padded(json object, int members)
{
    for (int number = static_cast<int>(object.size()); number < members; ++number) {
        object[fmt::format("k{:06}", number)] = 0;
    }
    return object.dump();
}

/// A player past the tutorial, whose account is bound to a login.
GameStart SignedIn(const CannedApi& api)
{
    GameStart start = Player::StartAt(3);
    start.Preferences["ACCOUNT"] = R"({"Id":1,"Token":"benchmark","Type":2})";
    start.SyncData["cars"] = {0, 1};
    start.Settings["api_url"] = api.Url();
    start.Settings["ads"]["mode"] = "off";
    return start;
}

void Row(const Table& table, std::string_view label, std::size_t answerBytes, const json& cost)
{
    table.Row(label, {Figure(static_cast<double>(answerBytes) / 1000, 1), Figure(cost["update_ms"]["max"], 1)});
}

void MeasureNotice(const Bench& bench, const Table& table, int members)
{
    const std::string notice = fmt::format(
        R"({{"result":{}}})",
        Padded(
            {{"id", 7}, {"title", "News"}, {"msg", "Hello"}, {"buttons", {{{"title", "Later"}, {"action", "cancel"}}}}},
            members));
    const CannedApi api({{"checkUpdate", notice}});
    RemoteGame game = bench.Launch(SignedIn(api));
    Row(table, fmt::format("a notice of {} members", members), notice.size(), Time(game, [&] { game.Do("wait 5"); }));
}

/// A set of so many members, each made by `member` from its number.
json SetOf(int members, const std::function<json(int)>& member)
{
    json set = json::array();
    for (int number = 0; number < members; ++number) {
        set.push_back(member(number));
    }
    return set;
}

/// The account's copy holds `copied` beside a sound progress; the save holds `saved`, with the same level.
void MeasureCloudCopy(const Bench& bench, const Table& table, std::string_view label, const json& copied,
                      const json& saved = json::object())
{
    json payload = Player::StartAt(3).SyncData;
    payload.update(copied);
    const std::string answer = json{{"payload", payload}}.dump();
    const CannedApi api({{"accountData/v2", answer}});
    GameStart start = SignedIn(api);
    start.SyncData.update(saved);
    RemoteGame game = bench.Launch(start);
    Row(table, label, answer.size(), Time(game, [&] { game.Do("wait 5"); }));
}

void MeasureCloudCopies(const Bench& bench, const Table& table)
{
    const auto car = [](int number) { return 1000 + number; };
    const auto otherCar = [](int number) { return 500'000 + number; };
    MeasureCloudCopy(bench, table, "a cloud set of 2 cars", {{"cars", SetOf(2, car)}});
    MeasureCloudCopy(bench, table, "a cloud set of 60,000 cars", {{"cars", SetOf(60'000, car)}});
    MeasureCloudCopy(bench, table, "60,000 cars written as texts",
                     {{"cars", SetOf(60'000, [&car](int number) { return std::to_string(car(number)); })}});
    // The save may be as large as the longest copy that the game takes, and the merge goes through both.
    MeasureCloudCopy(bench, table, "100,000 cars on each side", {{"cars", SetOf(100'000, car)}},
                     {{"cars", SetOf(100'000, otherCar)}});
    MeasureCloudCopy(bench, table, "100,000 numbers on each side", {{"numbers", SetOf(100'000, car)}},
                     {{"numbers", SetOf(100'000, otherCar)}});
    const auto pair = [](int number) { return json::array({number, -number}); };
    const auto otherPair = [](int number) { return json::array({-number, number}); };
    MeasureCloudCopy(bench, table, "60,000 small arrays on each side", {{"pairs", SetOf(60'000, pair)}},
                     {{"pairs", SetOf(60'000, otherPair)}});
    // A save that damaged members made longer than any answer, which the start trims.
    MeasureCloudCopy(bench, table, "a save of 300,000 damaged claim ids", json::object(),
                     {{"claim_ids", SetOf(300'000, [](int) { return "x"; })}});
}

void MeasureBonus(const Bench& bench, const Table& table, int members)
{
    const std::string answer =
        fmt::format(R"({{"status":0,"content":{}}})", Padded({{"type", "COINS"}, {"count", 200}}, members));
    const CannedApi api({{"bonus/consume/", answer}});
    RemoteGame game = bench.Launch(SignedIn(api));
    Player::EnterLevel(game);
    Row(table, fmt::format("a bonus of {} members", members), answer.size(), Time(game, [&] {
            game.Do("link corvex://push/b/BENCHMARK");
            game.Do("until BonusPanel");
        }));
}

/// A pack of stored events as the game writes it.
std::string EventPack(int count, const json& event)
{
    json pack = {{"clientTimestamp", 0}, {"events", json::array()}, {"uuid", "0b6c5c1e-8a7f-4d55-9a3e-2f1d7c9b4e60"}};
    for (int number = 0; number < count; ++number) {
        pack["events"].push_back(event);
    }
    return pack.dump();
}

void MeasureEventFile(const Bench& bench, const Table& table, std::string_view label, const std::string& file,
                      const std::string& name = "corvex_events.bytes", GameStart start = Player::StartAt(3))
{
    start.Files[name] = file;
    RemoteGame game = bench.Launch(start);
    Row(table, label, file.size(), Time(game, [&] { game.Do("wait 3"); }));
}

/// Files shorter than the longest that the game reads, whose values are far more than its events can hold.
void MeasureCrowdedEventFiles(const Bench& bench, const Table& table, const json& level, const json& longest)
{
    const auto zero = [](int) { return 0; };
    json crowded = level;
    crowded["parameters"] = SetOf(1'500'000, zero);
    // Waiting to be sent, by a player who has an account, so that nothing but the file holds it back.
    const CannedApi api({});
    MeasureEventFile(bench, table, "an event of 1,500,000 zeros, to send", EventPack(1, crowded),
                     "corvex_events_reporting.bytes", SignedIn(api));
    MeasureEventFile(bench, table, "an event that is 1,000,000 {}",
                     EventPack(1, SetOf(1'000'000, [](int) { return json::object(); })));
    json beside = json::parse(EventPack(101, level));
    beside["more"] = SetOf(1'000'000, zero);
    MeasureEventFile(bench, table, "1,000,000 zeros beside the events", beside.dump());
    // What can be read before the first value too many, at its longest.
    json late = json::parse(EventPack(101, longest));
    late["more"] = SetOf(400'000, zero);
    MeasureEventFile(bench, table, "the longest written, then 400,000 zeros", late.dump());
}

void MeasureEventFiles(const Bench& bench)
{
    const Table table("The longest update at a start that finds a file of stored events, in ms (aim: 100)",
                      {"file KB", "update"});
    const json level = {{"cliVer", "1.0.0"},
                        {"createdAt", RemoteGame::UnixStart},
                        {"eventType", "Game_finish"},
                        {"parameters", {{"lv", 12}, {"type", "classic"}, {"duration", 41.5}, {"steps", 23}}}};
    // The longest event that the game keeps: a notification whose two texts are each 2 KB of control characters.
    const json notification = {
        {"cliVer", "1.0.0"},
        {"createdAt", RemoteGame::UnixStart},
        {"eventType", "Notification_click"},
        {"parameters", {{"taskId", std::string(2'000, '\x01')}, {"sTaskId", std::string(2'000, '\x01')}}}};
    MeasureEventFile(bench, table, "101 events, the most kept", EventPack(101, level));
    MeasureEventFile(bench, table, "the longest written", EventPack(101, notification));
    // Sent at once, by a player who has an account.
    const CannedApi api({});
    MeasureEventFile(bench, table, "the longest written, to send", EventPack(101, notification),
                     "corvex_events_reporting.bytes", SignedIn(api));
    // Each event as long as the game stores one, though no push message could make it.
    json widest = notification;
    widest["parameters"] = {{"taskId", std::string(5'400, '\x01')}};
    MeasureEventFile(bench, table, "events as long as any kept, to send", EventPack(101, widest),
                     "corvex_events_reporting.bytes", SignedIn(api));
    // Far longer than any that the game writes: set aside as damaged.
    MeasureEventFile(bench, table, "100,000 events", EventPack(100'000, level));
    MeasureEventFile(bench, table, "100,000 empty events", EventPack(100'000, json::object()));
    MeasureEventFile(bench, table, "100,000 empty events to send", EventPack(100'000, json::object()),
                     "corvex_events_reporting.bytes");
    // As many as fit into the longest file that the game reads.
    MeasureEventFile(bench, table, "1,100,000 empty events", EventPack(1'100'000, json::object()));
    MeasureCrowdedEventFiles(bench, table, level, notification);
}

}  // namespace

void MeasureAnswers(Bench& bench)
{
    const Table table(
        "The longest update while the game takes an answer at the start, or a bonus link's, in ms (aim: 100)",
        {"answer KB", "update"});
    // The largest is refused for its length alone, so the one below shows what the longest accepted answer costs.
    for (const int members : {4, 80'000, 100'000}) {
        MeasureNotice(bench, table, members);
    }
    MeasureCloudCopies(bench, table);
    for (const int members : {2, 60'000}) {
        MeasureBonus(bench, table, members);
    }
    MeasureEventFiles(bench);
}

}  // namespace Velmora::Benchmark
