#pragma once

#include "forms/form.h"

// The help window: the four mode switches repeated, linked to nothing.
class TForm2 : public TForm {
public:
    TForm2();

    Bound<TRadioButton> RadioButton4{this, "RadioButton4"};
    Bound<TRadioButton> RadioButton3{this, "RadioButton3"};
    Bound<TRadioButton> RadioButton2{this, "RadioButton2"};
    Bound<TRadioButton> RadioButton1{this, "RadioButton1"};
};

const FormDesign& Form2Design();

extern TForm2* Form2;
