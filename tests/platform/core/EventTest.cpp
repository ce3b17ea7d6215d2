/*
 * Checks the order in which an event calls its handlers, and what adding or removing them does,
 * both between raises and during one. Handlers append to a log, which is compared after each
 * raise.
 */
#include "platform/core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
struct Receiver {
    // Shared by the receivers, so the log shows the order across them.
    std::vector<std::string>* log;
    std::string name;
    void On(int v) { log->push_back(name + std::to_string(v)); }
};
}  // namespace

TEST(Event, HandlersRunInAddOrderAndRemoveTakesTheLastOccurrence) {
    std::vector<std::string> log;
    Receiver a{&log, "a"}, b{&log, "b"};
    engine::Event<int> e;
    e.Invoke(0);  // no handlers: nothing happens
    e.Add(&a, &Receiver::On);
    e.Add(&b, &Receiver::On);
    e.Add(&a, &Receiver::On);
    e.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a1"}));

    log.clear();
    e.Remove(&a, &Receiver::On);  // the second "a"
    e.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a2", "b2"}));

    log.clear();
    e.Remove(&b, &Receiver::On);
    e.Remove(&b, &Receiver::On);  // not there any more: no effect
    e.Invoke(3);
    EXPECT_EQ(log, (std::vector<std::string>{"a3"}));
}

TEST(Event, AHandlerRemovedDuringARaiseIsNotCalledAfterwards) {
    std::vector<std::string> log;
    engine::Event<> e;
    int second = 0;
    e.AddListener([&] {
        log.push_back("first");
        // `second` is captured by reference because its id is assigned only after this handler is
        // added.
        e.RemoveListener(second);
        e.AddListener([&] { log.push_back("added during raise"); });
    });
    second = e.AddListener([&] { log.push_back("second"); });
    e.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    log.clear();
    e.Invoke();
    // The listener added by the first raise runs now; the one added during this raise does not, or
    // the text would appear twice.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "added during raise"}));
}
