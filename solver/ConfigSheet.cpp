/*
 * Builds the six-tab settings dialog and moves values between a shared CAppSettings and the
 * controls. Each page takes an opening copy when it is built; what the user then changes in the
 * controls waits there or in an edit copy and raises bModified, which enables the apply button.
 * OnButton runs ApplyPage over the shown pages in tab order and stops at the first refusal, or
 * runs ResetPage, which writes the opening copies back. Apply does not renew those copies, so
 * cancelling after an apply still returns to the state at opening.
 */
#include "ConfigSheet.h"

#include "FileDialogs.h"
#include "InstallPaths.h"
#include "Launcher.h"
#include "MessageDlg.h"
#include "MorvSetup.h"
#include "QuarnoApp.h"
#include "QuarnoDoc.h"
#include "QuarnoView.h"
#include "Registry.h"
#include "SessionText.h"
#include "ShellStrings.h"
#include "UserPrompt.h"

#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/colordlg.h>
#include <wx/dcclient.h>
#include <wx/dirdlg.h>
#include <wx/dnd.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <unistd.h>

#include <algorithm>
#include <climits>

namespace {

// Labels and stored settings are UTF-8 bytes. FromUTF8 gives an empty string when the bytes are
// not valid UTF-8, so a damaged setting shows as an empty box.
wxString U8(const char* s) { return wxString::FromUTF8(s); }
wxString U8(const std::string& s) { return wxString::FromUTF8(s); }
// The reverse of U8: paths with accents reach the settings and the file system calls as UTF-8
// bytes.
std::string Text(const wxTextCtrl* c) { return std::string(c->GetValue().utf8_str()); }

// The examples folder's edit box of page 5 takes the path of the first file or folder dropped on it.
class CDropTarget : public wxFileDropTarget {
public:
    explicit CDropTarget(wxTextCtrl* edit) : pEdit(edit) {}
    bool OnDropFiles(wxCoord, wxCoord, const wxArrayString& files) override
    {
        if (files.empty())
            return false;
        // SetValue raises wxEVT_TEXT just as typing does, so a drop marks the page changed through
        // the handler already bound to the box.
        pEdit->SetValue(files[0].Left(260));
        return true;
    }

private:
    wxTextCtrl* pEdit;
};

// The pages are laid out in dialog units, which here are smaller than what
// the toolkit's buttons and entries need (it then draws a "..." button blank
// and warns of a negative content width): every control gets at least its
// best size, in place.
void GrowToBestSize(wxWindow* page)
{
    // Starts empty, and the union of an empty rectangle with another is the other one, so this
    // ends as the box around all children.
    wxRect used;
    for (wxWindow* child : page->GetChildren()) {
        const wxSize now = child->GetSize(), best = child->GetBestSize();
        // Width and height grow independently: a control of 16 x 12 pixels with a best size of 30
        // x 10 becomes 30 x 12. Its position stays where the page put it.
        if (now.x < best.x || now.y < best.y)
            child->SetSize(wxSize(std::max(now.x, best.x), std::max(now.y, best.y)));
        // Reads the rectangle again after the resize; the size held in now would make the page too
        // small for the grown controls.
        used.Union(child->GetRect());
    }
    // The page keeps a margin of 15 x 10 dialog units right of and below
    // its controls, as it has left of and above them.
    const wxPoint corner = used.GetBottomRight() + wxDLG_UNIT(page, wxPoint(15, 10));
    page->SetMinSize(wxSize(corner.x, corner.y));
}

std::string CurrentFolder()
{
    // getcwd fails when the path does not fit or the current folder no longer exists; the caller
    // then gets an empty string and must not try to return to it.
    char buffer[PATH_MAX];
    return getcwd(buffer, sizeof buffer) ? buffer : std::string();
}

}  // namespace

// A static control painted wholly in its colour.
class CColorSwatch : public wxWindow {
public:
    CColorSwatch(wxWindow* parent, int id, const wxPoint& at, const wxSize& size)
        : wxWindow(parent, id, at, size, wxBORDER_SUNKEN)
    {
        // The paint handler fills the whole window itself, so the toolkit must not erase the
        // background first; this style has to be set for that.
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC dc(this);
            dc.SetBackground(wxBrush(ColourFromRef(crColor)));
            dc.Clear();
        });
    }
    void SetColor(COLORREF color)
    {
        crColor = color;
        Refresh();
    }
    COLORREF crColor = 0;
};

