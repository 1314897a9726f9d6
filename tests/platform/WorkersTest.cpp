/*
 * Runs small lambdas through a Workers object to check task order, the logging of a thrown
 * exception, and the thread and Dispatch call on which results arrive.
 */
#include "platform/tasks/Workers.h"
#include "platform/base/Log.h"

#include <gmock/gmock.h>

#include <thread>

namespace Velmora::Platform {
namespace {

using testing::ElementsAre;

TEST(Workers, FinishEveryTaskInOrderBeforeExitThoughOneThrows)
{
    Log::ErrorRecorder errors;
    std::vector<int> order;
    {
        // The inner scope destroys workers before the checks, so order is read only after the
        // queued tasks have ended.
        Workers workers;
        workers.Run([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            order.push_back(1);
        });
        workers.Run([] { throw std::runtime_error("broken"); });
        workers.Run([&] { order.push_back(2); });
    }
    EXPECT_THAT(order, ElementsAre(1, 2));
    EXPECT_THAT(errors.Take(), ElementsAre(testing::HasSubstr("broken")));
}

TEST(Workers, HandResultsToTheMainThreadOneFrameAtATime)
{
    Workers workers;
    std::vector<std::thread::id> threads;
    const auto note = [&] { threads.push_back(std::this_thread::get_id()); };
    workers.Run(note, [&] { workers.PostToMain(note); });
    workers.WaitUntilIdle();

    const std::thread::id main = std::this_thread::get_id();
    // This first Dispatch runs the follow-up, which only posts note; the posted call waits for the
    // second Dispatch.
    workers.Dispatch();
    EXPECT_THAT(threads, ElementsAre(testing::Ne(main)));
    workers.Dispatch();
    EXPECT_THAT(threads, ElementsAre(testing::Ne(main), main));
}

}  // namespace
}  // namespace Velmora::Platform
