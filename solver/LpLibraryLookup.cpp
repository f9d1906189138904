// lp_solve looks for an external BLAS library by name each time it makes a
// model, and would look for external factorisation or file-format
// libraries if it were given their names. The program ships none and uses
// lp_solve's built-in routines only, which lp_solve falls back to when the
// lookup fails. The failed lookup searched the library path and mapped the
// loader's cache again on every model, costing more than a small solve, so
// the solver's link routes lp_solve's library loads here (see the layer's
// CMakeLists.txt) and they fail at once.
#include <cstddef>

extern "C" void* __wrap_dlopen(const char* /*file*/, int /*mode*/)
{
    return nullptr;
}
