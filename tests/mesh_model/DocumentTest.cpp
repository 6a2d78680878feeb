// The document's binding to the framework: open, save, the modified flag,
// the current material and outside changes to the open file.
#include "MeshProgramStrings.h"
#include "MeshTestSupport.h"
#include "MeshText.h"
#include "OtherUser.h"
#include "OutsideWrite.h"
#include "QuarnomeshDoc.h"
#include "TextFile.h"

#include <gtest/gtest.h>

#include <cctype>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utime.h>

using namespace mesh_test;

namespace {

class Document : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.fillMaterialBox = [this](CQuarnomeshDoc& d, int n) {
            filledWith = n;
            materials = static_cast<int>(d.m_materials.size());
        };
        CMeshModel model;
        AddOneTriangle(model);
        path = folder.File("doc.gen");
        ASSERT_TRUE(model.SaveProblemFile(path));
    }

    // Moves the file's modification time, as another program's write does.
    void TouchLater(int seconds)
    {
        struct stat st {};
        ::stat(path.c_str(), &st);
        struct utimbuf times {st.st_atime, st.st_mtime + seconds};
        ::utime(path.c_str(), &times);
    }

    // Sets the file's modification time to seconds after the epoch (the
    // access time is left), as a write at that moment would.
    void SetModified(time_t seconds)
    {
        const struct timespec times[2] = {{0, UTIME_OMIT}, {seconds, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    }
    time_t Modified()
    {
        struct stat st {};
        ::stat(path.c_str(), &st);
        return st.st_mtime;
    }

    CMeshPrompt prompt;
    CScratchFolder folder;
    CQuarnomeshDoc doc;
    std::string path;
    int filledWith = 0;
    int materials = 0;
};

TEST_F(Document, OpensSavesAndKeepsTheModifiedFlag)
{
    doc.nCurrentMaterial = 3;
    ASSERT_TRUE(doc.OnOpenDocument(path));
    EXPECT_EQ(doc.GetFilename(), wxString(path));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.m_elements.size(), 1u);
    EXPECT_EQ(filledWith, 1);
    EXPECT_EQ(materials, 1);

    doc.m_nodes.front()->dFx = 5;
    doc.SetModifiedFlag();
    EXPECT_TRUE(doc.IsModified());
    const std::string copy = folder.File("copy.gen");
    ASSERT_TRUE(doc.OnSaveDocument(copy));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_NE(ReadText(copy).find("NODE=      1 FX=5 FY=0"), std::string::npos);
    EXPECT_TRUE(prompt.shown.empty());
}

// "Guardar" over a problem file that a new file could not stand for: one
// with another name (a hard link handed in), another user's that the
// student may write, with an attribute. The other name sees the saved
// problem, the owner, group and attribute stay, and the program's own save
// is no outside change.
TEST_F(Document, ASaveKeepsTheFilesOtherNameOwnerAndAttributes)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "another user's file needs root";
    const std::string otherName = folder.File("entrega.gen");
    ASSERT_EQ(::link(path.c_str(), otherName.c_str()), 0);
    constexpr unsigned kTeacher = 4321;
    ASSERT_EQ(::chown(path.c_str(), kTeacher, kTeacher), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    ASSERT_EQ(::setxattr(path.c_str(), "user.curso", "2B", 2, 0), 0);
    ::chmod(folder.path.c_str(), 0777);
    ASSERT_TRUE(doc.OnOpenDocument(path));
    doc.m_nodes.front()->dFx = 5;
    doc.SetModifiedFlag();

    bool saved = false;
    {
        CAsOtherUser user;
        saved = doc.OnSaveDocument(path);
    }
    EXPECT_TRUE(saved);
    EXPECT_NE(ReadText(otherName).find("NODE=      1 FX=5 FY=0"), std::string::npos);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, kTeacher);
    EXPECT_EQ(st.st_gid, kTeacher);
    EXPECT_EQ(st.st_nlink, 2u);
    char value[16] = {};
    EXPECT_EQ(::getxattr(path.c_str(), "user.curso", value, sizeof value), 2);
    EXPECT_STREQ(value, "2B");
    EXPECT_EQ(folder.Files(), (std::vector<std::string>{"doc.gen", "entrega.gen"}));
    doc.CheckExternalChange();
    EXPECT_TRUE(prompt.shown.empty()) << prompt.shown.front().text;
}

TEST_F(Document, AFileOfNeitherLayoutIsNotOpened)
{
    const std::string other = folder.File("other.txt");
    WriteText(other, "hola\n");
    EXPECT_FALSE(doc.OnOpenDocument(other));
    EXPECT_TRUE(doc.GetFilename().empty());
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "Formato de archivo no esperado.");
}

