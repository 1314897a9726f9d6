/*
 * Answers HTTPS requests without blocking the caller. Send checks a request and passes it to a
 * transfer thread through one mailbox; the thread drives curl and puts the outcome in another,
 * which Poll empties to run the callbacks on its own caller's thread. The table of waiting
 * callbacks has no lock, so Send, Poll and IsBusy must be called from one thread.
 */
#include "platform/net/CurlHttp.h"

#include "platform/net/CurlTransfer.h"
#include "platform/net/Url.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace Velmora::Platform {
namespace {

constexpr int MostRedirects = 8;

// Applied to the request as sent and again to the target of each redirect, so a redirect cannot
// lead where a direct request would be refused.
std::optional<std::string> ReasonToRefuse(const HttpRequest& request)
{
    if (!Url::IsSecure(request.Url)) {
        return "The address is missing, malformed or not HTTPS";
    }
    if (!std::ranges::all_of(request.Headers, IsWellFormed)) {
        return "A header is malformed";
    }
    return std::nullopt;
}

using RequestId = std::uint64_t;

struct Question {
    RequestId Id = 0;
    HttpRequest Request;
    int Redirects = 0;
};

struct Answer {
    RequestId Id = 0;
    HttpResponse Response;
};

/// A list that one thread fills and another empties.
template <class T>
class Mailbox {
public:
    void Put(T item)
    {
        const std::scoped_lock lock(_mutex);
        _items.push_back(std::move(item));
    }

    std::vector<T> Take()
    {
        const std::scoped_lock lock(_mutex);
        // The whole list is swapped out, so the lock is free again while the taker works through
        // the items.
        return std::exchange(_items, {});
    }

private:
    std::mutex _mutex;
    std::vector<T> _items;
};

/// Runs the transfers on a thread of its own: a TLS handshake, with its reading of certificates, would cost frames.
class TransferThread {
public:
    TransferThread(std::filesystem::path caFile, Mailbox<Answer>& answers)
        : _caFile(std::move(caFile)), _answers(answers)
    {
    }

    void Ask(Question question)
    {
        _questions.Put(std::move(question));
        // Must follow the Put. If the thread is not asleep yet, curl remembers the wake-up and its
        // next poll returns at once, so the question does not wait out the sleep.
        curl_multi_wakeup(_multi.get());
    }

private:
    struct Running {
        RequestId Id = 0;
        int Redirects = 0;
        std::unique_ptr<CurlTransfer> Transfer;
    };

    static constexpr int LongestSleepMs = 60'000;

    void Run(const std::stop_token& stop)
    {
        // A stop may be requested while the thread sleeps in the poll below; without this, joining
        // it could take up to a minute.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(_multi.get()); });
        while (!stop.stop_requested()) {
            for (Question& question : _questions.Take()) {
                Start(std::move(question));
            }
            int count = 0;
            curl_multi_perform(_multi.get(), &count);
            while (const CURLMsg* done = curl_multi_info_read(_multi.get(), &count)) {
                // Both values are read from the message before Finish removes the handle, which
                // makes the message invalid.
                Finish(done->easy_handle, done->data.result);
            }
            curl_multi_poll(_multi.get(), nullptr, 0, LongestSleepMs, nullptr);
        }
        // Transfers still under way get no answer. Each handle leaves the multi handle while its
        // CurlTransfer still lives in the map taken out here.
        for (const auto& [handle, running] : std::exchange(_running, {})) {
            curl_multi_remove_handle(_multi.get(), handle);
        }
    }

    void Start(Question question)
    {
        auto transfer = std::make_unique<CurlTransfer>(std::move(question.Request), _caFile);
        CURL* handle = transfer->Handle();
        if (const CURLMcode result = curl_multi_add_handle(_multi.get(), handle); result != CURLM_OK) {
            // A transfer that cannot start is answered as well, so its callback does not wait for
            // ever.
            _answers.Put({question.Id, {.Error = curl_multi_strerror(result)}});
            return;
        }
        _running[handle] = {question.Id, question.Redirects, std::move(transfer)};
    }

    void Finish(CURL* handle, CURLcode result)
    {
        curl_multi_remove_handle(_multi.get(), handle);
        // Taken out of the map but held until the end of this method, since the redirect and the
        // response are both read from it.
        const Running done = std::move(_running.extract(handle).mapped());
        std::optional<HttpRequest> next = result == CURLE_OK ? done.Transfer->Redirected() : std::nullopt;
        if (!next) {
            _answers.Put({done.Id, done.Transfer->TakeResponse(result)});
        } else if (done.Redirects == MostRedirects) {
            // The first request counts 0 and each redirect adds 1, so eight are followed and a
            // ninth ends here.
            _answers.Put({done.Id, {.Error = "Too many redirects"}});
        } else if (const std::optional<std::string> reason = ReasonToRefuse(*next)) {
            _answers.Put({done.Id, {.Error = *reason}});
        } else {
            Start({done.Id, std::move(*next), done.Redirects + 1});
        }
    }

    std::filesystem::path _caFile;
    Mailbox<Answer>& _answers;
    Mailbox<Question> _questions;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{curl_multi_init(), curl_multi_cleanup};
    std::map<CURL*, Running> _running;
    // Declared last: the thread uses the members above as soon as it starts, and on destruction it
    // is stopped and joined before they go.
    std::jthread _thread{[this](std::stop_token stop) { Run(stop); }};
};

}  // namespace

class CurlHttp::Session {
public:
    std::filesystem::path CaFile;
    RequestId LastId = 0;
    std::map<RequestId, Callback> Waiting;
    // Declared before Thread, which holds a reference to it and so must be destroyed first.
    Mailbox<Answer> Answers;
    /// Started by the first request, so a game that stays offline never pays for it.
    std::optional<TransferThread> Thread;
};

CurlHttp::CurlHttp(std::filesystem::path caFile) : _session(std::make_unique<Session>())
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _session->CaFile = std::move(caFile);
}

CurlHttp::~CurlHttp()
{
    // Joins the thread and frees its curl handles, which must happen before curl's global cleanup.
    // Callbacks still waiting are dropped without a call.
    _session.reset();
    curl_global_cleanup();
}

void CurlHttp::Send(HttpRequest request, Callback onAnswer)
{
    Session& session = *_session;
    const RequestId id = ++session.LastId;
    session.Waiting[id] = std::move(onAnswer);
    if (const std::optional<std::string> reason = ReasonToRefuse(request)) {
        // Even a refusal goes through the mailbox, so the callback runs from Poll and not inside
        // Send.
        session.Answers.Put({id, {.Error = *reason}});
        return;
    }
    if (!session.Thread) {
        session.Thread.emplace(session.CaFile, session.Answers);
    }
    session.Thread->Ask({id, std::move(request)});
}

void CurlHttp::Poll()
{
    for (Answer& answer : _session->Answers.Take()) {
        // Removed before it runs, so IsBusy no longer counts it and the callback may itself call
        // Send. An empty callback is skipped.
        if (const Callback onAnswer = std::move(_session->Waiting.extract(answer.Id).mapped())) {
            onAnswer(std::move(answer.Response));
        }
    }
}

bool CurlHttp::IsBusy() const
{
    return !_session->Waiting.empty();
}

}  // namespace Velmora::Platform
