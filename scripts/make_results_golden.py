#!/usr/bin/env python3
"""Writes the expected mesh and results files of a patch test, worked out by
hand from the exact solution, for the results writer's tests.

The patch is the unit square in 2 x 2 four-node quadrilaterals, plane stress,
E = 150 GPa, nu = 0.25. Every boundary node is given the displacement of the
linear field u = a x + b y, v = c x + d y; the centre node is free. Any
conforming element reproduces that field exactly, so the centre node, the
strains and the stresses are known in closed form:
    exx = a, eyy = d, gxy = b + c,
    s = E / (1 - nu^2) [exx + nu eyy, eyy + nu exx, (1 - nu) / 2 gxy].
The problem asks for its results in KG, CM2 and CM (reactions left in
NEWTONS): stresses times 0.1 * 0.0001, displacements times 100.

Run from anywhere: python3 scripts/make_results_golden.py
"""

import os

from make_examples import Problem

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, os.pardir, "tests", "kernel", "data", "results")

E, NU, T = 1.5e11, 0.25, 0.01
A, B, C, D = 1.0e-3, 2.0e-4, 3.0e-4, -5.0e-4
GAUSS = 0.577350269189626  # the four-node rule's constant, as the element holds it
STRESS_FACTOR = 0.1 * 0.0001
LENGTH_FACTOR = 100.0


def field(x, y):
    return (A * x + B * y, C * x + D * y)


def main():
    coords = [(0.5 * i, 0.5 * j) for j in range(3) for i in range(3)]  # node k at index k - 1
    elements = [[1, 2, 5, 4], [2, 3, 6, 5], [4, 5, 8, 7], [5, 6, 9, 8]]

    p = Problem("Parche de cuatro cuadrilateros con desplazamientos lineales")
    p.units = ("KG", "CM2", "CM", "NEWTONS")
    p.sets.append(dict(thickness=T, density=1.0, young=E, poisson=NU, name="Parche"))
    p.nodes = coords
    p.elements = [(1, conn) for conn in elements]
    text = p.text()
    # Every node but the centre is held at the linear field.
    fixity = []
    for n, (x, y) in enumerate(coords, 1):
        if n == 5:
            continue
        u, v = field(x, y)
        fixity.append("%8d %d%d %9.6f %9.6f\n" % (n, 1, 1, u, v))
    text = text.replace("  BOUNDARY: NEW_BOUNDARY\n", "  BOUNDARY: NEW_BOUNDARY\n" + "".join(fixity))
    with open(os.path.join(OUT, "patch_q4.gen"), "w", newline="\n") as f:
        f.write(text)

    mesh = []
    mesh.append("# Quarnodel v.2.00. Fichero de resultados.\n")
    mesh.append("#   POSTPROCESS_UNITS: STRESS_FORCE = KG STRESS_SURFACE = CM2 /\n")
    mesh.append("#" + " " * 22 + "DISPLACEMENTS = CM REACTIONS = NEWTONS\n")
    mesh.append("#   Archivo de datos: patch_q4.gen\n")
    mesh.append("#    1-1-2000, 0:0\n")  # the date line; tests do not compare it
    mesh.append(" elementos    puntos     nodos\n")
    mesh.append("%10d%10d%10d\n" % (len(elements), len(coords), 4))
    mesh.append("     node_i        coord_x        coord_y\n")
    for n, (x, y) in enumerate(coords, 1):
        mesh.append("%11d%15.3f%15.3f\n" % (n, x, y))
    mesh.append("  elem_i   node1   node2   node3  material\n")
    for e, conn in enumerate(elements, 1):
        mesh.append("%8d" % e + "".join("%8d" % n for n in conn) + "%8d\n" % 1)
    with open(os.path.join(OUT, "patch_q4.dat"), "w", newline="\n") as f:
        f.write("".join(mesh))

    exx, eyy, gxy = A, D, B + C
    k = E / (1 - NU * NU)
    stress = (k * (exx + NU * eyy), k * (eyy + NU * exx), k * (1 - NU) / 2 * gxy)

    res = []
    res.append("%-15s    0%5d    0    0\n" % ("Puntos de Gauss", 4))
    number = 0
    for conn in elements:
        x0, y0 = coords[conn[0] - 1]
        for xi, eta in ((-GAUSS, -GAUSS), (GAUSS, -GAUSS), (GAUSS, GAUSS), (-GAUSS, GAUSS)):
            number += 1
            res.append("%5d%15.7f%15.7f\n" % (number, x0 + 0.25 * (1 + xi), y0 + 0.25 * (1 + eta)))
    res.append("%-15s    2    1    2    1    1\nX-Despl\nY-Despl\n" % "Desplazamientos")
    for n, (x, y) in enumerate(coords, 1):
        u, v = field(x, y)
        res.append("%5d%16.5E%16.5E\n" % (n, u * LENGTH_FACTOR, v * LENGTH_FACTOR))

    def block(name, location, names, values, count):
        res.append("%-15s    2    1    3%5d    1\n" % (name, location))
        res.append("".join(c + "\n" for c in names))
        for i in range(1, count + 1):
            res.append("%5d%16.5E%16.5E%16.5E\n" % ((i,) + values))

    strains = (exx, eyy, gxy)
    stresses = tuple(s * STRESS_FACTOR for s in stress)
    block("P. Gauss Deform", 2, ("Ex", "Ey", "Exy"), strains, 16)
    block("P. Gauss Tens.", 2, ("Sx", "Sy", "Sxy"), stresses, 16)
    block("Deformaciones", 1, ("Ex", "Ey", "Exy"), strains, len(coords))
    block("Tensiones", 1, ("Sx", "Sy", "Sxy"), stresses, len(coords))
    with open(os.path.join(OUT, "patch_q4.res"), "w", newline="\n") as f:
        f.write("".join(res))


if __name__ == "__main__":
    main()
