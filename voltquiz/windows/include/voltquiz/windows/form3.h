#pragma once

#include "forms/form.h"

// The result window: percent, grade, the pupil's name and the verdict.
class TForm3 : public TForm {
public:
    TForm3();
    Bound<TLabel> Label1{this, "Label1"};
    Bound<TLabel> Label2{this, "Label2"};
    Bound<TLabel> Label3{this, "Label3"};
    Bound<TLabel> Label4{this, "Label4"};
    Bound<TLabel> Label5{this, "Label5"};
    Bound<TLabel> Label6{this, "Label6"};
    Bound<TButton> Button1{this, "Button1"};
    void Button1Click(TObject* Sender);
};

const FormDesign& Form3Design();

extern TForm3* Form3;
