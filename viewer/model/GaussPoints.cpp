/*
 * Places Gauss points in the mesh: Rule picks a table of natural coordinates by element family and
 * point count, shape_functions gives each node's weight at such a point, and compute_gauss_points
 * sums the node coordinates with these weights. Triangles use s and t from 0 to 1 with s + t at
 * most 1, quadrilaterals use -1 to 1 for both. The order of a table fixes the order of an
 * element's points in the result, so moving an entry changes which index a point gets.
 */
#include "GaussPoints.h"

namespace {

struct Natural {
    double s, t;
};

const double THIRD = 1.0 / 3.0;
// In each pair (TA and TB, TG and TD, TE and TZ, TH and TK) the first value plus twice the second
// is 1. The third coordinate 1 - s - t is therefore again one of the pair, and its three entries
// are the permutations of one symmetric set.
const double TA = 0.816847572980459, TB = 0.091576213509771;
const double TG = 0.10810301816807, TD = 0.445948490915965;
const double TE = 0.0597158717900258, TZ = 0.470142064105115;
const double TH = 0.797426985353087, TK = 0.101286507323456;
const Natural TRI1[] = {{THIRD, THIRD}};
const Natural TRI3[] = {{2.0 / 3, 1.0 / 6}, {1.0 / 6, 2.0 / 3}, {1.0 / 6, 1.0 / 6}};
const Natural TRI4[] = {{THIRD, THIRD}, {0.6, 0.2}, {0.2, 0.6}, {0.2, 0.2}};
const Natural TRI6[] = {{TA, TB}, {TB, TA}, {TB, TB}, {TG, TD}, {TD, TG}, {TD, TD}};
const Natural TRI7[] = {{THIRD, THIRD}, {TE, TZ}, {TZ, TE}, {TZ, TZ}, {TH, TK}, {TK, TH}, {TK, TK}};

// QA squared is 1/3 and QB squared is 0.6, the abscissas of the two- and three-point
// Gauss-Legendre rules; QE and QF are those of the four-point rule.
const double QA = 0.577350269189626, QB = 0.774596669241483;
const double QE = 0.861136311594053, QF = 0.339981043584856;
const Natural QU1[] = {{0, 0}};
// Points go round in the direction of the nodes, starting at positive s and negative t, with inner
// points last: QU16 lists twelve outer points, then four inner ones in the order of QU4.
const Natural QU4[] = {{QA, -QA}, {QA, QA}, {-QA, QA}, {-QA, -QA}};
const Natural QU9[] = {{QB, -QB}, {QB, 0}, {QB, QB}, {0, QB}, {-QB, QB},
                       {-QB, 0}, {-QB, -QB}, {0, -QB}, {0, 0}};
const Natural QU16[] = {{QE, -QE}, {QE, -QF}, {QE, QF}, {QE, QE}, {QF, QE}, {-QF, QE},
                        {-QE, QE}, {-QE, QF}, {-QE, -QF}, {-QE, -QE}, {-QF, -QE}, {QF, -QE},
                        {QF, -QF}, {QF, QF}, {-QF, QF}, {-QF, -QF}};

// Natural coordinates of the rule of c points for triangles or
// quadrilaterals; null when the family has no such rule.
const Natural* Rule(bool triangle, int c)
{
    if (triangle) {
        switch (c) {
        case 1: return TRI1;
        case 3: return TRI3;
        case 4: return TRI4;
        case 6: return TRI6;
        case 7: return TRI7;
        default: return nullptr;
        }
    }
    switch (c) {
    case 1: return QU1;
    case 4: return QU4;
    case 9: return QU9;
    case 16: return QU16;
    default: return nullptr;
    }
}

// Positions of the eight outer nodes of the quadratic quadrilaterals in
// natural coordinates, in the element line's order.
const int OUTER[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};

// The three one-dimensional quadratic Lagrange functions at -1, 0, 1.
double Lagrange(int at, double x)
{
    switch (at) {
    case -1: return 0.5 * x * (x - 1);
    case 0: return 1 - x * x;
    default: return 0.5 * x * (x + 1);
    }
}

} // namespace

bool shape_functions(int npe, double s, double t, double n[9])
{
    switch (npe) {
    case 3:
        n[0] = 1 - s - t;
        n[1] = s;
        n[2] = t;
        return true;
    case 6: {
        // Corners are positions 0, 2 and 4, with the mid-side nodes between them: position 1 lies
        // at s = 0.5, t = 0, where 4 * s * l is 1.
        const double l = 1 - s - t;
        n[0] = l * (2 * l - 1);
        n[1] = 4 * s * l;
        n[2] = s * (2 * s - 1);
        n[3] = 4 * s * t;
        n[4] = t * (2 * t - 1);
        n[5] = 4 * t * l;
        return true;
    }
    case 4:
        n[0] = 0.25 * (1 - s) * (1 - t);
        n[1] = 0.25 * (1 + s) * (1 - t);
        n[2] = 0.25 * (1 + s) * (1 + t);
        n[3] = 0.25 * (1 - s) * (1 + t);
        return true;
    case 8:
        for (int i = 0; i < 8; ++i) {
            const double si = OUTER[i][0], ti = OUTER[i][1];
            // Corners can take negative weights: at s = t = 0 each corner gives -0.25 and each
            // mid-side node 0.5, which still add up to 1.
            if (si != 0 && ti != 0)
                n[i] = 0.25 * (1 + s * si) * (1 + t * ti) * (s * si + t * ti - 1);
            else if (si == 0)
                n[i] = 0.5 * (1 - s * s) * (1 + t * ti);
            else
                n[i] = 0.5 * (1 + s * si) * (1 - t * t);
        }
        return true;
    case 9:
        for (int i = 0; i < 8; ++i)
            n[i] = Lagrange(OUTER[i][0], s) * Lagrange(OUTER[i][1], t);
        n[8] = Lagrange(0, s) * Lagrange(0, t);
        return true;
    default:
        return false;
    }
}

bool compute_gauss_points(const Modelo& m, int c, std::vector<Punto>& positions)
{
    const int npe = m.nodes_per_element;
    // Any count other than 3 or 6 is looked up as a quadrilateral; shape_functions then refuses an
    // unknown one at the first point.
    const Natural* rule = Rule(npe == 3 || npe == 6, c);
    if (!rule)
        return false;
    // Done after the rule is found, so a missing rule leaves the caller's vector as it was.
    positions.assign(static_cast<std::size_t>(m.n_elements) * static_cast<std::size_t>(c), Punto());
    for (int e = 0; e < m.n_elements; ++e) {
        int nodes[9];
        const int n = element_nodes(m, e, nodes);
        for (int p = 0; p < c; ++p) {
            double shape[9];
            if (!shape_functions(npe, rule[p].s, rule[p].t, shape))
                return false;
            double x = 0, y = 0;
            for (int i = 0; i < n; ++i) {
                const std::size_t k = static_cast<std::size_t>(nodes[i]);
                // A negative index becomes a huge unsigned one, so this single test skips indices
                // out of range at either end.
                if (k >= m.puntos.size())
                    continue;
                x += shape[i] * m.puntos[k].x;
                y += shape[i] * m.puntos[k].y;
            }
            // With a 4-point rule, element 2 fills entries 8 to 11.
            Punto& g = positions[static_cast<std::size_t>(e * c + p)];
            g.x = static_cast<float>(x);
            g.y = static_cast<float>(y);
        }
    }
    return true;
}
