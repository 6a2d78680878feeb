/*
 * Edits the problem record, a node's coordinates or point force, and a side's distributed load.
 * Constructors copy the model's values into texts, and numbers are parsed again with
 * FirstTokenValue. The problem and node dialogs leave their results in members, while the side
 * dialog writes into its side when accepted, so the side has to outlive it. Unit buttons pass a
 * field's text through RunUnitConversion and put it back if the user accepts.
 */
#include "ObjectDialogs.h"

#include "MeshProgramStrings.h"
#include "MeshText.h"
#include "Node.h"
#include "Problema.h"
#include "Side.h"
#include "UnitDialogs.h"
#include "UserPrompt.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cmath>

// ---- Problem data ---------------------------------------------------------------

CProblemDataDlg::CProblemDataDlg(wxWindow* parent, const CProblema& problem)
    : CMeshDialog(parent, IDD, "Datos generales del problema", 250, 150)
{
    strTitle = wxString::FromUTF8(problem.m_title.GetText());
    bSelfWeight = problem.bSelfWeight != 0;
    strG = Format("%g", problem.dGravity);
    strGx = Format("%g", problem.dGravityX);
    strGy = Format("%g", problem.dGravityY);
    nMeshUnit = problem.nMeshUnit;
    nProblemType = problem.nProblemType;

    new wxStaticText(this, wxID_ANY, wxString::FromUTF8("Título:"), At(7, 9), Size(40, 8));
    editTitle = new wxTextCtrl(this, IDC_TITLE, wxString(), At(50, 7), Size(193, 12));
    new wxStaticText(this, wxID_ANY, "Tipo de problema:", At(7, 28), Size(60, 8));
    boxType = new wxChoice(this, IDC_TYPE, At(70, 26), ChoiceSize(173));
    boxType->Append(wxString::FromUTF8(MeshText(MSTR_PLANE_STRESS)));
    boxType->Append(wxString::FromUTF8(MeshText(MSTR_PLANE_STRAIN)));
    boxMeshUnit = new wxChoice(this, IDC_MESH_UNIT, At(70, 44), ChoiceSize(100));
    for (const char* unit : {"m (metro)", "cm (centímetro)", "mm (milímetro)"})
        boxMeshUnit->Append(wxString::FromUTF8(unit));
    // The hidden list still takes part in both transfers, so the problem's mesh unit passes
    // through the dialog unseen by the user.
    boxMeshUnit->Hide();
    checkSelfWeight = new wxCheckBox(this, IDC_SELF_WEIGHT, "Se considera el peso propio", At(7, 50), Size(150, 10));
    new wxStaticText(this, wxID_ANY, "Gravedad g = ", At(15, 68), Size(50, 8));
    editG = new wxTextCtrl(this, IDC_G, wxString(), At(68, 66), Size(60, 12));
    new wxStaticText(this, wxID_ANY, "m / s2", At(132, 68), Size(30, 8));
    new wxStaticText(this, wxID_ANY, "gx =", At(15, 86), Size(20, 8));
    editGx = new wxTextCtrl(this, IDC_GX, wxString(), At(38, 84), Size(60, 12));
    new wxStaticText(this, wxID_ANY, "gy =", At(110, 86), Size(20, 8));
    editGy = new wxTextCtrl(this, IDC_GY, wxString(), At(133, 84), Size(60, 12));
    AddOkCancel(65, 128, 135, 128);
    // EnableGravity looks at bSelfWeight, not at the box, so the window has to be read into the
    // members first.
    checkSelfWeight->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        TransferDataFromWindow();
        EnableGravity();
    });
    // OnOK does not skip the event, so wxWidgets' own handling of the button does not run and OnOK
    // has to read the window and end the dialog itself.
    Bind(wxEVT_BUTTON, &CProblemDataDlg::OnOK, this, wxID_OK);
}

bool CProblemDataDlg::TransferDataToWindow()
{
    editTitle->ChangeValue(strTitle);
    editG->ChangeValue(strG);
    editGx->ChangeValue(strGx);
    editGy->ChangeValue(strGy);
    checkSelfWeight->SetValue(bSelfWeight != 0);
    boxMeshUnit->SetSelection(nMeshUnit >= 0 && nMeshUnit < 3 ? nMeshUnit : wxNOT_FOUND);
    // Types 1 and 2 sit at positions 0 and 1. Another value selects nothing; reading the list back
    // then gives wxNOT_FOUND, which is -1, plus 1, so 0.
    boxType->SetSelection(nProblemType == 1 || nProblemType == 2 ? nProblemType - 1 : wxNOT_FOUND);
    EnableGravity();
    return true;
}

bool CProblemDataDlg::TransferDataFromWindow()
{
    strTitle = editTitle->GetValue();
    strG = editG->GetValue();
    strGx = editGx->GetValue();
    strGy = editGy->GetValue();
    bSelfWeight = checkSelfWeight->GetValue();
    nMeshUnit = boxMeshUnit->GetSelection();
    nProblemType = boxType->GetSelection() + 1;
    return true;
}

