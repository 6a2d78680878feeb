#include "QuarnoDoc.h"

#include "AppSettings.h"
#include "CalcFlow.h"
#include "FemElement.h"
#include "FemProblem.h"
#include "FileNames.h"
#include "InputFile.h"
#include "LineCountFile.h"
#include "ModelStrings.h"
#include "PlaneStrainProblem.h"
#include "PlaneStressProblem.h"
#include "ProblemComputation.h"
#include "QuarnoCommands.h"
#include "QuarnoShell.h"
#include "Registry.h"
#include "ShellStrings.h"
#include "UserPrompt.h"

#include <wx/filename.h>
#include <wx/utils.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <strings.h>
#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(CQuarnoDoc, wxDocument);

namespace {

const char* const kTokenSeparators = " \n\t,:=";

// The model that the problem type of the file at path names, reading the
// file in format; null, with the read message left with shell, for any
// other type.
CFemProblem* NewProblem(const std::string& path, int format, CQuarnoShell& shell)
{
    const int type = GetModel(path, format);
    if (type == 1 || type == 2) {
        std::unique_ptr<CFemProblem> problem;
        if (type == 1)
            problem = std::make_unique<CPlaneStressProblem>(path, format);
        else
            problem = std::make_unique<CPlaneStrainProblem>(path, format);
        // The class must compute the type the reader stored; a file that the
        // probe misjudged is read again into the right one.
        const int stored = problem->nProblemType;
        if (problem->bError == 0 && stored != type && (stored == 1 || stored == 2)) {
            if (stored == 1)
                problem = std::make_unique<CPlaneStressProblem>(path, format);
            else
                problem = std::make_unique<CPlaneStrainProblem>(path, format);
        }
        return problem.release();
    }
    shell.LeaveReadMessage(CNumString(ShellText(type == 0 ? STR_READ_ERROR : STR_TYPE_UNSUPPORTED)));
    return nullptr;
}

// doc's ReadProblem, which never lets an exhausted memory escape: a problem
// that needs more than the machine gives fails like any other reading. The
// splash may not start the session meanwhile.
int ReadProblemSafely(CQuarnoDoc& doc, const std::string& path)
{
    // No session may start while the problem is read.
    struct CReadingScope {
        explicit CReadingScope(CQuarnoShell& s) : shell(s) { shell.SetReading(true); }
        ~CReadingScope() { shell.SetReading(false); }
        CQuarnoShell& shell;
    } reading(doc.GetShell());
    try {
        return doc.ReadProblem(path);
    } catch (const std::bad_alloc&) {
        doc.GetShell().LeaveReadMessage(CNumString(LoadResourceString(IDS_ERROR_NO_MEMORY)));
        return 0;
    }
}

}  // namespace

int DetectProblemFormat(const std::string& path)
{
    CLineCountFile file;
    if (!file.Open(path, CLineCountFile::modeRead))
        return 0;
    // Lines are looked at in chunks of at most 254 characters; a longer line
    // counts as several. A line that is no text (a zero byte, or longer than
    // any problem line: a huge or sparse file) ends the search unread.
    const size_t chunk = 254;
    // A carriage return left inside a line separates words too.
    const std::string sep = std::string(kTokenSeparators) + '\r';
    int line = 0;
    bool firstLineNumber = false;
    std::string whole;
    while (file.ReadString(whole)) {
        for (size_t at = 0; at <= whole.size(); at += chunk) {
            CNumString text(whole.substr(at, chunk));
            CNumString first = text.GetToken(1, sep.c_str());
            if (strcasecmp(first.c_str(), "QUARNODEL") == 0)
                return FORMAT_KEYWORD;
            if (line == 0)
                firstLineNumber = text.GetTokenInt(1, sep.c_str()) != 0;
            if (line == 2 && firstLineNumber) {
                bool four = true;
                for (int t = 1; t <= 4; ++t)
                    four = four && text.GetTokenInt(t, sep.c_str()) != 0;
                if (four)
                    return FORMAT_FIXED;
            }
            ++line;
        }
    }
    return 0;
}

// ---- CStatusProgress ----------------------------------------------------------

void CStatusProgress::Begin()
{
    bShown = true;
    shell.BeginProgress();
}

std::function<void(int)> CStatusProgress::onStep;

void CStatusProgress::SetPos(int percent)
{
    if (onStep)
        onStep(percent);
    shell.SetProgress(percent);
}

void CStatusProgress::End()
{
    if (!bShown)
        return;
    bShown = false;
    shell.EndProgress();
}

