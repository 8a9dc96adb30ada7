#pragma once

#include "forms/form.h"

// The start window, the program's main window: asks whether the pupil wants the test.
class TForm1 : public TForm {
public:
    TForm1();
    Bound<TLabel> Label1{this, "Label1"};
    Bound<TButton> Button1{this, "Button1"};
    Bound<TButton> Button2{this, "Button2"};
    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
};

const FormDesign& Form1Design();

extern TForm1* Form1;
