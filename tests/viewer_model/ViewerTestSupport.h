// Shared by the tests of Quarnoview's model: a scratch folder for the files
// under test, a prompt that records every warning, and the model record
// emptied around every test.
#pragma once

#include "MeshReader.h"
#include "Modelo.h"
#include "ResultsReader.h"
#include "ResultsTestSupport.h"
#include "ScriptedPrompt.h"
#include "TextFile.h"
#include "ViewerStrings.h"
#include "ViewerUtil.h"

#include <gtest/gtest.h>

#include <string>

class ViewerModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        prompt.SetTable(ViewerString);
        delete_modelo();
        create_modelo();
        force_unit = surface_unit = displacement_unit = 0;
        viewer_hooks() = ViewerHooks();
    }
    void TearDown() override
    {
        delete_modelo();
        viewer_hooks() = ViewerHooks();
    }

    // Writes text as file name in the scratch folder; returns its path.
    std::string Write(const std::string& name, const std::string& text)
    {
        const std::string path = folder.File(name);
        WriteText(path, text);
        return path;
    }

    // Opens the mesh text as a model; the result of open_model.
    int OpenMesh(const std::string& text, const std::string& name = "mesh.dat")
    {
        return open_model(Write(name, text));
    }

    // The texts of the boxes shown so far, joined by line ends.
    std::string Shown() const
    {
        std::string all;
        for (const auto& s : prompt.shown)
            all += s.text + "\n";
        return all;
    }

    CScriptedPrompt prompt;
    results_test::TempFolder folder;
};

// A mesh file as the solver writes it: seven header lines (units on two of
// them), the node caption, nodes, the element caption, elements.
inline std::string MeshFile(const std::string& counts, const std::string& nodes,
                            const std::string& elements,
                            const std::string& units = "STRESS_FORCE = NEWTONS STRESS_SURFACE = M2 /")
{
    return "# Quarnodel v.2.00. Fichero de resultados.\n"
           "#   POSTPROCESS_UNITS: " + units + "\n"
           "#                      DISPLACEMENTS = M REACTIONS = NEWTONS\n"
           "#   Archivo de datos: x.gen\n"
           "#    1-1-2026, 10:0\n"
           " elementos    puntos     nodos\n" +
           counts + "\n     node_i        coord_x        coord_y\n" + nodes +
           "  elem_i   node1   node2   node3  material\n" + elements;
}

// Two 4-node quadrilaterals side by side over 6 nodes: 2 wide, 1 high.
inline std::string TwoQuadsMesh()
{
    return MeshFile("2 6 4",
                    "1 0 0\n2 1 0\n3 2 0\n4 0 1\n5 1 1\n6 2 1\n",
                    "1 1 2 5 4 1\n2 2 3 6 5 2\n");
}
