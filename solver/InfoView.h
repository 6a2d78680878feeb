// The step-text pane: the lower right pane of the main window, a text that
// explains the step of the computation flow in force. It also carries the
// flow's "Anterior", "Siguiente" and "Teoría" commands, which the document
// passes on to it.
#pragma once

#include <wx/docview.h>
#include <wx/scrolwin.h>

#include <string>

class CInfoView;
class CQuarnoDoc;
class wxStaticText;

// The window of the pane (one left-aligned text, 5 dialog units from the
// top-left corner); it lives in the main frame and
// serves whichever view is attached. The text wraps at the pane's width and
// scrolls when it is taller than the pane.
class CInfoPane : public wxScrolledWindow {
public:
    explicit CInfoPane(wxWindow* parent);
    // The view that writes here forgets the pane, which may go first.
    ~CInfoPane() override;
    void SetView(CInfoView* view) { pView = view; }
    CInfoView* GetView() const { return pView; }
    // Shows text, wrapped to the pane's width.
    void SetText(const std::string& text);
    std::string GetText() const { return strShown; }
    wxStaticText* GetTextControl() const { return pText; }

private:
    void OnSize(wxSizeEvent& event);
    // The text follows the flow at every repaint.
    void OnPaint(wxPaintEvent& event);
    void Wrap();

    CInfoView* pView = nullptr;
    wxStaticText* pText = nullptr;
    std::string strShown;
};

// The string id of the text of a flow step (66, 67, 68, 72, 73, 77, 78, 79),
// 0 for STEP_NONE and anything else.
unsigned StepTextId(int step);

class CInfoView : public wxView {
public:
    CInfoView() = default;
    ~CInfoView() override;

    // Attaches to the frame's step-text pane (none in windowless tests).
    bool OnCreate(wxDocument* doc, long flags) override;
    bool OnClose(bool deleteWindow) override;
    void OnDraw(wxDC*) override {}
    // Every refresh of the document's views renews the text.
    void OnUpdate(wxView* sender, wxObject* hint = nullptr) override;

    // strStepText from the document's flow (empty without a problem or a
    // flow), shown in the pane.
    void UpdateStepText();
    // "Anterior": in guided mode, after STR_ASK_STEP_BACK, one step back and its
    // prompt. "Siguiente": the same with STR_ASK_SKIP_STEP and one step on.
    void StepBack(CQuarnoDoc* doc);
    void StepForward(CQuarnoDoc* doc);
    // "Teoría": the help topic of the theory, in guided mode.
    void ShowTheory();

    CInfoPane* GetPane() const { return pPane; }
    void ForgetPane() { pPane = nullptr; }

    std::string strStepText;

private:
    CInfoPane* pPane = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CInfoView);
};
