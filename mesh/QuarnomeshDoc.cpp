#include "QuarnomeshDoc.h"

#include "ElemTri3.h"
#include "FileDialogs.h"
#include "FileNames.h"
#include "MeshProgramStrings.h"
#include "MeshStrings.h"
#include "MeshText.h"
#include "ModalRun.h"
#include "Node.h"
#include "NumString.h"
#include "UserPrompt.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/intl.h>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <unordered_set>
#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(CQuarnomeshDoc, wxDocument);

namespace {

// A name for a copy of name that no entry of folder has (bytes):
// "plate - copia.gen", then "plate - copia (2).gen" and so on. After many
// taken, the first: the file dialog asks before it replaces a file.
std::string FreeCopyName(const std::string& folder, const std::string& name)
{
    const size_t dot = name.find_last_of('.');
    const std::string stem = dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
    const std::string extension = stem.size() == name.size() ? std::string() : name.substr(dot);
    const auto candidate = [&](int k) {
        return stem + " - copia" + (k > 1 ? " (" + std::to_string(k) + ")" : std::string()) + extension;
    };
    for (int k = 1; k <= 1000; ++k) {
        struct stat st {};
        // A dangling link is an entry too: saving there would write its target.
        if (::lstat((folder + "/" + candidate(k)).c_str(), &st) != 0 && errno == ENOENT)
            return candidate(k);
    }
    return candidate(1);
}

} // namespace

const char* const kMeshFileFilter = "Formato Quarnodel (*.gen)|*.gen|Todos los archivos (*.*)|*";

CQuarnomeshDoc::CQuarnomeshDoc()
{
    dDrawingSize = 1.0;
}

bool CQuarnomeshDoc::DeleteContents()
{
    CMeshModel::DeleteContents();
    return true;
}

bool CQuarnomeshDoc::OnNewDocument()
{
    DeleteContents();
    strOutsideVersion.clear();
    if (!wxDocument::OnNewDocument())
        return false;
    Modify(false);
    return true;
}

bool CQuarnomeshDoc::OnOpenDocument(const wxString& file)
{
    if (!wxDocument::OnOpenDocument(file))
        return false;
    SetCurrentMaterial(1);
    return true;
}

bool CQuarnomeshDoc::SaveAs()
{
    const bool hasFile = GetDocumentSaved() && !GetFilename().empty();
    const std::string folder = FileSystemName(hasFile ? wxPathOnly(GetFilename()) : wxGetCwd());
    // A problem never saved is offered under the document's own name.
    const std::string name =
        FileSystemName(hasFile ? wxFileNameFromPath(GetFilename()) : GetUserReadableName() + ".gen");
    return SaveAsFrom(folder, name);
}

bool CQuarnomeshDoc::SaveElsewhere()
{
    const std::string path = FileSystemName(GetFilename());
    const size_t slash = path.find_last_of('/');
    const std::string folder =
        slash == std::string::npos ? FileSystemName(wxGetCwd()) : path.substr(0, std::max<size_t>(slash, 1));
    return SaveAsFrom(folder, FreeCopyName(folder, path.substr(slash == std::string::npos ? 0 : slash + 1)));
}