// ---- CQuarnoDoc ---------------------------------------------------------------

CQuarnoDoc::CQuarnoDoc() : loadMap(1), nonZeroF(1)
{
    for (int id : {ID_STEP_STIFFNESS, ID_STEP_LOADS, ID_STEP_BOUNDARY, ID_STEP_SOLVE, ID_STEP_STRAINS,
                   ID_STEP_STRESSES, ID_STEP_REACTIONS}) {
        Bind(wxEVT_MENU, &CQuarnoDoc::OnStepCommand, this, id);
        Bind(wxEVT_UPDATE_UI, &CQuarnoDoc::OnUpdateStepCommand, this, id);
    }
    for (int id : {ID_STEP_BACK, ID_STEP_FORWARD, ID_THEORY, ID_FLOW_DIAGRAM, ID_DISPLACEMENTS,
                   ID_FLOW_COMBO}) {
        if (id != ID_FLOW_COMBO)
            Bind(wxEVT_MENU, &CQuarnoDoc::OnFlowCommand, this, id);
        Bind(wxEVT_UPDATE_UI, &CQuarnoDoc::OnUpdateFlowCommand, this, id);
    }
    Bind(wxEVT_CHOICE, &CQuarnoDoc::OnFlowCombo, this, ID_FLOW_COMBO);
    Bind(wxEVT_MENU, &CQuarnoDoc::OnSaveResultsAs, this, wxID_SAVEAS);
    Bind(wxEVT_MENU, &CQuarnoDoc::OnPostprocess, this, ID_POSTPROCESS);
    Bind(wxEVT_UPDATE_UI, &CQuarnoDoc::OnUpdateResultsCommand, this, wxID_SAVEAS);
    Bind(wxEVT_UPDATE_UI, &CQuarnoDoc::OnUpdateResultsCommand, this, ID_POSTPROCESS);
    Bind(wxEVT_MENU, &CQuarnoDoc::OnSendMail, this, ID_FILE_SEND);
    Bind(wxEVT_UPDATE_UI, &CQuarnoDoc::OnUpdateSendMail, this, ID_FILE_SEND);
}

CQuarnoDoc::~CQuarnoDoc()
{
    delete pFlow;
    delete pProblem;
}

void CQuarnoDoc::ClearPicking()
{
    bPickStiffness = bPickSolve = bPickLoads = bPickBoundary = 0;
    bPickDisplacement = bPickStresses = bPickStrains = bPickReactions = 0;
}

bool CQuarnoDoc::DeleteContents()
{
    dMaxSideLoad = 0.0;
    dArrowFactor = 1.0;
    ClearPicking();
    delete pFlow;
    pFlow = nullptr;
    delete pProblem;
    pProblem = nullptr;
    bReadComplete = 0;
    bSolveFailed = 0;
    globalK0 = CBandMatrix();
    globalF0 = CVector();
    reactions = CVector();
    coordsCopy.Reset();
    connectivityCopy.Reset();
    assemblyMap.Reset();
    nonZeroK.Reset();
    loadMap.Reset();
    nonZeroF.Reset();
    pointLoadCells.Reset();
    pCellsOf = nullptr;
    return true;
}

void CQuarnoDoc::SetUntitled()
{
    SetFilename(wxString(), false);
    SetTitle(wxString::FromUTF8(ShellText(STR_UNTITLED)));
    Modify(false);
}

bool CQuarnoDoc::OnNewDocument()
{
    DeleteContents();
    SetUntitled();
    RebuildViewData();
    return true;
}

std::string CQuarnoDoc::GetPath() const
{
    return FileSystemName(GetFilename());
}

void CQuarnoDoc::TakeName(const std::string& path)
{
    SetFilename(ToolkitFileName(path), true);
    const size_t slash = path.find_last_of('/');
    SetTitle(DisplayFileName(slash == std::string::npos ? path : path.substr(slash + 1)));
    ShowTitle();
}

void CQuarnoDoc::ShowTitle()
{
    GetShell().UpdateTitle();
}

