// CImageButton: a button showing a picture on a raised face, with an
// optional caption beside it and two small texts to the right of the
// picture, one raised (superscript) and one lowered (subscript).
//
// Set nBitmapID (and where needed nAlign, bShowCaption, bEqualMargins), then
// call Setup once the control exists.
#pragma once

#include "ColorRef.h"
#include "NumString.h"
#include "OwnerDrawButton.h"

#include <wx/bitmap.h>

class CImageButton : public COwnerDrawButton {
public:
    CImageButton();

    // Loads the two looks of the picture and places it; the arguments are
    // not used. False when nBitmapID is -1.
    bool Setup(int unused = 0, wxWindow* parent = nullptr);

    void SetSuperscript(const CNumString& text) { strSuperscript = text; }
    void SetSubscript(const CNumString& text) { strSubscript = text; }

    void DrawItem(wxDC& dc, const wxRect& rect, unsigned state) override;
    virtual void DrawFace(wxDC& dc, const wxRect& rect, unsigned state);
    virtual void DrawCached(wxDC& dc, const wxRect& rect, unsigned state);

    // Where DrawFace puts its texts for item rectangle r (pressed: shifted
    // by one pixel right and down). The caption is centred in its
    // rectangle; the superscript starts at the top-left of its rectangle,
    // the subscript sits on the bottom of its own.
    wxRect GetCaptionRect(const wxRect& r, bool pressed) const;
    wxRect GetSuperscriptRect(const wxRect& r, bool pressed) const;
    wxRect GetSubscriptRect(const wxRect& r, bool pressed) const;

    static bool IsDisabledState(unsigned state) { return state == ODS_DISABLED; }
    // Pressed and focused: a button pressed with the mouse has the focus too.
    static bool IsPressedState(unsigned state)
    {
        return (state & ODS_SELECTED) && state != ODS_SELECTED;
    }

    int nBitmapID;
    wxBitmap bmNormal, bmDisabled;
    int nAlign;         // 0 left, 2 right, otherwise centred
    int bShowCaption;
    int bEqualMargins;  // with nAlign 0 or 2: side margin as the vertical one
    int bCached;
    COLORREF crFace, crShadow, crHighlight, crFrame;
    wxPoint ptBitmap;
    wxSize szButton;
    wxSize szBitmap;
    CNumString strSuperscript;
    CNumString strSubscript;

protected:
    wxSize DoGetBestClientSize() const override;
};
