#include "QuarnomeshDoc.h"

#include "ElemTri3.h"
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

#include <algorithm>
#include <unordered_set>
#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(CQuarnomeshDoc, wxDocument);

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
    const wxString folder = hasFile ? wxPathOnly(GetFilename()) : wxGetCwd();
    const wxString name = hasFile ? wxFileNameFromPath(GetFilename()) : wxString();
    wxFileDialog dialog(GetDocumentWindow(), wxGetTranslation("Save As"), folder, name,
                        wxString::FromUTF8(kMeshFileFilter), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (RunModal(dialog) != wxID_OK)
        return false;
    const wxString file = dialog.GetPath();
    return !file.empty() && SaveAsFile(file);
}

bool CQuarnomeshDoc::SaveAsFile(wxString file)
{
    if (wxFileName(file).GetExt().empty())
        file += ".gen";
    if (!OnSaveDocument(file))
        return false;
    SetTitle(DisplayFileName(FileSystemName(wxFileNameFromPath(file))));
    SetFilename(file, true);
    if (wxDocManager* manager = GetDocumentManager())
        manager->AddFileToHistory(file);
    return true;
}

bool CQuarnomeshDoc::OnSaveModified()
{
    if (!IsModified())
        return true;
    // The toolkit's own question, asked through the program's prompt.
    const wxString question = wxString::Format(wxGetTranslation("Do you want to save changes to %s?"),
                                               GetUserReadableName());
    switch (AppMessageBox(question.utf8_string(), MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
        return Save();
    case IDNO:
        Modify(false);
        return true;
    default:
        return false;
    }
}

bool CQuarnomeshDoc::DoOpenDocument(const wxString& file)
{
    const std::string path = FileSystemName(file);
    RecordFileStatus(path);
    return LoadFile(path);
}

bool CQuarnomeshDoc::DoSaveDocument(const wxString& file)
{
    return CheckFreeNodes() && SaveProblemFile(FileSystemName(file));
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

bool CQuarnomeshDoc::CheckExternalChange()
{
    // A new document's name is no file of its own.
    if (!GetDocumentSaved())
        return false;
    const std::string path = FileSystemName(GetFilename());
    if (path.empty() || !HasFileChanged(path))
        return false;
    const std::string question = path + ":\n\n" + LoadResourceString(IDS_MESH_ASK_RELOAD);
    if (AppMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    if (LoadFile(path)) {
        RecordFileStatus(path);
        Modify(false);
        UpdateAllViews();
        SetCurrentMaterial(1);
        return true;
    }
    // What was read before the failure is not the file: the document
    // closes (in this single-document program, with the program).
    if (wxDocManager* manager = GetDocumentManager())
        manager->CloseDocument(this, true);
    return true;
}
