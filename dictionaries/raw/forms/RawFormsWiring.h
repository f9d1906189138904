#pragma once
// Joins the raw-material dialogs built here to the windows that open them:
// the property dialog, the enzyme-effects frame, the reference book, the
// base-nutrient list and the conversion dialog to the raw dictionary's
// hooks (RawFrameHooks). The application calls it when it registers the subsystems.

void WireRawForms();
