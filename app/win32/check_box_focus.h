#pragma once

#include <windows.h>

#include <commctrl.h>

// Check boxes and radio buttons whose dotted focus box goes round their whole label. The
// control's own focus box is the label's text cell, whose last row the descenders of "y", "p"
// and "g" reach, so its bottom line runs through them; a control narrower than its label has the
// box through the last letters too. So the dialog sizes each control to its label and draws the
// focus box itself, a pixel clear of the label on every side.

// Sizes each visible check box and radio button of `dialog` to hold its label, measured in the
// control's own font, with a pixel of air and the focus box's line round it. A control keeps its
// left edge and its vertical centre.
void FitCheckBoxesToLabels(HWND dialog);

// The dialog's answer to a check box's or radio button's NM_CUSTOMDRAW: the control paints
// itself but for its focus box, which this draws after it.
LRESULT CheckBoxCustomDraw(const NMCUSTOMDRAW& draw);
