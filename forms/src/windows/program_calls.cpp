/*
 * Holds one set of callbacks for the whole process, through which forms reach the program; a
 * callback that is not set does nothing, and without IsMainForm no form counts as the main one.
 */
#include "windows/program_calls.h"

#include <utility>

namespace forms {
namespace {

ProgramCalls& Calls() {
    static ProgramCalls calls;
    return calls;
}

}  // namespace

void SetProgramCalls(ProgramCalls calls) {
    Calls() = std::move(calls);
}

void WindowHidden() {
    if (Calls().WindowHidden) {
        Calls().WindowHidden();
    }
}

bool IsMainForm(const TForm& form) {
    return Calls().IsMainForm && Calls().IsMainForm(form);
}

void Terminate() {
    if (Calls().Terminate) {
        Calls().Terminate();
    }
}

}  // namespace forms
