#pragma once
// What a form asks of the program that holds its windows. The application
// object, which owns the forms, gives the answers, so that the forms never
// call up to it.

#include <functional>

class TForm;

namespace forms {

struct ProgramCalls {
    std::function<void()> WindowHidden;
    std::function<bool(const TForm& form)> IsMainForm;
    std::function<void()> Terminate;
};

// Given by the application object while it lives; until then and after, a
// form asks nothing.
void SetProgramCalls(ProgramCalls calls);

// A window of the program was hidden.
void WindowHidden();
// Whether closing `form` ends the program.
bool IsMainForm(const TForm& form);
// Ends the program's event loop.
void Terminate();

}  // namespace forms
