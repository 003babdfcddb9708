// The one test main: the programs' own application object on the offscreen
// platform, so that GUI tests can create widgets and grab them without a
// display, and exceptions escaping event handlers reach its notify().
#include <gtest/gtest.h>

#include "widgets/VelmoraApplication.h"

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    VelmoraApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
