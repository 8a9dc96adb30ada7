#pragma once

#include "forms/form.h"

// The name window: takes the pupil's name and starts the test.
class TForm4 : public TForm {
public:
    TForm4();
    TLabel* Label2;
    TLabel* Label3;
    TImage* Image1;
    TEdit* Edit1;
    TButton* Button1;
    void Button1Click(TObject* Sender);
};

const FormDesign& Form4Design();

extern TForm4* Form4;
