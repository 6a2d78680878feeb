// Files that no program of the suite writes: counts beyond what the file can
// hold, negative counts and coordinates that are no usable number are
// refused with their line before anything is sized by them; a model left by
// a failed reading says it is incomplete before a save could lose the rest.
#include "KeywordReaderSupport.h"
#include "MeshTestSupport.h"
#include "NotAFiles.h"
#include "PlaneStressProblem.h"
#include "TextFile.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using namespace mesh_test;

namespace {

std::string DataPath(const std::string& name)
{
    return std::string(QD_SOURCE_DIR) + "/tests/mesh_model/data/" + name;
}

std::string LineMessage(unsigned id, int line)
{
    CNumString text;
    text.Format(MeshModelString(id), line);
    return text.GetText();
}

std::string CountMessage(int line, const char* what)
{
    CNumString text;
    text.Format(MeshModelString(IDS_MESH_ERR_COUNT), line, what);
    return text.GetText();
}

// text with the first what replaced by with.
std::string Replace(std::string text, const std::string& what, const std::string& with)
{
    const size_t at = text.find(what);
    EXPECT_NE(at, std::string::npos) << what;
    if (at != std::string::npos)
        text.replace(at, what.size(), with);
    return text;
}

// One triangle, its three nodes and one material, as the writer lays it out.
std::string SmallKeywordFile()
{
    CMeshModel model;
    AddOneTriangle(model);
    return Written(model);
}

const char kFixed[] =
    "    1\n"
    "Titulo\n"
    "    3    1    0    1    1    0    2    1    0    0    2    3    0\n"
    "    1    1    1    2    3\n"
    "    1  0.0 0.0\n"
    "    2  1.0 0.0\n"
    "    3  0.0 1.0\n"
    "    1 2.0e6 0.25 1.0 1.0\n"
    "Carga\n"
    "    0    0    0\n";

class HostileFiles : public ::testing::Test {
protected:
    // Loads text (or the fixture named by file) and answers the messages
    // shown; the load must fail.
    std::vector<std::string> Refusals(const std::string& text, const std::string& file = "")
    {
        std::string path = file.empty() ? folder.File("hostile.txt") : DataPath(file);
        if (file.empty())
            WriteText(path, text);
        CMeshPrompt local;
        CMeshModel model;
        EXPECT_FALSE(model.LoadFile(path));
        std::vector<std::string> shown;
        for (const auto& s : local.shown)
            shown.push_back(s.text);
        return shown;
    }