// Does nothing without an application or an active document, so the pages can call it whether or
// not a problem is open.
void RepaintActiveDocument(bool updateViews)
{
    CQuarnoApp* app = GetQuarnoApp();
    CQuarnoDoc* doc = app ? app->GetActiveDocument() : nullptr;
    if (!doc)
        return;
    // The views update before the redraw, because they renew their pens and brushes there; in the
    // other order the main view would be drawn with the old colours.
    if (updateViews)
        doc->UpdateAllViews();
    if (CQuarnoView* view = doc->GetMainView())
        view->RedrawNow();
}

// ---- CConfigPage --------------------------------------------------------------

CConfigPage::CConfigPage(wxWindow* parent, CAppSettings& s) : wxPanel(parent, wxID_ANY), settings(s) {}

// Looks the sheet up at each call instead of storing it. Under another kind of top-level window
// the cast gives null and only the flag changes. The cast already succeeds inside the sheet's
// constructor body, so UpdateApplyButton can be reached before all the pages exist.
void CConfigPage::SetModified(bool modified)
{
    bModified = modified;
    if (auto* sheet = dynamic_cast<CConfigSheet*>(wxGetTopLevelParent(this)))
        sheet->UpdateApplyButton();
}

void CConfigPage::AddDefaultsButton(const wxPoint& at)
{
    // The pointer is not kept: the page, as parent window, destroys the button with itself.
    new wxButton(this, IDC_DEFAULTS, U8("Configuración por defecto"), wxDLG_UNIT(this, at),
                 wxDLG_UNIT(this, wxSize(100, 14)));
    // Bound on the page by id, since button clicks travel up to the parent. The virtual call
    // happens at the click, when the derived page is complete, so its own SetPageDefaults runs.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SetPageDefaults(); }, IDC_DEFAULTS);
}

// ---- Pages 1 and 2 -----------------------------------------------------------------

CConfigCheckPage::CConfigCheckPage(wxWindow* parent, CAppSettings& s, std::vector<Switch> list)
    : CConfigPage(parent, s), switches(std::move(list))
{
    int y = 10;
    // One index ties the four lists together: checks[i], editCopy[i] and openCopy[i] all belong to
    // switches[i]. Pushing to each of them once per row keeps them aligned.
    for (const Switch& sw : switches) {
        const int value = settings.*sw.field;
        editCopy.push_back(value);
        openCopy.push_back(value);
        auto* check = new wxCheckBox(this, sw.nId, U8(sw.text), wxDLG_UNIT(this, wxPoint(15, y)));
        check->SetValue(value != 0);
        check->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { SetModified(); });
        checks.push_back(check);
        y += 16;
    }
    // After the loop y is one row below the last box. Five switches stand at 10, 26, 42, 58 and 74
    // and leave y at 90, so the button goes to 100.
    AddDefaultsButton(wxPoint(15, y + 10));
}

bool CConfigCheckPage::ApplyPage()
{
    for (size_t i = 0; i < switches.size(); ++i) {
        editCopy[i] = checks[i]->GetValue() ? 1 : 0;
        // The pointer to member picks the setting this row stands for, so a new check box needs
        // only a new row in the page's table.
        settings.*switches[i].field = editCopy[i];
    }
    RepaintActiveDocument(false);
    return true;
}

void CConfigCheckPage::ResetPage()
{
    bool changed = false;
    for (size_t i = 0; i < switches.size(); ++i) {
        // The comparison has to precede the write on the next line, which makes both sides equal.
        // A difference here means an apply has already changed the settings, and only then is a
        // repaint needed.
        changed = changed || settings.*switches[i].field != openCopy[i];
        settings.*switches[i].field = openCopy[i];
    }
    if (changed)
        RepaintActiveDocument(false);
}

void CConfigCheckPage::SetPageDefaults()
{
    for (size_t i = 0; i < switches.size(); ++i) {
        editCopy[i] = switches[i].nDefault;
        // Setting a check box from code sends no event, hence the explicit SetModified at the end.
        // The settings themselves keep their values until apply.
        checks[i]->SetValue(editCopy[i] != 0);
    }
    SetModified();
}