void CProblemDataDlg::EnableGravity()
{
    for (wxTextCtrl* edit : {editG, editGx, editGy})
        edit->Enable(bSelfWeight != 0);
}

// Reads the window, then puts the gravity questions in turn: null vector, length other than 1, g
// not positive. A return without Finish keeps the dialog open. Without self weight the texts are
// taken over unchecked.
void CProblemDataDlg::OnOK(wxCommandEvent&)
{
    TransferDataFromWindow();
    if (bSelfWeight) {
        double gx = FirstTokenValue(strGx), gy = FirstTokenValue(strGy);
        const double length = std::sqrt(gx * gx + gy * gy);
        // A zero direction cannot be normalised: it is left for the user to
        // correct, and the dialog stays open.
        if (length == 0) {
            AppMessageBox("El vector aceleración de la gravedad no puede ser nulo.", MB_OK | MB_ICONEXCLAMATION);
            return;
        }
        // The band absorbs the rounding of "%g" to six significant digits: (1, 1) normalises to
        // 0.707107 twice, whose length is about 1.0000003, so a vector normalised here passes on
        // the next "Aceptar".
        if (length < 0.999999 || length > 1.000001) {
            if (AppMessageBox("El vector aceleración de la gravedad no está normalizado (su módulo es diferente de "
                              "1.00) desea normalizarlo ?",
                              MB_YESNO | MB_ICONQUESTION) == IDYES) {
                // Direction (0, -2) has length 2 and becomes (0, -1). The result is shown and the
                // dialog stays open, so the user has to accept again; answering no goes on with
                // the vector as typed.
                strGx = Format("%g", gx / length);
                strGy = Format("%g", gy / length);
                TransferDataToWindow();
                return;
            }
        }
        // Negating the comparison catches a NaN as well as zero, a negative value and a text that
        // is no number, which reads as 0. "No" is the default button.
        if (!(FirstTokenValue(strG) > 0) &&
            AppMessageBox("Aceleración de la gravedad cero o negativa. Está seguro ?",
                          MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
            return;
    }
    Finish(wxID_OK);
}

// ---- Single objects -------------------------------------------------------------------

CObjectEditDlg::CObjectEditDlg(wxWindow* parent, int id, const char* caption, unsigned suffixId,
                               int number, const wxPoint& screenPoint, int width, int height)
    : CMeshDialog(parent, id, caption, width, height), ptScreen(screenPoint)
{
    SetTitle(wxString::FromUTF8(caption) + wxString::FromUTF8(MeshText(suffixId)) +
             wxString::Format("%d", number));
    // Placement waits for the opening because it uses the dialog's size. Skipping the event lets
    // wxWidgets' own handler go on to fill the controls.
    Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent& e) {
        PlaceBelowPoint(ptScreen);
        e.Skip();
    });
}

CNodeEditDlg::CNodeEditDlg(wxWindow* parent, CNode* node, const wxPoint& screenPoint)
    : CObjectEditDlg(parent, IDD, "Editar nodo", MSTR_CAPTION_NODE, node->nNumber, screenPoint, 150, 66),
      pNode(node)
{
    strX = Format("%f", node->dX);
    strY = Format("%f", node->dY);
    new wxStaticText(this, wxID_ANY, "Coordenada x:", At(7, 9), Size(50, 8));
    editX = new wxTextCtrl(this, IDC_X, strX, At(62, 7), Size(80, 12));
    new wxStaticText(this, wxID_ANY, "Coordenada y:", At(7, 26), Size(50, 8));
    editY = new wxTextCtrl(this, IDC_Y, strY, At(62, 24), Size(80, 12));
    AddOkCancel(18, 46, 82, 46);
}

// Called by wxWidgets' own "Aceptar" handling, as no button handler is bound here; false keeps the
// dialog open. The new coordinates stay in strX and strY, and the node itself is not changed here.
bool CNodeEditDlg::TransferDataFromWindow()
{
    strX = editX->GetValue();
    strY = editY->GetValue();
    return CheckCoordinates(FirstTokenValue(strX), FirstTokenValue(strY));
}

