/*
 * Checks how ListenerReads turns a stream of changes into reads of a registry. Changed starts a
 * read or, while one is under way, makes another follow it; a result overtaken by a change is
 * dropped, and only a read that no change overtook is applied. The fake registry holds each
 * callback until the test answers, so the test decides which changes fall within a read.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

#include "speech/event_listeners.h"
#include "speech/listener_reads.h"

namespace {

using forms::EventListener;
using forms::ListenerReads;

const EventListener kFocusListener{":1.7", "Object:StateChanged:Focused"};

// A registry that answers reads only when the test says so, and counts them.
struct FakeRegistry {
    ListenerReads::Listeners listeners;
    std::deque<ListenerReads::Done> pending;
    std::size_t reads = 0;
    std::size_t mostInFlight = 0;

    ListenerReads::Reader Reader() {
        return [this](ListenerReads::Done done) {
            ++reads;
            pending.push_back(std::move(done));
            mostInFlight = std::max(mostInFlight, pending.size());
        };
    }
    void Answer(bool fails = false) {
        // The callback leaves the queue before it runs, because it may start the next read at once
        // and add to the queue. At least one read must be pending.
        ListenerReads::Done done = std::move(pending.front());
        pending.pop_front();
        done(fails ? std::nullopt : std::optional(listeners));
    }
    void AnswerAll() {
        while (!pending.empty()) {
            Answer();
        }
    }
};

// What the program concludes from what it was given, and how often that changed.
struct Verdicts {
    bool running = false;
    int changes = 0;
    std::size_t applied = 0;
    void Apply(const ListenerReads::Listeners& listeners) {
        ++applied;
        const bool now = forms::ScreenReaderListens(false, listeners, ":1.3");
        changes += now != running;
        running = now;
    }
};

struct Watched {
    FakeRegistry registry;
    Verdicts verdicts;
    // Declared last, since its callbacks use the registry and the verdicts. They hold the
    // addresses of both owners, so a Watched must stay where it was made.
    ListenerReads reads{registry.Reader(),
                        [this](const ListenerReads::Listeners& l) { verdicts.Apply(l); }};
};

TEST(ListenerReads, AStormCostsOneReadInFlightAndOneAfterAndEndsOnTheLastWord) {
    for (const bool endsListening : {true, false}) {
        Watched watched;
        for (int i = 0; i < 10'000; ++i) {
            watched.registry.listeners = {kFocusListener};
            watched.reads.Changed();
            watched.registry.listeners.clear();
            watched.reads.Changed();
            // The registry answers now and then while the storm goes on.
            if (i % 1000 == 500) {
                watched.registry.Answer();
            }
        }
        if (endsListening) {
            watched.registry.listeners = {kFocusListener};
            watched.reads.Changed();
        }
        watched.registry.AnswerAll();
        EXPECT_EQ(watched.registry.mostInFlight, 1u);
        EXPECT_EQ(watched.registry.reads, 12u)
            << "the first, one after each of the ten answers in the storm, one after the storm";
        EXPECT_EQ(watched.verdicts.applied, 1u) << "only the read after the storm";
        EXPECT_EQ(watched.verdicts.running, endsListening);
        EXPECT_EQ(watched.verdicts.changes, endsListening ? 1 : 0);
    }
}

TEST(ListenerReads, AReadThatFailsChangesNothingAndTheNextChangeReadsAgain) {
    Watched watched;
    watched.registry.listeners = {kFocusListener};
    watched.reads.Changed();
    watched.registry.Answer(/*fails=*/true);
    EXPECT_EQ(watched.verdicts.applied, 0u);

    watched.reads.Changed();
    watched.reads.Changed();  // while the read is under way
    watched.registry.Answer(/*fails=*/true);
    ASSERT_EQ(watched.registry.pending.size(), 1u) << "a change during a failed read is read again";
    watched.registry.Answer();
    // One for each change that found no read under way and one for the change made during the
    // second; a failure alone starts none.
    EXPECT_EQ(watched.registry.reads, 3u);
    EXPECT_TRUE(watched.verdicts.running);
}

TEST(ListenerReads, AQuietRegistryIsReadOncePerChange) {
    Watched watched;
    for (int i = 0; i < 3; ++i) {
        watched.reads.Changed();
        watched.registry.Answer();
    }
    EXPECT_EQ(watched.registry.reads, 3u);
    EXPECT_EQ(watched.verdicts.applied, 3u);
}

}  // namespace
