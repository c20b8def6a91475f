// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QRect>

class QWidget;

// The place of a check box, option button or label grown, where its caption in its font would
// not fit, just enough for the whole caption: a control cuts what lies outside it. A check box
// or option button grows to the right and evenly up and down, a label away from its alignment
// and downwards; any other control keeps its place.
QRect withRoomForCaption(const QWidget& control, QRect place);
