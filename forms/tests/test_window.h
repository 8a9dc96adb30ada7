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
    TLabel* Caption;
    TEdit* Edit1;
    TGroupBox* GroupBox1;
    TRadioButton* RadioA;
    TRadioButton* RadioB;
    TButton* Inner;
    TRadioGroup* RadioGroup1;
    TButton* Button1;
    TBitBtn* BitBtn1;

    std::vector<std::string> events;
    void RadioClick(TObject* Sender);
    void ButtonClick(TObject* Sender);
    void EditKeyPress(TObject* Sender, char32_t& Key);
};

class TPagesForm : public TForm {
public:
    TPagesForm();
    TPageControl* PageControl1;
    TTabSheet* TabSheet1;
    TTabSheet* TabSheet2;
    TTabSheet* TabSheet3;
    TButton* Next1;
    TRadioGroup* Choice2;
    TButton* Next2;
    TButton* Next3;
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
