#pragma once
// The counts of a premix batch on its operation sheet: mixing cycles of the
// mixer's capacity and bags of the bag weight. A zero (or negative)
// divisor is refused with the program's text instead of dividing.

class TPremixBatchCounts {
public:
    // Whole cycles, the last one partly filled.
    static int Cycles(double batchKg, double mixerCapacityKg);
    // Whole bags, the last one partly filled.
    static int Bags(double batchKg, double bagKg);
};