CConfigPage1::CConfigPage1(wxWindow* parent, CAppSettings& s)
    : CConfigCheckPage(parent, s,
                       {{304, "Mostrar nodos", &CAppSettings::bDrawShowNodes, 1},
                        {297, "Numeración de los nodos", &CAppSettings::bDrawNosNodes, 0},
                        {298, "Numeración de los elementos", &CAppSettings::bDrawNosElem, 0},
                        {303, "Apoyos", &CAppSettings::bDrawRecolcaments, 1},
                        {306, "Dibujar lados curvos", &CAppSettings::bDrawCostatsCorbs, 0}})
{
}

CConfigPage2::CConfigPage2(wxWindow* parent, CAppSettings& s)
    : CConfigCheckPage(parent, s,
                       {{302, "Puntuales nodales", &CAppSettings::bDrawForcesPunt, 1},
                        {299, "Peso propio", &CAppSettings::bDrawForcesPes, 0},
                        {300, "Repartidas en un lado", &CAppSettings::bDrawForcesCostat, 1}})
{
}

// ---- Page 3 ------------------------------------------------------------------------

int CConfigPage3::RadioFromMode(int mode)
{
    // A mode that is neither of the two extremes selects the middle button. ModeFromRadio then
    // turns it into MSG_SELECTED, so applying the page replaces an unknown stored mode with that
    // one.
    return mode == MSG_ALWAYS ? 0 : mode == MSG_NEVER ? 2 : 1;
}

int CConfigPage3::ModeFromRadio(int radio)
{
    return radio == 0 ? MSG_ALWAYS : radio == 2 ? MSG_NEVER : MSG_SELECTED;
}

CConfigPage3::CConfigPage3(wxWindow* parent, CAppSettings& s) : CConfigPage(parent, s)
{
    nRadio = nRadioOpen = RadioFromMode(settings.nMessages);
    // Both copies start equal to the stored switches. The page has no control for a single switch;
    // only SetPageDefaults changes the edit copy.
    for (int i = 0; i < NUM_OPTIONAL_MESSAGES; ++i)
        switches[i] = switchesOpen[i] = settings.nMessagesArray[i];
    const char* const texts[3] = {"Siempre", "Seleccionados", "Nunca"};
    const int ids[3] = {313, 314, 315};
    for (int i = 0; i < 3; ++i) {
        // wxRB_GROUP on the first button alone opens the group, and the two that follow join it,
        // so the toolkit keeps one of the three selected.
        radios[i] = new wxRadioButton(this, ids[i], U8(texts[i]), wxDLG_UNIT(this, wxPoint(15, 10 + 16 * i)),
                                      wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
        radios[i]->SetValue(i == nRadio);
        // The loop counter is captured by value; a reference would dangle once the constructor has
        // returned.
        radios[i]->Bind(wxEVT_RADIOBUTTON, [this, i](wxCommandEvent&) {
            nRadio = i;
            SetModified();
        });
        radios[i]->Disable();
    }
    auto* reactivate = new wxButton(this, 192, U8("Reactivar mensajes"), wxDLG_UNIT(this, wxPoint(15, 64)),
                                    wxDLG_UNIT(this, wxSize(100, 14)));
    reactivate->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SetPageDefaults(); });
    reactivate->Disable();
    AddDefaultsButton(wxPoint(15, 84));
    // AddDefaultsButton returns no pointer, so the button is found by its id; this must come after
    // the call that creates it.
    FindWindow(IDC_DEFAULTS)->Disable();
}

bool CConfigPage3::ApplyPage()
{
    settings.nMessages = ModeFromRadio(nRadio);
    for (int i = 0; i < NUM_OPTIONAL_MESSAGES; ++i)
        settings.nMessagesArray[i] = switches[i];
    return true;
}

void CConfigPage3::ResetPage()
{
    // Passes through the radio number as well, so the mode put back is one of the three named
    // modes.
    settings.nMessages = ModeFromRadio(nRadioOpen);
    for (int i = 0; i < NUM_OPTIONAL_MESSAGES; ++i)
        settings.nMessagesArray[i] = switchesOpen[i];
    if (nRadio != nRadioOpen)
        RepaintActiveDocument(false);
}