TEST_F(Document, AsksOnceForEachOutsideChange)
{
    ASSERT_TRUE(doc.OnOpenDocument(path));
    doc.CheckExternalChange();
    EXPECT_TRUE(prompt.shown.empty());   // as opened

    ASSERT_TRUE(doc.OnSaveDocument(path));
    doc.CheckExternalChange();
    EXPECT_TRUE(prompt.shown.empty());   // its own save

    WriteText(path, ReadText(path) + "$ otro programa\n");
    TouchLater(10);
    prompt.Answer(IDNO);
    doc.CheckExternalChange();
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, path + ":\n\n" + MeshModelString(IDS_MESH_ASK_RELOAD));
    doc.CheckExternalChange();
    EXPECT_EQ(prompt.shown.size(), 1u);   // the same change is not reported again

    std::string text = ReadText(path);
    text.replace(text.find("0.000000        1.000000"), 24, "0.000000        2.000000");
    WriteText(path, text);
    TouchLater(20);
    prompt.Answer(IDYES);
    doc.CheckExternalChange();
    EXPECT_EQ(prompt.shown.size(), 2u);
    double largest = 0;
    for (const auto& n : doc.m_nodes)
        largest = std::max(largest, n->dY);
    EXPECT_EQ(largest, 2.0);
    EXPECT_FALSE(doc.IsModified());
}

