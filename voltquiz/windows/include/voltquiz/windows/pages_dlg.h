#pragma once

#include "forms/form.h"

// The question window: one page per question of the bank, moved through with "=>"
// or the tabs, scored by "Результат" on the last page.
class TPagesDlg : public TForm {
public:
    TPagesDlg();
    TPanel* Panel1;
    TPanel* Panel2;
    TPageControl* PageControl1;
    TTabSheet *TabSheet1, *TabSheet2, *TabSheet3, *TabSheet4, *TabSheet5;
    TTabSheet *TabSheet6, *TabSheet7, *TabSheet8, *TabSheet9, *TabSheet10;
    TLabel *Label1, *Label2, *Label3, *Label4, *Label5;
    TLabel *Label6, *Label7, *Label8, *Label9, *Label10;
    TRadioGroup *RadioGroup1, *RadioGroup2, *RadioGroup3, *RadioGroup4, *RadioGroup5;
    TRadioGroup *RadioGroup6, *RadioGroup7, *RadioGroup8, *RadioGroup9, *RadioGroup10;
    TButton *Button1, *Button2, *Button3, *Button4, *Button5;
    TButton *Button6, *Button7, *Button8, *Button9, *Button10;
    TImage* Image1;
    TImage* Image2;
    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void Button3Click(TObject* Sender);
    void Button4Click(TObject* Sender);
    void Button5Click(TObject* Sender);
    void Button6Click(TObject* Sender);
    void Button7Click(TObject* Sender);
    void Button8Click(TObject* Sender);
    void Button9Click(TObject* Sender);
    void Button10Click(TObject* Sender);

private:
    void BindControls();
};

// The window rows plus the ten pages made from the question bank.
const FormDesign& PagesDlgDesign();

extern TPagesDlg* PagesDlg;
