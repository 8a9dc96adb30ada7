/*
 * Declares the calculator's main window, its controls and the handlers for its events.
 * CreateWirecalcForms passes the Form1 pointer to the application, which creates the window, and
 * Calculate then reads the fields through that pointer. It must therefore not run before start-up
 * has created the form.
 */
#pragma once

#include "forms/form.h"

// The calculator window: four mode switches, three number fields, the result
// line, the formula and the unit box.
class TForm1 : public TForm {
public:
    TForm1();

    // Each string repeats its member's name, and the compiler does not compare the two, so a
    // rename has to change both.
    Bound<TRadioButton> RadioButton1{this, "RadioButton1"};
    Bound<TRadioButton> RadioButton2{this, "RadioButton2"};
    Bound<TRadioButton> RadioButton3{this, "RadioButton3"};
    Bound<TLabel> Label1{this, "Label1"};
    Bound<TLabel> Label2{this, "Label2"};
    Bound<TEdit> Edit1{this, "Edit1"};
    Bound<TEdit> Edit2{this, "Edit2"};
    Bound<TButton> Button1{this, "Button1"};
    Bound<TLabel> Label3{this, "Label3"};
    Bound<TLabel> Label4{this, "Label4"};
    Bound<TLabel> Label5{this, "Label5"};
    Bound<TRadioButton> RadioButton4{this, "RadioButton4"};
    Bound<TEdit> Edit3{this, "Edit3"};
    Bound<TBitBtn> BitBtn1{this, "BitBtn1"};
    Bound<TGroupBox> GroupBox1{this, "GroupBox1"};
    Bound<TLabel> Label8{this, "Label8"};
    Bound<TLabel> Label6{this, "Label6"};
    Bound<TLabel> Label7{this, "Label7"};
    Bound<TLabel> Label9{this, "Label9"};

    void RadioButton1Click(TObject* Sender);
    void RadioButton2Click(TObject* Sender);
    void RadioButton3Click(TObject* Sender);
    // Key comes by reference, so a change made here reaches the caller.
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