void CConfigPage3::SetPageDefaults()
{
    for (int& s : switches)
        s = 1;
    // Button 1 is the middle one, "Seleccionados", combined with every single switch on.
    nRadio = 1;
    for (int i = 0; i < 3; ++i)
        radios[i]->SetValue(i == nRadio);
    SetModified();
}

// ---- Page 4 ------------------------------------------------------------------------

COLORREF CAppSettings::*const CConfigPage4::fields[NUM_COLOURS] = {
    &CAppSettings::crBackground, &CAppSettings::crElemBrush,    &CAppSettings::crElemPen,
    &CAppSettings::crNodeBrush,  &CAppSettings::crNodePen,      &CAppSettings::crSupports,
    &CAppSettings::crPunctualLoad, &CAppSettings::crDistrLoad, &CAppSettings::crDistrLoadTan,
    &CAppSettings::crWeightLoad,
};

CConfigPage4::CConfigPage4(wxWindow* parent, CAppSettings& s) : CConfigPage(parent, s)
{
    // Three arrays share this index: fields[i], editCopy[i] and openCopy[i] are the same colour.
    for (int i = 0; i < NUM_COLOURS; ++i)
        editCopy[i] = openCopy[i] = settings.*fields[i];
    crSwatch = editCopy[0];
    // The order must match fields entry by entry, because the list's selection is used directly as
    // the index of the colour. Entry 3, "Nodos", edits fields[3], crNodeBrush; moving a name
    // without its field would edit another colour.
    const char* const names[NUM_COLOURS] = {
        "Fondo de ventana", "Elementos", "Borde Elementos", "Nodos", "Borde Nodos", "Apoyos",
        "Fuerzas puntuales nodales", "Fuerzas normales en una cara",
        "Fuerzas tangenciales en una cara", "Fuerzas de peso propio"};
    wxArrayString entries;
    for (const char* n : names)
        entries.Add(U8(n));
    wndList = new wxChoice(this, 307, wxDLG_UNIT(this, wxPoint(15, 10)), wxDLG_UNIT(this, wxSize(130, 12)),
                           entries);
    wndList->SetSelection(0);
    wndList->Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) { SelectEntry(e.GetSelection()); });
    wndSwatch = new CColorSwatch(this, 385, wxDLG_UNIT(this, wxPoint(155, 10)), wxDLG_UNIT(this, wxSize(40, 30)));
    wndSwatch->SetColor(crSwatch);
    wndSwatch->Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent&) { EditColour(); });
    auto* edit = new wxButton(this, 305, U8("Edición"), wxDLG_UNIT(this, wxPoint(15, 30)),
                              wxDLG_UNIT(this, wxSize(50, 14)));
    edit->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EditColour(); });
    AddDefaultsButton(wxPoint(15, 60));
}

void CConfigPage4::SelectEntry(int index)
{
    // Also turns away wxNOT_FOUND, which is -1 and would index before the start of editCopy.
    if (index < 0 || index >= NUM_COLOURS)
        return;
    nSelected = index;
    // When the call comes from the list's own event the selection is already right; a call from
    // other code has to move it so that list and swatch agree.
    if (wndList->GetSelection() != index)
        wndList->SetSelection(index);
    crSwatch = editCopy[index];
    wndSwatch->SetColor(crSwatch);
}

void CConfigPage4::EditColour()
{
    wxColourData data;
    // The dialog starts from the swatch colour, which SelectEntry took from the edit copy, so a
    // second edit continues from the first even before an apply.
    data.SetColour(ColourFromRef(crSwatch));
    data.SetChooseFull(true);
    wxColourDialog dialog(this, &data);
    if (RunModal(dialog) != wxID_OK)
        return;
    crSwatch = RefFromColour(dialog.GetColourData().GetColour());
    // Stored under the entry selected in the list, so colours edited one after another are all
    // kept until apply writes the ten together.
    editCopy[nSelected] = crSwatch;
    wndSwatch->SetColor(crSwatch);
    SetModified();
}

bool CConfigPage4::ApplyPage()
{
    for (int i = 0; i < NUM_COLOURS; ++i)
        settings.*fields[i] = editCopy[i];
    RepaintActiveDocument(true);
    return true;
}