    CMeshPrompt prompt;
    CScratchFolder folder;
};

// A 202-byte file that declares two thousand million sets, and fixed-column
// files whose counts are negative or beyond the file: each is refused at the
// line of the count, before any array is sized by it.
TEST_F(HostileFiles, CountsBeyondTheFileAreRefusedWithTheirLine)
{
    const std::string keyword = SmallKeywordFile();
    struct Case {
        const char* fixture;   // a file of data/, or
        const char* from;      // a replacement in the small file of its layout
        const char* to;
        bool fixed;
        std::string expected;
    };
    const Case cases[] = {
        {"huge-sets.gen", "", "", false, CountMessage(5, "NSETS")},
        {"materials-minus-one.fix", "", "", true, CountMessage(3, "número de materiales")},
        {nullptr, "NPOIN=    3", "NPOIN=2000000000", false, CountMessage(9, "NPOIN")},
        {nullptr, "NELEM=    1", "NELEM=   -1", false, CountMessage(9, "NELEM")},
        {nullptr, "NSETS=    1", "NSETS=99999", false, CountMessage(10, "NSETS")},
        {nullptr, "    3    1    0", "   -3    1    0", true, CountMessage(3, "número de nodos")},
        {nullptr, "    3    1    0", "    3 2000000000    0", true, CountMessage(3, "número de elementos")},
        {nullptr, "    1    0    2    1", "    1    0    2    1000", true, CountMessage(3, "número de materiales")},
        {nullptr, "    3    1    0", "    3    1   -2", true, CountMessage(3, "número de nodos prescritos")},
    };
    for (const Case& c : cases) {
        std::string text;
        if (!c.fixture) {
            text = c.fixed ? std::string(kFixed) : keyword;
            const size_t at = text.find(c.from);
            ASSERT_NE(at, std::string::npos) << c.from;
            text.replace(at, std::string(c.from).size(), c.to);
        }
        SCOPED_TRACE(c.fixture ? c.fixture : c.to);
        const std::vector<std::string> shown = Refusals(text, c.fixture ? c.fixture : "");
        ASSERT_EQ(shown.size(), 3u);
        EXPECT_EQ(shown[0], c.expected);
        EXPECT_EQ(shown[1], "Formato de archivo no esperado.");
    }
}

// A file of a thousand million bytes that holds no text (a sparse file: zero
// bytes, no line end), alone or after a good beginning, is refused at its
// first bad line, read in bounded pieces: the reading's peak memory stays
// far below the file's size. Each reading runs in a child process, whose
// peak the system reports.
TEST_F(HostileFiles, AHugeFileIsRefusedWithoutHoldingIt)
{
    constexpr off_t kSize = off_t(1) << 30;
    const std::string cases[] = {"", "QUARNODEL: Viga\nSTART\n"};
    for (const std::string& beginning : cases) {
        SCOPED_TRACE(beginning.empty() ? "zeros only" : "zeros after a good beginning");
        const std::string path = folder.File("sparse.gen");
        WriteText(path, beginning);
        ASSERT_EQ(::truncate(path.c_str(), kSize), 0);
        std::fflush(nullptr);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            CMeshPrompt local;
            CMeshModel model;
            const bool read = model.LoadFile(path);
            bool told = false;
            for (const auto& shown : local.shown)
                told = told || shown.text == "Formato de archivo no esperado.";
            std::_Exit(read ? 1 : told ? 0 : 2);
        }
        int status = 0;
        struct rusage usage {};
        ASSERT_EQ(::wait4(child, &status, 0, &usage), child);
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        EXPECT_EQ(WEXITSTATUS(status), 0) << "1: read; 2: not refused as a format";
        // ru_maxrss counts kilobytes; the test program itself holds a few
        // megabytes of them (tens under the sanitizers).
        EXPECT_LT(usage.ru_maxrss, 128L * 1024) << "peak of the reading, in kB";
    }
}

// What is not a regular file is refused before anything opens it, with its
// name and the reason: an endless device never fills the memory, a named
// pipe never blocks the open, a folder or a missing name is not blamed on
// the format. The model on screen stays as it was.
TEST_F(HostileFiles, WhatIsNotAFileIsRefusedUnopened)
{
    std::vector<NotAFile> cases = MakeNotAFiles(folder.path);
    cases.push_back({folder.File("missing.gen"), "No existe el archivo o el directorio"});
    CMeshModel model;
    AddOneTriangle(model);
    CWatchdog watchdog;
    for (const NotAFile& c : cases) {
        SCOPED_TRACE(c.path);
        prompt.shown.clear();
        EXPECT_FALSE(model.LoadFile(c.path));
        ASSERT_EQ(prompt.shown.size(), 1u);
        CNumString expected;
        expected.Format(MeshModelString(IDS_MESH_CANNOT_OPEN), c.path.c_str(), c.reason);
        EXPECT_EQ(prompt.shown[0].text, expected.GetText());
        EXPECT_EQ(model.m_elements.size(), 1u);
        EXPECT_EQ(model.GetIncompleteSource(), "");
    }
    ::rmdir(folder.File("folder.gen").c_str());
}

