/*
 * Finds the circle through three device points and turns the part of it that joins them into
 * pixels, either as a polyline on a DC or as samples written back into the caller's array. Centre
 * and radius pass from the first step to the second, an infinite radius standing for a straight
 * path. Angles are in degrees, counterclockwise on screen, so y is negated on the way in and out
 * because device y grows downward.
 */
#include "ArcPoints.h"

#include <wx/dc.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Degrees per radian and back, for π taken as 3.1415925668: the arcs have
// always been drawn with these.
const double kDegPerRad = 57.29578109593839;
const double kRadPerDeg = 0.01745329203777778;
const double kSpanTolerance = 1e-4; // degrees

int TruncToInt(double v)
{
    // Written as a negation so that NaN also ends here; the cast below is undefined for NaN and
    // for values outside int.
    if (!(v > -1e9))
        return -1000000000;
    if (v > 1e9)
        return 1000000000;
    return static_cast<int>(v);
}

} // namespace

bool CircleThrough3Points(const wxPoint& p0, const wxPoint& p1, const wxPoint& p2, CPoint3D& circle)
{
    const long long cross = static_cast<long long>(p1.x - p0.x) * (p2.y - p1.y) -
                            static_cast<long long>(p1.y - p0.y) * (p2.x - p1.x);
    if (p0.y == p1.y || p1.y == p2.y || cross == 0) {
        circle = CPoint3D(0, 0, std::numeric_limits<double>::infinity());
        return true;
    }
    // g and l are the slopes of the perpendicular bisectors of p0p1 and p1p2; the centre is where
    // they meet. For (0,10), (10,0), (20,10): g = 1, l = -1, cx = 20 / 2 = 10, cy = 5 + 5 * 1 =
    // 10, r = 10.
    double g = double(p1.x - p0.x) / double(p0.y - p1.y);
    double h = (p0.x + p1.x) / 2.0, m = (p0.y + p1.y) / 2.0;
    double l = double(p2.x - p1.x) / double(p1.y - p2.y);
    if (g == l) {
        circle = CPoint3D(0, 0, std::numeric_limits<double>::infinity());
        return true;
    }
    double cx = (g * h - l * (p1.x + p2.x) / 2.0 + ((p1.y + p2.y) / 2.0 - m)) / (g - l);
    double cy = m + (cx - h) * g;
    double r = std::hypot(p0.x - cx, p0.y - cy);
    circle = CPoint3D(cx, cy, r);
    return true;
}

void ArcThrough3Points(wxDC* dc, const CPoint3D& circle, wxPoint* pts, int* n)
{
    if (!pts)
        return;
    const double cx = circle.x, cy = circle.y, r = circle.z;
    bool finite = std::isfinite(cx) && std::isfinite(cy) && std::isfinite(r) && r > 0;

    double angle[3] = {0, 0, 0};
    double lo = 0, hi = 0;
    if (finite) {
        for (int i = 0; i < 3; ++i) {
            double c = std::clamp((pts[i].x - cx) / r, -1.0, 1.0);
            angle[i] = std::acos(c) * kDegPerRad;
            if (cy - pts[i].y <= 0)
                angle[i] = 360 - angle[i];
        }
        // Takes a turn off the largest angle, at most twice, while the span exceeds a half circle.
        // The points (0,10), (10,0), (20,10) give 180, 90 and 360; the span of 270 turns 360 into
        // 0, and the arc runs from 0 to 180.
        for (int pass = 0; pass < 3; ++pass) {
            lo = *std::min_element(angle, angle + 3);
            hi = *std::max_element(angle, angle + 3);
            // The rounded factors put a half circle a few millionths of a
            // degree over 180; such an arc is a half circle, not the
            // remaining three quarters.
            if (pass == 2 || hi - lo <= 180 + kSpanTolerance)
                break;
            for (double& a : angle)
                if (a == hi)
                    a -= 360;
        }
    }

    if (!finite || lo == hi) {
        if (dc) {
            wxPoint line[3] = {pts[0], pts[1], pts[2]};
            dc->DrawLines(3, line);
        }
        if (n)
            *n = 3;
        return;
    }

    auto at = [&](double deg) {
        double rad = deg * kRadPerDeg;
        return wxPoint(TruncToInt(cx + r * std::cos(rad)), TruncToInt(cy - r * std::sin(rad)));
    };

    if (dc) {
        std::vector<wxPoint> line{at(lo)};
        double step = (hi - lo) * 0.05;
        for (double a = lo + step; a <= hi; a += step)
            line.push_back(at(a));
        // Rounding in the repeated addition may end the loop short of hi, so the end point is
        // added in any case.
        line.push_back(at(hi));
        dc->DrawLines(static_cast<int>(line.size()), line.data());
    }
    if (n) {
        int count = *n;
        if (count < 2) {
            // Fewer than two points cannot follow an arc: keep the three.
            *n = 3;
            return;
        }
        double step = (hi - lo) / (count - 1);
        for (int i = 0; i < count - 1; ++i)
            pts[i] = at(lo + i * step);
        pts[count - 1] = at(hi);
    }
}

bool ArcPoints(wxPoint* pts, int* n)
{
    if (!pts || !n)
        return false;
    CPoint3D circle;
    CircleThrough3Points(pts[0], pts[1], pts[2], circle);
    ArcThrough3Points(nullptr, circle, pts, n);
    return true;
}
