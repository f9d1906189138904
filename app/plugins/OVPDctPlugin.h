#pragma once
// The selling-price entries of the dictionary menu: the templates by
// document type, the value names, and the compound-feed template's sheet
// calculated from a sample raw cost of 1000.

class QWidget;
struct TPluginRegistry;

void RegisterOVPDctPlugin(TPluginRegistry& plugins);
// The selling-price template's sheet of a document type, calculated from the
// sample raw cost; the templates are saved when it is closed with OK.
void ShowOVPTemplateSheet(int docTypeID, QWidget* owner);
