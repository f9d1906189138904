#pragma once
// Joins the formula windows built here to the raw-material windows below
// them: the raw-material properties show a raw's formula read-only in the
// formula editor of the current formula book (RawFrameHooks). The
// application calls it when it registers the subsystems.

void WireFormulaForms();
