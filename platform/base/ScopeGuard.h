#pragma once
// The one way to run a step on every way out of a scope, the program's
// "try ... finally":
//
//   ds->DisableControls();
//   const auto resume = ScopeExit([&] { ds->EnableControls(); });
//
// A step that fails while an error is already leaving the scope is dropped,
// so that the first error is the one reported; otherwise its error passes
// on. A value that goes back to what it was is Qt's QScopedValueRollback:
//
//   const QScopedValueRollback following(FFollowing, true);

#include <exception>
#include <utility>

template <typename F>
class [[nodiscard]] TScopeExit {
public:
    explicit TScopeExit(F step) : FStep(std::move(step)), FUncaught(std::uncaught_exceptions()) {}
    ~TScopeExit() noexcept(false)
    {
        if (!FActive)
            return;
        if (std::uncaught_exceptions() > FUncaught) {
            try {
                FStep();
            } catch (...) {
            }
        } else {
            FStep();
        }
    }
    TScopeExit(const TScopeExit&) = delete;
    TScopeExit& operator=(const TScopeExit&) = delete;

    // The step is not run after all.
    void Dismiss() { FActive = false; }

private:
    F FStep;
    int FUncaught;
    bool FActive = true;
};

template <typename F>
[[nodiscard]] TScopeExit<F> ScopeExit(F step)
{
    return TScopeExit<F>(std::move(step));
}
