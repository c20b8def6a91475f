// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/window/Application.h"
#include "support/ClassroomScreens.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // The build lists the tests by running this binary, often where no display is reachable.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The toolkit's file dialogs remember their folders in the user's settings: the tests'
    // are their own.
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    QTemporaryFile screens;
    useClassroomScreens(screens);
    Application application(argc, argv);
    return RUN_ALL_TESTS();
}
