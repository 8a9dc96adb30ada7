#pragma once

#include "forms/form.h"

// The calculator window: four mode switches, three number fields, the result
// line, the formula and the unit box.
class TForm1 : public TForm {
public:
    TForm1();

    TRadioButton* RadioButton1;
    TRadioButton* RadioButton2;
    TRadioButton* RadioButton3;
    TLabel* Label1;
    TLabel* Label2;
    TEdit* Edit1;
    TEdit* Edit2;
    TButton* Button1;
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label5;
    TRadioButton* RadioButton4;
    TEdit* Edit3;
    TBitBtn* BitBtn1;
    TGroupBox* GroupBox1;
    TLabel* Label8;
    TLabel* Label6;
    TLabel* Label7;
    TLabel* Label9;

    void RadioButton1Click(TObject* Sender);
    void RadioButton2Click(TObject* Sender);
    void RadioButton3Click(TObject* Sender);
    void Edit1KeyPress(TObject* Sender, char32_t& Key);
    void Edit2KeyPress(TObject* Sender, char32_t& Key);
    void Edit3KeyPress(TObject* Sender, char32_t& Key);
    void Button1Click(TObject* Sender);
    void RadioButton4Click(TObject* Sender);
    void BitBtn1Click(TObject* Sender);
    // Shows the help window; no control of the window raises it.
    void SpeedButton1Click(TObject* Sender);
};

const FormDesign& Form1Design();

extern TForm1* Form1;
