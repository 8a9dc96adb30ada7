#pragma once
// A small window of the layer's own with one control of each kind that the
// keyboard rules care about, nested in a group box and a page control.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "forms/application.h"
#include "forms/form.h"
#include "forms/testing.h"

class TTestForm : public TForm {
public:
    TTestForm();
    Bound<TLabel> Caption{this, "Caption"};
    Bound<TEdit> Edit1{this, "Edit1"};
    Bound<TGroupBox> GroupBox1{this, "GroupBox1"};
    Bound<TRadioButton> RadioA{this, "RadioA"};
    Bound<TRadioButton> RadioB{this, "RadioB"};
    Bound<TButton> Inner{this, "Inner"};
    Bound<TRadioGroup> RadioGroup1{this, "RadioGroup1"};
    Bound<TButton> Button1{this, "Button1"};
    Bound<TBitBtn> BitBtn1{this, "BitBtn1"};

    std::vector<std::string> events;
    void RadioClick(TObject* Sender);
    void ButtonClick(TObject* Sender);
    void EditKeyPress(TObject* Sender, char32_t& Key);
};

class TPagesForm : public TForm {
public:
    TPagesForm();
    Bound<TPageControl> PageControl1{this, "PageControl1"};
    Bound<TTabSheet> TabSheet1{this, "TabSheet1"};
    Bound<TTabSheet> TabSheet2{this, "TabSheet2"};
    Bound<TTabSheet> TabSheet3{this, "TabSheet3"};
    Bound<TButton> Next1{this, "Next1"};
    Bound<TRadioGroup> Choice2{this, "Choice2"};
    Bound<TButton> Next2{this, "Next2"};
    Bound<TButton> Next3{this, "Next3"};
    void NextClick(TObject* Sender);
};

// A fresh application for one test.
struct TestApplication {
    explicit TestApplication(ApplicationOptions options = {});
    int argc = 1;
    char* argv[2] = {const_cast<char*>("forms_tests"), nullptr};
    TApplication app;
};

// A fresh application with one of the test windows shown.
template <class Form>
class ShownFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.app.CreateForm(form);
        form->Show();
        forms::testing::Settle();
    }
    TestApplication app;
    Form* form = nullptr;
};

using TestFormTest = ShownFormTest<TTestForm>;

// A window of no controls with the frame and the place it is asked for.
template <TBorderStyle Style, TPosition Position>
class TCentredForm : public TForm {
public:
    TCentredForm() : TForm(Design()) {}

private:
    static const FormDesign& Design() {
        static const FormDesign design{.Name = "CentredForm",
                                       .Caption = "Посередине",
                                       .Bounds = {0, 0, 324, 133},
                                       .Position = Position,
                                       .BorderStyle = Style};
        return design;
    }
};
