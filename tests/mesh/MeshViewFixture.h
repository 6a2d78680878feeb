// A pre-processor view in a frame of its own over a model, with the
// program's settings registered, the prompt answering from a script and
// serving the program's texts, and dialogs answered by a responder.
#pragma once

#include "ElemTri3.h"
#include "MeshCommands.h"
#include "MeshModel.h"
#include "MeshSettings.h"
#include "MeshText.h"
#include "ModalRun.h"
#include "Node.h"
#include "QuarnomeshView.h"
#include "ScriptedPrompt.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/frame.h>

#include <functional>

class MeshViewFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetMeshSettings(&settings);
        prompt.SetTable(QuarnomeshString);
        frame = new wxFrame(nullptr, wxID_ANY, "Quarnomesh");
        frame->SetClientSize(600, 500);
        view = new CQuarnomeshView(frame);
        view->SetSize(0, 0, 600, 500);
        view->SetDocument(&model);
        view->OnInitialUpdate();
    }

    void TearDown() override
    {
        SetModalResponder({});
        // Deleted at once, not at the next idle time: its view draws from
        // the model and the settings, which end with the test, and a frame
        // left for later was painted by the next test's event loop.
        delete frame;
        frame = nullptr;
        SetMeshSettings(nullptr);
    }

    // The client pixel of a world point.
    wxPoint At(double x, double y) { return view->drawContext.WorldToDevice(CPoint3D(x, y, 0)); }
    void Click(double x, double y) { view->OnLButtonDown(At(x, y)); }
    void Mode(int mode)
    {
        if (view->nMode != mode)
            view->SetModeCommand(mode);
    }
    void ElementType(const char* name)
    {
        settings.m_elementType = name;
        view->RecreateElementTemplate();
    }
    // The node at a clicked place: clicks land on whole pixels, so within
    // half a pixel of the world point.
    CNode* NodeAt(double x, double y)
    {
        const double tolerance = view->drawContext.PixelsToWorld(1);
        for (auto& n : model.m_nodes)
            if (std::abs(n->dX - x) < tolerance && std::abs(n->dY - y) < tolerance)
                return n.get();
        return nullptr;
    }
    // Answers every dialog with code after letting act fill it in.
    void AnswerDialogs(std::function<void(wxDialog&)> act, int code = wxID_OK)
    {
        SetModalResponder([act, code](wxDialog& d) {
            act(d);
            if (code == wxID_OK)
                d.TransferDataFromWindow();
            return code;
        });
    }

    CMeshSettings settings;
    CScriptedPrompt prompt;
    CMeshModel model;
    wxFrame* frame = nullptr;
    CQuarnomeshView* view = nullptr;
};
