#pragma once
// The selling-price entries of the dictionary menu: the templates by
// document type, the value names, and the compound-feed template's sheet
// calculated from a sample raw cost of 1000.

void RegisterOVPDctPlugin();
