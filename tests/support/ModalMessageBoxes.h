#pragma once
// Real modal message boxes for the tests of windows (tests of the models
// answer boxes through TMessageBoxRecorder, TestSupport.h).

#include "tests/support/TestSupport.h"

namespace testing_support {

// Shows every message box as the program does for a user: a real modal box
// with an event loop of its own, which takes the focus from the window
// (an open cell editor closes, deferred deletions run); once the box is the
// active window it is answered (by the answerer, else its first button) and
// recorded.
class TModalMessageBoxes {
public:
    explicit TModalMessageBoxes(std::function<TMsgAnswer(const TMessageBoxRequest&)> answerer = {});
    ~TModalMessageBoxes();
    TModalMessageBoxes(const TModalMessageBoxes&) = delete;
    TModalMessageBoxes& operator=(const TModalMessageBoxes&) = delete;
    void SetAnswerer(std::function<TMsgAnswer(const TMessageBoxRequest&)> answerer) { FAnswerer = std::move(answerer); }
    const std::vector<TMessageBoxRequest>& Boxes() const { return FBoxes; }
    void Clear() { FBoxes.clear(); }
    // Texts of the boxes shown so far, one a line.
    QString Texts() const;

private:
    TMsgAnswer Show(const TMessageBoxRequest& req);
    std::vector<TMessageBoxRequest> FBoxes;
    std::function<TMsgAnswer(const TMessageBoxRequest&)> FAnswerer;
};

} // namespace testing_support
