#pragma once
// Joins the raw-material dialogs built here to the windows that open them:
// the property dialog, the enzyme-effects frame, the reference book, the
// base-nutrient list and the conversion dialog to the raw dictionary's
// hooks of a context (RawFrameHooksOf). The application calls it on its
// context when it makes it.

class TAppContext;

void WireRawForms(const TAppContext& context);
