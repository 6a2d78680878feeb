#!/usr/bin/env python3
"""Writes the problems of examples/ in the keyword layout that Quarnomesh saves.

Run from anywhere: python3 scripts/make_examples.py
Every mesh is structured: a map from the unit square (s, t) onto the body.
Units are newtons and metres unless a problem says otherwise; a side load is a
force per unit length of the side (the solver applies no thickness to it), and
the density is a weight per unit volume (N/m^3).
"""

import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, os.pardir, "examples")

SEP = "$" + "-" * 78 + "\n"


def banner(name):
    return "$" + "-" * (78 - len(name)) + name + "\n"


class Problem:
    def __init__(self, title, plane_strain=False):
        self.title = title
        self.plane_strain = plane_strain
        self.nodes = []          # (x, y), node k at index k - 1
        self.elements = []       # (set, [nodes in element order])
        self.sets = []           # dict(thickness, density, young, poisson, name)
        self.point_loads = {}    # node -> [fx, fy]
        self.face_loads = []     # (element, [side nodes], [(normal, tangential)] per node)
        self.fixity = {}         # node -> (fix x, fix y)
        self.gravity = False
        self.units = ("NEWTONS", "M2", "M", "NEWTONS")

    def text(self):
        w = []
        w.append(SEP)
        w.append("QUARNODEL: " + self.title + "\n")
        w.append(SEP)
        w.append("START:\n")
        w.append(banner("CONTROL_DATA"))
        w.append("CONTROL_DATA\n")
        w.append("   GEOMETRY: 2D\n")
        w.append("   PROBLEM_TYPE: " + ("PLANE_STRAIN" if self.plane_strain else "PLANE_STRESS") + "\n")
        w.append("   DIMENSIONS: NPOIN=%5d NELEM=%5d /\n" % (len(self.nodes), len(self.elements)))
        w.append("               NSETS=%5d\n" % len(self.sets))
        force, surface, length, reaction = self.units
        w.append("   POSTPROCESS_UNITS: STRESS_FORCE = %s STRESS_SURFACE = %s /\n" % (force, surface))
        w.append(" " * 22 + "DISPLACEMENTS = %s REACTIONS = %s\n" % (length, reaction))
        w.append("END_CONTROL_DATA\n")
        w.append(banner("GENERAL_DATA"))
        w.append("GENERAL_DATA\n")
        w.append("  GEOMETRY: NO_INTERPOLATE    MESH = M\n")
        widths = {3: 2, 4: 3, 6: 5, 8: 7, 9: 8}
        for e, (s, conn) in enumerate(self.elements, 1):
            fmt = "%9d%8d%8d" + "%7d" * widths[len(conn)] + "\n"
            w.append(fmt % tuple([e, s] + conn))
        for n, (x, y) in enumerate(self.nodes, 1):
            w.append("%9d %15.6f %15.6f\n" % (n, x, y))
        w.append("  END_GEOMETRY\n  SETS\n")
        for k, m in enumerate(self.sets, 1):
            first = next((len(c) for s, c in self.elements if s == k), 3)
            points = {3: 1, 4: 4, 6: 3, 8: 9, 9: 9}.get(first, 1)
            w.append("   SET=%2d TYPE=1 NODES=%4d" % (k, first))
            w.append("\n     ELEMENT_DATA: INT_RULE=3 INT_POINTS=%2d MODEL=ELASTIC THICKNESS=%g\n"
                     % (points, m["thickness"]))
            w.append("     MATERIAL_DATA: DENSI=%g YOUNG=%e POISS=%g DESCRIPTOR='%s'\n"
                     % (m["density"], m["young"], m["poisson"], m["name"]))
            w.append("   END_SET\n")
        w.append("  END_SETS\nEND_GENERAL_DATA\n")
        w.append(banner("INTERVAL_DATA"))
        w.append("INTERVAL_DATA: NSTEP=1\n")
        w.append(banner("LOAD"))
        w.append("  LOAD: NEW_LOAD\n")
        if self.gravity:
            w.append("    GRAVITY_LOAD: GX=%g, GY=%g GRAVY=%g\n" % (0, -1, 10))
        w.append("    POINT_LOAD\n")
        for n in sorted(self.point_loads):
            fx, fy = self.point_loads[n]
            if fx != 0 or fy != 0:
                w.append("      NODE=%7d FX=%g FY=%g\n" % (n, fx, fy))
        w.append("\tEND_POINT_LOAD\n")
        w.append("    FACE_LOAD\n")
        for e, side, values in self.face_loads:
            w.append("      ELEM=%7d NODES=" % e + "".join("%7d" % n for n in side) + "\n")
            last = len(side) - 1
            for k, (q1, q2) in enumerate(values):
                lead = "      GLOBAL FX=" if k == 0 else "             FX="
                w.append(lead + "%g FY=%g" % (q1, q2) + (" /\n" if k < last else "\n"))
        w.append("    END_FACE_LOAD\n")
        w.append("  END_LOAD\n")
        w.append(banner("BOUNDARY"))
        w.append("  BOUNDARY: NEW_BOUNDARY\n")
        for n in sorted(self.fixity):
            fx, fy = self.fixity[n]
            w.append("%8d %d%d %9.6f %9.6f\n" % (n, fx, fy, 0.0, 0.0))
        w.append("  END_BOUNDARY\n")
        w.append("$" + "-" * 77 + "\n")
        w.append("END_INTERVAL_DATA\nSTOP\n")
        w.append("$" + "-" * 78 + "\n")
        w.append("$-----------       Date 01/01/98  Last Modification 03/06/99       ------------\n")
        return "".join(w)

    def save(self, name):
        with open(os.path.join(OUT, name), "w", newline="\n") as f:
            f.write(self.text())


