// The pictures compiled in from their SVG files: each one loads at the pixel
// size its file gives and draws something. The screenshots target also
// writes a sheet of all of them, step-pictures.png, to be looked at.
#include "EmbeddedPictures.h"
#include "Pictures.h"
#include "ShotFolder.h"
#include "SolverPictureIds.h"
#include "SolverPictures.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/settings.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

TEST(StepPictures, EveryEmbeddedPictureLoadsAtItsSize)
{
    RegisterSolverPictures();
    // Cursors are numbered apart from the pictures, as resources of another type.
    std::set<int> numbers, cursors;
    int count = 0;
    for (const CEmbeddedPicture* p = g_solverPictures; p->id != 0; ++p, ++count) {
        SCOPED_TRACE(p->meaning);
        const bool cursor = std::string(p->meaning).rfind("cursor", 0) == 0;
        EXPECT_TRUE((cursor ? cursors : numbers).insert(p->id).second) << "number used twice: " << p->id;
        wxSize size = SvgPixelSize(p->svg);
        ASSERT_GT(size.x, 0);
        ASSERT_GT(size.y, 0);
        if (cursor) {
            EXPECT_TRUE(LoadAppCursor(p->id).IsOk());
            continue;
        }
        wxBitmap bmp = LoadPicture(p->id);
        ASSERT_TRUE(bmp.IsOk());
        EXPECT_EQ(bmp.GetWidth(), size.x);
        EXPECT_EQ(bmp.GetHeight(), size.y);
        // Not blank: some pixel has a channel darker than light grey (a red
        // cross counts).
        wxImage img = bmp.ConvertToImage();
        bool ink = false;
        for (int y = 0; y < img.GetHeight() && !ink; ++y)
            for (int x = 0; x < img.GetWidth() && !ink; ++x)
                ink = std::min({img.GetRed(x, y), img.GetGreen(x, y), img.GetBlue(x, y)}) < 160;
        EXPECT_TRUE(ink);
    }
    EXPECT_GT(count, 3);
}

// A sunken (current) cell of the node-pair grids and of the force vectors,
// as shown (mapped to the desktop's button colours): its right and bottom
// edges stand apart from the button face, so the cell has all four sides on
// a light desktop too, where the button highlight is all but the face.
TEST(StepPictures, SunkenCellsShowTheirRightAndBottomEdges)
{
    RegisterSolverPictures();
    struct Case {
        int picture;
        int columns, rows;
    };
    const Case cases[] = {
        {PIC_GRID_3_CURRENT, 3, 3}, {PIC_GRID_6_CURRENT, 6, 6}, {PIC_GRID_4_CURRENT, 4, 4},
        {PIC_GRID_8_CURRENT, 8, 8}, {PIC_GRID_9_CURRENT, 9, 9},
        {PIC_SELF_WEIGHT_VECTOR_3_CURRENT, 1, 3}, {PIC_SELF_WEIGHT_VECTOR_6_CURRENT, 1, 6},
        {PIC_SELF_WEIGHT_VECTOR_4_CURRENT, 1, 4}, {PIC_SELF_WEIGHT_VECTOR_8_CURRENT, 1, 8},
        {PIC_SELF_WEIGHT_VECTOR_9_CURRENT, 1, 9},
    };
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    auto apart = [&](const wxImage& img, int x, int y) {
        const int d = std::abs(img.GetRed(x, y) - face.Red()) + std::abs(img.GetGreen(x, y) - face.Green()) +
                      std::abs(img.GetBlue(x, y) - face.Blue());
        return d >= 48;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        const wxImage img = LoadMappedPicture(c.picture).ConvertToImage();
        ASSERT_TRUE(img.IsOk());
        const int w = img.GetWidth() / c.columns, h = img.GetHeight() / c.rows;
        // The middle of each cell's last column and last row of pixels.
        for (int col = 0; col < c.columns; ++col)
            for (int row = 0; row < c.rows; ++row) {
                EXPECT_TRUE(apart(img, col * w + w - 1, row * h + h / 2)) << "right edge of cell " << col << "," << row;
                EXPECT_TRUE(apart(img, col * w + w / 2, row * h + h - 1)) << "bottom edge of cell " << col << "," << row;
            }
    }
}

TEST(StepPictures, SvgSizeReadsTheRootElementOnly)
{
    EXPECT_EQ(SvgPixelSize("<svg xmlns=\"x\" width=\"257\" height=\"127\"><rect width=\"9\"/></svg>"),
              wxSize(257, 127));
    EXPECT_EQ(SvgPixelSize("<svg stroke-width=\"3\" height=\"5\" width=\"7\">"), wxSize(7, 5));
    EXPECT_EQ(SvgPixelSize("<rect/>"), wxSize(0, 0));
    EXPECT_EQ(SvgPixelSize(nullptr), wxSize(0, 0));
}

TEST(PictureShots, SheetOfAllPictures)
{
    const std::string folder = ShotFolder();
    ASSERT_FALSE(folder.empty());
    const std::string path = folder + "/step-pictures.png";
    RegisterSolverPictures();
    const int width = 1400;
    int x = 4, y = 4, rowHeight = 0, height = 4;
    struct Place { int id; wxPoint at; };
    std::vector<Place> places;
    for (const CEmbeddedPicture* p = g_solverPictures; p->id != 0; ++p) {
        if (std::string(p->meaning).rfind("cursor", 0) == 0)
            continue;
        wxSize size = SvgPixelSize(p->svg);
        if (x + size.x + 4 > width) {
            x = 4;
            y += rowHeight + 18;
            rowHeight = 0;
        }
        places.push_back({p->id, wxPoint(x, y + 14)});
        x += size.x + 8;
        rowHeight = std::max(rowHeight, size.y);
        height = y + rowHeight + 22;
    }
    wxBitmap sheet(width, height, 24);
    wxMemoryDC dc(sheet);
    dc.SetBackground(wxBrush(wxColour(200, 200, 200)));
    dc.Clear();
    dc.SetFont(wxFontInfo(8));
    for (const Place& p : places) {
        dc.DrawText(wxString::Format("%d", p.id), p.at.x, p.at.y - 13);
        dc.DrawBitmap(LoadPicture(p.id), p.at, true);
    }
    dc.SelectObject(wxNullBitmap);
    EXPECT_TRUE(sheet.SaveFile(path, wxBITMAP_TYPE_PNG));
}
