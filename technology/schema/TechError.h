#pragma once
// The texts of the technology error codes. The schema model, the loading of
// a recipe onto the line and the variation calculation report failures as
// small integers; a window turns the code into its text here.

#include <QString>

class TError {
public:
    // The text of `code`; 0, 10, -1 and every code without a text of its
    // own give the text of -1 ("the calculation could not be made").
    static QString GetErrorMessage(int code);
};
