// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QTemporaryFile>

// Qt's offscreen platform, given the screens of a classroom: "desk", 1920×1080, where the
// window opens at its own size; beside it "projector", 1920×1080 scaled by two; and "laptop",
// a small screen of 1024×600. Only where the offscreen platform is asked for: its description
// goes into `config`, which must outlive the application.
inline void useClassroomScreens(QTemporaryFile& config)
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
