/*
 * Turns a set of points into the numbers a ruler and grid need. The box gives a drawing size, the
 * size gives a power-of-ten step, and the step gives runs of values outwards from zero. No state
 * is kept between calls.
 */
#include "ViewGeometry.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

void FitBoxToPoints(const std::vector<CPoint3D>& points, CPoint3D& ptMax, CPoint3D& ptMin)
{
    if (points.empty()) {
        ptMax = CPoint3D(10, 10, 0);
        ptMin = CPoint3D(0, 0, 0);
        return;
    }
    double xmax = DBL_MIN, ymax = DBL_MIN, xmin = DBL_MAX, ymin = DBL_MAX;
    for (const CPoint3D& p : points) {
        xmax = std::max(xmax, p.x);
        ymax = std::max(ymax, p.y);
        xmin = std::min(xmin, p.x);
        ymin = std::min(ymin, p.y);
    }
    ptMax = CPoint3D(xmax, ymax, 0);
    ptMin = CPoint3D(xmin, ymin, 0);
}

double DrawingSize(const CPoint3D& ptMax, const CPoint3D& ptMin)
{
    return std::max(std::fabs(ptMax.x - ptMin.x), std::fabs(ptMax.y - ptMin.y));
}

double TickStepForSize(double size)
{
    if (!(size > 0) || !std::isfinite(size))
        return 0.0;
    // The step jumps at about 3.16 times a power of ten: 316 gives 10, 317 gives 100.
    const double step = std::pow(10.0, std::floor(std::log10(size) + 0.5) - 1.0);
    return std::isfinite(step) ? step : 0.0;
}

std::vector<double> RunFromOrigin(double step, int direction, const std::function<int(double)>& toPixel,
                                  const std::function<bool(int)>& inRange, int maxCount)
{
    std::vector<double> values;
    if (!(step > 0) || !std::isfinite(step))
        return values;
    const double delta = direction < 0 ? -step : step;
    for (int k = 0; k < maxCount; ++k) {
        // Multiplying instead of adding up keeps rounding errors from piling up along the run.
        const double v = k * delta;
        if (k > 0 && v == (k - 1) * delta)
            break;
        // An origin outside the range ends the run at once, with no values.
        if (!inRange(toPixel(v)))
            break;
        values.push_back(v);
    }
    return values;
}
