// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/StartUp.h"
#include "figure/Form1.h"
#include "platform/window/Window.h"
#include "robust/Invariants.h"
#include "robust/Monkey.h"

namespace {

// ENSHUKAKU_MONKEY_EVENTS events in all, in runs of kEventsPerSeed from a fresh window each,
// seeded ENSHUKAKU_MONKEY_SEED, the next seed, and so on.
constexpr long kEventsPerSeed = 10000;
// Queued events, repaints among them, are handled this often, as the event loop would.
constexpr long kEventsPerFrame = 64;

long fromEnvironment(const char* name, long otherwise)
{
    const char* value = std::getenv(name);
    return value && *value ? std::stol(value) : otherwise;
}

struct ShownWindow {
    Window window{1014, 700, 0xC0FFC0};
    std::unique_ptr<Form1> form = openForm1(window);

    ShownWindow() { window.show(); }
};

// `events` events in runs from a fresh window each, the first seeded `firstSeed`.
void runMonkeys(long events, long firstSeed, bool undoes)
{
    ::testing::Test::RecordProperty("events", std::to_string(events));
    ::testing::Test::RecordProperty(
        "seeds", std::to_string(firstSeed) + ".." +
                     std::to_string(firstSeed + (events - 1) / kEventsPerSeed));
    long done = 0;
    for (long seed = firstSeed; done < events; ++seed) {
        ShownWindow shown;
        Form1& f = *shown.form;
        Monkey monkey(f, static_cast<unsigned>(seed), MonkeyHabits{.undoes = undoes});
        const long run = std::min(kEventsPerSeed, events - done);
        for (long event = 0; event < run; ++event) {
            monkey.act();
            if (event % kEventsPerFrame == 0)
                QCoreApplication::processEvents();
            expectInvariants(f);
            if (::testing::Test::HasFailure()) {
                ADD_FAILURE() << "after event " << event << " of seed " << seed << ": "
                              << monkey.lastEvent();
                return;
            }
        }
        done += run;
    }
    EXPECT_EQ(done, events);
}

}  // namespace

TEST(Monkey, NoSequenceOfUserEventsBreaksAnInvariant)
{
    runMonkeys(fromEnvironment("ENSHUKAKU_MONKEY_EVENTS", 100000),
               fromEnvironment("ENSHUKAKU_MONKEY_SEED", 1), false);
}

// Undo and redo among the events bring back only windows that keep every invariant, with the
// tools as they are.
TEST(Monkey, NoSequenceWithUndoAndRedoBreaksAnInvariant)
{
    runMonkeys(fromEnvironment("ENSHUKAKU_MONKEY_EVENTS", 100000) / 4,
               fromEnvironment("ENSHUKAKU_MONKEY_SEED", 1), true);
}
