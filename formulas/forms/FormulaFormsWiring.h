#pragma once
// Joins the formula windows built here to the raw-material windows below
// them: the raw-material properties show a raw's formula read-only in the
// formula editor of the current formula book (the hooks of a context,
// RawFrameHooksOf). The application calls it on its context when it makes it.

class TAppContext;

void WireFormulaForms(const TAppContext& context);
