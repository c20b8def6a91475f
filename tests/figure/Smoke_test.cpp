/*
 * Checks a new window's caption and its readouts, 100 and 50.
 */
#include "support/Fixture.h"

TEST_F(WindowTest, OpensWithTheInitialFigure)
{
    EXPECT_EQ(f.window.caption(), "円周角の定理　　 by Morvane");
    EXPECT_EQ(f.Label5(0).caption(), "100");
    EXPECT_EQ(f.Label5(1).caption(), "50");
}
