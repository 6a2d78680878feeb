// Shared by the tests of Quarnoview's model: a scratch folder for the files
// under test, a prompt that records every warning, and the model record
// emptied around every test.
#pragma once

#include "Contours.h"
#include "MeshReader.h"
#include "ModelDrawing.h"
#include "Modelo.h"
#include "ResultsReader.h"
#include "RecordDevice.h"
#include "ResultsTestSupport.h"
#include "ScriptedPrompt.h"
#include "TextFile.h"
#include "ViewerStrings.h"
#include "Vectors.h"
#include "ViewerUtil.h"
#include "drawlib.h"
#include "vdevice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    CScratchFolder folder;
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

// A block header of a results file: the name in columns 1 to 15, then the
// integer fields.
inline std::string Header(const std::string& name, const std::string& fields)
{
    std::string padded = name;
    padded.resize(15, ' ');
    return padded + fields + "\n";
}

// One 4-node square 2 x 1 over nodes 1 to 4.
inline std::string OneQuadMesh()
{
    return MeshFile("1 4 4", "1 0 0\n2 2 0\n3 2 1\n4 0 1\n", "1 1 2 3 4 1\n");
}

// Two 4-node quadrilaterals side by side over 6 nodes: 2 wide, 1 high.
inline std::string TwoQuadsMesh()
{
    return MeshFile("2 6 4",
                    "1 0 0\n2 1 0\n3 2 0\n4 0 1\n5 1 1\n6 2 1\n",
                    "1 1 2 5 4 1\n2 2 3 6 5 2\n");
}

// Opening a mesh and the results beside it.
class ResultsReaderTest : public ViewerModelTest {
protected:
    // Opens the mesh, then the results text beside it; 1 when results are
    // loaded afterwards, -1 when the mesh did not open.
    int Load(const std::string& mesh, const std::string& results)
    {
        if (OpenMesh(mesh) != 254)
            return -1;
        const std::string path = Write("mesh.res", results);
        load_results(path);
        return modelo->results_loaded;
    }

    static const Resultado& Result(int a, int s, int r)
    {
        return *modelo->analyses[a].steps[s].results[r];
    }
};

// The drawing library opened on its recording device, contour settings at
// their initial values, and hooks that answer the prompts from a script.
class DrawingTest : public ResultsReaderTest {
protected:
    void SetUp() override
    {
        ResultsReaderTest::SetUp();
        record_setsize(640, 480);
        record_clearinput();
        vinit("record");
        winopen("");
        record_clear();
        colour_count = 228;
        line_count = 50;
        fixed_interval = 0.0f;
        reset_deformed();
        viewer_hooks().ask = [this](const std::string& question, std::string& answer) {
            questions.push_back(question);
            if (answers.empty())
                return false;
            answer = answers.front();
            answers.erase(answers.begin());
            return true;
        };
        viewer_hooks().run_menu = [this](const MenuModel& menu) {
            menus.push_back(menu);
            if (choices.empty())
                return 255;
            const int position = choices.front();
            choices.erase(choices.begin());
            return menu.Choose(position);
        };
    }
    void TearDown() override
    {
        reset_deformed();
        ResultsReaderTest::TearDown();
        if (vdevice.initialised)
            gexit();
    }

    // The recorded lines that begin with prefix.
    static std::vector<std::string> Calls(const std::string& prefix)
    {
        std::vector<std::string> out;
        for (const std::string& c : record_calls())
            if (c.compare(0, prefix.size(), prefix) == 0)
                out.push_back(c);
        return out;
    }

    std::vector<std::string> answers;    // typed at the prompts, in order
    std::vector<std::string> questions;  // the prompts asked
    std::vector<int> choices;            // menu positions chosen, in order
    std::vector<MenuModel> menus;        // the menus run
};
