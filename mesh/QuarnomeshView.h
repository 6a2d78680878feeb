// CQuarnomeshView: the pre-processor's drawing and editing window. It shows
// the whole model of the document (elements, loaded sides, nodes,
// construction lines) in world coordinates through its drawing context, with
// optional rulers, grid and axes; it fits, zooms and prints; and in its
// editing modes the mouse builds and changes the model.
//
// The view borrows the model (the document) and never owns model objects,
// with two exceptions: the element under construction (pNewElement, which
// holds the nodes it picked but never owns them) and the construction object
// under construction (pNewAux). Whenever nodes may have gone (an erase, a
// merge, a new or opened document, a reload) the view drops every pointer
// it keeps to them.
#pragma once

#include "DrawContext.h"
#include "MeshGeometry.h"
#include "MeshModel.h"
#include "NumberLabels.h"
#include "Point3D.h"

#include <wx/bitmap.h>
#include <wx/font.h>
#include <wx/brush.h>
#include <wx/pen.h>
#include <wx/window.h>

#include <memory>
#include <unordered_map>

class CAuxGeometry;
class CElemTri3;
class CNode;
class CSide;

class CQuarnomeshView : public wxWindow {
public:
    CQuarnomeshView(wxWindow* parent, wxWindowID id = wxID_ANY);
    ~CQuarnomeshView() override;

    // The model shown and edited; borrowed. Null: nothing to show.
    void SetDocument(CMeshModel* model);
    CMeshModel* GetDocument() const { return pDoc; }

    // ---- Display ------------------------------------------------------------
    // After every new or opened document: drops the pointers into the old
    // model, fits, attaches and computes the tick and grid steps.
    void OnInitialUpdate();
    // Pens and brushes again from the settings colours; repaint.
    void OnUpdate();
    void FitToNodes();
    // The drawing context's window from ptMax and ptMin, grown by the reach
    // of the side-load diagrams when there are loaded sides.
    void SetFittedWindow();
    void ComputeTickStep();
    void ComputeGridSteps();
    // Draws everything into dc (the screen's, or a printer's).
    void OnDraw(wxDC& dc, bool printing = false);
    // Every repaint the view asks for: the kept picture is drawn again
    // there at the next paint.
    void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override;
    // How many times the picture was drawn for the screen (not the pastes
    // of the kept one): one per change, one per new size.
    int GetSceneRenderCount() const { return nSceneRenders; }
    bool IsInDrawingArea(const wxPoint& p) const;

    void OnRedraw();
    void OnRestoreZoom();
    void OnZoom();
    void OnToggleRulers();
    void OnToggleGrid();
    void OnToggleAxes();

    // Pending repaint region (client pixels).
    void AddInvalidRegion(const CDeviceRegion& region);
    bool FlushInvalidRegion();
    bool DropInvalidRegion();

    // ---- Modes and mouse (client points) -----------------------------------
    // A mode command: clean-up, then toggles the mode (with the drawing
    // switch question of the load and support modes).
    void SetModeCommand(int mode);
    void ModeCleanup();
    void OnLButtonDown(const wxPoint& p);
    void OnLButtonUp(const wxPoint& p);
    void OnMouseMove(const wxPoint& p);
    void OnRButtonDown(const wxPoint& p);

    CPoint3D SnapClickPoint(const wxPoint& p) const;
    CNode* NodeAtPoint(const wxPoint& p) const;
    bool IsOutsideElements(const wxPoint& p) const;
    CNode* CreateNodeAt(const wxPoint& p);
    CNode* AddNodeAt(const CPoint3D& world);
    // Brings the element under construction to the settings' element type.
    void RecreateElementTemplate();
    // MODE_ELEMENT: offers node to the element under construction; true when an
    // element was completed and added.
    bool AddElementNode(CNode* node, const wxPoint& p);
    // Numbers the new element, gives it the current material and tests it
    // against the existing ones; false when it overlaps one.
    bool CheckNewElement(CElemTri3& element);
    // A typed point (right button, MODE_ELEMENT and the MODE_AUX_*
    // modes).
    void AddTypedPoint(const CPoint3D& world);