void CConfigPage4::ResetPage()
{
    bool changed = false;
    for (int i = 0; i < NUM_COLOURS; ++i) {
        // Checked before the assignment below overwrites the setting; without a difference the
        // views already show the opening colours and are left alone.
        changed = changed || settings.*fields[i] != openCopy[i];
        settings.*fields[i] = editCopy[i] = openCopy[i];
    }
    if (changed)
        RepaintActiveDocument(true);
}

void CConfigPage4::SetPageDefaults()
{
    // The default colours are known to the settings object, not to this page, so they are set
    // there first and then read into the edit copy. The settings thus change before apply;
    // openCopy is untouched and lets ResetPage put the earlier colours back.
    settings.SetDefaultViewColours();
    for (int i = 0; i < NUM_COLOURS; ++i)
        editCopy[i] = settings.*fields[i];
    crSwatch = editCopy[0];
    wndSwatch->SetColor(crSwatch);
    SetModified();
}

// ---- Page 5 ------------------------------------------------------------------------

CConfigPage5::CConfigPage5(wxWindow* parent, CAppSettings& s)
    : CConfigPage(parent, s), openExamples(s.strPathExamples), openPre(s.strPreProceso),
      openPost(s.strPostProceso)
{
    // Each row describes a label, an edit box, its browse button and the member that receives the
    // box. A stored path that no longer exists is shown as an empty box, while the opening copy
    // keeps it for cancel.
    struct Row {
        const char* label;
        int edit, button, y;
        wxTextCtrl** ctrl;
        std::string value;
    } rows[3] = {
        {"Ejemplos:", IDC_EXAMPLES, IDC_EXAMPLES_BROWSE, 10, &wndExamples,
         DirectoryExists(openExamples) ? openExamples : ""},
        {"Preproceso:", IDC_PRE, IDC_PRE_BROWSE, 40, &wndPre, FileExists(openPre) ? openPre : ""},
        {"Postproceso:", IDC_POST, IDC_POST_BROWSE, 70, &wndPost, FileExists(openPost) ? openPost : ""},
    };
    for (Row& r : rows) {
        // The label stands at y and the box with its button 10 units lower, so the row at 40 has
        // its box at 50.
        new wxStaticText(this, wxID_ANY, U8(r.label), wxDLG_UNIT(this, wxPoint(15, r.y)));
        *r.ctrl = new wxTextCtrl(this, r.edit, U8(r.value), wxDLG_UNIT(this, wxPoint(15, r.y + 10)),
                                 wxDLG_UNIT(this, wxSize(170, 12)));
        (*r.ctrl)->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { SetModified(); });
        auto* browse = new wxButton(this, r.button, "...", wxDLG_UNIT(this, wxPoint(190, r.y + 10)),
                                    wxDLG_UNIT(this, wxSize(16, 12)), wxBU_EXACTFIT);
        // The handlers capture this pointer by value. The row array ends with the constructor, so
        // capturing r or r.ctrl would leave them with a dead reference.
        wxTextCtrl* edit = *r.ctrl;
        if (r.edit == IDC_EXAMPLES) {
            // The edit box takes ownership of the drop target and deletes it.
            edit->SetDropTarget(new CDropTarget(edit));
            browse->Bind(wxEVT_BUTTON, [this, edit](wxCommandEvent&) {
                wxDirDialog dialog(this, U8(ShellText(STR_CHOOSE_EXAMPLES)));
                // The box's present text is the starting value, and the variable holds the chosen
                // folder afterwards; the box changes only when the dialog reports success.
                std::string folder = Text(edit);
                if (RunFolderDialog(dialog, folder))
                    edit->SetValue(U8(folder));
            });
        } else {
            browse->Bind(wxEVT_BUTTON, [edit](wxCommandEvent&) {
                std::string path = Text(edit);
                if (ChooseProgram(path))
                    edit->SetValue(U8(path));
            });
        }
    }
    // Filling the boxes does not count as a change by the user.
    bModified = false;
    AddDefaultsButton(wxPoint(15, 100));
}