bool CQuarnomeshDoc::SaveAsFrom(const std::string& folder, const std::string& name)
{
    wxFileDialog dialog(GetDocumentWindow(), wxGetTranslation("Save As"), wxString(), wxString(),
                        wxString::FromUTF8(kMeshFileFilter), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    SetFileDialogStart(dialog, folder, name);
    // The document's file in another program's version is not replaced:
    // the warning of "Guardar" comes in place of the chooser's question.
    SkipReplaceQuestion(dialog, [this](const std::string& path) { return MeetsOutsideVersion(path); });
    std::string file;
    return RunFileDialog(dialog, file) && SaveAsFile(ToolkitFileName(file));
}

bool CQuarnomeshDoc::SaveAsFile(wxString file)
{
    if (wxFileName(file).GetExt().empty())
        file += ".gen";
    const bool saved = OnSaveDocument(file);
    if (!saved)
        return bSaveMetOutsideVersion && OfferSaveElsewhere();
    SetTitle(DisplayFileName(FileSystemName(wxFileNameFromPath(file))));
    SetFilename(file, true);
    if (wxDocManager* manager = GetDocumentManager())
        manager->AddFileToHistory(file);
    return true;
}

bool CQuarnomeshDoc::Save()
{
    CBusyScope busy(*this);
    bSaveMetOutsideVersion = false;
    if (wxDocument::Save())
        return true;
    return bSaveMetOutsideVersion && OfferSaveElsewhere();
}

bool CQuarnomeshDoc::OfferSaveElsewhere()
{
    bSaveMetOutsideVersion = false;
    // Return alone keeps both, as at the close: the edits go to a new file.
    const std::string question = strOutsideVersion + ":\n\n" + MeshText(MSTR_OFFER_SAVE_ELSEWHERE);
    return AppMessageBox(question, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON1) == IDYES && SaveElsewhere();
}

bool CQuarnomeshDoc::HasOutsideVersion() const
{
    return !strOutsideVersion.empty() && GetDocumentSaved() && strOutsideVersion == FileSystemName(GetFilename());
}

bool CQuarnomeshDoc::IsOwnFile(const std::string& path) const
{
    if (!GetDocumentSaved())
        return false;
    const std::string own = FileSystemName(GetFilename());
    if (own.empty())
        return false;
    if (path == own)
        return true;
    struct stat named {}, ours {};
    return ::stat(path.c_str(), &named) == 0 && ::stat(own.c_str(), &ours) == 0 && named.st_dev == ours.st_dev &&
           named.st_ino == ours.st_ino;
}

bool CQuarnomeshDoc::TakeOutsideVersion()
{
    const std::string own = FileSystemName(GetFilename());
    if (!GetDocumentSaved() || own.empty() || !HasOtherFileVersion(own))
        return false;
    // Told of once: the next activation does not ask to read it again.
    RecordFileStatus(own);
    strOutsideVersion = own;
    return true;
}

bool CQuarnomeshDoc::MeetsOutsideVersion(const std::string& path) const
{
    return IsOwnFile(path) && (HasOutsideVersion() || HasOtherFileVersion(FileSystemName(GetFilename())));
}

bool CQuarnomeshDoc::MayReplaceFile(const std::string& path)
{
    if (!IsOwnFile(path))
        return true;
    // A version told of at an activation, whose reading the user declined,
    // is still the other program's: every save leaves it as the close does,
    // "Guardar como" onto its name included.
    const bool toldOf = HasOutsideVersion();
    if (!TakeOutsideVersion() && !toldOf)
        return true;
    bSaveMetOutsideVersion = true;
    return false;
}

bool CQuarnomeshDoc::OnSaveModified()
{
    if (!IsModified())
        return true;
    CBusyScope busy(*this);
    // Written a moment ago, before any activation could tell of it.
    TakeOutsideVersion();
    if (HasOutsideVersion())
        return AskSaveElsewhereOrDrop();
    // The toolkit's own question, asked through the program's prompt.
    const wxString question = wxString::Format(wxGetTranslation("Do you want to save changes to %s?"),
                                               GetUserReadableName());
    switch (AppMessageBox(question.utf8_string(), MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
        bSaveMetOutsideVersion = false;
        if (wxDocument::Save())
            return true;
        // Written while the question was up: asked about as above.
        return bSaveMetOutsideVersion && AskSaveElsewhereOrDrop();
    case IDNO:
        Modify(false);
        return true;
    default:
        return false;
    }
}

bool CQuarnomeshDoc::AskSaveElsewhereOrDrop()
{
    // Return alone keeps both: the edits go to a new file, the other
    // program's file stays as it wrote it.
    const std::string question = strOutsideVersion + ":\n\n" + MeshText(MSTR_ASK_SAVE_ELSEWHERE);
    switch (AppMessageBox(question, MB_YESNOCANCEL | MB_ICONWARNING | MB_DEFBUTTON1)) {
    case IDYES:
        return SaveElsewhere();
    case IDNO:
        Modify(false);
        return true;
    default:
        return false;
    }
}

bool CQuarnomeshDoc::DoOpenDocument(const wxString& file)
{
    CBusyScope busy(*this);
    const std::string path = FileSystemName(file);
    // A failed reading leaves the earlier file the document's: its status
    // stays the one last seen, so that it is not taken for changed.
    const CFileSnapshot earlier = GetFileStatus();
    NoteFileBeforeReading(path);
    if (LoadFile(path)) {
        NoteFileRead(path);
        strOutsideVersion.clear();
        return true;
    }
    SetFileStatus(earlier);
    return false;
}

bool CQuarnomeshDoc::DoSaveDocument(const wxString& file)
{
    CBusyScope busy(*this);
    bSaveMetOutsideVersion = false;
    const std::string path = FileSystemName(file);
    if (!CheckFreeNodes() || !SaveProblemFile(path))
        return false;
    // The file written is the model's now; a copy under another name
    // becomes the document's file in place of the other program's.
    strOutsideVersion.clear();
    return true;
}

bool CQuarnomeshDoc::CheckFreeNodes()
{
    // The nodes of every element, gathered in one pass.
    std::unordered_set<const CNode*> used;
    for (const auto& e : m_elements)
        for (int k = 1; k <= e->GetNodeCount(); ++k)
            if (const CNode* node = e->GetNode(k))
                used.insert(node);
    std::vector<CNode*> free;
    for (const auto& n : m_nodes) {
        if (n->bFixX || n->bFixY || n->dFx != 0 || n->dFy != 0)
            continue;
        if (!used.count(n.get()))
            free.push_back(n.get());
    }
    if (free.empty())
        return true;
    std::string numbers;
    for (size_t i = 0; i < free.size(); ++i) {
        if (i == 10) {
            numbers += ", ...";
            break;
        }
        numbers += (i ? ", " : "") + std::to_string(free[i]->nNumber);
    }
    CNumString question;
    question.Format(MeshText(MSTR_FREE_NODES).c_str(), numbers.c_str());
    switch (AppMessageBox(question, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
        for (CNode* n : free)
            CElemTri3::RemoveNode(n, m_nodes);
        SetModifiedFlag(true);
        if (nodesRemoved)
            nodesRemoved();
        return true;
    case IDNO:
        return true;
    default:
        return false;
    }
}

void CQuarnomeshDoc::SetCurrentMaterial(int n)
{
    nCurrentMaterial = n;
    if (fillMaterialBox)
        fillMaterialBox(*this, n);
}

void CQuarnomeshDoc::SetModifiedFlag(bool modified)
{
    CMeshModel::SetModifiedFlag(modified);
    Modify(modified);
}

void CQuarnomeshDoc::OnElementTypeRead(const std::string& name)
{
    if (elementTypeRead)
        elementTypeRead(name);
}

namespace {

// The file read aside on a reload: what the reading tells the document
// (the element type of new elements, its progress) still reaches it.
class CReloadedModel : public CMeshModel {
public:
    explicit CReloadedModel(CQuarnomeshDoc& d) : doc(d)
    {
        bKeepPartRead = false;
        SetDrawSettings(&doc.GetDrawSettings());
        onReadProgress = doc.onReadProgress;
    }
    void OnElementTypeRead(const std::string& name) override { doc.OnElementTypeRead(name); }

private:
    CQuarnomeshDoc& doc;
};

} // namespace

CQuarnomeshDoc::EFileCheck CQuarnomeshDoc::CheckExternalChange()
{
    // A new document's name is no file of its own.
    if (IsBusy() || !GetDocumentSaved())
        return EFileCheck::Unchanged;
    const std::string path = FileSystemName(GetFilename());
    if (path.empty())
        return EFileCheck::Unchanged;
    // The model on screen is all that is left of a file deleted outside:
    // "Guardar" writes it again, and closing asks to.
    if (HasFileGone(path)) {
        SetModifiedFlag(true);
        return EFileCheck::Unchanged;
    }
    if (!HasFileChanged(path))
        return EFileCheck::Unchanged;
    CBusyScope busy(*this);
    const std::string question = path + ":\n\n" + LoadResourceString(IDS_MESH_ASK_RELOAD);
    // Edits not yet saved are lost by a reading: Return alone never reads.
    const unsigned defaultButton = IsModified() ? MB_DEFBUTTON2 : MB_DEFBUTTON1;
    if (AppMessageBox(question, MB_YESNO | MB_ICONQUESTION | defaultButton) != IDYES) {
        // The model kept no longer matches its file.
        SetModifiedFlag(true);
        strOutsideVersion = path;
        return EFileCheck::Unchanged;
    }
    CReloadedModel fresh(*this);
    // What is read from here on is the model's; a write during the reading
    // leaves the file known by its status alone, and the next activation
    // asks again.
    NoteFileBeforeReading(path);
    if (!fresh.LoadFile(path)) {
        // The model on screen, with any edits, stays as it was. The file as
        // it was tried is the one seen: the next activation asks only when it
        // changes again (it may have changed while the question was up).
        // Edits not saved are the user's to keep elsewhere; a model left as
        // read holds nothing the other program's file should give way to.
        RecordFileStatus(path);
        if (IsModified())
            strOutsideVersion = path;
        return EFileCheck::ReloadFailed;
    }
    // The earlier objects go with fresh; the views compare the addresses
    // they hold and let go of them at the update below.
    SwapContents(fresh);
    NoteFileRead(path);
    strOutsideVersion.clear();
    Modify(false);
    UpdateAllViews();
    SetCurrentMaterial(1);
    return EFileCheck::Reloaded;
}