bool CQuarnoDoc::OnOpenDocument(const wxString& name)
{
    // The document keeps the file by its absolute name: the working folder
    // changes during a session, and the change check, the results and the
    // recent list must still find this file and not one of the same name.
    const std::string path = AbsolutePath(FileSystemName(name));
    // A folder, a device or a pipe is refused here, unopened: it would
    // block the open or never end. So is a file the user may not read.
    const std::string refusal = InputFileOpenRefusal(path);
    if (!refusal.empty()) {
        AppMessageBox(ShellText(STR_CANNOT_OPEN) + path + "\n" + refusal, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    // While the file is read (its questions and refusals may wait for the
    // user) the window shows an empty, untitled document: the file gives
    // its name only to a problem read from it.
    OnNewDocument();
    UpdateAllViews();
    ShowTitle();

    bReading = true;
    RememberFileStatus(path);
    const int result = ReadProblemSafely(*this, path);
    if (result != 0)
        fileStatus.AddBytes(path);
    bReading = false;
    if (result == 0) {
        // Nothing of a failed reading stays on show.
        OnNewDocument();
        UpdateAllViews();
        ShowTitle();
    }
    return result != 0;
}

bool CQuarnoDoc::OnSaveModified()
{
    const CAppSettings* settings = GetAppSettings();
    const bool exercise = settings && settings->nMode == MODE_EXERCISE;
    if (GetPath().empty() || exercise || !IsModified())
        return true;
    const std::string question = ShellText(STR_EXAMPLE_NOT_FINISHED) + GetPath() + " ?";
    return AppMessageBox(question, MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION) == IDYES;
}

int CQuarnoDoc::CreateProblemFixed(const std::string& path)
{
    CFemProblem* problem = NewProblem(path, FORMAT_FIXED, GetShell());
    if (problem)
        pProblem = problem;
    return problem ? 1 : 0;
}

int CQuarnoDoc::CreateProblemKeyword(const std::string& path)
{
    CFemProblem* problem = NewProblem(path, FORMAT_KEYWORD, GetShell());
    if (problem)
        pProblem = problem;
    return problem ? 1 : 0;
}

int CQuarnoDoc::ReadProblem(const std::string& path)
{
    // Ends with this scope, however the reading ends: an allocation that
    // fails inside the computation must not leave the gauge up.
    CStatusProgress progress(GetShell());
    progress.Begin();

    int ok = 0;
    switch (DetectProblemFormat(path)) {
    case FORMAT_FIXED:
        ok = CreateProblemFixed(path);
        break;
    case FORMAT_KEYWORD:
        ok = CreateProblemKeyword(path);
        break;
    default:
        AppMessageBox(ShellText(STR_UNKNOWN_FORMAT), MB_OK);
        progress.End();
        return 0;
    }
    if (!ok || !pProblem)
        return 0;
    if (pProblem->bReaderMessages)
        GetShell().NoteReaderMessages();
    if (pProblem->bError) {
        wxBell();
        GetShell().LeaveReadMessage(pProblem->GetErrorText());
        return 0;
    }
    TakeName(path);

    CFemProblem& problem = *pProblem;
    const int n = problem.nTotalDofs;
    // Only cells within the band of K can ever be marked.
    const int diagonals = std::max(1, problem.GetBandWidth() - 1);
    assemblyMap = CBandIntMatrix(n, diagonals);
    loadMap = CIntVector(n);
    nonZeroK = CBandIntMatrix(n, diagonals);
    nonZeroF = CIntVector(n);

    RebuildViewData();
    GetShell().ShowProblem(pProblem);
    UpdateAllViews();

    // The flow exists only once the reading is complete; until then it
    // waits here, then goes to pFlow.
    auto flow = std::make_unique<CCalcFlow>(problem.nElements, problem.nPrescribed, this);
    pointLoadCells = problem.GetPointLoadCells();
    pCellsOf = pProblem;
    CIntVector kinds(4);
    CComputationHooks hooks;
    hooks.progress = [&progress](int percent) { progress.SetPos(percent); };
    hooks.element = [this, &flow, &kinds](int j) {
        if (!GetElementLoadKinds(j, kinds))
            flow->SetLoadDone(j);
    };
    hooks.stage = [this, &problem](EComputationStage stage) {
        if (stage == EComputationStage::Assembled) {
            // Later questions read the problem as it then stands.
            pointLoadCells.Reset();
            pCellsOf = nullptr;
            globalK0 = problem.GetGlobalStiffness();
            globalF0 = problem.GetGlobalForces();
            MarkNonZeroCells();
        }
        return true;
    };
    ComputeProblem(problem, hooks);

    if (!problem.HasSolution()) {
        // The mesh stays on show, but nothing derived from displacements is
        // offered: the user learns why at once.
        bSolveFailed = 1;
        progress.SetPos(100);
        progress.End();
        GetShell().CloseSplash();
        std::string text = problem.GetSolveErrorText().GetText();
        if (text.empty())
            text = ShellText(STR_SOLVE_FAILED);
        AppMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
        return 1;
    }

    reactions = problem.R;
    bReadComplete = 1;
    pFlow = flow.release();
    progress.SetPos(100);
    return 1;
}

void CQuarnoDoc::MarkNonZeroCells()
{
    const int n = nonZeroK.GetRows();
    const int d = std::min(nonZeroK.GetDiagonals(), globalK0.nDiagonals);
    for (int i = 1; i <= n; ++i) {
        for (int k = std::max(1, i - d + 1); k <= std::min(n, i + d - 1); ++k)
            if (globalK0(i, k) != 0.0)
                nonZeroK(i, k) = 3;
    }
    for (int i = 1; i <= nonZeroF.GetCount() && i <= globalF0.GetCount(); ++i)
        if (globalF0(i) != 0.0)
            nonZeroF(i) = 3;
}

// ---- File-change check --------------------------------------------------------

void CQuarnoDoc::RememberFileStatus(const std::string& path)
{
    fileStatus.RecordStatus(path);
}

bool CQuarnoDoc::IsFileChanged()
{
    if (GetPath().empty() || bReading)
        return false;
    if (fileStatus.Check(GetPath()) != CFileSnapshot::EState::Other)
        return false;
    // Told of once.
    fileStatus.Record(GetPath());
    return true;
}

void CQuarnoDoc::CheckFileChanged()
{
    if (GetPath().empty() || !IsFileChanged())
        return;
    GetShell().FileChanged();
}

void CQuarnoDoc::OnFileChanged()
{
    const std::string path = GetPath();
    const std::string question = path + ":\n\n" + ShellText(STR_FILE_CHANGED);
    if (AppMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;

    CQuarnoShell& shell = GetShell();
    shell.TakeReadMessage();
    DeleteContents();
    bReading = true;
    RememberFileStatus(path);
    const int ok = ReadProblemSafely(*this, path);
    if (ok)
        fileStatus.AddBytes(path);
    bReading = false;
    if (ok) {
        shell.ResetMeshView();
        // The new flow stands before its first step: no step is selected
        // and nothing is to be picked.
        shell.SetFlowComboSel(-1);
        ShowIdlePrompt();
        UpdateAllViews();
        return;
    }
    // The reader's own account comes first; then the document is emptied
    // and the program goes on.
    const CNumString message = shell.TakeReadMessage();
    if (!message.IsEmpty())
        AppMessageBox(message.GetText(), MB_OK);
    OnNewDocument();
    ShowIdlePrompt();
    UpdateAllViews();
}

void CQuarnoDoc::CloseProblem()
{
    OnNewDocument();
    GetShell().SetFlowComboSel(-1);
    ShowIdlePrompt();
    UpdateAllViews();
}

// ---- Services for the views --------------------------------------------------------

int CQuarnoDoc::TrackMaxSideLoad(double x)
{
    const double a = std::fabs(x);
    if (a != 0.0 && a > dMaxSideLoad) {
        dMaxSideLoad = a;
        return 1;
    }
    return 0;
}

int CQuarnoDoc::ScanMaxima()
{
    if (!pProblem || pProblem->bError) {
        TrackMaxSideLoad(1.0);
        return 0;
    }
    CFemProblem& p = *pProblem;
    for (int s = 1; s <= p.nLoadedSides; ++s) {
        TrackMaxSideLoad(p.sideLoad2(s, 1));
        TrackMaxSideLoad(p.sideLoad2(s, 2));
        TrackMaxSideLoad(p.sideLoad1(s, 1));
        TrackMaxSideLoad(p.sideLoad1(s, 2));
        const CFemElement* side =
            s <= static_cast<int>(p.sideElements.size()) ? p.sideElements[s - 1] : nullptr;
        if (side && side->nNodes == 3) {
            TrackMaxSideLoad(p.sideLoad2(s, 3));
            TrackMaxSideLoad(p.sideLoad1(s, 3));
        }
    }
    if (!(dMaxSideLoad > 0.0))
        dMaxSideLoad = 1.0;
    return 1;
}

int CQuarnoDoc::RebuildViewData()
{
    if (pProblem && !pProblem->bError) {
        coordsCopy = pProblem->GetCoordinates();
        connectivityCopy = pProblem->GetConnectivity();
    }
    GetShell().RefitViews();
    return 0;
}

CQuarnoShell& CQuarnoDoc::GetShell() const
{
    if (pShell)
        return *pShell;
    if (!pViewShell)
        pViewShell = MakeViewShell(*this);
    return *pViewShell;
}
