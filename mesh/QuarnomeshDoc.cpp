#include "QuarnomeshDoc.h"

#include "MeshStrings.h"
#include "UserPrompt.h"

wxIMPLEMENT_DYNAMIC_CLASS(CQuarnomeshDoc, wxDocument);

CQuarnomeshDoc::CQuarnomeshDoc()
{
    dDrawingSize = 1.0;
}

bool CQuarnomeshDoc::DeleteContents()
{
    CMeshModel::DeleteContents();
    return true;
}

bool CQuarnomeshDoc::OnOpenDocument(const wxString& file)
{
    if (!wxDocument::OnOpenDocument(file))
        return false;
    SetCurrentMaterial(1);
    return true;
}

bool CQuarnomeshDoc::DoOpenDocument(const wxString& file)
{
    const std::string path = file.utf8_string();
    RecordFileStatus(path);
    return LoadFile(path);
}

bool CQuarnomeshDoc::DoSaveDocument(const wxString& file)
{
    return SaveProblemFile(file.utf8_string());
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

void CQuarnomeshDoc::CheckExternalChange()
{
    const std::string path = GetFilename().utf8_string();
    if (path.empty() || !HasFileChanged(path))
        return;
    const std::string question = path + ":\n\n" + LoadResourceString(IDS_MESH_ASK_RELOAD);
    if (AppMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    if (LoadFile(path)) {
        RecordFileStatus(path);
        Modify(false);
        UpdateAllViews();
        SetCurrentMaterial(1);
        return;
    }
    // What was read before the failure is not the file: the document
    // closes (in this single-document program, with the program).
    if (wxDocManager* manager = GetDocumentManager())
        manager->CloseDocument(this, true);
}