bool CConfigPage5::ApplyPage()
{
    const std::string examples = Text(wndExamples);
    const std::string previous = CurrentFolder();
    if (!CheckTypedFolder(examples, ShellText(STR_NO_EXAMPLES_FOLDER), MB_OK | MB_ICONEXCLAMATION))
        return false;
    // Entering the folder is the actual test: a folder can exist and still refuse entry, for
    // example without search permission.
    if (chdir(examples.c_str()) != 0) {
        AppMessageBox(ShellText(STR_NO_EXAMPLES_FOLDER), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    // Undoes the trial change. The return is skipped when the previous folder could not be read.
    if (!previous.empty() && chdir(previous.c_str()) != 0) {
        // The old folder vanished meanwhile: the new one is current anyway below.
    }
    // Written only after the examples folder has passed, so a refusal leaves all three paths as
    // they were. The two program paths are taken as typed, without a check here.
    settings.strPathExamples = examples;
    settings.strPreProceso = Text(wndPre);
    settings.strPostProceso = Text(wndPost);
    if (CQuarnoApp* app = GetQuarnoApp())
        app->RestoreWorkingDirectory();
    else if (chdir(examples.c_str()) != 0) {
        // Checked just above; nothing more to do.
    }
    return true;
}

void CConfigPage5::ResetPage()
{
    settings.strPathExamples = openExamples;
    settings.strPreProceso = openPre;
    settings.strPostProceso = openPost;
}

void CConfigPage5::SetPageDefaults()
{
    // This and the two calls below fill only the boxes; the settings receive the paths when the
    // page is applied.
    wndExamples->SetValue(U8(DefaultExamplesFolder()));
    TellExamplesNotCopied();
    wndPre->SetValue(U8(DefaultPreprocessorPath()));
    wndPost->SetValue(U8(DefaultPostprocessorPath()));
    SetModified();
}

// ---- Page 6 ------------------------------------------------------------------------

CConfigPage6::CConfigPage6(wxWindow* parent, CAppSettings& s)
    : CConfigPage(parent, s), bUsesOpen(s.bUsesMORV), bUsesPostOpen(s.bUsesMORVPost),
      pathOpen(s.strMorvPath), cmdOpen(s.strMorvCmdLine), cmdPostOpen(s.strMorvCmdLinePost),
      strMorvPath(s.strMorvPath)
{
    auto at = [this](int x, int y) { return wxDLG_UNIT(this, wxPoint(x, y)); };
    auto size = [this](int w, int h) { return wxDLG_UNIT(this, wxSize(w, h)); };
    wndUses = new wxCheckBox(this, 317, U8("Utilizar MORV como programa de preproceso"), at(15, 10));
    wndUses->SetValue(s.bUsesMORV != 0);
    new wxStaticText(this, 350, U8("Ruta de acceso a MORV:"), at(15, 26));
    // The box is read-only and merely displays strMorvPath, which is the value that gets applied.
    // Code that changes one must change the other.
    wndPath = new wxTextCtrl(this, 400, U8(strMorvPath), at(15, 36), size(170, 12), wxTE_READONLY);
    auto* browse = new wxButton(this, 192, "...", at(190, 36), size(16, 12), wxBU_EXACTFIT);
    new wxStaticText(this, 349, U8("Línea de comandos"), at(15, 52));
    wndCmd = new wxTextCtrl(this, 398, U8(s.strMorvCmdLine), at(15, 62), size(170, 12));
    wndUsesPost = new wxCheckBox(this, 318, U8("Utilizar MORV como programa de postproceso"), at(15, 82));
    wndUsesPost->SetValue(s.bUsesMORVPost != 0);
    new wxStaticText(this, 351, U8("Línea de comandos"), at(15, 98));
    wndCmdPost = new wxTextCtrl(this, 399, U8(s.strMorvCmdLinePost), at(15, 108), size(170, 12));
    auto* install = new wxButton(this, 164, U8("Instalar extensiones de MORV"), at(15, 128), size(110, 14));
    AddDefaultsButton(wxPoint(130, 128));
    // Beside the install button, as wide as their texts need.
    GrowToBestSize(this);
    // Done after the buttons have grown, since the install button's final width decides the place.
    // GetRight is the last pixel inside the rectangle: a button at x 30 and 200 wide ends at 229,
    // so the + 1 gives 230, the first free pixel, before the gap of 5 units.
    if (wxWindow* defaults = FindWindow(IDC_DEFAULTS))
        defaults->Move(install->GetRect().GetRight() + 1 + wxDLG_UNIT(this, wxSize(5, 0)).x,
                       install->GetPosition().y);

    for (wxCheckBox* c : {wndUses, wndUsesPost})
        c->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { SetModified(); });
    for (wxTextCtrl* t : {wndCmd, wndCmdPost})
        t->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { SetModified(); });
    browse->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        // ChooseProgram works on a local copy, so the page's path stays as it is when no program
        // is chosen.
        std::string path = strMorvPath;
        if (ChooseProgram(path)) {
            strMorvPath = path;
            wndPath->SetValue(U8(path));
            SetModified();
        }
    });
    install->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        // Goes straight into the settings and has no edit copy: neither ApplyPage nor ResetPage
        // touches this flag. The controls are then switched at once to match it.
        settings.bMORVInstalled = settings.DetectMorv(true);
        EnableMorvControls();
    });
    bModified = false;
    EnableMorvControls();
}

