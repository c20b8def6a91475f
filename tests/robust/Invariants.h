// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct Form1;

// What holds after every event, whatever the user did: checked with non-fatal expectations,
// so that the caller can tell the event that broke one.
void expectInvariants(const Form1& f);
