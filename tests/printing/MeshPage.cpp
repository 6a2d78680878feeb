#include "PageCases.h"

#include "MeshCommands.h"
#include "MeshModel.h"
#include "MeshPaint.h"
#include "MeshPrintout.h"
#include "MeshSettings.h"
#include "Node.h"
#include "QuarnomeshView.h"

#include <wx/frame.h>

struct CMeshPage::CParts {
    CMeshSettings settings;
    CMeshModel model;
    wxFrame* frame = nullptr;
    CQuarnomeshView* view = nullptr;
};

CMeshPage::CMeshPage() : parts(std::make_unique<CParts>())
{
    SetMeshSettings(&parts->settings);
    parts->frame = new wxFrame(nullptr, wxID_ANY, "Quarnomesh");
    parts->frame->SetClientSize(600, 500);
    parts->view = new CQuarnomeshView(parts->frame);
    parts->view->SetSize(0, 0, 600, 500);
    parts->view->SetDocument(&parts->model);
    parts->view->OnInitialUpdate();
}

CMeshPage::~CMeshPage()
{
    // At once: the view draws from the model and the settings, which end here.
    delete parts->frame;
    SetMeshSettings(nullptr);
}

bool CMeshPage::ZoomOnTheUpperRight()
{
    CQuarnomeshView& view = *parts->view;
    const wxPoint from = view.drawContext.WorldToDevice(CPoint3D(1.2, 1.0, 0));
    const wxPoint to = view.drawContext.WorldToDevice(CPoint3D(2.0, 0.6, 0));
    return view.drawContext.ZoomToRect(from.x, from.y, to.x, to.y);
}

CQuarnomeshView& CMeshPage::View()
{
    return *parts->view;
}

CPrintedPage CMeshPage::Page()
{
    CPrintedPage page;
    page.program = "Quarnomesh";
    CQuarnomeshView& view = *parts->view;
    CMeshModel& model = parts->model;
    CMeshSettings& settings = parts->settings;
    settings.m_elementType = "QU4";
    view.RecreateElementTemplate();
    view.SetModeCommand(MODE_ELEMENT);
    auto click = [&view](double x, double y) { view.OnLButtonDown(view.drawContext.WorldToDevice(CPoint3D(x, y, 0))); };
    for (auto [x, y] : {std::pair{0.0, 0.0}, {2.0, 0.0}, {2.0, 0.5}, {0.0, 0.5}})
        click(x, y);
    for (auto [x, y] : {std::pair{0.0, 0.5}, {2.0, 0.5}, {2.0, 1.0}, {0.0, 1.0}})
        click(x, y);
    if (model.m_elements.size() != 2)
        return page;
    view.OnInitialUpdate();
    page.printout = std::make_unique<CMeshPrintout>(&view);
    page.another = [&view] { return new CMeshPrintout(&view); };
    page.picture = view.GetClientSize();
    const wxColour text = MeshColour(settings.crText);
    for (const auto& n : model.m_nodes) {
        if (n->dY != 0.0)
            continue;
        const wxPoint p = view.drawContext.WorldToDevice(CPoint3D(n->dX, n->dY, 0));
        const CDeviceRect r = n->LabelRect(p, view.drawContext, model);
        page.numbers.push_back({"node " + std::to_string(n->nNumber), wxRect(r.left, r.top, r.Width(), r.Height()),
                                p, text});
    }
    for (const double y : {0.25, 0.75}) {
        const wxPoint c = view.drawContext.WorldToDevice(CPoint3D(1.0, y, 0));
        const std::string what = y < 0.5 ? "lower element" : "upper element";
        page.numbers.push_back({what, wxRect(c.x - 10, c.y - 8, 20, 16), wxPoint(-100, -100), text});
        page.fills.push_back({what, c + wxPoint(40, 0), MeshColour(settings.crElementBrush)});
    }
    return page;
}