// Not a number (in whole or in part: read as 0 or as its head it would be
// saved changed), an infinity or a value no mesh can hold, in either layout,
// is refused with the coordinate line.
TEST_F(HostileFiles, CoordinatesThatAreNoUsableNumberAreRefused)
{
    const std::string keyword = SmallKeywordFile();
    const size_t second = keyword.find("        2        1.000000");
    ASSERT_NE(second, std::string::npos);
    const int keywordLine = static_cast<int>(std::count(keyword.begin(), keyword.begin() + second, '\n')) + 1;
    for (const char* value : {"nan", "inf", "-inf", "1e300", "-2e15", "abc", "1.0x"}) {
        SCOPED_TRACE(value);
        std::string fixed = kFixed;
        fixed.replace(fixed.find("    2  1.0 0.0"), 14, std::string("    2  ") + value + " 0.0");
        std::vector<std::string> shown = Refusals(fixed);
        ASSERT_GE(shown.size(), 2u);
        EXPECT_EQ(shown[0], LineMessage(IDS_MESH_ERR_COORDINATES, 6));

        std::string text = keyword;
        text.replace(second, 25, std::string("        2 ") + value);
        shown = Refusals(text);
        ASSERT_GE(shown.size(), 2u);
        EXPECT_EQ(shown[0], LineMessage(IDS_MESH_ERR_COORDINATES, keywordLine));
    }
    // The largest value taken reads back as itself.
    std::string text = keyword;
    text.replace(second, 25, "        2 1e15");
    const std::string path = folder.File("large.gen");
    WriteText(path, text);
    CMeshModel model;
    ASSERT_TRUE(model.LoadFile(path));
    EXPECT_EQ(model.m_nodes.size(), 3u);
}