void CConfigPage6::EnableMorvControls()
{
    const bool on = settings.bMORVInstalled != 0;
    // Covers the check boxes, labels, boxes and browse button, but leaves out the install button
    // (164) and the defaults button, which stay usable while the rest is disabled. Page 5 uses
    // 192, 399 and 400 too; the search starts at this page and looks only at its own children.
    for (int id : {317, 349, 350, 398, 400, 192, 318, 351, 399})
        if (wxWindow* w = FindWindow(id))
            w->Enable(on);
}

bool CConfigPage6::ApplyPage()
{
    settings.bUsesMORV = wndUses->GetValue() ? 1 : 0;
    // Taken from the member and not from a control, unlike the other four values.
    settings.strMorvPath = strMorvPath;
    settings.strMorvCmdLine = Text(wndCmd);
    settings.bUsesMORVPost = wndUsesPost->GetValue() ? 1 : 0;
    settings.strMorvCmdLinePost = Text(wndCmdPost);
    return true;
}

void CConfigPage6::ResetPage()
{
    settings.bUsesMORV = bUsesOpen;
    settings.strMorvPath = pathOpen;
    settings.strMorvCmdLine = cmdOpen;
    settings.bUsesMORVPost = bUsesPostOpen;
    settings.strMorvCmdLinePost = cmdPostOpen;
}

void CConfigPage6::SetPageDefaults()
{
    // The check boxes send no event when set from code, so SetModified is called explicitly below.
    wndUses->SetValue(false);
    strMorvPath = FindMorvExecutable();
    wndPath->SetValue(U8(strMorvPath));
    wndCmd->SetValue(U8(SessionText(STR_MORV_COMMAND_LINE)));
    wndUsesPost->SetValue(false);
    wndCmdPost->SetValue(U8(SessionText(STR_MORV_COMMAND_LINE_POST)));
    SetModified();
}

// ---- CConfigSheet --------------------------------------------------------------------

