/*
 * Reads a material set from one line of text and writes it back as a SET block. ReadMaterialLine
 * fetches a line from the file and leaves the parsing to ReadMaterialText. PickSetElementType
 * fills in the node and integration point counts that WriteSetBlock later prints as stored, so it
 * has to run before writing. It finds the set's elements by pointer, so they must be bound to
 * their materials first.
 */
#include "ElementBib.h"

#include "ElemTri3.h"
#include "LineCountFile.h"
#include "MeshModel.h"
#include "MeshStrings.h"
#include "TextOut.h"
#include "UserPrompt.h"

namespace {

const char kDelimiters[] = " \n\t,:=";

const unsigned char kColors[19][3] = {
    {0, 0, 127},   {0, 0, 191},   {0, 0, 255},   {0, 63, 255},  {0, 127, 255}, {0, 191, 255}, {0, 255, 255},
    {0, 255, 191}, {0, 255, 127}, {0, 255, 63},  {0, 255, 0},   {63, 255, 0},  {127, 255, 0}, {191, 255, 0},
    {255, 255, 0}, {255, 191, 0}, {255, 127, 0}, {255, 63, 0},  {255, 0, 0},
};

} // namespace

COLORREF CElementBib::GetColor() const
{
    // Set 19 gives k = 18, the last entry; set 20 gives 19, outside the table, and shares the
    // colour of set 1.
    int k = nNumber - 1;
    if (k > 18 || k < 0)
        k = 0;
    return MakeRGB(kColors[k][0], kColors[k][1], kColors[k][2]);
}

int CElementBib::SetTypeByCode(int code)
{
    if (code == SET_TYPE_TRI3) {
        nTypeTag = code;
        m_typeName = LoadResourceString(IDS_MESH_TRI3_NAME);
        return 1;
    }
    if (code == SET_TYPE_TRI6) {
        nTypeTag = code;
        m_typeName = LoadResourceString(IDS_MESH_TRI6_NAME);
        return 1;
    }
    return 0;
}

int CElementBib::ReadMaterialLine(CLineCountFile& file, std::string* line)
{
    char buffer[512];
    file.ReadString(buffer, sizeof buffer);
    if (line)
        *line = buffer;
    return ReadMaterialText(buffer);
}

int CElementBib::ReadMaterialText(const std::string& line)
{
    const CNumString text(line);
    const int number = text.GetTokenInt(1, kDelimiters);
    // Tested before any assignment, so a refused line leaves the set as it was.
    if (number == 0)
        return 0;
    nNumber = number;
    dYoung = text.GetTokenDouble(2, kDelimiters);
    dPoisson = text.GetTokenDouble(3, kDelimiters);
    dThickness = text.GetTokenDouble(4, kDelimiters);
    dDensity = text.GetTokenDouble(5, kDelimiters);
    if (text.GetToken(6, kDelimiters).IsEmpty())
        return 1;
    std::string name = text.GetToken(6, kDelimiters).GetText();
    // k stops at the first empty token. A name of fourteen words fills tokens 6 to 19 and stops at
    // k = 20, which is accepted; a fifteenth word fills token 20, the loop runs out at k = 21 and
    // the answer is 0.
    int k = 7;
    for (; k <= 20; ++k) {
        const CNumString word = text.GetToken(k, kDelimiters);
        if (word.IsEmpty())
            break;
        name += " " + word.GetText();
    }
    m_name = name;
    return k > 20 ? 0 : 1;
}

int IntPointsForNodes(int nodes)
{
    switch (nodes) {
    case 4: return 4;
    case 6: return 3;
    case 8:
    case 9: return 9;
    default: return 1;
    }
}

void CElementBib::PickSetElementType(const CMeshModel& model)
{
    nNodes = 3;
    for (const auto& e : model.m_elements) {
        if (e->GetMaterial() == this) {
            nNodes = e->GetNodeCount();
            break;
        }
    }
    nIntPoints = IntPointsForNodes(nNodes);
}

bool CElementBib::WriteSetBlock(CTextOut& file, int n) const
{
    file.WriteString("   SET=");
    file.WriteInt(n, 2);
    file.WriteString(" TYPE=1 NODES=");
    file.WriteInt(nNodes, 4);
    file.WriteString("\n     ELEMENT_DATA: INT_RULE=3 INT_POINTS=");
    file.WriteInt(nIntPoints, 2);
    file.WriteString(" MODEL=ELASTIC THICKNESS=");
    file.WriteFormatted(dThickness, "%g\n");
    file.WriteString("     MATERIAL_DATA: DENSI=");
    file.WriteFormatted(dDensity, "%g ");
    file.WriteString("YOUNG=");
    file.WriteFormatted(dYoung, "%e ");
    file.WriteString("POISS=");
    file.WriteFormatted(dPoisson, "%g");
    // A name that would push the line past what the readers take whole
    // starts a line of its own (the block's words flow across lines). The
    // name runs to the last quote of its line, so quotes inside it stay.
    const std::string descriptor = " DESCRIPTOR='" + m_name.GetText() + "'\n";
    const std::string& text = file.GetText();
    // With no line feed in the text yet, rfind gives npos and adding 1 wraps to 0, the start of
    // the text. The descriptor is 15 characters plus the name, its line feed included: after 95
    // characters a name of 144 still fits (254), one of 145 moves to a new line.
    const size_t lineStart = text.rfind('\n') + 1;
    if (text.size() - lineStart + descriptor.size() > 254)
        file.WriteString("\n    ");
    file.WriteString(descriptor);
    file.WriteString("   END_SET\n");
    return true;
}
