#pragma once

#include "forms/form.h"

// The start window, the program's main window: asks whether the pupil wants the test.
class TForm1 : public TForm {
public:
    TForm1();
    TLabel* Label1;
    TButton* Button1;
    TButton* Button2;
    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
};

const FormDesign& Form1Design();

extern TForm1* Form1;
