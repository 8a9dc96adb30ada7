#pragma once

#include "forms/form.h"

// The help window: the four mode switches repeated, linked to nothing.
class TForm2 : public TForm {
public:
    TForm2();

    TRadioButton* RadioButton4;
    TRadioButton* RadioButton3;
    TRadioButton* RadioButton2;
    TRadioButton* RadioButton1;
};

const FormDesign& Form2Design();

extern TForm2* Form2;
