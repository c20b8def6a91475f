// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// Runs `act` on the modal dialog as soon as it is open, from inside its event loop, for as
// long as the returned watch lives.
inline std::unique_ptr<QTimer> whenDialogOpens(const std::function<void(QWidget&)>& act)
{
    auto poll = std::make_unique<QTimer>();
    QObject::connect(poll.get(), &QTimer::timeout, [timer = poll.get(), act] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            timer->stop();
            act(*dialog);
        }
    });
    poll->start(10);
    return poll;
}
