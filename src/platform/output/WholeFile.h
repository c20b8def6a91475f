// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

// Whether a file was written whole, and if not, why, in words for the user.
struct FileOutcome {
    bool written = false;
    std::string reason;  // one sentence, empty when written
};

// Writes `bytes` as the file at `path`, whole or not at all: into a hidden file beside it,
// every write, the flush to the disk and the close checked, then renamed over `path`. On any
// failure that file is removed again and whatever stood at `path` is left as it was.
FileOutcome writeWholeFile(const std::string& path, std::string_view bytes);
