// Shared pieces of the mesh model's tests: the prompt that serves the
// model's texts, a drawing context without a window, a model built from
// lines, and a temporary folder.
#pragma once

#include "DrawContext.h"
#include "ElementFactory.h"
#include "MeshModel.h"
#include "MeshStrings.h"
#include "Node.h"
#include "NumString.h"
#include "ScratchFolder.h"
#include "ScriptedPrompt.h"
#include "StringTable.h"
#include "TextOut.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace mesh_test {

inline const char* ModelOrSolverString(unsigned id)
{
    const char* text = MeshModelString(id);
    return text ? text : SolverString(id);
}

// A scripted prompt that knows the model's and the solver's texts.
class CMeshPrompt : public CScriptedPrompt {
public:
    CMeshPrompt() { SetTable(ModelOrSolverString); }
};

// World window (0, 0)-(100, 100) on a 400 × 400 device, no window: 4 pixels
// a unit, world y up.
inline CDrawContext MakeContext(double size = 100.0)
{
    CDrawContext context;
    context.SetWindow(CPoint3D(0, 0, 0), CPoint3D(size, size, 0));
    context.ptSavedMin = context.ptMin;
    context.ptSavedMax = context.ptMax;
    context.nMargin = 0;
    context.ResetZoom(0, 0, 400, 400);
    context.bReady = 1;
    return context;
}

inline CNode* AddNode(CMeshModel& model, int number, double x, double y)
{
    auto node = std::make_unique<CNode>();
    node->nNumber = number;
    node->dX = x;
    node->dY = y;
    model.m_nodes.push_back(std::move(node));
    return model.m_nodes.back().get();
}

// An element of type read from its connectivity line and appended.
inline CElemTri3* AddElement(CMeshModel& model, int type, const std::string& line)
{
    auto element = CreateElement(type);
    element->ReadConnectivity(CNumString(line));
    model.m_elements.push_back(std::move(element));
    return model.m_elements.back().get();
}

// One 3-node triangle on nodes 1 (0, 0), 2 (1, 0) and 3 (0, 1), bound.
inline void AddOneTriangle(CMeshModel& model)
{
    AddNode(model, 1, 0, 0);
    AddNode(model, 2, 1, 0);
    AddNode(model, 3, 0, 1);
    AddElement(model, ELEM_TRI3, "1 1 1 2 3");
    model.ResolveAll();
}

inline std::string Written(CMeshModel& model)
{
    CTextOut out;
    model.WriteProblemFile(out);
    return out.GetText();
}

} // namespace mesh_test
