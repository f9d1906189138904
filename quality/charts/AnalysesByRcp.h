#pragma once
// What the analyses browser of the control chart lists and what its
// selections give back: the analyses numbered as the chart numbers its
// points, every analysis marked by the recipe selection, the products
// marked when all their recipes are chosen, and the recipes of the marks.

#include "quality/charts/ShuhartChart.h"

#include <vector>

// An analysis of the chart's data with the product of its recipe.
struct TShuhartProductRow {
    TShuhartRow Row;
    int ProdID = 0;
};

// One listed analysis: its number on the chart (or its mark) and its row.
struct TListedAnalysis {
    int Number = 0;
    TShuhartRow Row;
};

// The analyses the chart counted with `built`, numbered 1, 2, 3 …; with
// `only` ≥ 1 just that one (nothing when fewer were counted).
std::vector<TListedAnalysis> CountedAnalyses(const std::vector<TShuhartRow>& rows, const TRcpSelList& built,
                                             int only = -1);
// Every analysis, marked 1 when its recipe is chosen (all while none is).
std::vector<TListedAnalysis> MarkedAnalyses(const std::vector<TShuhartRow>& rows, const TRcpSelList& selection);
// True when nothing is chosen or every recipe of the product is.
bool IsProductSelected(const std::vector<TShuhartProductRow>& rows, int prodID, const TRcpSelList& selection);
// The recipes of the marked analyses, in their order (repeats kept).
void CollectSelectedRecipes(const std::vector<TListedAnalysis>& listed, TRcpSelList& selection);
// The recipes of every analysis of the marked products.
void CollectSelectedProducts(const std::vector<int>& markedProducts, const std::vector<TShuhartProductRow>& rows,
                             TRcpSelList& selection);
