#pragma once

#include "forms/form.h"

// The result window: percent, grade, the pupil's name and the verdict.
class TForm3 : public TForm {
public:
    TForm3();
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label5;
    TLabel* Label6;
    TButton* Button1;
    void Button1Click(TObject* Sender);
};

const FormDesign& Form3Design();

extern TForm3* Form3;
