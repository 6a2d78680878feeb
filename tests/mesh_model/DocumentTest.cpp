// The document's binding to the framework: open, save, the modified flag,
// the current material and outside changes to the open file.
#include "MeshTestSupport.h"
#include "QuarnomeshDoc.h"
#include "TextFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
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

    CMeshPrompt prompt;
    CTempFolder folder;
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

} // namespace
