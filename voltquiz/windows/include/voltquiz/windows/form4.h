#pragma once

#include "forms/form.h"

// The name window: takes the pupil's name and starts the test.
class TForm4 : public TForm {
public:
    TForm4();
    Bound<TLabel> Label2{this, "Label2"};
    Bound<TLabel> Label3{this, "Label3"};
    Bound<TImage> Image1{this, "Image1"};
    Bound<TEdit> Edit1{this, "Edit1"};
    Bound<TButton> Button1{this, "Button1"};
    void Button1Click(TObject* Sender);
};

const FormDesign& Form4Design();

extern TForm4* Form4;
