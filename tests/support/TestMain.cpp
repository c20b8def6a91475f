// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QTemporaryFile>
#include <gtest/gtest.h>

#include "platform/Application.h"

namespace {

// Qt's offscreen platform, given the screens of a classroom: a 1920×1080 one where the window
// opens at its own size, beside it a projector scaled by two, and a small laptop screen.
void useClassroomScreens(QTemporaryFile& config)
{
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen" || !config.open())
        return;
    config.write(R"({"screens": [
        {"name": "desk", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96,
         "logicalBaseDpi": 96, "dpr": 1},
        {"name": "projector", "x": 1920, "y": 0, "width": 1920, "height": 1080,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2},
        {"name": "laptop", "x": 3840, "y": 0, "width": 1024, "height": 600, "logicalDpi": 96,
         "logicalBaseDpi": 96, "dpr": 1}]})");
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
}

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // The build lists the tests by running this binary, often where no display is reachable.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryFile screens;
    useClassroomScreens(screens);
    Application application(argc, argv);
    return RUN_ALL_TESTS();
}