    void PickOrMoveNode(const wxPoint& p);
    bool MoveNode(const CPoint3D& world);
    void MergeNodes(CNode* kept, CNode* removed);
    void EditNodeCoordinates(const wxPoint& p);
    void SetSupport(const wxPoint& p);
    void EditPointLoad(const wxPoint& p);
    void EditSideLoad(const wxPoint& p);
    void AddSide(std::unique_ptr<CSide> side);
    void EraseAt(const wxPoint& p);
    void AddAuxPoint(const CPoint3D& world, const wxPoint& p);

    // Drops the moving node, the drag feedback and the element under
    // construction's picks (nodes it created that no element uses go too).
    void DropModelPointers();
    // Drops whatever points to a node that is no longer in the document
    // (compares addresses only, never reads through them); the moving node
    // and the element under construction are checked before every use.
    void ForgetLostNodes();

    // ---- Dialog commands ----------------------------------------------------
    void OnProblem();
    void OnMaterial();
    void OnDrawingOptions();
    void OnColors();
    void OnFont();
    void OnRenumber();
    void OnUnits();
    void OnElementTypeChanged();
    // The edit bar's material box: names of the materials, current selected.
    void FillMaterialBox();
    void OnMaterialChanged(int selection);
    // Keeps the document's current material inside its material array.
    void ClampCurrentMaterial();

    // ---- Data ----------------------------------------------------------------
    CDrawContext drawContext;
    CMeshModel* pDoc = nullptr;
    std::unique_ptr<CElemTri3> pNewElement;
    std::unique_ptr<CAuxGeometry> pNewAux;
    CNode* pMovingNode = nullptr;  // borrowed
    std::unique_ptr<wxPoint> pDragPoint;
    std::unique_ptr<CDeviceRegion> pInvalidRgn;
    int bEditBarWasVisible = 0;
    double dTickStep = 1.0;
    double dGridX = 3.0, dGridY = 3.0;
    int bRulers = 0;
    int bRulerLabels = 1;
    int bGrid = 0;
    int bAxes = 0;
    int nCaptionHeight;
    int nRulerWidth;
    CPoint3D ptMax, ptMin;
    CDeviceRect rcZoom;  // client pixels: left, top the start, right, bottom the corner; all 0 when none
    int nCrossX = 5, nCrossY = 5;
    int nMode = 0;
    wxFont fontRuler;
    wxBrush brBackground, brElement, brNode;
    wxPen penElement, penNode, penSideLoad, penGrid, penAxes;
    bool bPrinting = false;
    // The node the current click created, while the click runs.
    CNode* pCreatedNode = nullptr;

    // Marks the document modified (the framework's flag when there is one).
    void MarkModified();

private:
    void OnPaintEvent(wxPaintEvent& event);
    // The scene (rulers, grid, model, axes) or, with feedbackOnly, the
    // mouse's feedback drawn over it.
    void DrawPicture(wxDC& dc, bool printing, bool feedbackOnly);
    // Draws the scene again into the kept picture, inside box.
    void RenderScene(const wxRect& box);
    wxBitmap sceneCache;   // the picture as last drawn, client size
    wxRect rcStaleScene;   // where it no longer shows the view; empty: nowhere
    int nSceneRenders = 0;
    void OnEraseBackground(wxEraseEvent& event);
    void OnMouseEvent(wxMouseEvent& event);
    void OnSetCursorEvent(wxSetCursorEvent& event);
    void ApplyMargin();
    // The system's caption height in pixels (at least 18: none is known
    // before the main window is shown, or without a window manager).
    int CaptionHeight() const;
    void WriteStatusCoordinates(const wxPoint& p);
    void DrawZoomBox(wxDC& dc);
    // World distance from each node to the nearest other node of the
    // elements that use it (nodes of no element are absent).
    static std::unordered_map<const CNode*, double> NodeGaps(const CMeshModel& model);

    CNumberLabels labels;  // node and element numbers, measured once per font
    void RefreshRect(const CDeviceRect& rc);
    bool NodeInModel(const CNode* node) const;
    bool ElementsOverlap(const CElemTri3& a, const CElemTri3& b) const;
    void AddNodeAndElementsRegion(CNode* node);
    CElementBib* CurrentMaterial() const;
};