CPointForceDlg::CPointForceDlg(wxWindow* parent, CNode* node, const wxPoint& screenPoint)
    : CObjectEditDlg(parent, IDD, "Editar fuerzas puntuales", MSTR_CAPTION_NODE, node->nNumber,
                     screenPoint, 170, 66),
      pNode(node)
{
    strFx = Format("%f", node->dFx);
    strFy = Format("%f", node->dFy);
    new wxStaticText(this, wxID_ANY, "Fx:", At(7, 9), Size(20, 8));
    editFx = new wxTextCtrl(this, IDC_FX, strFx, At(30, 7), Size(80, 12));
    DotsButton(IDC_FX_UNITS, At(114, 7), Size(16, 12));
    new wxStaticText(this, wxID_ANY, "N", At(134, 9), Size(20, 8));
    new wxStaticText(this, wxID_ANY, "Fy:", At(7, 26), Size(20, 8));
    editFy = new wxTextCtrl(this, IDC_FY, strFy, At(30, 24), Size(80, 12));
    DotsButton(IDC_FY_UNITS, At(114, 24), Size(16, 12));
    new wxStaticText(this, wxID_ANY, "N", At(134, 26), Size(20, 8));
    AddOkCancel(28, 46, 92, 46);
    for (auto [button, edit] : {std::pair{int(IDC_FX_UNITS), editFx}, std::pair{int(IDC_FY_UNITS), editFy}}) {
        // A structured binding cannot be captured directly before C++20, hence edit = edit. The
        // handler outlives the loop, so it holds the pointer by value.
        Bind(wxEVT_BUTTON, [this, edit = edit](wxCommandEvent&) {
            wxString text = edit->GetValue();
            if (RunUnitConversion(this, UNITS_FORCE, text))
                edit->ChangeValue(text);
        }, button);
    }
}

bool CPointForceDlg::TransferDataFromWindow()
{
    strFx = editFx->GetValue();
    strFy = editFy->GetValue();
    return true;
}

// The ids do not run in grid order (row 0 has 152 and 147), so they are looked up here by row and
// column.
const int CSideForceDlg::kEditIds[3][2] = {{152, 147}, {148, 149}, {150, 151}};
const int CSideForceDlg::kButtonIds[3][2] = {{119, 121}, {120, 122}, {123, 124}};

CSideForceDlg::CSideForceDlg(wxWindow* parent, CSide* side, const wxPoint& screenPoint)
    : CObjectEditDlg(parent, IDD, "Editar fuerzas repartidas en lado", MSTR_CAPTION_ELEMENT,
                     side->nElement, screenPoint, 260, 100),
      pSide(side)
{
    const double values[3][2] = {{side->dNormal1, side->dTangential1},
                                 {side->dNormal2, side->dTangential2},
                                 {side->dNormal3, side->dTangential3}};
    new wxStaticText(this, wxID_ANY, "Normal", At(50, 7), Size(60, 8));
    new wxStaticText(this, wxID_ANY, "Tangencial", At(160, 7), Size(60, 8));
    const char* rows[3] = {"Nodo 1:", "Nodo 2:", "Nodo 3:"};
    for (int r = 0; r < 3; ++r) {
        const int y = 20 + 18 * r;
        auto* label = new wxStaticText(this, r == 2 ? 153 : wxID_ANY, rows[r], At(7, y + 2), Size(35, 8));
        wxWindow* row[4];
        for (int c = 0; c < 2; ++c) {
            const int x = 45 + 110 * c;
            edits[r][c] = new wxTextCtrl(this, kEditIds[r][c], Format("%f", values[r][c]), At(x, y), Size(55, 12));
            auto* button = DotsButton(kButtonIds[r][c], At(x + 58, y), Size(16, 12));
            auto* unit = new wxStaticText(this, r == 2 ? 192 + c : wxID_ANY, "N / m", At(x + 78, y + 2), Size(25, 8));
            // Button and unit of column c go to places 2c and 2c + 1, so thirdRow ends up as
            // label, normal button and unit, tangential button and unit.
            row[2 * c] = button;
            row[2 * c + 1] = unit;
            wxTextCtrl* edit = edits[r][c];
            button->Bind(wxEVT_BUTTON, [this, edit](wxCommandEvent&) {
                wxString text = edit->GetValue();
                if (RunUnitConversion(this, UNITS_SIDE_FORCE, text))
                    edit->ChangeValue(text);
            });
        }
        if (r == 2) {
            thirdRow[0] = label;
            for (int i = 0; i < 4; ++i)
                thirdRow[i + 1] = row[i];
            // A side without a third node hides the row, but its controls still exist, so OnOK can
            // read them. The edits are not in thirdRow and are switched separately.
            const bool show = side->pNode3 != nullptr;
            for (wxWindow* w : thirdRow)
                w->Show(show);
            edits[2][0]->Show(show);
            edits[2][1]->Show(show);
        }
    }
    AddOkCancel(70, 80, 140, 80);
    Bind(wxEVT_BUTTON, &CSideForceDlg::OnOK, this, wxID_OK);
}

bool CSideForceDlg::ThirdRowShown() const
{
    // IsShown gives the control's own flag, so the answer holds even before the dialog is on
    // screen.
    return edits[2][0]->IsShown();
}

void CSideForceDlg::OnOK(wxCommandEvent&)
{
    double v[3][2];
    // The third row is read even when hidden: it still holds the constructor's "%f" texts, so the
    // side gets its old values back to six decimals.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c)
            v[r][c] = FirstTokenValue(edits[r][c]->GetValue());
    pSide->dNormal1 = v[0][0];
    pSide->dTangential1 = v[0][1];
    pSide->dNormal2 = v[1][0];
    pSide->dTangential2 = v[1][1];
    pSide->dNormal3 = v[2][0];
    pSide->dTangential3 = v[2][1];
    Finish(wxID_OK);
}
