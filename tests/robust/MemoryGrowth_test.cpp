// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>
#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>

#include "figure/Geometry.h"
#include "support/DisplayBoxes.h"
#include "support/Fixture.h"

namespace {

long residentKiB()
{
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long peakResidentKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

class MemoryGrowthTest : public WindowTest {
protected:
    void SetUp() override
    {
#if defined(__SANITIZE_ADDRESS__)
        GTEST_SKIP() << "the sanitizer keeps freed memory back on purpose";
#endif
        f.window.widget().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.window.widget()));
        tickEveryDisplayBox(f);
    }

    // One movement of the drag, to P a little further round the circle, and the frame after.
    void moveP(long movement)
    {
        const Point to = pointAt(s, 110 + 1.7 * static_cast<double>(movement), s.radius);
        move(static_cast<float>(to.x), static_cast<float>(to.y));
        QCoreApplication::sendPostedEvents();
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&f.window.widget(), &request);
    }
};

}  // namespace

// P dragged round and round with every display box ticked: after the first few thousand
// movements have warmed every cache, a hundred thousand more take no more memory.
TEST_F(MemoryGrowthTest, ALongDragSessionTakesNoMoreMemory)
{
    constexpr long kWarmUp = 5000, kMovements = 100000;
    press(static_cast<float>(s.px), static_cast<float>(s.py));
    for (long m = 0; m < kWarmUp; ++m)
        moveP(m);
    const long warm = residentKiB();
    for (long m = kWarmUp; m < kMovements; ++m)
        moveP(m);
    const long grown = residentKiB() - warm;
    release(0, 0);
    std::printf("resident after warming up %ld KiB, grown by %ld KiB over %ld movements; "
                "peak %.1f MiB\n",
                warm, grown, kMovements - kWarmUp, static_cast<double>(peakResidentKiB()) / 1024);
    RecordProperty("peak_resident_kib", std::to_string(peakResidentKiB()));
    EXPECT_LT(grown, 512) << "KiB";
}
