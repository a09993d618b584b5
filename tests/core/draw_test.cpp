#include "model/lotto.h"
#include <gtest/gtest.h>
TEST(Smoke, Builds) { vexa::Lotto l; EXPECT_EQ(l.MainBalls(), 0); }
