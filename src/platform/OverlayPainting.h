#pragma once
#include <QFont>
#include <QRect>

#include "platform/Overlay.h"

class QPainter;

// Overlays keep fractional positions; they are drawn at whole pixels, from positions held to
// a range that painting can take.
float held(float v);
int whole(float v);
// The whole pixels that a rectangle in canvas pixels touches.
QRect enclosing(const RectF& r);

const QFont& cachedFont(const FontSpec& spec);

// Each kind of overlay as the canvas paints it, with the painter's antialiasing.
void paintLine(QPainter& p, const LineOverlay& line);
void paintShape(QPainter& p, const ShapeOverlay& shape);
void paintLabel(QPainter& p, const LabelOverlay& label, Rgb text);