// A material value or a load (and gravity, in the keyword layout) that is
// no whole finite number, and an element that names a set the file does not
// define or nodes it lacks, are refused with their line in either layout: read as
// some other value (atof, set 1) they would reach the next save changed.
// The user is told where the reading stopped, or that it read the file to
// its end; a save of what was read asks first, and keeps the element's set
// number as the file gave it.
TEST_F(HostileFiles, ValuesAndSetsItCannotTakeAreToldAndNotSavedChanged)
{
    const std::string keyword = SmallKeywordFile();
    const auto lineOf = [&keyword](const std::string& what) {
        const size_t at = keyword.find(what);
        EXPECT_NE(at, std::string::npos) << what;
        return static_cast<int>(std::count(keyword.begin(), keyword.begin() + at, '\n')) + 1;
    };
    const auto valueMessage = [](int line, const char* key, const char* value) {
        CNumString text;
        text.Format(MeshModelString(IDS_MESH_ERR_VALUE), line, key, value);
        return text.GetText();
    };
    // An element refused after the reading is told with the line it came
    // from.
    const auto elementMessage = [](unsigned id, int line) {
        CNumString text;
        if (id == IDS_MESH_ERR_ELEMENT_SET)
            text.Format(MeshModelString(id), line, 1, 7, 1);
        else
            text.Format(MeshModelString(id), line, 1);
        return text.GetText();
    };
    const char keywordElement[] = "        1       1       1";
    const int keywordElementLine = lineOf(keywordElement);
    const char fixedElement[] = "    1    1    1    2    3";
    const int fixedElementLine = 4;
    const int materialLine = lineOf("MATERIAL_DATA");
    // Loads of the keyword layout, each added where the writer puts it.
    const char pointLoads[] = "    POINT_LOAD\n";
    const char faceLoads[] = "    FACE_LOAD\n";
    const int pointLoadLine = lineOf(pointLoads);
    const int faceLoadLine = lineOf(faceLoads);
    const auto gravity = [](const char* values) {
        return std::string("    GRAVITY_LOAD: ") + values + "\n    POINT_LOAD\n";
    };
    const auto pointLoad = [](const char* values) {
        return std::string("    POINT_LOAD\n      NODE=      3 ") + values + "\n";
    };
    const auto faceLoad = [](const char* values) {
        return std::string("    FACE_LOAD\n      ELEM=      1 NODES=      1      2\n") +
               "      GLOBAL FX=0 FY=-1 /\n             " + values + "\n";
    };
    const int fixedMaterialLine = 8;
    const char fixedMaterial[] = "    1 2.0e6 0.25 1.0 1.0";
    const char fixedLoads[] = "    0    0    0\n";
    // A whole reading stops at no line.
    const int whole = 0;
    const char* const notSaved = nullptr;
    struct Case {
        bool fixed;
        const char* what;
        std::string with;
        std::string told;
        int stoppedAt;
        const char* keptBySave;  // by a save, in the keyword layout
    } cases[] = {
        {false, "YOUNG=2.000000e+06", "YOUNG=nan", valueMessage(materialLine, "YOUNG", "nan"), materialLine, notSaved},
        {false, "YOUNG=2.000000e+06", "YOUNG=inf", valueMessage(materialLine, "YOUNG", "inf"), materialLine, notSaved},
        {false, "YOUNG=2.000000e+06", "YOUNG=1e999", valueMessage(materialLine, "YOUNG", "1e999"), materialLine,
         notSaved},
        {false, "POISS=0.25", "POISS=abc", valueMessage(materialLine, "POISS", "abc"), materialLine, notSaved},
        {false, keywordElement, "        1       7       1",
         elementMessage(IDS_MESH_ERR_ELEMENT_SET, keywordElementLine), whole, "        1       7       1"},
        {false, pointLoads, gravity("GX=0, GY=-1 GRAVY=nan"), valueMessage(pointLoadLine, "GRAVY", "nan"),
         pointLoadLine, notSaved},
        {false, pointLoads, gravity("GX=0x, GY=-1 GRAVY=9.81"), valueMessage(pointLoadLine, "GX", "0x"), pointLoadLine,
         notSaved},
        {false, pointLoads, pointLoad("FX=0 FY=inf"), valueMessage(pointLoadLine + 1, "FY", "inf"), pointLoadLine + 1,
         notSaved},
        {false, pointLoads, pointLoad("FX=1e999 FY=0"), valueMessage(pointLoadLine + 1, "FX", "1e999"),
         pointLoadLine + 1, notSaved},
        {false, faceLoads, faceLoad("FX=0 FY=abc"), valueMessage(faceLoadLine + 3, "FY", "abc"), faceLoadLine + 3,
         notSaved},
        {false, faceLoads, faceLoad("FX=2.0e6x FY=-1"), valueMessage(faceLoadLine + 3, "FX", "2.0e6x"),
         faceLoadLine + 3, notSaved},
        {true, fixedMaterial, "    1 nan 0.25 1.0 1.0", valueMessage(fixedMaterialLine, "YOUNG", "nan"),
         fixedMaterialLine, notSaved},
        {true, fixedMaterial, "    1 2.0e6 abc 1.0 1.0", valueMessage(fixedMaterialLine, "POISS", "abc"),
         fixedMaterialLine, notSaved},
        {true, fixedMaterial, "    1 2.0e6 0.25 inf 1.0", valueMessage(fixedMaterialLine, "THICKNESS", "inf"),
         fixedMaterialLine, notSaved},
        {true, fixedMaterial, "    1 2.0e6 0.25 1.0 1e999", valueMessage(fixedMaterialLine, "DENSI", "1e999"),
         fixedMaterialLine, notSaved},
        {true, fixedMaterial, "    1 2.0e6x 0.25 1.0 1.0", valueMessage(fixedMaterialLine, "YOUNG", "2.0e6x"),
         fixedMaterialLine, notSaved},
        {true, fixedLoads, "    1    0    0\n    3  0.0 -1e999\n", LineMessage(IDS_MESH_ERR_POINT_LOADS, 11), 11,
         notSaved},
        {true, fixedLoads, "    0    0    1\n    1\n    1    1    2    0\n  1.0 1.0 abc 0.0\n",
         LineMessage(IDS_MESH_ERR_SIDE_LOADS, 13), 13, notSaved},
        {true, fixedElement, "    1    7    1    2    3", elementMessage(IDS_MESH_ERR_ELEMENT_SET, fixedElementLine),
         whole, "        1       7       1"},
        {true, fixedElement, "    1    1    1    2    9",
         elementMessage(IDS_MESH_ERR_UNRESOLVED_READ, fixedElementLine), whole, notSaved},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.with);
        const std::string text = Replace(c.fixed ? std::string(kFixed) : keyword, c.what, c.with);
        const std::string path = folder.File("told.gen");
        WriteText(path, text);
        prompt.shown.clear();
        CMeshModel model;
        EXPECT_FALSE(model.LoadFile(path));
        // The boxes in order: what was refused; the unexpected format only
        // for a reading that stopped, since a file read to its end is of its
        // layout; then what the model holds.
        std::vector<std::string> boxes = {c.told};
        CNumString incomplete;
        if (c.stoppedAt == whole) {
            incomplete.Format(MeshModelString(IDS_MESH_INCOMPLETE_WHOLE), path.c_str());
        } else {
            boxes.push_back(MeshModelString(IDS_MESH_UNEXPECTED_FORMAT));
            incomplete.Format(MeshModelString(IDS_MESH_INCOMPLETE_READ), path.c_str(), c.stoppedAt);
        }
        boxes.push_back(incomplete.GetText());
        std::vector<std::string> shown;
        for (const auto& box : prompt.shown)
            shown.push_back(box.text);
        EXPECT_EQ(shown, boxes);

        // "Guardar" asks before it writes over the file; No leaves it whole.
        prompt.shown.clear();
        prompt.Answer(IDNO);
        EXPECT_FALSE(model.SaveProblemFile(path));
        EXPECT_EQ(ReadText(path), text);
        ASSERT_EQ(prompt.shown.size(), 1u);
        CNumString question;
        question.Format(MeshModelString(c.stoppedAt == whole ? IDS_MESH_ASK_SAVE_WHOLE : IDS_MESH_ASK_SAVE_INCOMPLETE),
                        path.c_str());
        EXPECT_EQ(prompt.shown[0].text, question.GetText());
        if (c.keptBySave) {
            prompt.Answer(IDYES);
            const std::string copy = folder.File("copy.gen");
            ASSERT_TRUE(model.SaveProblemFile(copy));
            EXPECT_NE(ReadText(copy).find(c.keptBySave), std::string::npos) << ReadText(copy);
        }
    }
}

