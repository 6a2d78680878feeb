// A small crowded problem for the mesh views' tests, and a count of the
// ink that labels and node circles leave in a picture.
#pragma once

#include <wx/image.h>

#include <string>

// A 10 m square of n x n four-node elements, clamped along x = 0.
inline std::string GridProblem(int n)
{
    auto node = [n](int i, int j) { return i * (n + 1) + j + 1; };
    std::string text = "QUARNODEL: Rejilla\nSTART:\nCONTROL_DATA\n   GEOMETRY: 2D\n   PROBLEM_TYPE: PLANE_STRESS\n";
    text += "   DIMENSIONS: NPOIN= " + std::to_string((n + 1) * (n + 1)) + " NELEM= " + std::to_string(n * n) +
            " /\n               NSETS= 1\nEND_CONTROL_DATA\nGENERAL_DATA\n  GEOMETRY: NO_INTERPOLATE    MESH = M\n";
    int e = 0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            text += " " + std::to_string(++e) + " 1 " + std::to_string(node(i, j)) + " " + std::to_string(node(i + 1, j)) +
                    " " + std::to_string(node(i + 1, j + 1)) + " " + std::to_string(node(i, j + 1)) + "\n";
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j)
            text += " " + std::to_string(node(i, j)) + " " + std::to_string(10.0 * i / n) + " " +
                    std::to_string(10.0 * j / n) + "\n";
    text += "  END_GEOMETRY\n  SETS\n   SET= 1 TYPE=1 NODES= 4\n"
            "     ELEMENT_DATA: INT_RULE=3 INT_POINTS= 4 MODEL=ELASTIC THICKNESS=0.1\n"
            "     MATERIAL_DATA: DENSI=7850 YOUNG=2.0e+11 POISS=0.3 DESCRIPTOR='Acero'\n"
            "   END_SET\n  END_SETS\nEND_GENERAL_DATA\nINTERVAL_DATA: NSTEP=1\n  LOAD: NEW_LOAD\n    POINT_LOAD\n"
            "      NODE= " + std::to_string(node(n, 0)) + " FX=0 FY=-5\n    END_POINT_LOAD\n  END_LOAD\n"
            "  BOUNDARY: NEW_BOUNDARY\n";
    for (int j = 0; j <= n; ++j)
        text += "       " + std::to_string(node(0, j)) + " 11  0.0  0.0\n";
    return text + "  END_BOUNDARY\nEND_INTERVAL_DATA\nSTOP\n";
}

// Pixels of black ink (smoothed edges included): every channel dark.
inline int CountDarkPixels(const wxImage& image)
{
    int count = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (image.GetRed(x, y) < 100 && image.GetGreen(x, y) < 100 && image.GetBlue(x, y) < 100)
                ++count;
    return count;
}

