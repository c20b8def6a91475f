// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <unordered_set>

struct CanvasContents;

// Whether two contents show the same: the same record and settings, and where they were kept
// at one resolution the same pixels.
bool sameContents(const CanvasContents& a, const CanvasContents& b);
// The bytes that `contents` holds and that are not among `counted` yet; they are now.
std::size_t uncountedBytes(const CanvasContents& contents, std::unordered_set<const void*>& counted);