// After a reading that failed half-way the model holds what came before the
// failure: the user is told it is incomplete and where the reading stopped,
// and a save asks first (No keeps the file as it was); a save that went
// ahead makes the model whole again.
TEST_F(HostileFiles, APartlyReadModelSaysItIsIncomplete)
{
    std::string text = SmallKeywordFile();
    const size_t boundary = text.find("  BOUNDARY: NEW_BOUNDARY\n");
    ASSERT_NE(boundary, std::string::npos);
    text.replace(boundary, 25, "  BOUNDARY: NEW_BOUNDARY\n       1 2  0.0 0.0\n");
    const std::string path = folder.File("broken.gen");
    WriteText(path, text);
    const int line = static_cast<int>(std::count(text.begin(), text.begin() + boundary, '\n')) + 2;

    CMeshModel model;
    EXPECT_FALSE(model.LoadFile(path));
    EXPECT_EQ(model.m_elements.size(), 1u);   // what came before stays
    EXPECT_EQ(model.GetIncompleteSource(), path);
    ASSERT_EQ(prompt.shown.size(), 2u);
    CNumString told;
    told.Format(MeshModelString(IDS_MESH_INCOMPLETE_READ), path.c_str(), line);
    EXPECT_EQ(prompt.shown[1].text, told.GetText());

    prompt.Answer(IDNO);
    EXPECT_FALSE(model.SaveProblemFile(path));
    EXPECT_EQ(ReadText(path), text);
    CNumString asked;
    asked.Format(MeshModelString(IDS_MESH_ASK_SAVE_INCOMPLETE), path.c_str());
    EXPECT_EQ(prompt.shown.back().text, asked.GetText());

    model.ResolveAll();
    prompt.Answer(IDYES);
    const std::string copy = folder.File("copy.gen");
    EXPECT_TRUE(model.SaveProblemFile(copy));
    EXPECT_EQ(model.GetIncompleteSource(), "");

    // A file of neither layout leaves the model as it was, whole.
    WriteText(path, "");
    EXPECT_FALSE(model.LoadFile(path));
    EXPECT_EQ(model.GetIncompleteSource(), "");
    EXPECT_EQ(model.m_elements.size(), 1u);
}

