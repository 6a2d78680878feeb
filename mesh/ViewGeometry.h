// The view's arithmetic that needs no window: fitting the world window to
// the nodes, the ruler tick and grid steps, and the runs of ticks and grid
// lines from the world origin outwards.
#pragma once

#include "Point3D.h"

#include <functional>
#include <vector>

// The box of the points as the view fits it: it starts from the smallest
// positive double for the maxima (so a box of negative coordinates still
// reaches 0) and the largest double for the minima; without points
// (10, 10) and (0, 0).
void FitBoxToPoints(const std::vector<CPoint3D>& points, CPoint3D& ptMax, CPoint3D& ptMin);

// max(|xmax − xmin|, |ymax − ymin|).
double DrawingSize(const CPoint3D& ptMax, const CPoint3D& ptMin);

// 10^(floor(log10(D) + 0.5) − 1): D = 10 and 30 give 1, D = 40 gives 10.
// A size that is not positive and finite gives 0 (no ticks).
double TickStepForSize(double size);
// Three ticks.
inline double GridStepForTick(double tick) { return 3.0 * tick; }

// One run of world values 0, ±step, ±2·step, … mapped to pixels by toPixel,
// while inRange(pixel) holds. A step that is not positive and finite, or
// one too small to move the value, gives no values; a run stops after
// maxCount values whatever the range.
std::vector<double> RunFromOrigin(double step, int direction, const std::function<int(double)>& toPixel,
                                  const std::function<bool(int)>& inRange, int maxCount = 10000);
