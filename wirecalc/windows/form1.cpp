/*
 * Connects the calculator's controls to what they do. A mode switch rewrites the captions and the
 * spoken unit but stores no mode: Calculate() looks up the checked switch when it runs. Key
 * presses in the number fields pass through one filter, and Enter leads from Edit1 to Edit2 to
 * Edit3, where it calculates as Button1 does.
 */
#include "wirecalc/windows/form1.h"

#include "forms/application.h"
#include "wirecalc/core/calc_mode.h"
#include "wirecalc/core/calculation.h"
#include "wirecalc/core/numeric_key_filter.h"
#include "wirecalc/windows/calculate.h"
#include "wirecalc/windows/form2.h"
#include "wirecalc/windows/unit_words.h"

// Must point to the form before Calculate() runs, since that function reads the fields through it.
TForm1* Form1 = nullptr;

namespace {

// Relabels the window for a mode; fields, result line and focus stay.
void ShowModeCaptions(TForm1& form, CalcMode mode) {
    const ModeRecord& record = ModeRecordOf(mode);
    form.Label1->SetCaption(record.FieldCaptions[0]);
    form.Label2->SetCaption(record.FieldCaptions[1]);
    form.Label3->SetCaption(record.FieldCaptions[2]);
    form.Label5->SetCaption(record.FormulaText);
    // All four unit labels are written for each mode, even with empty text. Length uses just "м"
    // in Label6, so skipping the rest would leave the "2" of the resistivity unit standing.
    form.Label6->SetCaption(record.UnitCaptions[0]);
    form.Label7->SetCaption(record.UnitCaptions[1]);
    form.Label8->SetCaption(record.UnitCaptions[2]);
    form.Label9->SetCaption(record.UnitCaptions[3]);
    form.GroupBox1->SetAccessibleDescription(UnitWordsOf(mode));
}

// Applies the key rule of a number field; returns whether Enter was pressed.
bool FilterKey(const TEdit& field, char32_t& key) {
    // The filter gets the comma test as a callback on the field's current text, so it can take a
    // comma already typed into account.
    const KeyFilterResult result =
        NumericKeyFilter(key, [&field] { return field.TextHolds(U','); });
    // The key is a reference, so the filter's replacement travels back through the handler to the
    // code that raised the event.
    key = result.Key;
    return result.IsEnter;
}

}  // namespace

TForm1::TForm1() : TForm(Form1Design()) {
    RadioButton1->OnClick = Handler(&TForm1::RadioButton1Click);
    RadioButton2->OnClick = Handler(&TForm1::RadioButton2Click);
    RadioButton3->OnClick = Handler(&TForm1::RadioButton3Click);
    Edit1->OnKeyPress = Handler(&TForm1::Edit1KeyPress);
    Edit2->OnKeyPress = Handler(&TForm1::Edit2KeyPress);
    Edit3->OnKeyPress = Handler(&TForm1::Edit3KeyPress);
    Button1->OnClick = Handler(&TForm1::Button1Click);
    RadioButton4->OnClick = Handler(&TForm1::RadioButton4Click);
    BitBtn1->OnClick = Handler(&TForm1::BitBtn1Click);
}

void TForm1::RadioButton1Click(TObject* /*Sender*/) {
    ShowModeCaptions(*this, CalcMode::Resistivity);
}

void TForm1::RadioButton2Click(TObject* /*Sender*/) {
    ShowModeCaptions(*this, CalcMode::Length);
}

void TForm1::RadioButton3Click(TObject* /*Sender*/) {
    ShowModeCaptions(*this, CalcMode::Area);
}

void TForm1::Edit1KeyPress(TObject* /*Sender*/, char32_t& Key) {
    // Enter moves on whatever the field holds; empty or malformed text is not noticed until the
    // calculation.
    if (FilterKey(*Edit1, Key)) {
        Edit2->SetFocus();
    }
}

void TForm1::Edit2KeyPress(TObject* /*Sender*/, char32_t& Key) {
    if (FilterKey(*Edit2, Key)) {
        Edit3->SetFocus();
    }
}

void TForm1::Edit3KeyPress(TObject* /*Sender*/, char32_t& Key) {
    // Enter here calculates without the empty-field check of Button1Click.
    if (FilterKey(*Edit3, Key)) {
        Calculate();
    }
}

void TForm1::Button1Click(TObject* /*Sender*/) {
    // A message means that a field is empty, and the early return keeps the old result line.
    // Blanks count as filled, so they pass here and fail later as an invalid number.
    if (const auto message = CheckFieldsFilled(Edit1->Text(), Edit2->Text(), Edit3->Text())) {
        ShowMessage(*message);
        return;
    }
    Calculate();
}

void TForm1::RadioButton4Click(TObject* /*Sender*/) {
    ShowModeCaptions(*this, CalcMode::Resistance);
}

void TForm1::BitBtn1Click(TObject* /*Sender*/) {
    Close();
}

void TForm1::SpeedButton1Click(TObject* /*Sender*/) {
    Form2->Show();
}
