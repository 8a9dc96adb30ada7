/*
 * Declares the window that carries the test from the first question to the score. TForm4 shows it
 * once a name is entered; the handlers of Button1 to Button9 then turn the pages, and that of
 * Button10 collects the selected options, has ScoreQuiz grade them, writes the outcome into Form3
 * and swaps the windows. No answer is stored in the class: the radio groups themselves hold the
 * selections until they are read.
 */
#pragma once

#include "forms/form.h"

// The question window: one page per question of the bank, moved through with "=>"
// or the tabs, scored by "Результат" on the last page.
class TPagesDlg : public TForm {
public:
    TPagesDlg();
    // The TForm base receives the design before these members are constructed, and the constructor
    // body attaches the click handlers after them, so the names given here have to occur in
    // PagesDlgDesign().
    Bound<TPanel> Panel1{this, "Panel1"};
    Bound<TPanel> Panel2{this, "Panel2"};
    Bound<TPageControl> PageControl1{this, "PageControl1"};
    Bound<TTabSheet> TabSheet1{this, "TabSheet1"};
    Bound<TTabSheet> TabSheet2{this, "TabSheet2"};
    Bound<TTabSheet> TabSheet3{this, "TabSheet3"};
    Bound<TTabSheet> TabSheet4{this, "TabSheet4"};
    Bound<TTabSheet> TabSheet5{this, "TabSheet5"};
    Bound<TTabSheet> TabSheet6{this, "TabSheet6"};
    Bound<TTabSheet> TabSheet7{this, "TabSheet7"};
    Bound<TTabSheet> TabSheet8{this, "TabSheet8"};
    Bound<TTabSheet> TabSheet9{this, "TabSheet9"};
    Bound<TTabSheet> TabSheet10{this, "TabSheet10"};
    Bound<TLabel> Label1{this, "Label1"};
    Bound<TLabel> Label2{this, "Label2"};
    Bound<TLabel> Label3{this, "Label3"};
    Bound<TLabel> Label4{this, "Label4"};
    Bound<TLabel> Label5{this, "Label5"};
    Bound<TLabel> Label6{this, "Label6"};
    Bound<TLabel> Label7{this, "Label7"};
    Bound<TLabel> Label8{this, "Label8"};
    Bound<TLabel> Label9{this, "Label9"};
    Bound<TLabel> Label10{this, "Label10"};
    // Numbers differ from pages here: page 2 holds RadioGroup4, page 3 RadioGroup2 and page 4
    // RadioGroup3. Button10Click lists them in page order for scoring.
    Bound<TRadioGroup> RadioGroup1{this, "RadioGroup1"};
    Bound<TRadioGroup> RadioGroup2{this, "RadioGroup2"};
    Bound<TRadioGroup> RadioGroup3{this, "RadioGroup3"};
    Bound<TRadioGroup> RadioGroup4{this, "RadioGroup4"};
    Bound<TRadioGroup> RadioGroup5{this, "RadioGroup5"};
    Bound<TRadioGroup> RadioGroup6{this, "RadioGroup6"};
    Bound<TRadioGroup> RadioGroup7{this, "RadioGroup7"};
    Bound<TRadioGroup> RadioGroup8{this, "RadioGroup8"};
    Bound<TRadioGroup> RadioGroup9{this, "RadioGroup9"};
    Bound<TRadioGroup> RadioGroup10{this, "RadioGroup10"};
    Bound<TButton> Button1{this, "Button1"};
    Bound<TButton> Button2{this, "Button2"};
    Bound<TButton> Button3{this, "Button3"};
    Bound<TButton> Button4{this, "Button4"};
    Bound<TButton> Button5{this, "Button5"};
    Bound<TButton> Button6{this, "Button6"};
    Bound<TButton> Button7{this, "Button7"};
    Bound<TButton> Button8{this, "Button8"};
    Bound<TButton> Button9{this, "Button9"};
    Bound<TButton> Button10{this, "Button10"};
    Bound<TImage> Image1{this, "Image1"};
    Bound<TImage> Image2{this, "Image2"};
    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void Button3Click(TObject* Sender);
    void Button4Click(TObject* Sender);
    void Button5Click(TObject* Sender);
    void Button6Click(TObject* Sender);
    void Button7Click(TObject* Sender);
    void Button8Click(TObject* Sender);
    void Button9Click(TObject* Sender);
    // Needs Form3 to exist, since it writes to that window's labels directly.
    void Button10Click(TObject* Sender);
};

// The window rows plus the ten pages made from the question bank.
const FormDesign& PagesDlgDesign();

extern TPagesDlg* PagesDlg;
