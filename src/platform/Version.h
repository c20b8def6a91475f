// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's version as the build names it, such as "0.2.0".
const char* programVersion();