// Only the content tells a change: a new mode (chmod moves the status-change
// time alone) asks nothing, while new content of the same size under a new
// time, or a new size under the old time, asks.
TEST_F(Document, AsksOnlyWhenTheContentChanged)
{
    ASSERT_TRUE(doc.OnOpenDocument(path));
    const time_t opened = Modified();
    ASSERT_EQ(::chmod(path.c_str(), 0604), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    EXPECT_EQ(doc.CheckExternalChange(), CQuarnomeshDoc::EFileCheck::Unchanged);
    EXPECT_TRUE(prompt.shown.empty());

    std::string text = ReadText(path);
    text.replace(text.find("0.000000        1.000000"), 24, "0.000000        2.000000");
    WriteText(path, text);
    SetModified(opened + 30);
    doc.CheckExternalChange();
    EXPECT_EQ(prompt.shown.size(), 1u);

    WriteText(path, text + "$ un comentario\n");
    SetModified(opened + 30);
    doc.CheckExternalChange();
    EXPECT_EQ(prompt.shown.size(), 2u);
}

// What a backup or sync tool, or the user's shell, does to the file without
// changing its bytes is no other program's version: the activation asks
// nothing, the edits stay edits, and "Guardar" writes into the file.
TEST_F(Document, AChangeOfTheFileStatusAloneIsNoOtherVersion)
{
    for (const auto& change : kStatusChanges) {
        SCOPED_TRACE(change.what);
        prompt.shown.clear();
        ASSERT_TRUE(doc.OnOpenDocument(path));
        doc.m_nodes.front()->dFx = 6;
        doc.SetModifiedFlag();
        bool unsupported = false;
        if (!ChangeStatusOnly(path, change.how, &unsupported)) {
            ASSERT_TRUE(unsupported);
            continue;
        }
        EXPECT_EQ(doc.CheckExternalChange(), CQuarnomeshDoc::EFileCheck::Unchanged);
        EXPECT_TRUE(prompt.shown.empty());
        EXPECT_TRUE(doc.IsModified());
        EXPECT_TRUE(doc.Save());
        EXPECT_TRUE(prompt.shown.empty());
        EXPECT_NE(ReadText(path).find("FX=6"), std::string::npos);
        EXPECT_FALSE(doc.IsModified());
        // Changed again, now under the edits: the save goes into it too.
        doc.m_nodes.front()->dFx = 7;
        doc.SetModifiedFlag();
        ASSERT_TRUE(ChangeStatusOnly(path, change.how));
        EXPECT_TRUE(doc.Save());
        EXPECT_TRUE(prompt.shown.empty());
        EXPECT_NE(ReadText(path).find("FX=7"), std::string::npos);
    }
}

// A file that fails to open leaves the earlier one the document's: it is not
// taken for changed by the next activation.
TEST_F(Document, AFailedOpenAsksNothingAboutTheEarlierFile)
{
    ASSERT_TRUE(doc.OnOpenDocument(path));
    const std::string other = folder.File("other.gen");
    WriteText(other, "hola\n");
    EXPECT_FALSE(doc.OnOpenDocument(other));
    ASSERT_EQ(prompt.shown.size(), 1u);   // the refusal
    EXPECT_EQ(doc.GetFilename(), wxString(path));
    EXPECT_EQ(doc.CheckExternalChange(), CQuarnomeshDoc::EFileCheck::Unchanged);
    EXPECT_EQ(prompt.shown.size(), 1u);
}

// A reading that fails after "Yes" keeps the model on screen, edits and all,
// marked modified and still named after its file; the failure is not asked
// about again.
TEST_F(Document, AFailedReloadKeepsTheEditedModel)
{
    ASSERT_TRUE(doc.OnOpenDocument(path));
    const time_t opened = Modified();
    AddNode(doc, 99, 7.0, 7.0);
    doc.SetModifiedFlag();
    for (const char* broken : {"", "QUARNODEL: roto\nSTART:\nCONTROL_DATA\n"}) {
        SCOPED_TRACE(broken);
        prompt.shown.clear();
        WriteText(path, broken);
        SetModified(opened + 10 + static_cast<time_t>(std::string(broken).size()));
        prompt.Answer(IDYES);
        EXPECT_EQ(doc.CheckExternalChange(), CQuarnomeshDoc::EFileCheck::ReloadFailed);
        ASSERT_GE(prompt.shown.size(), 2u);   // the question, then why the reading failed
        EXPECT_EQ(prompt.shown[0].text, path + ":\n\n" + MeshModelString(IDS_MESH_ASK_RELOAD));
        EXPECT_EQ(doc.m_nodes.size(), 4u);
        EXPECT_EQ(doc.m_elements.size(), 1u);
        EXPECT_EQ(doc.m_nodes.back()->nNumber, 99);
        EXPECT_EQ(doc.GetIncompleteSource(), "");
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(doc.GetFilename(), wxString(path));
        const size_t shown = prompt.shown.size();
        EXPECT_EQ(doc.CheckExternalChange(), CQuarnomeshDoc::EFileCheck::Unchanged);
        EXPECT_EQ(prompt.shown.size(), shown);
    }
}

// A save into the document's file looks at the file again right before it
// writes it: another program's version, however it was written and though
// its modification time is the one the document saw, is left as that
// program wrote it, by "Guardar" as by "Guardar como" through a link to the
// same file. The user is told, "No" keeps the edits unsaved, and the
// version counts as told of (no question to read it again). The program's
// own save before it asked nothing.
TEST_F(Document, ASaveLeavesAFileWrittenOutsideAsItsWriterLeftIt)
{
    const std::string link = folder.File("enlace.gen");
    ASSERT_EQ(::symlink("doc.gen", link.c_str()), 0);
    const struct {
        const char* what;
        EOutsideWrite how;
    } ways[] = {
        {"rewritten in place", EOutsideWrite::InPlace},
        {"renamed over it", EOutsideWrite::Renamed},
        {"deleted and written again", EOutsideWrite::DeletedAndWritten},
    };
    for (const auto& way : ways) {
        for (const bool throughLink : {false, true}) {
            SCOPED_TRACE(std::string(way.what) + (throughLink ? ", saved through a link" : ", Guardar"));
            prompt.shown.clear();
            ASSERT_TRUE(doc.OnOpenDocument(path));
            doc.m_nodes.front()->dFx = 5;
            doc.SetModifiedFlag();
            ASSERT_TRUE(doc.Save());
            EXPECT_TRUE(prompt.shown.empty());

            doc.m_nodes.front()->dFx = 6;
            doc.SetModifiedFlag();
            std::string other = ReadText(path);
            ASSERT_NE(other.find("FX=5"), std::string::npos);
            other.replace(other.find("FX=5"), 4, "FX=7");
            ASSERT_TRUE(WriteAsOtherProgram(path, other, way.how));
            prompt.Answer(IDNO);
            EXPECT_FALSE(throughLink ? doc.SaveAsFile(link) : doc.Save());
            ASSERT_EQ(prompt.shown.size(), 1u);
            EXPECT_EQ(prompt.shown[0].text, path + ":\n\n" + MeshText(MSTR_OFFER_SAVE_ELSEWHERE));
            EXPECT_EQ(prompt.shown[0].style & MB_DEFMASK, unsigned(MB_DEFBUTTON1));
            EXPECT_EQ(ReadText(path), other);
            EXPECT_TRUE(doc.IsModified());
            EXPECT_EQ(doc.m_nodes.front()->dFx, 6);
            EXPECT_EQ(doc.GetFilename(), wxString(path));
            EXPECT_EQ(doc.CheckExternalChange(), CQuarnomeshDoc::EFileCheck::Unchanged);
            EXPECT_EQ(prompt.shown.size(), 1u);
        }
    }
}

// Another program's version that differs from the one read by two letters
// in the top bits of their words (accents put on at offsets 8k + 7), of the
// same size and under the same modification time: the document asks to read
// it, and after "No" its "Guardar" leaves it as that program wrote it.
TEST_F(Document, TwoAccentsPutOnOutsideAreAnotherVersion)
{
    ASSERT_TRUE(doc.OnOpenDocument(path));
    doc.m_nodes.front()->dFx = 6;
    doc.SetModifiedFlag();
    std::string other = ReadText(path);
    const size_t whole = other.size() - other.size() % 8;
    int accents = 0;
    for (size_t i = 7; i < whole && accents < 2; i += 8) {
        if (std::isalpha(static_cast<unsigned char>(other[i]))) {
            other[i] = static_cast<char>(other[i] | 0x80);
            ++accents;
        }
    }
    ASSERT_EQ(accents, 2);
    ASSERT_TRUE(WriteAsOtherProgram(path, other, EOutsideWrite::InPlace));
    prompt.Answer(IDNO);
    doc.CheckExternalChange();
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, path + ":\n\n" + MeshModelString(IDS_MESH_ASK_RELOAD));
    prompt.Answer(IDNO);
    EXPECT_FALSE(doc.Save());
    ASSERT_EQ(prompt.shown.size(), 2u);
    EXPECT_EQ(prompt.shown[1].text, path + ":\n\n" + MeshText(MSTR_OFFER_SAVE_ELSEWHERE));
    EXPECT_EQ(ReadText(path), other);
    EXPECT_TRUE(doc.IsModified());
}

} // namespace
