#pragma once

#include <gtest/gtest.h>
#include <functional>
#include <memory>

#include "forms/application.h"

// A fresh calculator program for each test, started as its main starts it.
class CalculatorTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the program; the pupil acts once the window is active, then the
    // program is ended.
    void RunProgram(const std::function<void()>& pupilActs);
    // Runs the program; fails the test, naming the window still shown and the
    // pupil's last step, unless what the pupil does ends it.
    void ExpectProgramEndsBy(const std::function<void()>& pupilActs);

private:
    int argc_ = 1;
    char* argv_[2] = {const_cast<char*>("wirecalc"), nullptr};
    std::unique_ptr<TApplication> application_;
};

template <class Param>
class CalculatorTestWithParam : public CalculatorTest,
                                public ::testing::WithParamInterface<Param> {};