// A material made and not given its values yet ("Nuevo": thickness and
// density 0) is named when saving, and the file is saved all the same.
TEST_F(HostileFiles, IncompleteMaterialsAreNamedWhenSaving)
{
    CMeshModel model;
    auto fresh = std::make_unique<CElementBib>();
    fresh->m_name = "Nuevo material";
    model.m_materials.push_back(std::move(fresh));
    auto soft = CMeshModel::MakeDefaultMaterial();
    soft->m_name = "Goma";
    soft->dPoisson = 0.5;
    model.m_materials.push_back(std::move(soft));
    const std::string path = folder.File("sets.gen");
    ASSERT_TRUE(model.SaveProblemFile(path));
    ASSERT_EQ(prompt.shown.size(), 1u);
    CNumString expected;
    expected.Format(MeshModelString(IDS_MESH_WARN_INCOMPLETE_SETS), "2 (Nuevo material)");
    EXPECT_EQ(prompt.shown[0].text, expected.GetText());
    EXPECT_NE(ReadText(path).find("DESCRIPTOR='Nuevo material'"), std::string::npos);

    // Poisson's ratio 0.5, taken in plane stress, is named in plane strain
    // with its reason.
    prompt.shown.clear();
    model.m_problem.SetProblemType(2);
    ASSERT_TRUE(model.SaveProblemFile(path));
    ASSERT_EQ(prompt.shown.size(), 2u);
    EXPECT_EQ(prompt.shown[0].text, expected.GetText());
    CNumString strain;
    strain.Format(MeshModelString(IDS_MESH_WARN_POISSON_STRAIN), "3 (Goma)");
    EXPECT_EQ(prompt.shown[1].text, strain.GetText());
    model.m_problem.SetProblemType(1);

    prompt.shown.clear();
    model.m_materials.resize(1);
    ASSERT_TRUE(model.SaveProblemFile(path));
    EXPECT_TRUE(prompt.shown.empty());
}

// Saved beside a whole problem, a material no element uses yet reaches
// Quarno as a warning; once an element uses it, Quarno refuses the problem.
TEST_F(HostileFiles, AnIncompleteMaterialStopsQuarnoOnlyWhenUsed)
{
    CMeshModel model;
    ASSERT_TRUE(model.LoadFile(std::string(QD_SOURCE_DIR) + "/examples/plate_qu4.gen"));
    ASSERT_EQ(model.m_materials.size(), 1u);
    auto fresh = std::make_unique<CElementBib>();
    fresh->m_name = "Nuevo";
    model.m_materials.push_back(std::move(fresh));
    const std::string path = folder.File("new-material.gen");
    ASSERT_TRUE(model.SaveProblemFile(path));
    {
        CPlaneStressProblem problem(path, FORMAT_KEYWORD);
        EXPECT_FALSE(problem.bError) << problem.GetErrorText().GetText();
        EXPECT_EQ(problem.bReaderMessages, 1);
        EXPECT_NE(ReadText(keyword::WarningsPath()).find("Error en el material 2: El grosor debe ser mayor que cero"),
                  std::string::npos);
    }
    model.m_elements.front()->SetMaterial(model.m_materials.back().get());
    ASSERT_TRUE(model.SaveProblemFile(path));
    CPlaneStressProblem problem(path, FORMAT_KEYWORD);
    EXPECT_TRUE(problem.bError);
}

} // namespace
