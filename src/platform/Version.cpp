// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Version.h"

// The build passes the version to this file alone, so that a new one recompiles nothing else.
const char* programVersion() { return ENSHUKAKU_VERSION; }
