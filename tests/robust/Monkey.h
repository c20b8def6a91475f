// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QTemporaryDir>
#include <Qt>
#include <random>
#include <string>
#include <vector>

#include "platform/output/Printer.h"
#include "platform/window/Dialogs.h"

class Control;
struct Form1;

// Answers the print dialogs at random: names with markup and other odd text, a file that can
// be written, one that cannot, or a cancel.
class RandomDialogs final : public Dialogs {
public:
    RandomDialogs(std::mt19937& random, std::string scratchPdf, std::string unwritablePdf)
        : random_(random),
          scratchPdf_(std::move(scratchPdf)),
          unwritablePdf_(std::move(unwritablePdf)) {}

    std::string askText(const std::string& title, const std::string& prompt) override;
    std::string askSavePath(const std::string& title, const std::string& suggestedName) override;
    void tell(const std::string&, const std::string&) override {}

private:
    std::mt19937& random_;
    std::string scratchPdf_;
    std::string unwritablePdf_;
};

// A default printer that takes, refuses or lacks the page at random; a page saved as PDF is
// painted for real by the machine's print system.
class RandomPrinter final : public PagePrinter {
public:
    explicit RandomPrinter(std::mt19937& random) : random_(random) {}

    PrintOutcome printOnDefaultPrinter(const WindowPage& page) override;
    FileOutcome saveAsPdf(const WindowPage& page, const std::string& path) override;

private:
    std::mt19937& random_;
    PrintSystem system_{"monkey"};
};

// Of each hundred events, how many are window resizes and how many more canvas keys, on top of
// the mix of every kind; and whether undo and redo are typed too.
struct MonkeyHabits {
    unsigned resizes = 0;
    unsigned keys = 0;
    bool undoes = false;  // undo and redo now and then
};

// Events of every kind a user can cause, drawn at random from one seed: presses, movements
// and releases of any buttons anywhere, also far off the canvas, sent to the canvas as the
// toolkit delivers them; clicks on every control, refused where it is disabled; the canvas's
// keys, with Tab onto the canvas and away from it; printing with random answers to its dialogs.
// With `MonkeyHabits` it also does what users do more often than the mix of every kind: the
// canvas's keys, and the window resized or full screen switched on and off; a monkey that
// `undoes` also types undo and redo now and then.
class Monkey {
public:
    Monkey(Form1& f, unsigned seed, MonkeyHabits habits = {});

    // Causes one event; a click on a disabled control is checked to have changed nothing.
    void act();
    // The last event, for a failure message.
    const std::string& lastEvent() const { return last_; }

private:
    float coordinate(float low, float high);
    void pointerEvent();
    void handlerCall();
    void pressNearAPoint();
    void clickAControl();
    void canvasKey();
    void undoOrRedo();
    void print();
    void resizeWindow();
    void send(int type, float x, float y, Qt::MouseButton button);

    Form1& f_;
    std::mt19937 random_;
    MonkeyHabits habits_;
    QTemporaryDir scratch_;
    RandomDialogs dialogs_;
    RandomPrinter printer_;
    std::vector<Control*> controls_;
    Qt::MouseButtons held_;
    std::string last_;
};