class Grid:
    """Structured mesh of nx x ny cells over the map (s, t) -> (x, y).

    Quadratic elements use the half-step grid: point (i, j) of the fine grid
    stands at s = i / (2 nx), t = j / (2 ny). Nodes are numbered across the
    shorter direction first, which keeps the band of the stiffness matrix narrow.
    """

    def __init__(self, problem, kind, nx, ny, mapping, material=1):
        self.p = problem
        self.kind = kind
        self.nx, self.ny = nx, ny
        quadratic = kind in ("tri6", "qu8", "qu9")
        self.step = 2 if quadratic else 1
        mx, my = nx * self.step, ny * self.step
        used = set()
        self.cells = []
        for i in range(nx):
            for j in range(ny):
                self.cells.append((i, j))
        for (i, j) in self.cells:
            for pt in self._cell_points(i, j):
                used.add(pt)
        order = sorted(used, key=(lambda q: (q[0], q[1])) if ny <= nx else (lambda q: (q[1], q[0])))
        self.id = {}
        for q in order:
            problem.nodes.append(mapping(q[0] / mx, q[1] / my))
            self.id[q] = len(problem.nodes)
        self.elem_of_cell = {}
        for (i, j) in self.cells:
            first = len(problem.elements) + 1
            for conn in self._cell_elements(i, j):
                problem.elements.append((material, [self.id[q] for q in conn]))
            self.elem_of_cell[(i, j)] = list(range(first, len(problem.elements) + 1))

    def _corners(self, i, j):
        st = self.step
        return (st * i, st * j), (st * (i + 1), st * j), (st * (i + 1), st * (j + 1)), (st * i, st * (j + 1))

    @staticmethod
    def _mid(a, b):
        return ((a[0] + b[0]) // 2, (a[1] + b[1]) // 2)

    def _cell_elements(self, i, j):
        a, b, c, d = self._corners(i, j)
        m = self._mid
        if self.kind == "qu4":
            return [[a, b, c, d]]
        if self.kind == "qu8":
            return [[a, m(a, b), b, m(b, c), c, m(c, d), d, m(d, a)]]
        if self.kind == "qu9":
            return [[a, m(a, b), b, m(b, c), c, m(c, d), d, m(d, a), m(a, c)]]
        if self.kind == "tri3":
            return [[a, b, c], [a, c, d]]
        if self.kind == "tri6":
            return [[a, m(a, b), b, m(b, c), c, m(c, a)], [a, m(a, c), c, m(c, d), d, m(d, a)]]
        raise ValueError(self.kind)

    def _cell_points(self, i, j):
        pts = set()
        for conn in self._cell_elements(i, j):
            pts.update(conn)
        return pts

    def nodes_where(self, test):
        """Nodes whose (s, t) passes test, in number order."""
        mx, my = self.nx * self.step, self.ny * self.step
        return sorted(n for q, n in self.id.items() if test(q[0] / mx, q[1] / my))

    def edge_sides(self, edge):
        """(element, side nodes in the element's counter-clockwise order) on an edge
        of the unit square: 's0', 's1', 't0' or 't1'."""
        sides = []
        for (i, j) in self.cells:
            a, b, c, d = self._corners(i, j)
            pick = None
            if edge == "t0" and j == 0:
                pick = (a, b)
            elif edge == "s1" and i == self.nx - 1:
                pick = (b, c)
            elif edge == "t1" and j == self.ny - 1:
                pick = (c, d)
            elif edge == "s0" and i == 0:
                pick = (d, a)
            if pick is None:
                continue
            p, q = pick
            elems = self.elem_of_cell[(i, j)]
            if self.kind[:3] == "tri":
                # Lower triangle (a, b, c) holds the sides t0 and s1, upper (a, c, d) t1 and s0.
                e = elems[0] if edge in ("t0", "s1") else elems[1]
            else:
                e = elems[0]
            if self.step == 2:
                side = [p, self._mid(p, q), q]
            else:
                side = [p, q]
            sides.append((e, [self.id[x] for x in side]))
        return sides


def steel(thickness, name="Acero", density=78500.0):
    return dict(thickness=thickness, density=density, young=2.1e11, poisson=0.3, name=name)


def uniform_side_load(problem, sides, normal, tangential):
    for e, side in sides:
        problem.face_loads.append((e, side, [(normal, tangential)] * len(side)))


# ---------------------------------------------------------------- problems

def cantilever_qu8():
    """Cantilever 5 m x 0.5 m, t = 0.1 m, clamped at x = 0, 1200 N down at the tip.

    The tip load is spread over the end section as a uniform shear, by the
    consistent nodal forces of the 8-node sides (1/6, 4/6, 1/6 of each side's share).
    """
    L, h, P = 5.0, 0.5, 1200.0
    p = Problem("Voladizo de 8 elementos de 8 nodos con carga en el extremo")
    p.sets.append(steel(0.1))
    g = Grid(p, "qu8", 8, 2, lambda s, t: (L * s, h * t))
    for n in g.nodes_where(lambda s, t: s == 0):
        p.fixity[n] = (1, 1)
    share = P / g.ny
    for e, side in g.edge_sides("s1"):
        for n, w in zip(side, (1 / 6, 4 / 6, 1 / 6)):
            p.point_loads.setdefault(n, [0.0, 0.0])[1] -= share * w
    p.save("cantilever_qu8.gen")


def plate(kind):
    """Plate 2 m x 1 m, t = 0.01 m, pulled by 100 MPa on its right edge.

    Rollers on the left edge and a pin at the lower left corner leave a uniform
    stress state: sxx = 100 MPa, syy = sxy = 0, u = sxx x / E, v = -nu sxx y / E.
    """
    W, H, t, sigma = 2.0, 1.0, 0.01, 1.0e8
    p = Problem("Placa a traccion con elementos %s" % kind.upper())
    p.sets.append(steel(t))
    g = Grid(p, kind, 4, 2, lambda s, r: (W * s, H * r))
    for n in g.nodes_where(lambda s, r: s == 0):
        p.fixity[n] = (1, 0)
    corner = g.nodes_where(lambda s, r: s == 0 and r == 0)[0]
    p.fixity[corner] = (1, 1)
    # An outward traction is a negative normal component.
    uniform_side_load(p, g.edge_sides("s1"), -sigma * t, 0.0)
    p.save("plate_%s.gen" % kind)


def cylinder_qu8():
    """Quarter of a thick-walled cylinder, a = 0.1 m, b = 0.2 m, plane strain,
    internal pressure 10 MPa on the inner sides (per metre of length, t = 1 m).
    Symmetry: y fixed on the x axis, x fixed on the y axis."""
    a, b, pr = 0.1, 0.2, 1.0e7
    p = Problem("Cilindro de pared gruesa con presion interior (un cuarto)", plane_strain=True)
    p.sets.append(steel(1.0))

    # Radii in geometric progression follow the 1/r^2 decay of the stresses.
    def polar(s, t):
        r = a * (b / a) ** s
        th = 0.5 * math.pi * t
        return (r * math.cos(th), r * math.sin(th))

    g = Grid(p, "qu8", 4, 8, polar)
    for n in g.nodes_where(lambda s, t: t == 0):
        p.fixity[n] = (0, 1)
    for n in g.nodes_where(lambda s, t: t == 1):
        p.fixity[n] = (1, 0)
    # Pressure pushes into the wall: a positive normal component.
    uniform_side_load(p, g.edge_sides("s0"), pr, 0.0)
    p.save("cylinder_qu8.gen")


def dam_qu4():
    """Gravity dam 6 m high, base 4 m, crest 1 m, vertical upstream face, t = 1 m,
    under its own weight (24 kN/m^3); base fixed. Weight 360 kN.
    Results in tonnes, square metres and millimetres."""
    B, C, H = 4.0, 1.0, 6.0
    p = Problem("Presa de gravedad bajo su peso propio")
    p.sets.append(dict(thickness=1.0, density=24000.0, young=3.0e10, poisson=0.2, name="Hormigon"))
    p.units = ("TON", "M2", "MM", "TON")
    p.gravity = True
    g = Grid(p, "qu4", 3, 6, lambda s, t: (s * (B - (B - C) * t), H * t))
    for n in g.nodes_where(lambda s, t: t == 0):
        p.fixity[n] = (1, 1)
    p.save("dam_qu4.gen")


def le1(name, nth, nr):
    """Elliptic membrane: quarter between (x/2)^2 + y^2 = 1 and (x/3.25)^2 + (y/2.75)^2 = 1,
    t = 0.1 m, E = 210 GPa, nu = 0.3, plane stress, 10 MPa outward on the outer edge.
    Lines of constant ellipse parameter join the two ellipses; symmetry supports."""
    t, pr = 0.1, 1.0e7
    p = Problem("Membrana eliptica (NAFEMS LE1), malla %s" % {"coarse": "gruesa", "fine": "fina"}[name])
    p.sets.append(steel(t))

    def ellipses(s, u):
        th = 0.5 * math.pi * u
        return ((2.0 + 1.25 * s) * math.cos(th), (1.0 + 1.75 * s) * math.sin(th))

    g = Grid(p, "qu8", nr, nth, ellipses)
    for n in g.nodes_where(lambda s, u: u == 0):
        p.fixity[n] = (0, 1)
    for n in g.nodes_where(lambda s, u: u == 1):
        p.fixity[n] = (1, 0)
    uniform_side_load(p, g.edge_sides("s1"), -pr * t, 0.0)
    p.save("le1_%s_qu8.gen" % name)


def cook(kind, n):
    """Cook's membrane: corners (0,0), (48,44), (48,60), (0,44); left edge clamped;
    total shear 1 on the right edge (16 long); E = 1, nu = 1/3, t = 1, plane stress."""
    P = [(0.0, 0.0), (48.0, 44.0), (48.0, 60.0), (0.0, 44.0)]
    p = Problem("Membrana de Cook, %d x %d elementos %s" % (n, n, kind.upper()))
    p.sets.append(dict(thickness=1.0, density=1.0, young=1.0, poisson=1.0 / 3.0, name="Unidad"))

    def bilinear(s, t):
        w = ((1 - s) * (1 - t), s * (1 - t), s * t, (1 - s) * t)
        return (sum(wi * q[0] for wi, q in zip(w, P)), sum(wi * q[1] for wi, q in zip(w, P)))

    g = Grid(p, kind, n, n, bilinear)
    for k in g.nodes_where(lambda s, t: s == 0):
        p.fixity[k] = (1, 1)
    uniform_side_load(p, g.edge_sides("s1"), 0.0, 1.0 / 16.0)
    p.save("cook_%s.gen" % kind if n <= 4 else "cook_%s_fine.gen" % kind)


def main():
    os.makedirs(OUT, exist_ok=True)
    cantilever_qu8()
    for kind in ("tri3", "tri6", "qu4", "qu8", "qu9"):
        plate(kind)
    cylinder_qu8()
    dam_qu4()
    le1("coarse", 3, 2)
    le1("fine", 12, 6)
    cook("qu4", 4)
    cook("qu8", 16)


if __name__ == "__main__":
    main()