CConfigSheet::CConfigSheet(wxWindow* parent, CAppSettings* given)
    : wxPropertySheetDialog(parent, wxID_ANY, U8(ShellText(STR_CONFIG_CAPTION)))
{
    // Each page keeps a reference to this object, so settings passed in by the caller must outlive
    // the sheet.
    CAppSettings& s = given ? *given : *GetAppSettings();
    CreateButtons(wxOK | wxCANCEL | wxAPPLY);
    wxBookCtrlBase* book = GetBookCtrl();
    pages[0] = new CConfigPage1(book, s);
    pages[1] = new CConfigPage2(book, s);
    pages[2] = new CConfigPage3(book, s);
    pages[3] = new CConfigPage4(book, s);
    pages[4] = new CConfigPage5(book, s);
    pages[5] = new CConfigPage6(book, s);
    const char* const titles[6] = {"Dibujo", "Fuerzas", "Mensajes", "Colores", "Directorios", "MORV"};
    // The six titles side by side, without the tabs' scroll arrows: each tab
    // is its title and the theme's padding (about 24 pixels on either side).
    wxClientDC dc(book);
    dc.SetFont(book->GetFont());
    int tabsWidth = 0;
    for (int i = 0; i < 6; ++i) {
        // Must precede LayoutDialog, which sizes the book from the minimum sizes set here.
        GrowToBestSize(pages[i]);
        book->AddPage(pages[i], U8(titles[i]), i == 0);
        tabsWidth += dc.GetTextExtent(U8(titles[i])).x + 48;
    }
    // Building and growing the pages may have run their change handlers; the sheet opens with
    // nothing to apply.
    for (CConfigPage* p : pages)
        p->bModified = false;
    // The first page is selected by AddPage before OnPageChanged is bound, so no event marks it as
    // shown. Without this line, changes made on it would be neither applied nor cancelled unless
    // the user left it and came back.
    pages[0]->bShown = true;
    if (wxWindow* ok = FindWindow(wxID_OK))
        ok->SetLabel(U8("Aceptar"));
    if (wxWindow* cancel = FindWindow(wxID_CANCEL))
        cancel->SetLabel(U8("Cancelar"));
    if (wxWindow* apply = FindWindow(wxID_APPLY))
        apply->SetLabel(U8("&Aplicar"));
    LayoutDialog();
    // Measured after LayoutDialog, when the book has its size. If the six titles take 300 pixels,
    // tabsWidth is 300 + 6 * 48 = 588; with 16 more that is 604, so a book 500 wide makes the
    // dialog 104 wider.
    if (const int wider = tabsWidth + 16 - book->GetSize().x; wider > 0) {
        SetMinSize(GetSize() + wxSize(wider, 0));
        SetSize(GetMinSize());
        Layout();
        Centre();
    }
    UpdateApplyButton();
    Bind(wxEVT_BUTTON, &CConfigSheet::OnButton, this, wxID_OK);
    Bind(wxEVT_BUTTON, &CConfigSheet::OnButton, this, wxID_CANCEL);
    Bind(wxEVT_BUTTON, &CConfigSheet::OnButton, this, wxID_APPLY);
    book->Bind(wxEVT_BOOKCTRL_PAGE_CHANGED, &CConfigSheet::OnPageChanged, this);
}

void CConfigSheet::ShowPage(int index)
{
    GetBookCtrl()->SetSelection(index);
    // Set here as well because selecting the page that is already current brings no change event.
    // The index is not checked and must be 0 to 5.
    pages[index]->bShown = true;
}

void CConfigSheet::OnPageChanged(wxBookCtrlEvent& event)
{
    // Lets the book's and the dialog's own handling of the event continue.
    event.Skip();
    const int page = event.GetSelection();
    // The selection can be wxNOT_FOUND, which must not reach the array.
    if (page >= 0 && page < 6)
        pages[page]->bShown = true;
}

void CConfigSheet::UpdateApplyButton()
{
    bool any = false;
    // The null test is needed while the constructor is still filling the array, since a page can
    // report a change from its own constructor.
    for (CConfigPage* p : pages)
        any = any || (p && p->bModified);
    if (wxWindow* apply = FindWindow(wxID_APPLY))
        apply->Enable(any);
}

bool CConfigSheet::ApplyShownPages()
{
    for (int i = 0; i < 6; ++i) {
        if (!pages[i]->bShown)
            continue;
        // A refusal brings the page to the front and ends the loop. Pages before it have already
        // written their values and keep them; pages after it are not applied.
        if (!pages[i]->ApplyPage()) {
            GetBookCtrl()->SetSelection(i);
            return false;
        }
        pages[i]->bModified = false;
    }
    UpdateApplyButton();
    return true;
}

// Pages never shown are skipped, as the user cannot have changed anything on them.
void CConfigSheet::ResetShownPages()
{
    for (CConfigPage* p : pages)
        if (p->bShown)
            p->ResetPage();
}

void CConfigSheet::OnButton(wxCommandEvent& event)
{
    // The event is not skipped, so the dialog's standard button handling does not run as well; it
    // would close the sheet on OK even after a page had refused.
    switch (event.GetId()) {
    case wxID_OK:
        // With a refusal the sheet stays open on the page in question. EndModal requires that the
        // sheet was opened with ShowModal.
        if (ApplyShownPages())
            EndModal(wxID_OK);
        break;
    case wxID_APPLY:
        ApplyShownPages();
        break;
    default:
        // Restores the settings before the dialog ends, so the code that opened it finds the
        // opening values when ShowModal returns wxID_CANCEL.
        ResetShownPages();
        EndModal(wxID_CANCEL);
        break;
    }
}
